#!/usr/bin/env bash
# Builds the Debian package of the suite and checks it the way a school's technician and a
# repository's checks would meet it, in a clean Debian 12 root (debootstrap): the package
# installed there, Debian 12's lintian on it with no error and no warning, its AppStream metadata
# and desktop entries valid, each program started from its installed path in a real X window,
# its help opened with F1, and the package removed again without leaving its files behind.
# Fails on any finding. Needs root and Debian's mirror.
# Usage: scripts/check-package.sh [ROOT_FOLDER]   (default: a new temporary folder)
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "check-package.sh needs root (debootstrap, chroot)" >&2; exit 1; }
./scripts/setup.sh
command -v debootstrap >/dev/null || apt-get install -y -qq --no-install-recommends debootstrap

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
(cd build/release && rm -f atom-models_*.deb && cpack -G DEB >/dev/null)
deb=$(ls build/release/atom-models_*.deb)
programs=(lumora kestavo tamrin)

root=${1:-$(mktemp -d /tmp/atom-root.XXXXXX)}
display=:96
cleanup() {
  for m in "$root/tmp/.X11-unix" "$root/dev/pts" "$root/proc"; do mountpoint -q "$m" && umount "$m"; done
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
[ -x "$root/bin/bash" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
cp /etc/resolv.conf "$root/etc/"
cp "$deb" "$root/tmp/suite.deb"
mount --bind /proc "$root/proc"
mount --bind /dev/pts "$root/dev/pts"
in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive bash -c "$1"; }
# The package first, so that it alone pulls in what it needs; then the checkers.
in_root 'apt-get update -qq && apt-get install -y -qq /tmp/suite.deb >/dev/null'
in_root 'apt-get install -y -qq --no-install-recommends lintian appstream desktop-file-utils >/dev/null'
status=0

# lintian exits 0 on warnings unless told otherwise. It runs as a plain user, as it asks to.
in_root 'id checker >/dev/null 2>&1 || useradd --create-home checker'
if in_root 'runuser -u checker -- lintian --fail-on error,warning /tmp/suite.deb'; then
  echo "lintian finds no error and no warning"
else
  echo "lintian has findings (above)"; status=1
fi
# The package's own files as a tree: each metainfo file valid, and its launchable the desktop
# entry beside it.
if in_root 'rm -rf /tmp/tree && dpkg-deb -x /tmp/suite.deb /tmp/tree &&
            appstreamcli validate-tree --strict --no-net /tmp/tree &&
            appstreamcli validate --strict --no-net /usr/share/metainfo/org.atommodels.*.metainfo.xml &&
            desktop-file-validate /usr/share/applications/org.atommodels.*.desktop'; then
  echo "AppStream metadata and desktop entries valid"
else
  echo "AppStream metadata or desktop entries have findings (above)"; status=1
fi

Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
mkdir -p "$root/tmp/.X11-unix"
sleep 1
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
export DISPLAY=$display
declare -A page=([lumora]=Lumora.HLP [kestavo]=Kestavo.HLP [tamrin]=Tamrin.HLP)
for program in "${programs[@]}"; do
  id=org.atommodels.$program
  for file in "/usr/share/applications/$id.desktop" "/usr/share/metainfo/$id.metainfo.xml" \
              "/usr/share/man/man1/$program.1.gz"; do
    [ -f "$root$file" ] || { echo "$program: $file is missing"; status=1; }
  done
  # Started in the background by the chroot's shell, which tells its id: only that process is
  # stopped afterwards, not a program of the same name elsewhere on the machine.
  pid=$(chroot "$root" bash -c "mkdir -p -m 700 /tmp/rt-$program; DISPLAY=$display \
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=/tmp/rt-$program /usr/bin/$program \
    >/tmp/$program.log 2>&1 & echo \$!")
  sleep 3
  window=$(xdotool search --onlyvisible --pid "$pid" --name "." | head -1 || true)
  if [ -z "$window" ]; then echo "$program shows no window"; status=1; kill "$pid"; continue; fi
  xdotool windowfocus "$window"; sleep 0.3; xdotool key F1; sleep 1.5
  if xdotool search --name "^${page[$program]}$" >/dev/null; then
    echo "$program starts from /usr/bin and opens ${page[$program]}"
  else
    echo "$program did not open ${page[$program]}"; status=1
  fi
  kill "$pid" 2>/dev/null || true
  sleep 0.5
done
in_root 'apt-get remove -y -qq atom-models >/dev/null'
for left in /usr/bin/lumora /usr/bin/kestavo /usr/bin/tamrin /usr/share/atom-models \
            /usr/share/applications/org.atommodels.lumora.desktop \
            /usr/share/metainfo/org.atommodels.lumora.metainfo.xml \
            /usr/share/man/man1/lumora.1.gz /usr/share/doc/atom-models/copyright; do
  [ -e "$root$left" ] && { echo "left behind after removal: $left"; status=1; }
done
[ $status -eq 0 ] && echo "package check passed"
exit $status

#!/usr/bin/env bash
# Builds the Debian package of the suite and checks it the way a school's technician would meet
# it: installed into a clean Debian 12 root (debootstrap), its three desktop entries valid, each
# program started from its installed path in a real X window, its help opened with F1, and the
# package removed again without leaving its files behind. Needs root and Debian's mirror.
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
desktop-file-validate packaging/*.desktop

root=${1:-$(mktemp -d /tmp/atom-root.XXXXXX)}
display=:96
cleanup() {
  for m in "$root/tmp/.X11-unix" "$root/proc"; do mountpoint -q "$m" && umount "$m"; done
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
[ -x "$root/bin/bash" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
cp /etc/resolv.conf "$root/etc/"
cp "$deb" "$root/tmp/suite.deb"
mount --bind /proc "$root/proc"
chroot "$root" bash -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/suite.deb >/dev/null'

Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
mkdir -p "$root/tmp/.X11-unix"
sleep 1
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
export DISPLAY=$display
status=0
declare -A page=([lumora]=Lumora.HLP [kestavo]=Kestavo.HLP [tamrin]=Tamrin.HLP)
for program in lumora kestavo tamrin; do
  [ -f "$root/usr/share/applications/$program.desktop" ] || { echo "no desktop entry for $program"; status=1; }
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
chroot "$root" bash -c 'DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq atom-models >/dev/null'
for left in /usr/bin/lumora /usr/bin/kestavo /usr/bin/tamrin /usr/share/atom-models \
            /usr/share/applications/lumora.desktop; do
  [ -e "$root$left" ] && { echo "left behind after removal: $left"; status=1; }
done
[ $status -eq 0 ] && echo "package check passed"
exit $status

#!/usr/bin/env bash
# Installs the Debian packages the suite needs, and only those that are missing.
set -euo pipefail

packages=(qt6-base-dev cmake ninja-build g++ libgtest-dev libbenchmark-dev
          fonts-liberation2 fonts-dejavu-core xvfb xdotool imagemagick poppler-utils desktop-file-utils
          libgsl-dev  # only the benchmarks' yardstick (bench/); no program links it
          appstream at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

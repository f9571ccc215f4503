#!/usr/bin/env bash
# Installs what is missing, builds the normal and the sanitizer configuration and runs every test
# of both headless. Exits non-zero on any failure.
set -uo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh || exit 1

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)
status=0
for preset in normal sanitize; do
  echo "=== $preset: configure and build"
  if ! cmake --preset "$preset" >/dev/null || ! cmake --build --preset "$preset" -j "$jobs"; then
    echo "=== $preset: build FAILED"
    status=1
    continue
  fi
  echo "=== $preset: tests"
  ctest --preset "$preset" -j "$jobs" || status=1
done
exit $status

#!/usr/bin/env bash
# Sets up what is missing, builds the release build incrementally and starts one program.
set -euo pipefail
cd "$(dirname "$0")"
programs=(lumora)
planned=(kestavo tamrin)

usage() {
  echo "usage: ./run.sh PROGRAM" >&2
  echo "programs: ${programs[*]}" >&2
  echo "  lumora   wave mechanics: the stationary states of a hydrogen-like atom" >&2
  exit 2
}
[ $# -ge 1 ] || usage
program=$1
found=0
for p in "${programs[@]}"; do [ "$p" = "$program" ] && found=1; done
if [ $found -eq 0 ]; then
  for p in "${planned[@]}"; do
    [ "$p" = "$program" ] && { echo "$program is not built yet." >&2; usage; }
  done
  echo "unknown program: $program" >&2
  usage
fi

./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target "$program" -j "$(nproc)"
exec "build/release/$program/$program"

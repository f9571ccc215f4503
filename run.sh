#!/usr/bin/env bash
# Sets up what is missing, builds the release build incrementally and starts one program.
set -euo pipefail
cd "$(dirname "$0")"

declare -A about=(
  [lumora]="wave mechanics: the stationary states of a hydrogen-like atom"
  [kestavo]="alpha scattering: the set-up, single trajectories and the counting experiment"
  [tamrin]="orbit model: circular and elliptic orbits, transitions, term scheme and spectrum"
)
programs=()
for p in lumora kestavo tamrin; do [ -f "$p/main.cpp" ] && programs+=("$p"); done

usage() {
  echo "usage: ./run.sh PROGRAM" >&2
  echo "programs:" >&2
  for p in "${programs[@]}"; do printf '  %-8s %s\n' "$p" "${about[$p]}" >&2; done
  exit 2
}
[ $# -ge 1 ] || usage
program=$1
found=0
for p in "${programs[@]}"; do [ "$p" = "$program" ] && found=1; done
if [ $found -eq 0 ]; then
  if [ -n "${about[$program]:-}" ]; then
    echo "$program is not built yet." >&2
  else
    echo "unknown program: $program" >&2
  fi
  usage
fi

./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target "$program" -j "$(nproc)"

# Qt wants a private runtime folder; a bare shell or a remote login may not have one.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ] || [ ! -O "$XDG_RUNTIME_DIR" ]; then
  runtime="${TMPDIR:-/tmp}/atom-models-runtime-$(id -u)"
  mkdir -p -m 700 "$runtime" 2>/dev/null || true
  # Only a folder of our own, not a link someone else left there.
  if [ -L "$runtime" ] || [ ! -d "$runtime" ] || [ ! -O "$runtime" ]; then
    runtime=$(mktemp -d)
  fi
  chmod 700 "$runtime"
  export XDG_RUNTIME_DIR="$runtime"
fi
exec "build/release/$program/$program"

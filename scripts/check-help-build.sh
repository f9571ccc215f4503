#!/usr/bin/env bash
# Builds each program alone, as run.sh does, and checks that the help pages it opens are then in
# the folder the help viewer looks in first: <build>/help beside the programs' folders.
set -euo pipefail
build=${1:?usage: check-help-build.sh BUILD_DIR}
declare -A pages=([lumora]=Lumora.HLP [kestavo]=Kestavo.HLP [tamrin]=Tamrin.HLP)
status=0
for program in lumora kestavo tamrin; do
  # Only the programs this tree builds.
  ninja -C "$build" -t targets all 2>/dev/null | grep -q "^$program:" || continue
  rm -rf "$build/help"
  cmake --build "$build" --target "$program" >/dev/null
  for page in "${pages[$program]}" Vasmeri.HLP; do
    if [ ! -s "$build/help/$page" ]; then
      echo "building $program alone leaves no $build/help/$page" >&2
      status=1
    fi
  done
done
# Leave the folder complete for the tests that follow.
cmake --build "$build" --target atom_help >/dev/null
exit $status

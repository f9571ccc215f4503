#!/usr/bin/env bash
# Starts each program under Xvfb on a session bus with accessibility on and reads out what a
# screen reader finds (scripts/atspi_readout.py): no interactive object without a name, no name
# that misleads. Usage: scripts/atspi-readout.sh [build folder] [display number]
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/normal}"
display="${2:-97}"
"$here/scripts/setup.sh"
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
runtime="$(mktemp -d)"; chmod 700 "$runtime"
status=0
for program in lumora kestavo tamrin; do
  DISPLAY=":$display" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ATOM_HELP_DIR="$here/help" \
  dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    sleep 1
    "$0" >/dev/null 2>&1 & app=$!
    sleep 4
    /usr/bin/python3 "$1" "$2" ${3:-}
    result=$?
    kill $app
    exit $result' "$build/$program/$program" "$here/scripts/atspi_readout.py" "$program" "${ATSPI_PRINT:-}" || status=1
done
exit $status

#!/usr/bin/env bash
# Takes the README's screenshots: each program in a real X window (Xvfb, 1920 x 1080, no window
# manager), driven to a telling state with xdotool, saved as docs/<program>.png, and once more
# in the presentation mode as docs/<program>-presentation.png.
# Usage: scripts/screenshots.sh [PROGRAM...]   (default: every program there is)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  for p in lumora kestavo tamrin; do [ -f "$p/main.cpp" ] && programs+=("$p"); done
fi
cmake --preset release >/dev/null
cmake --build --preset release --target "${programs[@]}" -j "${JOBS:-$(nproc)}"

display=${SCREENSHOT_DISPLAY:-:97}
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
runtime=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime

keys() { xdotool key --delay 60 "$@"; sleep 0.3; }

drive() {
  case $1 in
    lumora)
      # The state 3d, m = -1: n, then l and m (the next Tab stops), then Enter draws every
      # window.
      keys ctrl+a 3 Tab ctrl+a 2 Tab ctrl+a minus 1 Return
      sleep 2 ;;
    kestavo)
      # Simulation mode (F7), Start (Enter presses it), and a dozen batches of the counting
      # experiment. Keys, not clicks: the presentation mode moves the panels down.
      keys F7
      sleep 1
      keys Return
      sleep 12 ;;
    tamrin)
      # n' = 3 with the up arrow key, then the Photon button (two Tab stops on, past "Ion"):
      # the picture is taken in flight.
      keys Up Up Tab Tab space
      sleep 0.9 ;;
  esac
}

mkdir -p docs
for shot in "${programs[@]}" $(printf '%s-presentation ' "${programs[@]}"); do
  program=${shot%-presentation}
  options=()
  [ "$shot" != "$program" ] && options=(--presentation)
  "build/release/$program/$program" "${options[@]}" >/dev/null 2>&1 &
  pid=$!
  sleep 2
  # No window manager gives the keyboard to the window: give it.
  window=$(xdotool search --onlyvisible --name "Lumora ->|^Kestavo$|Atomic Model" | head -1)
  [ -n "$window" ] && xdotool windowfocus "$window"
  drive "$program"
  import -display "$display" -window root "docs/$shot.png"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "docs/$shot.png"
done

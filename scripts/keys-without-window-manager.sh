#!/bin/bash
# Keys without a window manager (a kiosk session, a locked-down classroom desktop): each program
# starts on a bare X server, one dialog or secondary window is opened from the keyboard and
# closed with Escape or its own button, and then F1 must open the help. Nobody but the program
# hands the keyboard on here, so a window that does not take it back leaves every key dead.
# Usage: keys-without-window-manager.sh LUMORA KESTAVO TAMRIN   (the built programs)
# Exit status 77 (skipped) where Xvfb or xdotool is not installed.
set -u
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77
lumora=$1 kestavo=$2 tamrin=$3

work=$(mktemp -d)
xvfb=
program=
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# A display of its own, well away from the low numbers that desktops and other checks take.
for _ in $(seq 20); do
  display=$((400 + RANDOM % 500))
  [ -e "/tmp/.X$display-lock" ] && continue
  # -noreset: after the last client the server would reset and refuse the next one meanwhile.
  Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp -noreset 2>/dev/null &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  kill -0 "$xvfb" 2>/dev/null && [ -e "/tmp/.X11-unix/X$display" ] && break
  xvfb=
done
[ -n "$xvfb" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -m 700 "$XDG_RUNTIME_DIR" && mkdir -p "$HOME"

# Windows shown now, one id a line.
shown() { xdotool search --onlyvisible --name '.' 2>/dev/null | sort; }
# Waits (at most `2` tenths of a second, 10 s unless given) until `1` holds.
within() {
  for _ in $(seq "${2:-100}"); do eval "$1" && return 0; sleep 0.1; done
  return 1
}
# The window that has the keyboard, if any window of ours has it.
focused() { xdotool getwindowfocus 2>/dev/null | grep -x -F -f <(shown); }
press() { sleep 0.2; xdotool key --delay 80 "$@"; }

failures=0
# name | program | keys that open the window | keys that close it (in the window opened)
while IFS='|' read -r name binary open close; do
  [ -z "$name" ] && continue
  "${!binary}" >"$work/log" 2>&1 &
  program=$!
  outcome=ok
  # A loaded machine (the sanitizer build, tests in parallel) may take a while to start.
  if ! within '[ "$(shown | wc -l)" -ge 1 ]' 600; then
    outcome="the program showed no window"
  elif ! within '[ -n "$(focused)" ]'; then
    outcome="the program did not take the keyboard at start"
  fi
  sleep 0.5
  before=$(shown)
  if [ "$outcome" = ok ] && [ -n "$open" ]; then
    # shellcheck disable=SC2086
    press $open
    if ! within '[ "$(shown | wc -l)" -gt "$(echo "$before" | wc -l)" ]'; then
      outcome="the keys $open opened nothing"
    elif ! within 'focused | grep -q -v -x -F "$before"'; then
      outcome="the window opened by $open did not take the keyboard"
    else
      # shellcheck disable=SC2086
      press $close
      if ! within '[ "$(shown)" = "$before" ]'; then
        outcome="$close did not close the window"
      elif ! within '[ -n "$(focused)" ]'; then
        outcome="the keyboard was not handed back after $close"
      fi
    fi
  fi
  if [ "$outcome" = ok ]; then
    press F1
    within 'xdotool search --onlyvisible --name "\.HLP$" >/dev/null 2>&1' ||
      outcome="F1 opened no help afterwards"
  fi
  kill "$program" 2>/dev/null
  wait "$program" 2>/dev/null
  program=
  if [ "$outcome" = ok ]; then
    echo "PASS  $name"
  else
    echo "FAIL  $name: $outcome"
    sed 's/^/      /' "$work/log"
    failures=$((failures + 1))
  fi
done <<'TABLE'
lumora at start|lumora||
lumora about box|lumora|alt+question i|Escape
lumora orbit particle|lumora|alt+p o u|Escape
lumora nucleus particle|lumora|alt+p n u|Escape
kestavo at start|kestavo||
kestavo about box|kestavo|alt+question i|Escape
kestavo load dialog|kestavo|alt+f s alt+a l|Escape
kestavo save dialog|kestavo|alt+f s alt+a s|Escape
tamrin at start|tamrin||
tamrin about box|tamrin|alt+question i|Escape
tamrin stopwatch|tamrin|alt+o s|alt+c
TABLE
exit $((failures > 0))

#!/usr/bin/env bash
# Runs a window test on a virtual X screen of the given size with a real window manager (icewm),
# so that the test sees the frames and title bars a desktop puts around the program's windows,
# which Qt's offscreen platform cannot show.
#   usage: under-window-manager.sh WIDTHxHEIGHT command [arguments...]
# Exits 77 (ctest: skipped) with a message when Xvfb, icewm or xwininfo is not installed; every
# wait is bounded, and the X server and the window manager are ended with the test.
set -u

size="$1"
shift

missing=()
for tool in Xvfb icewm xwininfo xprop; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIPPED: the window-frame test needs ${missing[*]} (Debian packages xvfb, icewm and x11-utils;" \
       "./build.sh test installs them)"
  exit 77
fi

work="$(mktemp -d)"
xvfb=""
wm=""
cleanup() {
  stop_screen
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "under-window-manager: $*" >&2
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}

# The X server takes a free display of its own and writes its number once it accepts clients;
# the window manager, with its own defaults (no user configuration) and its task bar along the
# bottom, has taken the screen when the root window names it as the supporting window manager.
# Another X server starting at the same moment can take the same display: then both are tried
# again, a few times.
start_screen() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || return 1
    sleep 0.1
  done
  [ -s "$work/display" ] || return 1
  export DISPLAY=":$(head -n 1 "$work/display")"
  # Our own server: still running, of the size asked, and not yet managed by any window manager.
  kill -0 "$xvfb" 2>/dev/null || return 1
  local root
  root="$(xwininfo -root 2>/dev/null)" || return 1
  grep -q "Width: ${size%x*}$" <<<"$root" && grep -q "Height: ${size#*x}$" <<<"$root" || return 1
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 1
  mkdir -p "$work/icewm"
  ICEWM_PRIVCFG="$work/icewm" HOME="$work" icewm >"$work/icewm.log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    kill -0 "$wm" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

stop_screen() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  wm=""
  xvfb=""
}

started=""
for _ in 1 2 3 4 5; do
  if start_screen; then
    started=1
    break
  fi
  stop_screen
  sleep 0.$((RANDOM % 9 + 1))
done
[ -n "$started" ] || fail "no virtual screen with icewm could be started (5 tries)"

QT_QPA_PLATFORM=xcb "$@"

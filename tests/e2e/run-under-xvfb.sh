#!/usr/bin/env bash
# Runs a command under an Xvfb of its own on a free display (96 dpi, no window manager), then
# stops the server. The command's exit status is this script's. PLIX_XVFB_SCREEN gives another
# screen size, for windows drawn at 2x.
set -u
displayfile=$(mktemp)
runtimedir=$(mktemp -d)
trap 'rm -rf "$displayfile" "$runtimedir"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null; wait 2>/dev/null' EXIT
Xvfb -displayfd 9 -screen 0 "${PLIX_XVFB_SCREEN:-1280x1024x24}" -dpi 96 -nolisten tcp -noreset 9>"$displayfile" \
    >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 1 200); do
    [ -s "$displayfile" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
[ -s "$displayfile" ] || { echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$displayfile")"
export XDG_RUNTIME_DIR="$runtimedir"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# As in an X11 session, so that Qt does not look for a Wayland compositor first.
export XDG_SESSION_TYPE=x11
"$@"

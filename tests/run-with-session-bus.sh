#!/usr/bin/env bash
# Runs a test under a D-Bus session bus of its own, as on a desktop, so Qt's accessibility
# bridge and portal look-ups find a bus instead of forking dbus-launch. Afterwards nothing that
# the test or its bus started may still be running: such a process is reported, ended, and
# fails the test.
#
# It also gets a runtime folder of its own: the accessibility bus, among others, puts its socket
# there under a fixed name, so tests that shared one would take each other's.
#
# Nothing of the desktop session the suite was started from reaches the test: not its displays,
# its bus, its session type and desktop, its platform theme and style, nor the settings and
# fonts in the user's home. The test gets a home of its own; a fixture that reproduces a desktop
# sets what it reproduces itself.
set -u
marker="plix-test-session-$$-$RANDOM"
runtime=$(mktemp -d "${TMPDIR:-/tmp}/plix-test-runtime.XXXXXX")
chmod 700 "$runtime"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SWAYSOCK XDG_SESSION_TYPE \
    XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME \
    QT_STYLE_OVERRIDE QT_FONT_DPI GTK_THEME GTK2_RC_FILES XAUTHORITY AT_SPI_BUS_ADDRESS
mkdir -p "$runtime/home"
export HOME=$runtime/home XDG_CONFIG_HOME=$runtime/home/.config \
    XDG_DATA_HOME=$runtime/home/.local/share XDG_CACHE_HOME=$runtime/home/.cache \
    XDG_STATE_HOME=$runtime/home/.local/state
XDG_RUNTIME_DIR=$runtime PLIX_TEST_SESSION=$marker dbus-run-session -- "$@"
status=$?
left=()
for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [ "$pid" = $$ ] && continue
    if { tr "\0" "\n" <"$environ"; } 2>/dev/null | grep -qx "PLIX_TEST_SESSION=$marker"; then
        left+=("$pid")
    fi
done
if [ ${#left[@]} -gt 0 ]; then
    # Processes die at their own pace once their bus is gone; give them a moment.
    sleep 1
    still=()
    for pid in "${left[@]}"; do
        [ -e "/proc/$pid" ] && still+=("$pid")
    done
    if [ ${#still[@]} -gt 0 ]; then
        echo "left running after the test:" >&2
        ps -o pid=,args= -p "$(IFS=,; echo "${still[*]}")" >&2
        kill -9 "${still[@]}" 2>/dev/null
        [ "$status" -eq 0 ] && status=1
    fi
fi
rm -rf "$runtime"
exit "$status"

# Sourced by the scripts that run programs on Wayland (the benchmarks, the soaks):
# plix_start_headless_sway WORK [CONFIG] starts a headless sway of its own under WORK (as nobody
# when run as root: sway will not run as root), with the lines CONFIG adds to its configuration,
# waits for its sockets and sets plix_sway_runtime to its runtime folder (its sockets "wayland-1"
# and "ipc" are there) and the array plix_sway_client to the command prefix that runs a native
# client of it, with a runtime folder of its own. plix_stop_headless_sway stops it, and does
# nothing once it has; WORK may be used again for the next one.
plix_start_headless_sway() {
    local work=$1
    plix_sway_runtime="$work/runtime"
    rm -rf "$plix_sway_runtime" "$work/client-runtime"
    mkdir -m 0700 "$plix_sway_runtime"
    printf 'output HEADLESS-1 mode 1280x1024 scale 1\nxwayland disable\n%s\n' "${2:-}" \
        >"$plix_sway_runtime/config"
    local as_compositor=()
    if [ "$(id -u)" -eq 0 ]; then
        chmod 0711 "$work"
        chown 65534:65534 "$plix_sway_runtime" "$plix_sway_runtime/config"
        as_compositor=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    fi
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$plix_sway_runtime" WLR_BACKENDS=headless \
        WLR_HEADLESS_OUTPUTS=1 WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        SWAYSOCK="$plix_sway_runtime/ipc" "${as_compositor[@]}" sway -c "$plix_sway_runtime/config" \
        >"$work/sway.log" 2>&1 &
    plix_sway_pid=$!
    for _ in $(seq 100); do
        [ -S "$plix_sway_runtime/wayland-1" ] && [ -S "$plix_sway_runtime/ipc" ] && break
        sleep 0.1
    done
    [ -S "$plix_sway_runtime/ipc" ] || { cat "$work/sway.log" >&2; return 1; }
    mkdir -m 0700 "$work/client-runtime"
    plix_sway_client=(env -u DISPLAY XDG_RUNTIME_DIR="$work/client-runtime"
        WAYLAND_DISPLAY="$plix_sway_runtime/wayland-1" QT_QPA_PLATFORM=wayland)
}

# Once sway has been waited for, its process ID may be another process's: it is forgotten then.
plix_stop_headless_sway() {
    [ -n "${plix_sway_pid:-}" ] || return 0
    kill "$plix_sway_pid" 2>/dev/null || true
    wait "$plix_sway_pid" 2>/dev/null || true
    plix_sway_pid=
}

# Sourced, after setup.sh, by the scripts that run programs on Wayland (the benchmarks, the soaks):
# plix_start_headless_sway WORK [CONFIG] starts a headless sway of its own under WORK with
# plix-headless-sway (tests/e2e/runheadlesssway.cpp), the start the end-to-end suites use (as
# nobody when run as root: sway will not run as root), with a 1280x1024 output (the benchmarks'
# X11 screen) and the lines CONFIG adds to its configuration. Once sway is up it sets
# plix_sway_runtime to its runtime folder (its sockets "wayland-1" and "ipc" are there) and the
# array plix_sway_client to the command prefix that runs a native client of it, with a runtime
# folder of its own. The caller builds plix-headless-sway in the bench preset first.
# plix_stop_headless_sway stops it, and does nothing once it has; WORK may be used again for the
# next one.
plix_start_headless_sway() {
    local work=$1 tool="$PLIX_ROOT/build/bench/tests/plix-headless-sway"
    [ -x "$tool" ] || { echo "$tool is not built (plix_build bench plix-headless-sway)" >&2; return 1; }
    local lines=()
    [ -z "${2:-}" ] || mapfile -t lines <<<"$2"
    rm -f "$work/sway.stop" "$work/sway.ready"
    mkfifo "$work/sway.stop" "$work/sway.ready"
    # Its standard input is a pipe this shell holds, so that sway goes with the shell however the
    # shell ends; its first lines say where sway is.
    "$tool" --output 1280x1024 "$work" "${lines[@]}" <"$work/sway.stop" >"$work/sway.ready" &
    plix_sway_pid=$!
    exec {plix_sway_stop}>"$work/sway.stop"
    local ready kind value
    exec {ready}<"$work/sway.ready"
    rm -f "$work/sway.stop" "$work/sway.ready"
    plix_sway_runtime= plix_sway_client=(env)
    while read -r -t 60 -u "$ready" kind value; do
        case $kind in
        runtime) plix_sway_runtime=$value ;;
        unset) plix_sway_client+=(-u "$value") ;;
        set) plix_sway_client+=("$value") ;;
        ready) break ;;
        esac
    done
    exec {ready}<&-
    [ "$kind" = ready ] || { plix_stop_headless_sway; return 1; }
}

# Once sway has been waited for, its process ID may be another process's: it is forgotten then.
plix_stop_headless_sway() {
    [ -n "${plix_sway_pid:-}" ] || return 0
    exec {plix_sway_stop}>&-
    kill "$plix_sway_pid" 2>/dev/null || true
    wait "$plix_sway_pid" 2>/dev/null || true
    plix_sway_pid=
}

#!/usr/bin/env bash
# Help and About opened and closed in each way of closing (by the compositor, Return on OK, a
# click on OK), and a field's context menu opened from the keyboard and closed by Escape, each
# way in a headless sway of its own, all at once, beside one busy loop per core, with Qt's
# warnings fatal. Each way runs in runs of RUN cycles, a fresh program each, until it has run
# CYCLES; a run that ends early is counted by how it ended (a signal, a Qt warning, frozen) with
# the last lines it printed, and the next run goes on from there.
# Usage: tests/soak/window_close.sh [CYCLES] [RUN] [WAY...]
#   (default 100000, 5000, every way: help:compositor help:return help:click about:compositor
#   about:return about:click menu:keyboard)
# SOAK_DRIVER names another build of the driver (one built before a change, say); SOAK_MINUTES
# ends each way at the first run that would start after that many minutes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/setup.sh"
source "$here/../../scripts/lib/headless_sway.sh"
cycles=${1:-100000}
run_cycles=${2:-5000}
shift $(($# < 2 ? $# : 2))
ways=("$@")
[ ${#ways[@]} -gt 0 ] || ways=(help:compositor help:return help:click about:compositor
    about:return about:click menu:keyboard)
plix_install_missing
driver=${SOAK_DRIVER:-}
if [ -z "$driver" ]; then
    plix_build bench soak_window_close plix-headless-sway >/dev/null
    driver="$PLIX_ROOT/build/bench/tests/soak/soak_window_close"
else
    plix_build bench plix-headless-sway >/dev/null
fi
work=$(mktemp -d)
chmod 0711 "$work" # each sway runs as nobody when this runs as root
busy=()
stop_busy() {
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null || true; done
    busy=()
}
soaks=()
stop_soaks() {
    for pid in "${soaks[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${soaks[@]}"; do wait "$pid" 2>/dev/null || true; done
    soaks=()
}
trap 'stop_soaks; stop_busy; rm -rf "$work"' EXIT

# One way of closing, in runs, under a sway of its own; its figures go to $work/$way.result.
soak_one() {
    local way=$1 dir="$work/${1/:/-}"
    mkdir -p "$dir"
    plix_start_headless_sway "$dir"
    trap 'plix_stop_headless_sway' EXIT
    local done_cycles=0 runs=0 aborts=0 segvs=0 frozen=0 warnings=0 other=0 run=0 seed=0
    : >"$dir/events"
    while [ "$done_cycles" -lt "$cycles" ] && [ "$(date +%s)" -lt "$deadline" ]; do
        run=$((cycles - done_cycles < run_cycles ? cycles - done_cycles : run_cycles))
        seed=$((seed + 1))
        runs=$((runs + 1))
        local status=0
        "${plix_sway_client[@]}" SWAYSOCK="$plix_sway_runtime/ipc" QT_FATAL_WARNINGS=1 \
            "$driver" "${way%%:*}" "${way##*:}" "$run" "$seed" >"$dir/out" 2>"$dir/err" &
        local pid=$!
        # A program whose last line is older than 2 minutes is frozen however it froze.
        while kill -0 "$pid" 2>/dev/null; do
            sleep 5
            if [ $(($(date +%s) - $(stat -c %Y "$dir/out"))) -gt 120 ]; then
                kill -KILL "$pid" 2>/dev/null || true
                echo "frozen: no line for 2 minutes" >>"$dir/out"
            fi
        done
        wait "$pid" || status=$?
        local reached
        reached=$(awk '/^[0-9]+ cycles/ {n = $1} /^done:/ {n = $2} /after [0-9]+ cycles/ {
            for (i = 1; i <= NF; i++) if ($i == "after") n = $(i + 1) } END {print n + 0}' "$dir/out")
        done_cycles=$((done_cycles + reached))
        [ "$status" -eq 0 ] && continue
        if grep -q '^frozen' "$dir/out"; then
            frozen=$((frozen + 1))
        elif [ "$status" -eq 134 ] && grep -q 'Assertion\|malloc\|free()\|corrupted' "$dir/err"; then
            aborts=$((aborts + 1))
        elif [ "$status" -eq 134 ]; then
            warnings=$((warnings + 1)) # QT_FATAL_WARNINGS made the warning an abort
        elif [ "$status" -eq 139 ]; then
            segvs=$((segvs + 1))
        else
            other=$((other + 1))
        fi
        { echo "run $runs (seed $seed): status $status after at least $reached cycles of the run:"
          tail -n 3 "$dir/err" | sed 's/^/    /'
          grep -v '^[0-9]* cycles' "$dir/out" | tail -n 2 | sed 's/^/    /'; } >>"$dir/events"
    done
    printf '%-16s %8d cycles in %4d runs: %d Qt warnings, %d aborts, %d SIGSEGV, %d frozen, %d other\n' \
        "$way" "$done_cycles" "$runs" "$warnings" "$aborts" "$segvs" "$frozen" "$other" \
        >"$dir/result"
}

deadline=$(($(date +%s) + ${SOAK_MINUTES:-100000} * 60))
for ((i = 0; i < $(nproc); i++)); do
    sh -c 'while :; do :; done' &
    busy+=($!)
done
for way in "${ways[@]}"; do
    soak_one "$way" &
    soaks+=($!)
done
for pid in "${soaks[@]}"; do wait "$pid" || true; done
soaks=()
stop_busy
echo "Qt $(dpkg-query -W -f='${Version}' libqt6gui6 2>/dev/null || echo '?'), $(nproc) busy loops, QT_FATAL_WARNINGS=1:"
for way in "${ways[@]}"; do
    cat "$work/${way/:/-}/result"
    sed 's/^/    /' "$work/${way/:/-}/events"
done

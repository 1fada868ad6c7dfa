#!/usr/bin/env bash
# Resident memory and the heap in use over tens of thousands of random actions on the release
# program, a native client of a headless sway of its own, driven through the seat from outside
# as a person drives it (soak_mixed.cpp lists the kinds of action), beside other
# builds given on the command line, each in a sway of its own from the same seed.
# Usage: tests/soak/mixed.sh [actions] [every] [other-plix-body...]   (default 20000, 2000)
# PLIX_SEED=N repeats a run (a random seed unless given); PLIX_SOAK_KINDS=drag,copy,... draws only
# from those kinds, to find which of them piles memory up (menu, context menus, only when named).
# Heap in use comes from tests/soak/heapprobe.cpp, loaded into each program (LD_PRELOAD).
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/setup.sh"
source "$(dirname "$0")/../../scripts/lib/headless_sway.sh"
plix_install_missing
plix_build bench plix-body soak_mixed plix_heap_probe plix-headless-sway >/dev/null
actions=${1:-20000}
every=${2:-2000}
programs=("$PLIX_ROOT/build/bench/plix-body" "${@:3}")
seed=${PLIX_SEED:-$((RANDOM * 32768 + RANDOM))}
bin="$PLIX_ROOT/build/bench/tests/soak"
work=$(mktemp -d)
trap 'plix_stop_headless_sway; rm -rf "$work"' EXIT
chmod 0711 "$work"

for program in "${programs[@]}"; do
    run="$work/run"
    rm -rf "$run"
    mkdir "$run"
    # Focus follows clicks, as on most desktops, and a window asking to be activated is.
    plix_start_headless_sway "$work" $'focus_follows_mouse no\nfocus_on_window_activation focus'
    "${plix_sway_client[@]}" SWAYSOCK="$plix_sway_runtime/ipc" "$bin/soak_mixed" \
        "$program" "$bin/libplix_heap_probe.so" "$run" "$actions" "$every" "$seed" \
        ${PLIX_SOAK_KINDS:+"$PLIX_SOAK_KINDS"} || echo "(the run failed)"
    "${plix_sway_client[@]}" wl-copy --clear 2>/dev/null || true
    plix_stop_headless_sway
    echo
done
echo "sway, Qt $(dpkg-query -W -f='${Version}' libqt6gui6 2>/dev/null || echo '?'), seed $seed (PLIX_SEED repeats it)"

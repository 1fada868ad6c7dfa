#!/usr/bin/env bash
# Start-up time (exec to the main window mapped and fully painted), resident memory and the CPU
# time used (all threads) at that moment, for the release program beside the same controls with no logic and an empty window,
# under an Xvfb of its own. Usage: bench/startup.sh [runs]   (default 15)
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/setup.sh"
plix_install_missing
plix_build bench plix-body startup_probe bench_same_controls bench_empty_window >/dev/null
runs=${1:-15}
bin="$PLIX_ROOT/build/bench/bench"
exec "$PLIX_ROOT/tests/e2e/run-under-xvfb.sh" bash -c '
    runs=$1 bin=$2 program=$3
    declare -A titles=([plix-body]="Plix <body>" [same-controls]="Same controls" [empty-window]="Empty window")
    declare -A paths=([plix-body]="$program" [same-controls]="$bin/bench_same_controls" [empty-window]="$bin/bench_empty_window")
    order=(plix-body same-controls empty-window)
    tmp=$(mktemp -d)
    for name in "${order[@]}"; do "$bin/startup_probe" "${titles[$name]}" "${paths[$name]}" >/dev/null; done  # warm the caches
    for ((i = 0; i < runs; i++)); do
        for name in "${order[@]}"; do
            "$bin/startup_probe" "${titles[$name]}" "${paths[$name]}" >>"$tmp/$name"
        done
    done
    summary() { sort -n -k"$2" "$1" | awk -v k="$2" "{v[NR]=\$k} END {m = NR % 2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2; printf \"%10.1f %8.1f %8.1f\", m, v[1], v[NR]}"; }
    printf "%d runs each, Qt on Xvfb at 96 dpi\n" "$runs"
    printf "%-15s %10s %8s %8s   %10s %8s %8s   %10s %8s %8s\n" "" "start ms" "min" "max" "RSS KiB" "min" "max" "CPU ms" "min" "max"
    for name in "${order[@]}"; do
        printf "%-15s %s   %s   %s\n" "$name" "$(summary "$tmp/$name" 1)" "$(summary "$tmp/$name" 2)" "$(summary "$tmp/$name" 3)"
    done
    rm -rf "$tmp"
' startup "$runs" "$bin" "$PLIX_ROOT/build/bench/plix-body"

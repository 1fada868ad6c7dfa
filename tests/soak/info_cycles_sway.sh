#!/usr/bin/env bash
# Help and About opened and closed many times as a native client of a headless sway of its own,
# in runs of a few thousand cycles each: memory along the way, and how many runs ended in an
# abort (with the last lines each aborted run printed).
# Usage: tests/soak/info_cycles_sway.sh [runs] [cycles per run]   (default 10, 3000)
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/setup.sh"
source "$(dirname "$0")/../../scripts/lib/headless_sway.sh"
plix_install_missing
plix_build bench soak_info_cycles plix-headless-sway >/dev/null
runs=${1:-10}
cycles=${2:-3000}
driver="$PLIX_ROOT/build/bench/tests/soak/soak_info_cycles"
work=$(mktemp -d)
trap 'plix_stop_headless_sway; rm -rf "$work"' EXIT
plix_start_headless_sway "$work"

done_cycles=0 aborts=0
for ((run = 1; run <= runs; run++)); do
    status=0
    "${plix_sway_client[@]}" "$driver" "$cycles" >"$work/out" 2>"$work/err" || status=$?
    reached=$(awk '$1 ~ /^[0-9]+$/ {n = $1} END {print n + 0}' "$work/out")
    if [ "$status" -ne 0 ]; then
        aborts=$((aborts + 1))
        echo "run $run: status $status after more than $reached cycles:"
        tail -n 3 "$work/err" | sed 's/^/    /'
        done_cycles=$((done_cycles + reached))
    else
        done_cycles=$((done_cycles + cycles))
        echo "run $run: $cycles cycles, $(tail -n 1 "$work/out")  (cycles, RSS MiB, heap MiB)"
    fi
done
echo "sway, Qt $(dpkg-query -W -f='${Version}' libqt6gui6 2>/dev/null || echo '?'): $runs runs, at least $done_cycles Help and About cycles, $aborts aborted"

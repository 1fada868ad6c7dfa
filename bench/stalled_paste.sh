#!/usr/bin/env bash
# How long the main window is away when it pastes from a clipboard owner that has stopped
# answering (a program frozen with the clipboard, a hung remote session): xclip offers a color
# and is stopped, a paste key is pressed in a field or on a slider, and the time until the
# window answers a click on Copy is taken, beside the same paste from an owner that answers, for
# the release build of this tree and a program given on the command line. Nothing is asserted.
# Usage: bench/stalled_paste.sh [rounds] [other-plix-body]   (3 rounds unless given)
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/setup.sh"
plix_install_missing
plix_build release plix-body >/dev/null
plix_build dev plix-layout-place >/dev/null
rounds=${1:-3}
programs=("$PLIX_ROOT/build/release/plix-body")
[ $# -ge 2 ] && programs+=("$2")
place="$PLIX_ROOT/build/dev/tests/plix-layout-place"

# measure PROGRAM WHERE(field|slider) OWNER(stopped|answering): prints the seconds the window
# was away.
measure() {
    local program=$1 where=$2 state=$3 owner window x y start end
    printf '#abcdef' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    owner=$!
    for _ in $(seq 100); do [ "$(xclip -o -selection clipboard 2>/dev/null)" = '#abcdef' ] && break; sleep 0.05; done
    if [ "$state" = stopped ]; then kill -STOP "$owner"; fi
    "$program" >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 200); do window=$(xdotool search --name '^Plix <body>$' 2>/dev/null | head -1) && [ -n "$window" ] && break; sleep 0.05; done
    sleep 0.5
    read -r x y <<<"$("$place" main "$([ "$where" = field ] && echo RedText2 || echo hsbRed2)")"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    start=$(date +%s.%N)
    xdotool key ctrl+v
    read -r x y <<<"$("$place" main copy)"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    # The window has answered once Copy has put the tag on the clipboard.
    until timeout 1 xclip -o -selection clipboard 2>/dev/null | grep -q '^<body '; do sleep 0.02; done
    end=$(date +%s.%N)
    kill -CONT "$owner" 2>/dev/null || true
    kill "$owner" "$pid" 2>/dev/null || true
    wait "$owner" "$pid" 2>/dev/null || true
    awk -v a="$start" -v b="$end" 'BEGIN {printf "%.2f", b - a}'
}

export -f measure
"$PLIX_ROOT/tests/e2e/run-under-xvfb.sh" bash -c '
    rounds=$1 place=$2; shift 2
    printf "%-60s %-7s %-10s %s\n" "program" "paste" "owner" "seconds away, each round"
    for program in "$@"; do
        for where in field slider; do
            for state in answering stopped; do
                figures=()
                for ((i = 0; i < rounds; i++)); do
                    figures+=("$(measure "$program" "$where" "$state")")
                done
                printf "%-60s %-7s %-10s %s\n" "$program" "$where" "$state" "${figures[*]}"
            done
        done
    done
' stalled "$rounds" "$place" "${programs[@]}"

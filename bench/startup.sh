#!/usr/bin/env bash
# Start-up of the release program beside the same controls with no logic (the floor) and an
# empty window, in interleaved rounds:
#   X11: exec to the main window mapped and fully painted under an Xvfb of its own, resident
#        memory and CPU time (all threads) at that moment;
#   Wayland: exec to the first frame, as a native client of a headless sway of its own, and
#        resident memory at that moment.
# Usage: bench/startup.sh [runs]   (default 15)
# PLIX_BENCH_FONTS=liberation-dejavu gives every program a fontconfig that offers only
# Liberation and DejaVu (the system's rules still apply), as on a machine with no other fonts.
# PLIX_BENCH_VARIANTS="NAME=PROGRAM ..." runs other builds of the program (a change tried out,
# built elsewhere) in the same rounds, each as a row of its own, so that they meet the same load
# as the program beside them. PLIX_BENCH_RAW=FOLDER keeps every run's figures there, one file per
# platform and program.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/setup.sh"
source "$(dirname "$0")/../scripts/lib/headless_sway.sh"
plix_install_missing
plix_build bench plix-body startup_probe sway_startup_probe bench_same_controls \
    bench_empty_window plix-headless-sway >/dev/null
runs=${1:-15}
bin="$PLIX_ROOT/build/bench/bench"
program="$PLIX_ROOT/build/bench/plix-body"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ "${PLIX_BENCH_FONTS:-}" = liberation-dejavu ]; then
    cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/fontcache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
    export FONTCONFIG_FILE="$work/fonts.conf"
fi
faces=$(fc-list | wc -l)

# summary FILE COLUMN: median, min and max of that column.
summary() {
    sort -n -k"$2" "$1" | awk -v k="$2" '{v[NR]=$k} END {m = NR % 2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2; printf "%10.1f %8.1f %8.1f", m, v[1], v[NR]}'
}
median() { summary "$1" "$2" | awk '{print $1}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2fx", a / b}'; }

names=(plix-body same-controls empty-window)
declare -A paths=([plix-body]="$program" [same-controls]="$bin/bench_same_controls"
    [empty-window]="$bin/bench_empty_window")
declare -A titles=([plix-body]="Plix <body>" [same-controls]="Same controls"
    [empty-window]="Empty window")
for variant in ${PLIX_BENCH_VARIANTS:-}; do
    name=${variant%%=*} path=${variant#*=}
    # A name is a row's label and a file's name.
    if [[ $variant != *=* || ! $name =~ ^[A-Za-z0-9._-]+$ || -v "paths[$name]" || ! -x $path ]]; then
        echo "PLIX_BENCH_VARIANTS: \"$variant\" is not NAME=PROGRAM with a new name" >&2
        exit 2
    fi
    names+=("$name")
    paths[$name]=$path
    titles[$name]="Plix <body>"
done
# Each program as TITLE PATH NAME, the order the rounds run them in.
programs=()
for name in "${names[@]}"; do programs+=("${titles[$name]}" "${paths[$name]}" "$name"); done

# X11, under an Xvfb of its own.
export -f summary median ratio
"$PLIX_ROOT/tests/e2e/run-under-xvfb.sh" bash -c '
    runs=$1 bin=$2 out=$3 faces=$4
    shift 4
    titles=() paths=() order=()
    while [ $# -gt 0 ]; do titles+=("$1") paths+=("$2") order+=("$3"); shift 3; done
    for i in "${!order[@]}"; do "$bin/startup_probe" "${titles[i]}" "${paths[i]}" >/dev/null; done  # warm the caches
    for ((run = 0; run < runs; run++)); do
        for i in "${!order[@]}"; do
            "$bin/startup_probe" "${titles[i]}" "${paths[i]}" >>"$out/x11-${order[i]}"
        done
    done
    printf "X11: %d interleaved runs each, Qt on Xvfb at 96 dpi, %d fonts\n" "$runs" "$faces"
    printf "%-15s %10s %8s %8s   %10s %8s %8s   %10s %8s %8s   %8s %8s\n" "" "painted ms" "min" "max" "RSS KiB" "min" "max" "CPU ms" "min" "max" "painted" "RSS"
    for name in "${order[@]}"; do
        printf "%-15s %s   %s   %s   %8s %8s\n" "$name" "$(summary "$out/x11-$name" 1)" "$(summary "$out/x11-$name" 2)" "$(summary "$out/x11-$name" 3)" \
            "$(ratio "$(median "$out/x11-$name" 1)" "$(median "$out/x11-same-controls" 1)")" \
            "$(ratio "$(median "$out/x11-$name" 2)" "$(median "$out/x11-same-controls" 2)")"
    done
    echo "(the last two columns: against the same controls)"
' startup "$runs" "$bin" "$work" "$faces" "${programs[@]}"

# Wayland, a headless sway of its own.
trap 'plix_stop_headless_sway; rm -rf "$work"' EXIT
plix_start_headless_sway "$work"
for name in "${names[@]}"; do  # warm the caches
    "${plix_sway_client[@]}" "$bin/sway_startup_probe" "$plix_sway_runtime/ipc" \
        "${paths[$name]}" >/dev/null
done
for ((i = 0; i < runs; i++)); do
    for name in "${names[@]}"; do
        "${plix_sway_client[@]}" "$bin/sway_startup_probe" "$plix_sway_runtime/ipc" \
            "${paths[$name]}" >>"$work/wayland-$name"
    done
done
printf "\nWayland: %d interleaved runs each, native clients of a headless sway, %d fonts\n" \
    "$runs" "$faces"
printf "%-15s %10s %8s %8s   %10s %8s %8s   %8s %8s\n" "" "frame ms" "min" "max" "RSS KiB" \
    "min" "max" "frame" "RSS"
for name in "${names[@]}"; do
    printf "%-15s %s   %s   %8s %8s\n" "$name" "$(summary "$work/wayland-$name" 1)" \
        "$(summary "$work/wayland-$name" 2)" \
        "$(ratio "$(median "$work/wayland-$name" 1)" "$(median "$work/wayland-same-controls" 1)")" \
        "$(ratio "$(median "$work/wayland-$name" 2)" "$(median "$work/wayland-same-controls" 2)")"
done
echo "(the last two columns: against the same controls)"
if [ -n "${PLIX_BENCH_RAW:-}" ]; then
    mkdir -p "$PLIX_BENCH_RAW"
    cp "$work"/x11-* "$work"/wayland-* "$PLIX_BENCH_RAW"/
fi

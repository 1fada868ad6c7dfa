#!/usr/bin/env bash
# Resident memory over many clipboard actions on Wayland, as a native client of a headless sway of
# its own: the program's Copy to Clipboard, and pastes of text another program (wl-copy) owns.
# Usage: tests/soak/clipboard.sh [actions] [every]   (default 20000, 2000)
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/setup.sh"
source "$(dirname "$0")/../../scripts/lib/headless_sway.sh"
plix_install_missing
plix_build bench soak_clipboard plix-headless-sway >/dev/null
actions=${1:-20000}
every=${2:-2000}
driver="$PLIX_ROOT/build/bench/tests/soak/soak_clipboard"
work=$(mktemp -d)
trap 'plix_stop_headless_sway; rm -rf "$work"' EXIT
plix_start_headless_sway "$work"

"${plix_sway_client[@]}" "$driver" copy "$actions" "$every"
echo
# The clipboard owned by another client, as when a person pastes what another program copied.
"${plix_sway_client[@]}" sh -c 'printf "#abcdef" | wl-copy'
"${plix_sway_client[@]}" "$driver" paste "$actions" "$every"
"${plix_sway_client[@]}" wl-copy --clear

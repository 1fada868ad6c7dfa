#!/usr/bin/env bash
# Memory over many openings of Help and About, on an Xvfb of its own.
# Usage: tests/soak/info_cycles.sh [cycles]   (default 1000)
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/setup.sh"
plix_install_missing
plix_build bench soak_info_cycles >/dev/null
exec "$PLIX_ROOT/tests/e2e/run-under-xvfb.sh" "$PLIX_ROOT/build/bench/tests/soak/soak_info_cycles" \
    "${1:-1000}"

#!/usr/bin/env bash
# Memory over 1,000 openings of Help and About, on an Xvfb of its own.
# Usage: bench/info_cycles.sh
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/setup.sh"
plix_install_missing
plix_build bench bench_info_cycles >/dev/null
exec "$PLIX_ROOT/tests/e2e/run-under-xvfb.sh" "$PLIX_ROOT/build/bench/bench/bench_info_cycles"

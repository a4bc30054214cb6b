#!/usr/bin/env bash
# Writes a picture of every built screen, filled with practice data, into OUT (default
# screenshots/): OUT/hub.png and OUT/<layout>.png for each screen the hub can open.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
out=$(realpath -m "${1:-screenshots}")
tipoff_build asan >/dev/null
LSAN_OPTIONS="suppressions=$PWD/tests/support/leaks.supp" TIPOFF_SCREENSHOTS="$out" \
  build/asan/tests/journeys/screenshot_journey_tests \
  --gtest_filter=Screenshots.EveryBuiltScreenOpensThroughItsOpenerAndDraws --gtest_brief=1

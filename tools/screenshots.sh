#!/usr/bin/env bash
# Writes a picture of every built screen, filled with practice data, into OUT (default
# screenshots/): OUT/hub.png and OUT/<layout>.png for each screen the hub can open, at
# 960 x 640, and the same at 2400 x 1080 in OUT/wide/.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
out=$(realpath -m "${1:-screenshots}")
tipoff_build asan screenshot_journey_tests >/dev/null
# One screen size a process: the client starts once in each.
for size in 960x640 2400x1080; do
  LSAN_OPTIONS="suppressions=$PWD/tests/support/leaks.supp" TIPOFF_SCREENSHOTS="$out" \
    build/asan/tests/journeys/screenshot_journey_tests \
    --gtest_filter="Phones/Screenshots.EveryBuiltScreenOpensThroughItsOpenerAndDraws/$size" \
    --gtest_brief=1
done

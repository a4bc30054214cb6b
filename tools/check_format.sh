#!/usr/bin/env bash
# Fails when a C or C++ source of the project is not formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files -- 'src/*.[ch]' 'src/*.cpp' 'tests/*.[ch]' 'tests/*.cpp' 'tools/*.cpp' 'tools/*.h' 'bench/*.cpp')
[ -z "$files" ] && exit 0
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files
echo "format: $(wc -w <<<"$files") files clean"

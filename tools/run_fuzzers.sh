#!/usr/bin/env bash
# Runs every fuzz target in a build folder for the given seconds each: tools/run_fuzzers.sh
# BUILD [SECONDS]. A target fuzz_NAME starts from its seeds in the repository, the folder
# tests/.../corpus/fuzz_NAME beside its source, and grows its working corpus, crash files
# and log in BUILD/fuzzing/fuzz_NAME/. Fails when no target was built, when a target has
# no seeds, crashes or meets undefined behaviour (the fuzz preset makes that abort, and the
# log is searched for it as well); the log of each failing target is printed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  echo "usage: tools/run_fuzzers.sh BUILD [SECONDS], BUILD a build folder of the fuzz preset" >&2
  exit 1
fi
dir=$(realpath "$1")
seconds=${2:-20}
shopt -s nullglob

seeds_of() {
  find "$root/tests" -type d -path "*/corpus/$1" -print -quit
}

# Runs one target; prints why and returns 1 when it fails.
fuzz_one() {
  local fuzzer=$1 name seeds work log
  name=$(basename "$fuzzer")
  seeds=$(seeds_of "$name")
  if [ -z "$seeds" ]; then
    echo "fuzz: $name has no seeds: add a few inputs in tests/<area>/corpus/$name/" >&2
    return 1
  fi
  work="$dir/fuzzing/$name"
  log="$work/log"
  mkdir -p "$work/corpus" "$work/crashes"
  echo "fuzz: $name for ${seconds}s from ${seeds#"$root"/}"
  # New inputs go to the first folder only, so the seeds in the repository stay as they are.
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$fuzzer" -max_total_time="$seconds" -print_final_stats=0 \
    -artifact_prefix="$work/crashes/" "$work/corpus" "$seeds" >"$log" 2>&1
  local status=$?
  local why=""
  [ $status -ne 0 ] && why="exit status $status"
  grep -q "runtime error" "$log" && why="${why:+$why, }undefined behaviour"
  [ -z "$why" ] && return 0
  echo "fuzz: $name failed ($why); its log, $log:" >&2
  grep -n "runtime error" "$log" >&2
  tail -n 60 "$log" >&2
  local crash
  for crash in "$work/crashes"/*; do echo "fuzz: crash file $crash" >&2; done
  return 1
}

found=0
failed=()
for fuzzer in "$dir"/fuzz_*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  found=$((found + 1))
  fuzz_one "$fuzzer" || failed+=("$(basename "$fuzzer")")
done
if [ $found -eq 0 ]; then
  echo "fuzz: no fuzz targets in $dir (configure with the fuzz preset)" >&2
  exit 1
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: ${#failed[@]} of $found targets failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: $found targets ran clean"

#!/usr/bin/env bash
# Runs every fuzz target in a build folder for the given seconds each: tools/run_fuzzers.sh
# BUILD [SECONDS]. A target fuzz_NAME starts from its seeds in the repository, the folder
# tests/.../corpus/fuzz_NAME beside its source, with the dictionary fuzz_NAME.dict and the
# options fuzz_NAME.options beside that folder: libFuzzer flags one a line (its -max_len
# among them), and "seeds=GLOB" lines naming more seed folders in the repository. It grows
# its working corpus, crash files and log in BUILD/fuzzing/fuzz_NAME/. Fails when no target
# was built, when a target has no seeds, dictionary or length, crashes, runs out of time on
# one input or meets undefined behaviour (the fuzz preset makes that abort, and the log is
# searched for it as well); the log of each failing target is printed. Each target's last
# figures (coverage, features, corpus, executions a second) close the run.
# FUZZ_JOBS=N runs N targets at a time (1 unless set); FUZZ_TIMEOUT the seconds one input
# may take (25 unless set).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  echo "usage: tools/run_fuzzers.sh BUILD [SECONDS], BUILD a build folder of the fuzz preset" >&2
  exit 1
fi
dir=$(realpath "$1")
seconds=${2:-20}
jobs=${FUZZ_JOBS:-1}
timeout=${FUZZ_TIMEOUT:-25}
shopt -s nullglob

seeds_of() {
  find "$root/tests" -type d -path "*/corpus/$1" -print -quit
}

# Runs one target; prints why and returns 1 when it fails.
fuzz_one() {
  local fuzzer=$1 name seeds work log options dict
  name=$(basename "$fuzzer")
  seeds=$(seeds_of "$name")
  if [ -z "$seeds" ]; then
    echo "fuzz: $name has no seeds: add a few inputs in tests/<area>/corpus/$name/" >&2
    return 1
  fi
  dict="$seeds.dict"
  options="$seeds.options"
  if [ ! -f "$dict" ] || [ ! -f "$options" ] || ! grep -q '^-max_len=' "$options"; then
    echo "fuzz: $name needs ${dict#"$root"/} and ${options#"$root"/} with its -max_len" >&2
    return 1
  fi
  local flags=() folders=() line folder
  while IFS= read -r line || [ -n "$line" ]; do
    case "$line" in
      "" | "#"*) ;;
      seeds=*)
        for folder in $root/${line#seeds=}; do [ -d "$folder" ] && folders+=("$folder"); done ;;
      -*) flags+=("$line") ;;
      *) echo "fuzz: $name: unknown option line in ${options#"$root"/}: $line" >&2; return 1 ;;
    esac
  done <"$options"
  work="$dir/fuzzing/$name"
  log="$work/log"
  mkdir -p "$work/corpus" "$work/crashes"
  echo "fuzz: $name for ${seconds}s from ${seeds#"$root"/}"
  # New inputs go to the first folder only, so the seeds in the repository stay as they are.
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$fuzzer" -max_total_time="$seconds" -timeout="$timeout" -dict="$dict" "${flags[@]}" \
    -print_final_stats=1 -artifact_prefix="$work/crashes/" \
    "$work/corpus" "$seeds" "${folders[@]}" >"$log" 2>&1
  local status=$?
  local why=""
  [ $status -ne 0 ] && why="exit status $status"
  grep -q "runtime error" "$log" && why="${why:+$why, }undefined behaviour"
  grep -q "ERROR: libFuzzer: timeout" "$log" && why="${why:+$why, }an input ran out of time"
  [ -z "$why" ] && return 0
  echo "fuzz: $name failed ($why); its log, $log:" >&2
  grep -n "runtime error" "$log" >&2
  tail -n 60 "$log" >&2
  local crash
  for crash in "$work/crashes"/*; do echo "fuzz: crash file $crash" >&2; done
  return 1
}

# The last status line of a target's log: "cov: 1234 ft: 5678 corp: 90/12Kb ... exec/s: 345".
figures_of() {
  local log="$dir/fuzzing/$1/log" line
  line=$(grep -E '^#[0-9]+.*(cov|ft):' "$log" 2>/dev/null | tail -n 1)
  local cov ft corp execs
  cov=$(grep -oE 'cov: [0-9]+' <<<"$line" | cut -d' ' -f2)
  ft=$(grep -oE 'ft: [0-9]+' <<<"$line" | cut -d' ' -f2)
  corp=$(grep -oE 'corp: [0-9]+' <<<"$line" | cut -d' ' -f2)
  execs=$(grep -oE 'average_exec_per_sec: *[0-9]+' "$log" 2>/dev/null | grep -oE '[0-9]+$')
  echo "fuzz: $1: coverage ${cov:-?} edges, ${ft:-?} features, corpus ${corp:-?}, ${execs:-?} exec/s"
}

targets=()
for fuzzer in "$dir"/fuzz_*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] && targets+=("$fuzzer")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no fuzz targets in $dir (configure with the fuzz preset)" >&2
  exit 1
fi
status_dir=$(mktemp -d)
trap 'rm -rf "$status_dir"' EXIT
running=0
for fuzzer in "${targets[@]}"; do
  (fuzz_one "$fuzzer" || touch "$status_dir/$(basename "$fuzzer")") &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait
failed=()
for fuzzer in "${targets[@]}"; do
  name=$(basename "$fuzzer")
  figures_of "$name"
  [ -e "$status_dir/$name" ] && failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: ${#failed[@]} of ${#targets[@]} targets failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} targets ran clean"

#!/usr/bin/env bash
# Runs every fuzz target in a build folder for the given seconds each, from its corpus.
set -euo pipefail
dir=$1
seconds=${2:-20}
shopt -s nullglob
found=0
for fuzzer in "$dir"/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  found=1
  name=$(basename "$fuzzer")
  corpus="$dir/corpus/$name"
  mkdir -p "$corpus"
  echo "fuzz: $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=0 "$corpus" 2>"$dir/$name.log" ||
    { tail -n 40 "$dir/$name.log"; exit 1; }
done
[ $found -eq 1 ] || echo "fuzz: no targets in $dir"

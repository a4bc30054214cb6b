#!/usr/bin/env python3
"""Feeds the wire probe its sample lines and compares each answer with the expected one."""
import pathlib
import subprocess
import sys

folder, probe = pathlib.Path(sys.argv[1]), sys.argv[2:]  # the probe, maybe behind an emulator
lines = (folder / "input.txt").read_text(encoding="utf-8")
expected = (folder / "expected.txt").read_text(encoding="utf-8").splitlines()
answers = subprocess.run(probe, input=lines, capture_output=True, text=True,
                         encoding="utf-8", check=True).stdout.splitlines()
failures = [(q, e, a) for q, e, a in zip(lines.splitlines(), expected, answers) if e != a]
for question, want, got in failures:
    print(f"{question}\n  expected {want}\n  answered {got}")
if len(answers) != len(expected):
    print(f"{len(answers)} answers to {len(expected)} lines")
    sys.exit(1)
sys.exit(1 if failures else 0)

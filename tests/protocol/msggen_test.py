#!/usr/bin/env python3
"""Runs the message generator on each bad definition in msggen/ and checks that it stops
with the file, the line and the message that the fixture's first line expects."""
import pathlib
import subprocess
import sys

generator, fixtures = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
failures = 0
for fixture in sorted(fixtures.glob("*.msg")):
    expected = fixture.read_text().splitlines()[0].removeprefix("# expect: ")
    run = subprocess.run([sys.executable, generator, str(fixture)], capture_output=True, text=True)
    wanted = f"{fixture}:{expected}"
    if run.returncode != 1 or not run.stderr.startswith(wanted):
        print(f"{fixture.name}: expected exit 1 and '{wanted}', got {run.returncode}: {run.stderr!r}")
        failures += 1
print(f"msggen: {len(list(fixtures.glob('*.msg')))} bad definitions, {failures} not refused as expected")
sys.exit(1 if failures else 0)

#!/usr/bin/env python3
"""Runs the message generator on each bad definition in msggen/ and checks that it stops
with the file, the line and the message that the fixture's first line expects; then on two
good files, checking that a new message rewrites only its own file's id and class headers."""
import pathlib
import subprocess
import sys
import tempfile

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


def generate(folder, definitions):
    run = subprocess.run([sys.executable, generator, "--out", str(folder / "out"), *definitions],
                         capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit(f"good definitions refused: {run.stderr}")
    return {path.relative_to(folder / "out").as_posix(): (path.read_text(), path.stat().st_mtime_ns)
            for path in (folder / "out").rglob("*.h")}


def feature_headers_fault():
    """None when each file's ids stand in a header of its own and a new message in one file
    leaves the other file's headers unwritten; else what went wrong."""
    with tempfile.TemporaryDirectory() as temp:
        folder = pathlib.Path(temp)
        arena, chat = folder / "arena.msg", folder / "chat.msg"
        arena.write_text("request ArenaLoginRequest = 0x0b01 {}\n")
        chat.write_text("push ChatNotify = 0x0201 { string text; }\n")
        before = generate(folder, [arena, chat])
        if "protocol/MessageIds.h" in before:
            return "one header still holds every id"
        ids = before.get("protocol/ids/arena.h", ("", 0))[0]
        if "ArenaLogin = 0x0b01" not in ids or "ChatNotify" in ids:
            return f"protocol/ids/arena.h does not hold arena.msg's ids alone: {ids!r}"
        chat.write_text(chat.read_text() + "request ChatSendRequest = 0x0202 {}\n")
        after = generate(folder, [arena, chat])
        if "ChatSend = 0x0202" not in after["protocol/ids/chat.h"][0]:
            return "the new id is not in protocol/ids/chat.h"
        touched = [name for name in ("protocol/ids/arena.h", "protocol/messages/arena.h")
                   if after[name] != before[name]]
        return f"a new message in chat.msg rewrote {', '.join(touched)}" if touched else None


fault = feature_headers_fault()
print(f"msggen: feature headers: {fault or 'each file its own, a new message touches only its own'}")
sys.exit(1 if failures or fault else 0)

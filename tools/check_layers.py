#!/usr/bin/env python3
"""Fails when a source file includes from a layer that its own layer may not use.

Each layer includes only from the layers it builds on (docs/architecture.md); SDL is
included only under engine/sdl.
"""
import pathlib
import re
import sys

# layer -> the layers (path prefixes under src/) it may include from, itself included
ALLOWED = {
    "transport": ["transport/"],
    "engine/core": ["engine/core/"],
    "engine": ["engine/"],
    "protocol": ["protocol/", "transport/", "engine/core/"],
    "network": ["network/", "protocol/", "transport/", "engine/"],
    "ui": ["ui/", "network/", "protocol/", "transport/", "engine/"],
    "game": ["game/", "ui/", "network/", "protocol/", "transport/", "engine/"],
    "host": ["host/", "game/", "ui/", "network/", "protocol/", "transport/", "engine/"],
}
PROJECT_ROOTS = ("transport/", "engine/", "protocol/", "network/", "ui/", "game/", "host/")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SDL = re.compile(r"^SDL2?/|^SDL[_.]")


def layer_of(relative: str) -> str:
    if relative.startswith("engine/core/"):
        return "engine/core"
    return relative.split("/", 1)[0]


def main(src: pathlib.Path) -> int:
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".c", ".h", ".cpp", ".hpp"}:
            continue
        relative = path.relative_to(src).as_posix()
        layer = layer_of(relative)
        allowed = ALLOWED.get(layer)
        if allowed is None:
            problems.append(f"{relative}: not inside a known layer")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if SDL.match(target) and not relative.startswith("engine/sdl/"):
                problems.append(f"{relative}:{number}: SDL is included only under engine/sdl")
            if target.startswith(PROJECT_ROOTS) and not target.startswith(tuple(allowed)):
                problems.append(f"{relative}:{number}: layer {layer} may not include {target}")
    for problem in problems:
        print(problem)
    print(f"layers: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")))

#!/usr/bin/env python3
"""Fails when a range-for walks something that dies before the loop reads it.

A range-for keeps alive only the object its range expression yields. A reference returned
by value inside that expression (`*Array::create()`, `*arrayForKey(d, "k")`,
`*weak.lock()`, `a ? *a : *Array::create()`) is destroyed before the first item is read,
and with it the array it alone owned. Such a loop walks a missing array through
`engine::itemsOf` / `engine::dictionariesOf`, or binds the reference to a named local first.

The functions that return a reference by value are read from the sources themselves, so a
new one is covered as soon as it is declared.
"""
import pathlib
import re
import sys

SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
REF = re.compile(r"\bRef<")
NAME = re.compile(r"\s+(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*\(")
QUALIFIERS = re.compile(r"\s*(?:(?:const|noexcept|override|final)\b\s*)*")
FOR = re.compile(r"\bfor\s*\(")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
TEXT = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'')


def stripped(source: str) -> str:
    """The source with comments and literals blanked out, line breaks kept."""
    def blank(match: re.Match) -> str:
        return re.sub(r"[^\n]", " ", match.group(0))
    return COMMENT.sub(blank, TEXT.sub(blank, source))


def closing(text: str, start: int, opening: str, close: str) -> int:
    """The index just past the bracket that closes the one opened before start."""
    depth, at = 1, start
    while at < len(text) and depth:
        depth += {opening: 1, close: -1}.get(text[at], 0)
        at += 1
    return at


PARAMETER = re.compile(r"^(?:[\w:]+(?:<.*>)?[\s*&]+)+[*&]*\s*\w+(?:\s*=.*)?$|^.*[*&]$", re.S)


def parameters(listed: str) -> bool:
    """Whether the text between parentheses declares parameters rather than passing values."""
    parts, depth, last = [], 0, 0
    for at, c in enumerate(listed):
        depth += {"<": 1, "(": 1, ">": -1, ")": -1}.get(c, 0)
        if c == "," and depth == 0:
            parts.append(listed[last:at])
            last = at + 1
    parts.append(listed[last:])
    return all(PARAMETER.match(part.strip()) for part in parts)


def declared_ref_function(text: str, ref: re.Match):
    """The name of the function whose return type starts at this `Ref<`, or None.

    `Ref<T> keep(this);` is a variable, `std::vector<Ref<T>> all();` returns values that own
    their objects: only a Ref standing as the whole return type of a function counts.
    """
    before = text[:ref.start()].rstrip()
    before = before[:-len("engine::")].rstrip() if before.endswith("engine::") else before
    if before.endswith(("<", ",", "(")):
        return None
    name = NAME.match(text, closing(text, ref.end(), "<", ">"))
    if not name:
        return None
    end = closing(text, name.end(), "(", ")")
    after = text[QUALIFIERS.match(text, end).end():][:1]
    listed = text[name.end():end - 1].strip()
    declared = after == ";" and (not listed or parameters(listed))
    return name.group(1) if after == "{" or declared else None


def ref_returning(text: str) -> set:
    names = {declared_ref_function(text, ref) for ref in REF.finditer(text)}
    names.discard(None)
    return names


def loop_header(text: str, start: int) -> str:
    """The text between a for's parentheses, from the index just past its opening one."""
    return text[start:closing(text, start, "(", ")") - 1]


def range_expression(header: str):
    """The range of a range-for header, or None for a counting loop."""
    depth, at, cut = 0, 0, None
    while at < len(header):
        c = header[at]
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            depth = max(0, depth - 1)
        elif c == ";" and depth == 0:
            if cut is not None:
                return None
            cut = at  # a range-for may open with an init statement
        elif c == ":" and depth == 0:
            if header[at + 1:at + 2] == ":" or header[at - 1:at] == ":":
                at += 2 if header[at + 1:at + 2] == ":" else 1
                continue
            return header[at + 1:]
        at += 1
    return None


CALL = re.compile(r"([A-Za-z_]\w*)\s*(?:<[^()]*>)?\s*\($")


def outer_calls(expression: str) -> list:
    """The functions called by the range expression itself, not by an argument of a call.

    What a call or a braced list receives is kept by it (`snapshot(make())`, `{make()}`);
    what the expression dereferences or reaches through is not (`*make()`, `make()->a()`).
    """
    names, enclosing = [], []  # each enclosing bracket: True when it only groups
    for at, c in enumerate(expression):
        if c in "({[":
            call = CALL.search(expression[:at + 1]) if c == "(" else None
            grouping = c == "(" and not re.search(r"[\w>\])]\s*$", expression[:at])
            if call and all(enclosing):
                names.append(call.group(1))
            enclosing.append(grouping)
        elif c in ")}]" and enclosing:
            enclosing.pop()
    return names


def problems_in(name: str, text: str, dangerous: set) -> list:
    found = []
    for match in FOR.finditer(text):
        expression = range_expression(loop_header(text, match.end()))
        if expression is None:
            continue
        called = [n for n in outer_calls(expression) if n in dangerous]
        if called:
            line = text.count("\n", 0, match.start()) + 1
            found.append(f"{name}:{line}: the range of this loop depends on a reference "
                         f"returned by {called[0]}(), which dies before the loop reads it")
    return found


SAMPLES = {
    "for (const auto& item : mascots ? *mascots : *Array::create())": 1,
    "for (auto& x :\n     *ui::arrayForKey(d, \"k\"))": 1,
    "for (auto& x : *weak.lock()->array(\"k\"))": 1,
    "for (auto& x : engine::itemsOf(mascots))": 0,
    "for (std::size_t i = 0; i < n; ++i)": 0,
    "for (const auto& [key, value] : std::map<int, int>{})": 0,
    "for (auto& x : std::vector<int>(n)) // Array::create()": 0,
    "for (auto& x : (a ? *a : *Array::create()))": 1,
    "for (auto& d : {make<Dictionary>(), make<Dictionary>()})": 0,
    "for (auto& x : snapshot(Array::create()))": 0,
}


def self_test() -> list:
    dangerous = {"create", "arrayForKey", "lock", "make"}
    wrong = []
    for sample, expected in SAMPLES.items():
        got = len(problems_in("sample", stripped(sample), dangerous))
        if got != expected:
            wrong.append(f"self-test: {got} problems instead of {expected} in: {sample!r}")
    return wrong


def main(roots: list) -> int:
    sources = {}
    for root in roots:
        for path in sorted(root.rglob("*")):
            if path.suffix in SUFFIXES and path.is_file():
                sources[path.as_posix()] = stripped(path.read_text(errors="replace"))
    problems = self_test()
    # A header's functions are called everywhere, a source file's own helpers only there:
    # a private `array()` that returns a reference says nothing of `Dictionary::array`.
    shared = set()
    for name, text in sources.items():
        if name.endswith((".h", ".hpp")):
            shared |= ref_returning(text)
    if "create" not in shared:
        problems.append("no function returning a reference by value was found: wrong folders?")
    for name, text in sources.items():
        problems += problems_in(name, text, shared | ref_returning(text))
    for problem in problems:
        print(problem)
    print(f"loops: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main([pathlib.Path(arg) for arg in sys.argv[1:]] or [pathlib.Path("src")]))

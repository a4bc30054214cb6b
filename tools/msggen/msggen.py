#!/usr/bin/env python3
"""Generates the protocol's message classes from the definitions in src/protocol/messages.

Usage: msggen.py [--out DIR] DEFINITION.msg...

A definition file declares records and messages:

    record ChallengeTeamInfo { int32 teamId; int32 isPass; }
    request ArenaAwardListRequest = 0x0b04 {}
    push    SysTimeNotify         = 0x0303 { uint64 time; }
    reply   RoleBattleReportResult = 0x0506 [element_capacity 65500] { list<ReportInfo> reportInfo; }

Field types are int32, uint32, int16, uint8, char, int64, uint64, string, list<int32>,
list<uint32> and list<Record>. Class options: string_cap N (the longest text Decode
accepts), element_capacity N (the longest list element Encode writes). Field option:
[secret] (the dump leaves the value out). '#' starts a comment.

Without --out the definitions are only checked. A bad definition stops with
"file:line: message" on standard error and exit status 1.

Writes into DIR/protocol, per definition file, ids/<file>.h (its named ids only) and
messages/<file>.h and .cpp, and the tables RequestFactory.cpp, InboundMessages.cpp and
MessageCatalogue.cpp. A file is rewritten only when its text changes, so a new message
rebuilds only the code that includes its file's ids or classes.
"""
import argparse
import pathlib
import re
import sys
from dataclasses import dataclass, field

SCALARS = {
    "int32": ("int32_t", 4),
    "uint32": ("uint32_t", 4),
    "int16": ("int16_t", 2),
    "uint8": ("uint8_t", 1),
    "char": ("char", 1),
    "int64": ("int64_t", 8),
    "uint64": ("uint64_t", 8),
}
NUMBER_LISTS = {"int32", "uint32"}
KINDS = ("record", "request", "reply", "push")
REQUEST_SUFFIXES = ("Rqueset", "Request", "Rquest", "Req")
DEFAULT_STRING_CAP = 4095
DEFAULT_ELEMENT_CAPACITY = 4096
MAX_BODY = 65535
CPP_KEYWORDS = set(
    """alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t
    char16_t char32_t class compl concept const consteval constexpr constinit const_cast
    continue co_await co_return co_yield decltype default delete do double dynamic_cast else
    enum explicit export extern false float for friend goto if inline int long mutable
    namespace new noexcept not not_eq nullptr operator or or_eq private protected public
    register reinterpret_cast requires return short signed sizeof static static_assert
    static_cast struct switch template this thread_local throw true try typedef typeid
    typename union unsigned using virtual void volatile wchar_t while xor xor_eq""".split())
MEMBER_NAMES = {"GetLen", "msg_id", "Encode", "Decode", "SetDictionary", "LoadDictionary",
                "DebugString", "EncodeBuffer", "DecodeBuffer", "readFields", "writeFields",
                "kId", "kMinLength", "kName"}


class DefinitionError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")


@dataclass
class Field:
    name: str
    type: str          # a scalar, "string" or "list"
    element: str = ""  # for lists: int32, uint32 or a record name
    secret: bool = False
    line: int = 0

    @property
    def member(self):
        return self.name + "_" if self.name in CPP_KEYWORDS | MEMBER_NAMES else self.name


@dataclass
class Message:
    kind: str
    name: str
    id: int
    path: str
    line: int
    options: dict = field(default_factory=dict)
    fields: list = field(default_factory=list)

    @property
    def string_cap(self):
        return self.options.get("string_cap", DEFAULT_STRING_CAP)

    @property
    def element_capacity(self):
        return self.options.get("element_capacity", DEFAULT_ELEMENT_CAPACITY)


# ---------------------------------------------------------------- reading definitions

SPACE = re.compile(r"\s*")
TOKEN = re.compile(r"(#[^\n]*)|(0x[0-9A-Fa-f]+|\d+)|([A-Za-z_][A-Za-z0-9_]*)|(.)")


def tokens(text):
    """(kind, text, line) for each token; comments are dropped."""
    line, position = 1, 0
    while True:
        space = SPACE.match(text, position)
        line += space.group().count("\n")
        position = space.end()
        if position >= len(text):
            break
        match = TOKEN.match(text, position)
        position = match.end()
        comment, number, word, symbol = match.groups()
        if number is not None:
            yield ("number", number, line)
        elif word is not None:
            yield ("word", word, line)
        elif comment is None:
            yield ("symbol", symbol, line)
    yield ("end", "", line)


class Parser:
    def __init__(self, path, text):
        self.path = path
        self.stream = list(tokens(text))
        self.at = 0

    def fail(self, message, line=None):
        raise DefinitionError(self.path, line or self.peek()[2], message)

    def peek(self):
        return self.stream[self.at]

    def take(self, kind=None, value=None, what=None):
        token = self.peek()
        if (kind and token[0] != kind) or (value is not None and token[1] != value):
            found = "the end of the file" if token[0] == "end" else f"'{token[1]}'"
            wanted = what or (f"'{value}'" if value is not None else kind)
            self.fail(f"expected {wanted}, found {found}")
        self.at += 1
        return token

    def definitions(self):
        while self.peek()[0] != "end":
            yield self.definition()

    def definition(self):
        _, kind, line = self.take("word", what="record, request, reply or push")
        if kind not in KINDS:
            self.fail(f"expected record, request, reply or push, found '{kind}'", line)
        name = self.take("word", what="a class name")[1]
        ident = None
        if kind != "record":
            self.take("symbol", "=")
            text = self.take("number", what="a message id")[1]
            ident = int(text, 0)
            if not text.startswith("0x") or not 0 < ident <= 0xFFFF:
                self.fail(f"message id {text} is not a hexadecimal number from 0x0001 to 0xffff",
                          line)
        message = Message(kind, name, ident, self.path, line, self.options())
        self.take("symbol", "{")
        while not (self.peek()[0] == "symbol" and self.peek()[1] == "}"):
            message.fields.append(self.field())
        self.take("symbol", "}")
        return message

    def options(self):
        options = {}
        if self.peek()[1] != "[":
            return options
        self.take("symbol", "[")
        while True:
            _, name, line = self.take("word", what="an option")
            if name not in ("string_cap", "element_capacity"):
                self.fail(f"unknown option '{name}'", line)
            value = int(self.take("number", what=f"a number after {name}")[1], 0)
            if not 0 < value <= MAX_BODY:
                self.fail(f"{name} {value} is outside 1..{MAX_BODY}", line)
            options[name] = value
            if self.peek()[1] != ",":
                break
            self.take("symbol", ",")
        self.take("symbol", "]")
        return options

    def field(self):
        secret = False
        if self.peek()[1] == "[":
            self.take("symbol", "[")
            _, option, line = self.take("word", what="a field option")
            if option != "secret":
                self.fail(f"unknown field option '{option}'", line)
            self.take("symbol", "]")
            secret = True
        _, type_name, line = self.take("word", what="a field type")
        element = ""
        if type_name == "list":
            self.take("symbol", "<")
            element = self.take("word", what="a list element type")[1]
            self.take("symbol", ">")
        elif type_name not in SCALARS and type_name != "string":
            self.fail(f"unknown type '{type_name}'", line)
        name = self.take("word", what="a field name")[1]
        self.take("symbol", ";")
        if secret and type_name != "string":
            self.fail("only a string field can be secret", line)
        return Field(name, type_name, element, secret, line)


def stem_of(message):
    """The name of a message's id constant: a request without its suffix, a push as is."""
    if message.kind == "push":
        return message.name
    for suffix in REQUEST_SUFFIXES:
        if message.name.endswith(suffix) and len(message.name) > len(suffix):
            return message.name[: -len(suffix)]
    return message.name


def check(messages):
    """Checks the definitions as a whole; raises DefinitionError at the first fault."""
    by_name = {}
    for message in messages:
        earlier = by_name.get(message.name)
        if earlier:
            raise DefinitionError(message.path, message.line, f"class {message.name} is "
                                  f"already defined at {earlier.path}:{earlier.line}")
        by_name[message.name] = message
    records = {m.name for m in messages if m.kind == "record"}
    requests, inbound, constants = {}, {}, {}
    for message in messages:
        check_fields(message, records)
        if message.kind == "record":
            continue
        table = requests if message.kind == "request" else inbound
        earlier = table.get(message.id)
        if earlier:
            raise DefinitionError(message.path, message.line, f"id 0x{message.id:04x} is "
                                  f"already used by {earlier.name} at {earlier.path}:{earlier.line}")
        table[message.id] = message
    for message in messages:
        if message.kind == "reply" and message.id not in requests:
            raise DefinitionError(message.path, message.line,
                                  f"reply {message.name} answers no request with id 0x{message.id:04x}")
        if message.kind == "push" and message.id in requests:
            raise DefinitionError(message.path, message.line, f"push {message.name} has the id "
                                  f"of request {requests[message.id].name}; declare it as a reply")
        if message.kind in ("request", "push"):
            constant = stem_of(message)
            earlier = constants.get(constant)
            if earlier:
                raise DefinitionError(message.path, message.line,
                                      f"id name msg::{constant} is already taken by {earlier.name}")
            constants[constant] = message
    return constants


def check_fields(message, records):
    names = {}
    for item in message.fields:
        if item.name in names:
            raise DefinitionError(message.path, item.line,
                                  f"field {item.name} repeated in {message.name}")
        names[item.name] = item
        if item.type != "list":
            continue
        if message.kind == "record":
            raise DefinitionError(message.path, item.line,
                                  f"record {message.name} holds a list; records are flat")
        if item.element not in NUMBER_LISTS and item.element not in records:
            raise DefinitionError(message.path, item.line, f"unknown list element type "
                                  f"'{item.element}' (int32, uint32 or a record)")
    if message.kind == "record" and not message.fields:
        raise DefinitionError(message.path, message.line,
                              f"record {message.name} has no fields; a list element needs one")
    if "string_cap" in message.options and not any(f.type == "string" for f in message.fields):
        raise DefinitionError(message.path, message.line, "string_cap on a class without strings")
    if "element_capacity" in message.options and not any(
            f.type == "list" and f.element in records for f in message.fields):
        raise DefinitionError(message.path, message.line,
                              "element_capacity on a class without a list of records")


def read(paths):
    messages, files = [], []
    for path in paths:
        try:
            text = pathlib.Path(path).read_text(encoding="utf-8")
        except OSError as error:
            raise DefinitionError(path, 0, error.strerror)
        found = list(Parser(path, text).definitions())
        files.append((path, found))
        messages.extend(found)
    return messages, files


# ---------------------------------------------------------------- writing C++

def min_length(message):
    total = 0
    for item in message.fields:
        total += SCALARS[item.type][1] if item.type in SCALARS else 2
    return total


def cpp_type(item):
    if item.type in SCALARS:
        return SCALARS[item.type][0]
    if item.type == "string":
        return "std::string"
    if item.element in NUMBER_LISTS:
        return f"std::vector<{SCALARS[item.element][0]}>"
    return f"std::vector<{item.element}>"


def banner(source):
    return f"// Generated by tools/msggen/msggen.py from {source}; do not edit.\n"


def write_ids(source, constants):
    lines = [banner(source), "// The named id of each request (and its reply) and each push of "
             "that file, and nothing\n// else, so that code which only names ids compiles no "
             "message class.\n#pragma once\n\n#include <cstdint>\n\nnamespace msg {\n"]
    for constant, message in sorted(constants.items(), key=lambda item: item[1].id):
        lines.append(f"inline constexpr uint16_t {constant} = 0x{message.id:04x};\n")
    lines.append("}  // namespace msg\n")
    return "".join(lines)


def declaration(message):
    lines = [f"class {message.name} final : public AcProtocol {{\n  public:\n"]
    if message.kind != "record":
        lines.append(f"    static constexpr uint16_t kId = 0x{message.id:04x};\n")
    lines.append(f"    static constexpr uint32_t kMinLength = {min_length(message)};\n\n")
    for item in message.fields:
        initial = " = 0" if item.type in SCALARS else ""
        lines.append(f"    {cpp_type(item)} {item.member}{initial};\n")
    if message.fields:
        lines.append("\n")
    if message.kind != "record":
        lines.append("    uint16_t msg_id() const override { return kId; }\n")
    lines.append(
        "    uint32_t GetLen() const override;\n"
        "    int Encode(char* out, uint32_t& length) const override;\n"
        "    int Decode(const char* in, uint32_t length) override;\n"
        "    int SetDictionary(engine::Dictionary& dictionary) const override;\n"
        "    int LoadDictionary(const engine::Dictionary& dictionary) override;\n"
        "    void DebugString(std::string& text) const override;\n\n"
        "    // The fields alone, for lists that hold this class and for Decode.\n"
        "    bool readFields(protocol::WireReader& reader);\n")
    if message.kind == "record":
        lines.append("    char* writeFields(char* out) const;\n")
    lines.append("};\n")
    return "".join(lines)


def write_header(source, messages, needs_common):
    lines = [banner(source), "#pragma once\n\n#include <cstdint>\n#include <string>\n#include <vector>\n\n"
             '#include "protocol/AcProtocol.h"\n']
    if needs_common:
        lines.append('#include "protocol/messages/common.h"\n')
    if any(m.kind == "record" for m in messages):
        lines.append('#include "protocol/MessageRules.h"\n')
    else:
        lines.append("\nnamespace protocol {\nclass WireReader;\n}  // namespace protocol\n")
    for message in messages:
        lines.append("\n" + declaration(message))
    for message in messages:
        if message.kind == "record":
            lines.append("\n" + wire_codec(message, inline=True).rstrip() + "\n")
    return "".join(lines)


def members(message):
    return ", ".join(item.member for item in message.fields)


def runs(fields, same_type=False):
    """Consecutive numbers go together (of one type, for writing), so that one length check
    or one block write covers them."""
    grouped = []
    for item in fields:
        last = grouped[-1][-1] if grouped else None
        if last and item.type in SCALARS and last.type in SCALARS and (
                not same_type or item.type == last.type):
            grouped[-1].append(item)
        else:
            grouped.append([item])
    return grouped


def wire_codec(message, inline):
    """GetLen and readFields (and writeFields for records): inline in the header for
    records, whose lists call them once per element."""
    name, fields = message.name, message.fields
    prefix = "inline " if inline else ""
    out = []
    length = f"protocol::wireLength({members(message)})" if fields else "0"
    out.append(f"{prefix}uint32_t {name}::GetLen() const {{\n    return {length};\n}}\n\n")
    if fields:
        reads = []
        for run in runs(fields):
            item = run[0]
            cap = (f", {message.string_cap}" if item.type == "string"
                   and message.string_cap != DEFAULT_STRING_CAP else "")
            reads.append(f"reader.get({', '.join(i.member for i in run)}{cap})")
        chain = "\n                      && ".join(reads)
        out.append(f"{prefix}bool {name}::readFields(protocol::WireReader& shared) {{\n"
                   "    protocol::WireReader reader = shared;\n"
                   f"    const bool read = {chain};\n"
                   "    shared = reader;\n    return read;\n}\n\n")
    else:
        out.append(f"{prefix}bool {name}::readFields(protocol::WireReader&) {{\n    return true;\n}}\n\n")
    if message.kind == "record":
        puts = "".join(f"    out = protocol::WireWriter::put(out, {', '.join(i.member for i in run)});\n"
                       for run in runs(fields, same_type=True))
        out.append(f"{prefix}char* {name}::writeFields(char* out) const {{\n{puts}    return out;\n}}\n\n")
    return "".join(out)


def definition(message):
    name, fields = message.name, message.fields
    out = [] if message.kind == "record" else [wire_codec(message, inline=False)]
    if fields:
        capacity = ("" if message.element_capacity == DEFAULT_ELEMENT_CAPACITY
                    else f"<{message.element_capacity}>")
        out.append(f"int {name}::Encode(char* out, uint32_t& length) const {{\n"
                   f"    return protocol::encodeBody{capacity}(out, length, {members(message)});\n}}\n\n")
    else:
        out.append(f"int {name}::Encode(char*, uint32_t& length) const {{\n"
                   "    length = 0;\n    return 1;\n}\n\n")
    out.append(f"int {name}::Decode(const char* in, uint32_t length) {{\n"
               "    return protocol::decodeBody(*this, in, length);\n}\n\n")
    if fields:
        names = '"' + " ".join(item.name for item in fields) + '"'
        puts = "".join(f'    out.put(keys[{i}], {item.member});\n' for i, item in enumerate(fields))
        out.append(f"int {name}::SetDictionary(engine::Dictionary& dictionary) const {{\n"
                   f"    static const engine::FieldKeys keys{{{names}}};\n"
                   f"    protocol::DictionaryWriter out(dictionary, keys);\n{puts}    return 1;\n}}\n\n")
        gets = "\n           && ".join(f'in.get("{item.name}", {item.member})' for item in fields)
        out.append(f"int {name}::LoadDictionary(const engine::Dictionary& dictionary) {{\n"
                   f"    protocol::DictionaryReader in(dictionary);\n    return {gets};\n}}\n\n")
    else:
        out.append(f"int {name}::SetDictionary(engine::Dictionary&) const {{\n    return 1;\n}}\n\n"
                   f"int {name}::LoadDictionary(const engine::Dictionary&) {{\n    return 1;\n}}\n\n")
    dumps = "".join(f'    dump.putSecret("{item.name}");\n' if item.secret
                    else f'    dump.put("{item.name}", {item.member});\n' for item in fields)
    out.append(f"void {name}::DebugString(std::string& text) const {{\n"
               f'    protocol::DumpWriter dump(text, "{name}");\n{dumps}    dump.close();\n}}\n')
    return "".join(out)


def write_source(source, stem, messages):
    lines = [banner(source), f'#include "protocol/messages/{stem}.h"\n\n#include "protocol/MessageRules.h"\n']
    for message in messages:
        lines.append("\n" + definition(message))
    return "".join(lines)


def includes(stems):
    return "".join(f'#include "protocol/messages/{stem}.h"\n' for stem in stems)


def write_factory(messages, stems):
    cases = "".join(f"        case 0x{m.id:04x}: return new {m.name};\n"
                    for m in sorted(messages, key=lambda m: m.id or 0) if m.kind == "request")
    return (banner("the message definitions") + '#include "protocol/RequestFactory.h"\n\n' +
            includes(stems) + "\nAcProtocol* GetProtocolResponse(uint16_t id) {\n"
            "    switch (id) {\n" + cases + "        default: return nullptr;\n    }\n}\n")


def write_inbound(messages, stems):
    cases = "".join(f"        case 0x{m.id:04x}: return visitAs<{m.name}>(visitor);\n"
                    for m in sorted(messages, key=lambda m: m.id or 0) if m.kind in ("reply", "push"))
    return (banner("the message definitions") + '#include "protocol/InboundMessages.h"\n\n' +
            includes(stems) + "\nnamespace {\n\n"
            "// One frame per case keeps the stack to the one message being handled.\n"
            "template <class Message>\n[[gnu::noinline]] int visitAs(InboundVisitor& visitor) {\n"
            "    Message message;\n    return visitor.visit(message);\n}\n\n}  // namespace\n\n"
            "int WithInboundMessage(uint16_t id, InboundVisitor& visitor) {\n"
            "    switch (id) {\n" + cases + "        default: return -1;\n    }\n}\n")


def write_catalogue(messages, stems):
    kinds = {"record": "Record", "request": "Request", "reply": "Reply", "push": "Push"}
    rows = "".join(f'    {{"{m.name}", MessageKind::{kinds[m.kind]}, 0x{m.id or 0:04x}, '
                   f"&make<{m.name}>}},\n" for m in sorted(messages, key=lambda m: m.name))
    return (banner("the message definitions") + '#include "protocol/MessageCatalogue.h"\n\n'
            "#include <algorithm>\n\n" + includes(stems) +
            "\nnamespace protocol {\nnamespace {\n\ntemplate <class Message>\n"
            "std::unique_ptr<AcProtocol> make() {\n    return std::make_unique<Message>();\n}\n\n"
            "// Sorted by name.\nconst MessageInfo table[] = {\n" + rows + "};\n\n}  // namespace\n\n"
            "std::span<const MessageInfo> allMessages() {\n    return table;\n}\n\n"
            "const MessageInfo* findMessage(std::string_view name) {\n"
            "    const auto* found = std::lower_bound(std::begin(table), std::end(table), name,\n"
            "        [](const MessageInfo& info, std::string_view key) { return info.name < key; });\n"
            "    return found != std::end(table) && found->name == name ? found : nullptr;\n}\n\n"
            "std::unique_ptr<AcProtocol> makeMessage(std::string_view name) {\n"
            "    const MessageInfo* info = findMessage(name);\n"
            "    return info ? info->make() : nullptr;\n}\n\n}  // namespace protocol\n")


def emit(out_dir, messages, files, constants):
    common = "common"
    stems = [pathlib.Path(path).stem for path, _ in files]
    homes = {m.name: pathlib.Path(path).stem for path, found in files for m in found}
    outputs = {"protocol/RequestFactory.cpp": write_factory(messages, stems),
               "protocol/InboundMessages.cpp": write_inbound(messages, stems),
               "protocol/MessageCatalogue.cpp": write_catalogue(messages, stems)}
    for (path, found), stem in zip(files, stems):
        used = {f.element for m in found for f in m.fields if f.type == "list"}
        foreign = {homes[r] for r in used if r in homes and homes[r] != stem}
        if foreign - {common}:
            bad = next(m for m in found for f in m.fields if f.type == "list"
                       and homes.get(f.element) not in (None, stem, common))
            raise DefinitionError(path, bad.line, f"{bad.name} uses a record of "
                                  f"{', '.join(sorted(foreign - {common}))}.msg; shared records belong in {common}.msg")
        source = f"src/protocol/messages/{pathlib.Path(path).name}"
        own = {name: m for name, m in constants.items() if m.path == path}
        outputs[f"protocol/ids/{stem}.h"] = write_ids(source, own)
        outputs[f"protocol/messages/{stem}.h"] = write_header(source, found, common in foreign)
        outputs[f"protocol/messages/{stem}.cpp"] = write_source(source, stem, found)
    for relative, text in outputs.items():
        target = pathlib.Path(out_dir) / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        if not target.exists() or target.read_text(encoding="utf-8") != text:
            target.write_text(text, encoding="utf-8")


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    arguments.add_argument("--out", help="the folder to write into; without it, only check")
    arguments.add_argument("definitions", nargs="+")
    options = arguments.parse_args()
    try:
        messages, files = read(options.definitions)
        constants = check(messages)
        if options.out:
            emit(options.out, messages, files, constants)
    except DefinitionError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

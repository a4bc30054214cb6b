// Whole-file reads and atomic writes, and the check that keeps a name taken from outside
// (often server text, as in "%s.png") inside the folder it is looked up in.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A name fit to be looked up under a folder: not empty, not absolute, no ".." step and no
// NUL byte. Anything else is treated as a file that does not exist.
bool isSafeRelativeName(std::string_view name);

// "directory/name", with exactly one separator between them.
std::string joinPath(std::string_view directory, std::string_view name);

bool isRegularFile(const std::string& path);

// The whole content, or nothing for a missing, unreadable or oversized file.
std::optional<std::string> readFile(const std::string& path);
constexpr std::size_t maxFileBytes = 64u << 20;

// Writes a temporary file beside the target and renames it over the target, so a reader
// sees either the old content or the new, never a part. False (with a log line) on failure,
// which leaves the old file as it was.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace engine

/*
 * Wraps the POSIX file calls for whole-file work. A write goes to a temporary file that is filled,
 * synced, closed and only then renamed, so the target's name never points at half-written bytes. A
 * read checks the kind and the size first and allocates afterwards. Failures come back as false or
 * as nothing.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A signal came before any byte was taken, so the same bytes are offered again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // write may take fewer bytes than offered: of 10 bytes with 4 written, the loop goes on
        // with the last 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes, flushes to the disk and closes; false when any step fails.
bool fillAndClose(int fd, std::string_view bytes) {
    const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when an earlier step failed.
    return ::close(fd) == 0 && ok;
}

}  // namespace

bool isSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Checks the name step by step. "a/.." gives "a", then start is 2 and ".." is refused, while
    // "a..b" is a single step and passes.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string joinPath(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

bool isRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> readFile(const std::string& path) {
    // Opening a directory as a stream can succeed on some systems, so its kind is checked
    // beforehand.
    if (!isRegularFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // The stream was opened at its end, so the position is the size.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    if (static_cast<std::size_t>(size) > maxFileBytes) {
        log("file: %s is larger than %zu bytes; not read", path.c_str(), maxFileBytes);
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::string temporary = path + ".XXXXXX";
    // mkstemp writes the real name over the X's, and the rename and unlink below need that name.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        log("file: cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    ::fchmod(fd, 0644);
    if (!fillAndClose(fd, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        log("file: cannot write %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace engine

/*
 * Formats printf-style messages and writes each finished line, under one mutex, to the installed
 * sink or else to standard error.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/core/Format.h"

namespace engine {

namespace {
std::mutex sinkLock;
LogSink& sink() {
    static LogSink current;
    return current;
}
}  // namespace

void logLine(std::string_view line) {
    std::lock_guard guard(sinkLock);
    if (sink()) {
        // The sink runs while the mutex is held, so it must not itself log or call setLogSink.
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatList(format, args);
    va_end(args);
    logLine(line);
}

LogSink setLogSink(LogSink next) {
    std::lock_guard guard(sinkLock);
    LogSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

}  // namespace engine

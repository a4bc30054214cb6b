// The engine's log: one line per call on standard error, or into a sink that tests set.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);
void logLine(std::string_view line);

// Replaces where lines go (null restores standard error). Returns the previous sink.
using LogSink = std::function<void(std::string_view line)>;
LogSink setLogSink(LogSink sink);

}  // namespace engine

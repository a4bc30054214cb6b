/*
 * Formats in two vsnprintf passes, one to measure and one to write.
 */
#include "engine/core/Format.h"

#include <cstdio>

namespace engine {

std::string formatList(const char* format, va_list args) {
    va_list measure;
    // Measuring uses up its list, so it gets a copy and args remains usable for the writing pass.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

std::string format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatList(format, args);
    va_end(args);
    return text;
}

}  // namespace engine

// libFuzzer: any bytes as a match report, through reading and the whole replay; the first
// byte chooses watching or joining late.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "PlayThrough.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const auto silence = engine::setLogSink([](std::string_view) {});
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!match_test::playThrough(text, data[0] & 1)) std::abort();
    return 0;
}

// Any bytes given to the JSON reader give a value or null, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const auto quiet = engine::setLogSink([](std::string_view) {});
    engine::JsonReader::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

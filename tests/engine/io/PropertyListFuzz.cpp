// Any bytes given to the property-list reader give a value or null, and what it reads it
// can write and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const auto quiet = engine::setLogSink([](std::string_view) {});
    auto root =
        engine::PropertyList::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!root) return 0;
    const auto text = engine::PropertyList::serialize(*root);
    if (!text) std::abort();
    auto again = engine::PropertyList::parse(*text);
    if (!again || engine::PropertyList::serialize(*again) != text) std::abort();
    return 0;
}

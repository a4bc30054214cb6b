#include "protocol/DictionaryWriter.h"

namespace protocol {

void DictionaryWriter::put(const engine::KeyRecord& key, const std::string& value) {
    // The text ends at a zero byte, as a C text would.
    const std::string_view text(value);
    set(key, engine::String::createFrom(text.substr(0, text.find('\0'))));
}

}  // namespace protocol

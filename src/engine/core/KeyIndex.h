// The hash of dictionary keys and the open-addressed index built from it, shared by the
// dictionaries and the field key lists.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/DictionaryKey.h"

namespace engine::keys {

uint32_t hashOf(const DictKey& key);

// The process's one shared record of a short text key, made at its first use; null for an
// integer key, a longer text, or once the bound of such keys is reached.
const KeyRecord* commonRecord(const DictKey& key);

// The record's hash, worked out at the first need; a shared record has it from the start,
// so that no two threads ever write it.
inline uint32_t hashOf(const KeyRecord& record) {
    if (!record.hashed) {
        record.hash = hashOf(record.key.integer ? DictKey(record.key.number)
                                                : DictKey(std::string_view(record.key.text)));
        record.hashed = true;
    }
    return record.hash;
}

// Puts an entry's position into an index whose size is a power of two.
inline void place(std::span<KeySlot> index, std::size_t position, uint32_t hash) {
    const std::size_t mask = index.size() - 1;
    std::size_t at = hash & mask;
    while (index[at].position != 0) at = (at + 1) & mask;
    index[at] = KeySlot{static_cast<uint32_t>(position + 1), hash};
}

// An index's size for this many entries: at most half full.
inline std::size_t indexSize(std::size_t entries) {
    return std::bit_ceil(entries * 2);
}

}  // namespace engine::keys

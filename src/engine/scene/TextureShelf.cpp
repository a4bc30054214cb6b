/*
 * Keeps textures in a map and their keys in a list ordered by use. Each map entry holds its
 * iterator into the list, so moving or erasing a key needs no search there. The map, the list and
 * the byte total must change together.
 */
#include "engine/scene/TextureShelf.h"

namespace engine {

Texture* TextureShelf::find(std::string_view key) const {
    const auto found = entries_.find(std::string(key));
    if (found == entries_.end()) return nullptr;
    // Splicing relinks the list node without copying it, so the iterator stored in the entry stays
    // valid.
    uses_.splice(uses_.begin(), uses_, found->second.use);
    return found->second.texture;
}

void TextureShelf::put(std::string_view key, Texture* texture) {
    if (!texture) return;
    // emplace would leave an existing key as it is, so the old entry goes first, with its bytes
    // and its place in the list.
    remove(key);
    uses_.emplace_front(key);
    entries_.emplace(std::string(key), Entry{texture, uses_.begin()});
    bytes_ += texture->bytes();
    trim();
}

void TextureShelf::remove(std::string_view key) {
    const auto found = entries_.find(std::string(key));
    if (found == entries_.end()) return;
    bytes_ -= found->second.texture->bytes();
    uses_.erase(found->second.use);
    entries_.erase(found);
}

void TextureShelf::clear() {
    entries_.clear();
    uses_.clear();
    bytes_ = 0;
}

void TextureShelf::setBudget(std::size_t bytes) {
    budget_ = bytes;
    trim();
}

std::size_t TextureShelf::unusedBytes() const {
    std::size_t unused = 0;
    // A count of 1 means the shelf's own reference is the only one left.
    for (const auto& [key, entry] : entries_)
        if (entry.texture->referenceCount() == 1) unused += entry.texture->bytes();
    return unused;
}

// Walks from the oldest use towards the newest, which is never let go.
void TextureShelf::trim() {
    std::size_t unused = unusedBytes();
    auto it = uses_.end();
    while (unused > budget_ && it != uses_.begin()) {
        --it;
        if (it == uses_.begin()) break;
        const auto entry = entries_.find(*it);
        if (entry->second.texture->referenceCount() > 1) continue;
        const std::size_t size = entry->second.texture->bytes();
        bytes_ -= size, unused -= size;
        // erase returns the key after this one, already visited, so the next --it reaches the next
        // newer key. With a budget of 100 and unused sizes 60, 50 and 40 from the oldest on,
        // dropping the 60 leaves 90 and ends the walk.
        it = uses_.erase(it);
        entries_.erase(entry);
    }
}

}  // namespace engine

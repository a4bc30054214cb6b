#include "engine/scene/TextCache.h"

#include "engine/core/Format.h"
#include "engine/scene/Director.h"

namespace engine {

Ref<Texture> TextCache::texture(std::string_view text, float pixelSize, float wrapWidth,
                                TextAlign align) {
    RenderBackend* backend = Director::instance().backend();
    if (!backend || text.empty()) return nullptr;
    std::string key = format("%g|%g|%d|", pixelSize, wrapWidth, static_cast<int>(align));
    key.append(text);
    if (auto found = entries_.find(key); found != entries_.end()) {
        uses_.splice(uses_.begin(), uses_, found->second.use);
        return found->second.texture;
    }
    auto texture = Texture::fromPixels(backend->rasterizeText(text, pixelSize, wrapWidth, align));
    if (!texture) return nullptr;
    uses_.push_front(key);
    bytes_ += texture->bytes();
    entries_.emplace(std::move(key), Entry{texture, uses_.begin()});
    trim();
    return texture;
}

void TextCache::setBudget(std::size_t bytes) {
    budget_ = bytes;
    trim();
}

void TextCache::clear() {
    entries_.clear();
    uses_.clear();
    bytes_ = 0;
}

void TextCache::trim() {
    auto it = uses_.end();
    while (bytes_ > budget_ && it != uses_.begin()) {
        --it;
        if (it == uses_.begin()) break;
        auto entry = entries_.find(*it);
        if (entry->second.texture->referenceCount() > 1) continue;
        bytes_ -= entry->second.texture->bytes();
        it = uses_.erase(it);
        entries_.erase(entry);
    }
}

}  // namespace engine

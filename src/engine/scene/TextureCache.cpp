#include "engine/scene/TextureCache.h"

#include "engine/scene/Director.h"
#include "engine/scene/Resources.h"

namespace engine {

Texture* TextureCache::addImage(std::string_view name) {
    if (Texture* known = textureForKey(name)) return known;
    RenderBackend* backend = Director::instance().backend();
    const std::string path = locateResource(name);
    if (!backend || path.empty()) return nullptr;
    Size size;
    auto texture = Texture::adopt(*backend, backend->loadTexture(path, size), size);
    if (!texture) return nullptr;
    addTexture(name, texture);
    return texture;
}

Texture* TextureCache::textureForKey(std::string_view name) const {
    auto found = entries_.find(std::string(name));
    if (found == entries_.end()) return nullptr;
    touch(const_cast<Entry&>(found->second));
    return found->second.texture;
}

void TextureCache::addTexture(std::string_view name, Texture* texture) {
    if (!texture) return;
    removeTextureForKey(name);
    uses_.emplace_front(name);
    entries_.emplace(std::string(name), Entry{texture, uses_.begin()});
    bytes_ += texture->bytes();
    trim();
}

void TextureCache::removeTextureForKey(std::string_view name) {
    auto found = entries_.find(std::string(name));
    if (found == entries_.end()) return;
    bytes_ -= found->second.texture->bytes();
    uses_.erase(found->second.use);
    entries_.erase(found);
}

void TextureCache::removeAll() {
    entries_.clear();
    uses_.clear();
    bytes_ = 0;
}

void TextureCache::setBudget(std::size_t bytes) {
    budget_ = bytes;
    trim();
}

void TextureCache::touch(Entry& entry) const {
    uses_.splice(uses_.begin(), uses_, entry.use);
}

// Only pictures held by nothing but the cache go; the newest picture always stays.
void TextureCache::trim() {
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

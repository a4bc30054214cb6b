// Textures filed by key, with a budget of bytes for the ones that nothing but the shelf still
// holds: past it the least recently used of those are let go, and the newest always stays.
// Textures in use cost the budget nothing, so a closed window's pictures go once the shelf
// is trimmed. The one bookkeeping behind the caches of pictures and of rasterised texts.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/scene/Texture.h"

namespace engine {

class TextureShelf {
  public:
    explicit TextureShelf(std::size_t budgetBytes) : budget_(budgetBytes) {}

    // Null when the key is not filed; finding a texture counts as using it.
    Texture* find(std::string_view key) const;
    // Files the texture under the key, in the place of any texture filed there before.
    void put(std::string_view key, Texture* texture);
    void remove(std::string_view key);
    void clear();

    std::size_t count() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    // The bytes of the textures that only the shelf holds.
    std::size_t unusedBytes() const;
    void setBudget(std::size_t bytes);
    // Lets go of unused textures past the budget; filing one trims as well.
    void trim();

  private:
    struct Entry {
        Ref<Texture> texture;
        std::list<std::string>::iterator use;
    };

    std::size_t budget_, bytes_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    mutable std::list<std::string> uses_;  // most recent first
};

}  // namespace engine

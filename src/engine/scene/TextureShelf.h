// Textures filed by key within a budget of bytes: past the budget the least recently used
// ones that nothing but the shelf still holds are let go, and the newest always stays. The
// one bookkeeping behind the caches of pictures and of rasterised texts.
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
    void setBudget(std::size_t bytes);

  private:
    struct Entry {
        Ref<Texture> texture;
        std::list<std::string>::iterator use;
    };
    void trim();

    std::size_t budget_, bytes_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    mutable std::list<std::string> uses_;  // most recent first
};

}  // namespace engine

// Pictures by file name, decoded once. A missing picture is a quiet null, because callers
// probe with it for fallbacks. The cache is bounded: past its budget it lets go of the
// least recently used pictures that no sprite shows any more.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/scene/Texture.h"

namespace engine {

class TextureCache {
  public:
    explicit TextureCache(std::size_t budgetBytes = 256u << 20) : budget_(budgetBytes) {}

    // The picture of a packaged file, or null when it is missing or unreadable.
    Texture* addImage(std::string_view name);
    // Null when the name was never added (or has been let go).
    Texture* textureForKey(std::string_view name) const;
    // Files a texture under a name of the caller's choosing.
    void addTexture(std::string_view name, Texture* texture);
    void removeTextureForKey(std::string_view name);
    void removeAll();

    std::size_t count() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    void setBudget(std::size_t bytes);

  private:
    struct Entry {
        Ref<Texture> texture;
        std::list<std::string>::iterator use;
    };
    void touch(Entry& entry) const;
    void trim();

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    mutable std::list<std::string> uses_;  // most recent first
};

}  // namespace engine

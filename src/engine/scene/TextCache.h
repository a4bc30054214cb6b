// Rasterised texts by text, size, wrap width and alignment, so that labels showing the same
// words share one texture and a label redrawn unchanged rasterises nothing. Bounded: the
// least recently used texts that no label holds are let go past the budget.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/scene/RenderBackend.h"
#include "engine/scene/Texture.h"

namespace engine {

class TextCache {
  public:
    explicit TextCache(std::size_t budgetBytes = 32u << 20) : budget_(budgetBytes) {}

    // Null without a backend or for an empty text.
    Ref<Texture> texture(std::string_view text, float pixelSize, float wrapWidth, TextAlign align);
    std::size_t count() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    void setBudget(std::size_t bytes);
    void clear();

  private:
    struct Entry {
        Ref<Texture> texture;
        std::list<std::string>::iterator use;
    };
    void trim();

    std::size_t budget_, bytes_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> uses_;  // most recent first
};

}  // namespace engine

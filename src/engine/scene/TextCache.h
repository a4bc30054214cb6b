// Rasterised texts by text, size, wrap width and alignment, so that labels showing the same
// words share one texture and a label redrawn unchanged rasterises nothing. Bounded: of the
// texts that no label holds, the least recently used are let go past the budget.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/RenderBackend.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureShelf.h"

namespace engine {

class TextCache {
  public:
    explicit TextCache(std::size_t budgetBytes = 2u << 20) : shelf_(budgetBytes) {}

    // Null without a backend or for an empty text.
    Ref<Texture> texture(std::string_view text, float pixelSize, float wrapWidth, TextAlign align);
    std::size_t count() const { return shelf_.count(); }
    std::size_t bytes() const { return shelf_.bytes(); }
    void setBudget(std::size_t bytes) { shelf_.setBudget(bytes); }
    void trim() { shelf_.trim(); }
    void clear() { shelf_.clear(); }

  private:
    TextureShelf shelf_;
};

}  // namespace engine

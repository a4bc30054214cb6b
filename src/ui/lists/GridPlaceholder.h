// What a grid with a special first cell puts at position 0 of its array. The grid
// recognises only its own placeholder, so no element of the page data is ever taken for
// one.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace ui {

class GridPlaceholder final : public engine::Object {
  public:
    static engine::Ref<GridPlaceholder> create() {
        return engine::Ref<GridPlaceholder>::adopt(new GridPlaceholder());
    }

  private:
    GridPlaceholder() = default;
};

}  // namespace ui

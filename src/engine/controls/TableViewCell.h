// One row of a table view. Rows are reused: a row that scrolls out of view waits to be
// handed out again, keeping its tag and children, so the data source only refills it.
#pragma once

#include <cstddef>

#include "engine/scene/Node.h"

namespace engine {

class TableViewCell : public Node {
  public:
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

    static Ref<TableViewCell> create();

    std::size_t idx() const { return index_; }
    void setIdx(std::size_t index) { index_ = index; }
    // Forgets the row's index when it is put aside; the rest stays.
    void reset() { index_ = kNoIndex; }

  protected:
    TableViewCell() = default;

  private:
    std::size_t index_ = kNoIndex;
};

}  // namespace engine

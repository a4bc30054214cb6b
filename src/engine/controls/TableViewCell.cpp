/*
 * Creates row cells, returning null when the node's init fails.
 */
#include "engine/controls/TableViewCell.h"

namespace engine {

Ref<TableViewCell> TableViewCell::create() {
    auto cell = Ref<TableViewCell>::adopt(new TableViewCell());
    return cell->init() ? cell : nullptr;
}

}  // namespace engine

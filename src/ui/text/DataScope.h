// Where a condition or a text template finds the value of a name: the control's own data
// first, then the manager's own information, then (conditions only) the root data of the
// page that holds the control. Any of them may be missing.
#pragma once

#include "engine/core/Dictionary.h"

namespace ui {

struct DataScope {
    const engine::Dictionary* data = nullptr;
    // Null until the manager's data has arrived; names are looked up in it whole, not as paths.
    const engine::Dictionary* managerInfo = nullptr;
    const engine::Dictionary* pageRoot = nullptr;
};

}  // namespace ui

// The common base of the data-bound controls that are not buttons (lists, grids, the number
// picker): the engine's control joined with the control configuration. It is never made by
// itself; only its subclasses are.
#pragma once

#include "engine/controls/Control.h"
#include "ui/config/ControlConfigure.h"

namespace ui {

class CcbControl : public engine::Control, public ControlConfigure {
  protected:
    CcbControl() = default;
};

}  // namespace ui

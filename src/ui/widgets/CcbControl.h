// The base of the data-bound controls that are not buttons (the list, the grid, the number
// picker, feature lists): an engine control that carries the layout configuration. It is
// never made by itself; only its subclasses are.
#pragma once

#include "engine/controls/Control.h"
#include "ui/config/ControlConfigure.h"

namespace ui {

class CcbControl : public engine::Control, public ControlConfigure {
  protected:
    CcbControl() = default;
};

}  // namespace ui

// Controls held off until what locked them is settled: a request in flight holds the control
// that sent it, and a screen may hold one for a while of its own (a spin that shows a
// result). A reload of the layout's enable conditions keeps a held control off, so that a
// partial reload (a row chosen, a related control reloaded) never turns a locked control on
// again before its answer.
//
// Each lock is counted: a control is free again once every lock on it is released. The
// registry holds its controls weakly, so a control that goes while held leaves nothing.
#pragma once

#include "engine/controls/Control.h"

namespace ui {

// Disables the control and holds it off; null does nothing.
void lockControl(engine::Control* control);
// Releases one lock; once none is left the control is enabled again. A control that holds
// no lock is left as it is.
void unlockControl(engine::Control* control);
// Whether something holds the control off.
bool isControlLocked(const engine::Control* control);
// Enables or disables the control as a screen's own rule says, except that a held control
// stays off; null does nothing.
void enableUnlessLocked(engine::Control* control, bool enabled);

}  // namespace ui

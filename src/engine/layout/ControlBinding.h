// A control event that a layout binds to a handler by name: what the loader of a control
// is given for an `on-...` attribute. The handler is empty when the file's root does not
// know the name; the name is kept either way, as written, for whoever rebinds later.
#pragma once

#include <string>

#include "engine/controls/ControlEvent.h"
#include "engine/controls/ControlHandler.h"

namespace engine {

struct ControlBinding {
    ControlHandler handler;
    Object* target = nullptr;  // the object the binding names: the file's root
    ControlEvent events = ControlEvent::none;
    std::string name;
};

}  // namespace engine

// What the root of a layout file answers when the reader binds a control event by name:
// the handler for that name, or an empty one. Also asked by whoever rebinds later.
#pragma once

#include <string_view>

#include "engine/controls/ControlHandler.h"

namespace engine {

class SelectorResolver {
  public:
    virtual ~SelectorResolver() = default;
    // `target` is the object the binding names: the file's root.
    virtual ControlHandler resolveControlSelector(Object* target, std::string_view name) = 0;
};

}  // namespace engine

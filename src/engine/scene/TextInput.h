// The text entry that is open, if any: the host's keyboard and input method write to it,
// and so does the driver's `type` command.
#pragma once

#include <string_view>

#include "engine/scene/Geometry.h"

namespace engine {

class TextInputTarget {
  public:
    virtual ~TextInputTarget() = default;
    // Committed text, UTF-8.
    virtual void insertText(std::string_view text) = 0;
    // Text the input method is still composing (empty when it ends).
    virtual void setComposition(std::string_view text) { (void)text; }
    // Deletes the last whole character.
    virtual void deleteBackward() = 0;
    // The return key.
    virtual void finishInput() = 0;
    // Where the entry stands, in world points, so the candidate window can open beside it.
    virtual Rect inputRect() const { return {}; }
};

}  // namespace engine

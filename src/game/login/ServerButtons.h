// The server chooser's rows of servers: one button per entry of a list, laid out in two
// columns inside a frame node of the layout, each carrying its entry as its data so that
// the chooser's "SelectServer" reads the tapped server from the button.
#pragma once

#include "engine/controls/ControlHandler.h"
#include "engine/core/Array.h"
#include "engine/scene/Node.h"

namespace game {

class ServerButtons {
  public:
    // The list's buttons, replacing what the frame held; entries without a name are left
    // out, and what does not fit the frame is not shown.
    static void fill(engine::Node& frame, const engine::Array* entries,
                     const engine::ControlHandler& onTap);

    static constexpr float kRowHeight = 60;
    static constexpr float kColumnGap = 20;
};

}  // namespace game

// Shows the engine's message boxes as the desktop's own dialog, falling back to the log
// where no dialog can open (no display).
#pragma once

namespace engine {

class SdlMessageBox {
  public:
    static void install();
};

}  // namespace engine

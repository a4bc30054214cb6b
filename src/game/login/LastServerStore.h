// The server chosen last, kept on the device as "_last.plist" in the writable directory so
// that the next start picks it again: the entry exactly as the server list gave it. A
// missing or broken file is simply no last server.
#pragma once

#include <string>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game {

class LastServerStore {
  public:
    static constexpr const char* kFileName = "_last.plist";

    // The stored entry, or null.
    static engine::Ref<engine::Dictionary> read();
    // Replaces the stored entry; false (and the old file kept) when it cannot be written.
    static bool write(const engine::Dictionary& entry);
};

}  // namespace game

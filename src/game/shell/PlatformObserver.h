// Told by the platform bridge each time the host reports a logged-in platform user.
#pragma once

namespace engine {
class Dictionary;
}

namespace game {

class PlatformObserver {
  public:
    virtual ~PlatformObserver() = default;
    // The user dictionary holds "uid".
    virtual void platformManagerDidFinishLoginWithUser(engine::Dictionary* user) { (void)user; }
};

}  // namespace game

// The host's calls into the game: the platform user's login, the question for the character
// id, the return to the start view, and, for a host whose back key has no meaning of its
// own, the back key's usual one: the window on top closes. The phone's native entry points
// and the desktop host call these; the game installs its handlers at start-up. A call
// before that is logged and has no effect.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class HostCallbacks {
  public:
    struct Handlers {
        std::function<void(std::string_view userId)> playerLoginSucceed;
        // Nothing when no user is known.
        std::function<std::optional<std::string>()> characterId;
        std::function<void()> backToStartView;
        // False when no window closed.
        std::function<bool()> closeTopWindow;
    };

    // Replaces them all; returns the previous ones.
    static Handlers install(Handlers handlers);

    static void playerLoginSucceed(std::string_view userId);
    static std::optional<std::string> characterId();
    static void backToStartView();
    static bool closeTopWindow();
};

}  // namespace engine

/*
 * Forwards each host call to the matching handler in one shared table, or logs it and gives a
 * neutral answer when that handler is empty. The table has no lock, so installing must not overlap
 * with a call.
 */
#include "engine/io/HostCallbacks.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

HostCallbacks::Handlers& handlers() {
    static HostCallbacks::Handlers installed;
    return installed;
}

void logUnhandled(const char* call) {
    log("host: %s arrived before the game installed its handler; ignored", call);
}

}  // namespace

HostCallbacks::Handlers HostCallbacks::install(Handlers replacement) {
    // The whole set is swapped: a handler left empty in the replacement is not inherited from the
    // old one.
    return std::exchange(handlers(), std::move(replacement));
}

void HostCallbacks::playerLoginSucceed(std::string_view userId) {
    if (handlers().playerLoginSucceed) return handlers().playerLoginSucceed(userId);
    logUnhandled("playerLoginSucceed");
}

std::optional<std::string> HostCallbacks::characterId() {
    if (handlers().characterId) return handlers().characterId();
    logUnhandled("characterId");
    return std::nullopt;
}

void HostCallbacks::backToStartView() {
    if (handlers().backToStartView) return handlers().backToStartView();
    logUnhandled("backToStartView");
}

bool HostCallbacks::closeTopWindow() {
    if (handlers().closeTopWindow) return handlers().closeTopWindow();
    logUnhandled("closeTopWindow");
    // The host learns that no window closed.
    return false;
}

}  // namespace engine

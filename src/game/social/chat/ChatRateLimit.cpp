/*
 * Decides from three stored values, without a timer, whether a chat send may go out; the caller
 * passes in the current second.
 */
#include "game/social/chat/ChatRateLimit.h"

#include <chrono>

#include "engine/core/Clock.h"

namespace game::chat {

namespace {
constexpr long long kQuickGap = 2;
constexpr int kQuickSendsAllowed = 3;
constexpr long long kBlockSeconds = 4;
}  // namespace

// Sends at 10, 11, 12 and 13 pass; one at 14 is refused and sets lastSecond_ to 18. At 20 the gap
// is 2, so it is refused again and lastSecond_ becomes 24. Had that send waited until 21, the gap
// of 3 would have ended the block. Soon after a refusal the gap is negative, which also counts as
// quick.
bool ChatRateLimit::allow(long long nowSecond) {
    if (nowSecond - lastSecond_ > kQuickGap) {
        if (blocked_) quickSends_ = 0;
        blocked_ = false;
    } else if (quickSends_++ >= kQuickSendsAllowed) {
        blocked_ = true;
        lastSecond_ = nowSecond + kBlockSeconds;
    }
    if (blocked_) return false;
    lastSecond_ = nowSecond;
    return true;
}

long long elapsedSeconds() {
    const auto since = engine::steadyClock().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(since).count();
}

}  // namespace game::chat

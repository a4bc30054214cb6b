/*
 * Maps a channel number to the tag and colour of its lines and to the request that sends them.
 * Both lookups are plain switches with a fallback, so a number they do not know gives an empty
 * look or no request.
 */
#include "game/social/chat/ChatChannels.h"

#include "engine/core/Log.h"
#include "protocol/ids/chat.h"

namespace game::chat {

ChannelLook channelLook(int channel) {
    switch (channel) {
        case kWorld:
            return {"[世界]", 0x8888DD};
        case kPrivate:
            return {"[私聊]", 0x888800};
        case kLeague:
            return {"[联盟]", 0xFFFF00};
        case kTeam:
            return {"[组队]", 0x447799};
        case kSystem:
            return {"[系统]", 0x234F52};
        case kNews:
            return {"[新闻]", 0x234F52};
        case kLoudspeaker:
            return {"[喇叭]", 0x9F3482};
        default:
            // Also reached by kAll and kDropped, which have no tag of their own.
            return {};
    }
}

std::optional<int> requestForChannel(int channel, bool hasPrivateTarget) {
    switch (channel) {
        // The all tab is no channel of its own, yet a line written there goes out as ordinary
        // player chat.
        case kAll:
        case kWorld:
        case kLeague:
        case kTeam:
            return msg::PlayerChat;
        case kPrivate:
            if (!hasPrivateTarget) return std::nullopt;
            return msg::PlayerPrivateChat;
        case kLoudspeaker:
            return msg::PhpChat;
        default:
            return std::nullopt;
    }
}

void logScreenError(int line, const char* function, const char* message) {
    // The message is passed as an argument, so a percent sign in it is printed as it stands.
    engine::log("[ERROR|jni/../../Classes/ChatPanel.cpp:%d>%s()<<\"%s\"]", line, function, message);
}

}  // namespace game::chat

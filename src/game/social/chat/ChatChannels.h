// The chat's channels as the wire numbers them, the tag and colour each line of a channel
// starts with, and the request a line of each channel goes out as.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game::chat {

// Wire channels; the tabs 0 to 6 show the list of the same number.
inline constexpr int kAll = 0, kWorld = 1, kPrivate = 2, kLeague = 3, kTeam = 4, kSystem = 5,
                     kNews = 6, kLoudspeaker = 10, kDropped = 11;
inline constexpr int kTabCount = 7;

// Colours of the names inside a line (0xRRGGBB).
inline constexpr int32_t kOwnNameColour = 0x77FF77;
inline constexpr int32_t kChannelNameColour = 0x00B2FF;
inline constexpr int32_t kPrivateNameColour = 0x44B2FF;

struct ChannelLook {
    std::string_view tag;  // empty: a line of an unknown channel has none
    int32_t colour = 0;    // 0: the label's own colour
};

ChannelLook channelLook(int channel);

// Whether a line of the channel also goes into that channel's own list (1 to 6).
inline bool hasOwnList(int channel) {
    return channel >= kWorld && channel <= kNews;
}

// The request a line written on a tab goes out as, or none: the system and news tabs take
// no lines, and a private line needs someone to go to.
std::optional<int> requestForChannel(int channel, bool hasPrivateTarget);

// A failure of the chat's own (a missing cell, a link without its ids): one error line in
// the network layer's format, naming the chat page's source; the player sees nothing.
void logScreenError(int line, const char* function, const char* message);

}  // namespace game::chat

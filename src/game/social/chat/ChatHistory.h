// The chat's stored lines: one list per tab (all, world, private, league, team, system,
// news), each line's cell shared by the all list and its channel's list. Lists grow until
// they pass their cap, then lose their older half.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/core/Ref.h"
#include "game/social/chat/ChatChannels.h"
#include "game/social/chat/ChatRecordCell.h"

namespace game::chat {

struct CellTransfer {
    uint8_t channel = 0;
    engine::Ref<ChatRecordCell> cell;
};

using LineList = std::deque<CellTransfer>;

class ChatHistory {
  public:
    inline static constexpr std::size_t kAllCap = 200, kChannelCap = 100;

    // Into the channel's own list (channels 1 to 6) and, whatever the channel, the all list.
    void store(int channel, engine::Ref<ChatRecordCell> cell);
    // The list of a tab; null outside 0 to 6.
    const LineList* list(int tab) const;
    void clear();

    // Over its cap, a list drops its oldest floor(size / 2) lines, and with them their cells
    // unless the other list still holds them.
    static void _erase_array(std::size_t cap, LineList& list);

  private:
    std::array<LineList, kTabCount> lists_;
};

}  // namespace game::chat

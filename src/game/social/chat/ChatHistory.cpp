/*
 * Files each chat line under its channel and under the all list, trimming a list right after it
 * grows, so neither is over its cap when store() returns. Both entries refer to the same cell.
 */
#include "game/social/chat/ChatHistory.h"

namespace game::chat {

void ChatHistory::store(int channel, engine::Ref<ChatRecordCell> cell) {
    const CellTransfer line{static_cast<uint8_t>(channel), std::move(cell)};
    if (hasOwnList(channel)) {
        lists_[static_cast<std::size_t>(channel)].push_back(line);
        _erase_array(kChannelCap, lists_[static_cast<std::size_t>(channel)]);
    }
    lists_[kAll].push_back(line);
    _erase_array(kAllCap, lists_[kAll]);
}

const LineList* ChatHistory::list(int tab) const {
    if (tab < 0 || tab >= kTabCount) return nullptr;
    return &lists_[static_cast<std::size_t>(tab)];
}

void ChatHistory::clear() {
    for (LineList& list : lists_) list.clear();
}

void ChatHistory::_erase_array(std::size_t cap, LineList& list) {
    if (list.size() <= cap) return;
    // Halving makes trims rare: the 101st line of a channel drops 50 and leaves 51, so the next
    // trim is 50 lines away.
    const std::size_t dropped = list.size() / 2;
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(dropped));
}

}  // namespace game::chat

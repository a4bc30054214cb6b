// Receiving: the hub's two chat widgets and where each pushed line goes.
#include "engine/core/Log.h"
#include "game/hub/MainPanel.h"
#include "game/social/chat/ChatLoudSpeaker.h"
#include "game/social/chat/ChatPanel.h"
#include "game/social/chat/QuickChatLabel.h"
#include "protocol/ids/chat.h"
#include "ui/page/LayoutFile.h"

namespace game {

namespace {

// Starting places only: both widgets are moved later, when a line is shown and the hub has a node
// or place for them.
constexpr engine::Vec2 kStripPlace{750, 600};
constexpr engine::Vec2 kHubLinePlace{0, 130};
constexpr int kHubLineAnchorTag = 104;
constexpr unsigned kHubLineSeconds = 5;

// One flag for all pages, never reset, so the node is raised once in the life of the process.
bool s_firstLineSeen = false;

template <class T>
engine::Ref<T> loadWidget(std::string_view layout) {
    // Null when the layout gives no root or a root of another type, so callers must test the
    // result.
    engine::Ref<engine::Node> root = ui::nodeFromCcb(layout);
    return engine::Ref<T>(dynamic_cast<T*>(root.get()));
}

}  // namespace

bool ChatPanel::MyInit() {
    MainPanel* hub = MainPanel::curMainPanel();
    engine::Node* bar = hub ? hub->getChildByTag(MainPanel::kBottomBar) : nullptr;
    auto strip = loadWidget<ChatLoudSpeaker>("gui_louderspeaker");
    auto line = loadWidget<QuickChatLabel>("gui_chat");
    // Both widgets and the bar must be there before anything is replaced; a failed call leaves the
    // earlier widgets in place.
    if (!bar || !strip || !line) return false;
    if (loudSpeaker_) loudSpeaker_->removeFromParent();
    if (quickChat_) quickChat_->removeFromParent();
    loudSpeaker_ = strip;
    hub->addChild(strip);
    strip->setPosition(kStripPlace);
    strip->setVisible(false);
    strip->setAnchorPoint({1, 1});
    quickChat_ = line;
    bar->addChild(line);
    line->setPosition(kHubLinePlace);
    line->setAnchorPoint({0, 0});
    line->setVisible(false);
    return true;
}

// The cell takes the line before it is drawn, since taps on names and links read the line back
// from the cell. Blacklisted senders are dropped before any drawing, though their line still
// counts as the first one seen.
void ChatPanel::onChatLine(int messageId, engine::Dictionary* line) {
    if (!s_firstLineSeen) {
        s_firstLineSeen = true;
        if (engine::Node* raised = getChildByTag(kRaisedOnFirstLine)) reorderChild(raised, 2);
    }
    if (!table_ || fromBlacklisted(messageId, line)) return;
    auto cell = ChatRecordCell::create();
    if (!cell) {
        chat::logScreenError(__LINE__, __func__, "failed to init cell");
        return;
    }
    cell->setLine(engine::Ref<engine::Dictionary>(line));
    cell->setPage(this);
    showOnLoudSpeaker(messageId, line);
    const int channel = MakeLabel(messageId, 0, line, cell->label(), kWholeLine);
    // Loudspeaker lines end here: they have gone to the strip and enter neither the hub line nor
    // the history.
    if (channel == -1 || channel == chat::kLoudspeaker) return;
    if (!showOnHubLine(messageId, line)) return;
    history_.store(channel, cell);
    ReloadContent();
}

// The two messages name their sender under different keys. A line with no sender id reads as 0 and
// is let through.
bool ChatPanel::fromBlacklisted(int messageId, engine::Dictionary* line) const {
    const char* key = messageId == msg::PlayerPrivateChat ? "playerId" : "senderId";
    const int sender = line->intValue(key);
    return sender != 0 && blacklist_.contains(sender);
}

// Every line is tried here, and the filter sorts them: for a world line both MakeLabel calls
// return -1, so the pair is dropped and the strip stays as it is. The second result is enough,
// because both calls use the same filter.
void ChatPanel::showOnLoudSpeaker(int messageId, engine::Dictionary* line) {
    if (!loudSpeaker_) return;
    LoudSpeaker pair = loudSpeaker_->SpeakerAlloc();
    if (!pair.name || !pair.text) return pair.Clear();
    MakeLabel(messageId, chat::kLoudspeaker, line, pair.name, kNamePart | kMePart);
    if (MakeLabel(messageId, chat::kLoudspeaker, line, pair.text, kTagPart | kContentPart) !=
        chat::kLoudspeaker)
        return pair.Clear();
    // Before the hub's gift reply has made its speaker node, the strip already goes where
    // that node will be, so it never covers the top bar.
    if (MainPanel* hub = MainPanel::curMainPanel(); hub && hub->getSpeakerNode())
        loudSpeaker_->setPosition(hub->getSpeakerNode()->position());
    else if (hub && hub->speakerPlace())
        loudSpeaker_->setPosition(*hub->speakerPlace());
    // Makes the strip's {1, 1} anchor, set in MyInit, count for the position just given.
    loudSpeaker_->setIgnoreAnchorPointForPosition(false);
    loudSpeaker_->PushSpeaker(std::move(pair));
    loudSpeaker_->Run();
}

// False only when the line draws as nothing; a hub without its line still stores it.
bool ChatPanel::showOnHubLine(int messageId, engine::Dictionary* line) {
    // Widgets are made on demand; the result is tested again below because MyInit may fail.
    if (!quickChat_ || !quickChat_->label()) MyInit();
    if (!quickChat_ || !quickChat_->label()) return true;
    if (MakeLabel(messageId, 0, line, quickChat_->label(), kWholeLine) == -1) return false;
    engine::Node* bar = quickChat_->parent();
    // Looked up for each line; without the anchor the hub line keeps its last place.
    if (engine::Node* anchor = bar ? bar->getChildByTag(kHubLineAnchorTag) : nullptr)
        quickChat_->setPosition(anchor->position());
    quickChat_->Hide();
    quickChat_->Show(kHubLineSeconds);
    return true;
}

// Lines taller than the view show their newest at the bottom; fewer start at the top, where
// the table keeps them whatever it showed before.
void ChatPanel::ReloadContent() {
    // The reload must come first, because it is what brings totalHeight_ up to date. With a view
    // 420 high, lines totalling 300 take the minimum offset, and lines totalling 900 take offset
    // 0. The table must exist; onChatLine tests that before it gets here.
    table_->reloadData();
    if (totalHeight_ <= static_cast<int>(table_->viewSize().height))
        return table_->setContentOffset({0, table_->minContainerOffset().y}, false);
    engine::log("total height:%d", totalHeight_);
    table_->setContentOffset({0, 0}, false);
}

}  // namespace game

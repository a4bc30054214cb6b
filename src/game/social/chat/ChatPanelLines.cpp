// Receiving: the hub's two chat widgets, where each pushed line goes, and how one line is
// drawn into a rich-text label.
#include "engine/core/Log.h"
#include "game/data/StaticGameData.h"
#include "game/hub/MainPanel.h"
#include "game/social/chat/ChatLoudSpeaker.h"
#include "game/social/chat/ChatPanel.h"
#include "game/social/chat/QuickChatLabel.h"
#include "protocol/MessageIds.h"
#include "ui/page/LayoutFile.h"
#include "ui/text/CBaseHtmlParser.h"

namespace game {

namespace {

constexpr engine::Vec2 kStripPlace{750, 600};
constexpr engine::Vec2 kHubLinePlace{0, 130};
constexpr int kHubLineAnchorTag = 104;
constexpr unsigned kHubLineSeconds = 5;
constexpr const char* kMe = "我";

bool s_firstLineSeen = false;

engine::Dictionary* ownInfo() {
    return StaticGameData::sharedInstance()->getManagerInfo();
}

int ownId() {
    engine::Dictionary* own = ownInfo();
    return own ? own->intValue("managerId") : 0;
}

// Names and tags are the players' own text: escaped, they stay text in the markup.
void addText(ui::ChatLabel& label, std::string_view plain, int32_t colour) {
    std::string markup(plain);
    CBaseHtmlParser::AbsoluteURL2Relativity(markup);
    for (std::size_t left = markup.size() + 1; !markup.empty() && markup.size() < left;) {
        left = markup.size();
        label.CreateLabel(markup, colour);
    }
}

void addButton(ui::ChatLabel& label, std::string_view plain, int32_t colour,
               const ui::ChatLabel::LinkAction& action) {
    std::string markup(plain);
    CBaseHtmlParser::AbsoluteURL2Relativity(markup);
    for (std::size_t left = markup.size() + 1; !markup.empty() && markup.size() < left;) {
        left = markup.size();
        label.CreateButton(markup, colour, action);
    }
}

template <class T>
engine::Ref<T> loadWidget(std::string_view layout) {
    engine::Ref<engine::Node> root = ui::nodeFromCcb(layout);
    return engine::Ref<T>(dynamic_cast<T*>(root.get()));
}

}  // namespace

bool ChatPanel::MyInit() {
    MainPanel* hub = MainPanel::curMainPanel();
    engine::Node* bar = hub ? hub->getChildByTag(MainPanel::kBottomBar) : nullptr;
    auto strip = loadWidget<ChatLoudSpeaker>("gui_louderspeaker");
    auto line = loadWidget<QuickChatLabel>("gui_chat");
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
    if (channel == -1 || channel == chat::kLoudspeaker) return;
    if (!showOnHubLine(messageId, line)) return;
    history_.store(channel, cell);
    ReloadContent();
}

bool ChatPanel::fromBlacklisted(int messageId, engine::Dictionary* line) const {
    const char* key = messageId == msg::PlayerPrivateChat ? "playerId" : "senderId";
    const int sender = line->intValue(key);
    return sender != 0 && blacklist_.contains(sender);
}

void ChatPanel::showOnLoudSpeaker(int messageId, engine::Dictionary* line) {
    if (!loudSpeaker_) return;
    LoudSpeaker pair = loudSpeaker_->SpeakerAlloc();
    if (!pair.name || !pair.text) return pair.Clear();
    MakeLabel(messageId, chat::kLoudspeaker, line, pair.name, kNamePart | kMePart);
    if (MakeLabel(messageId, chat::kLoudspeaker, line, pair.text, kTagPart | kContentPart) !=
        chat::kLoudspeaker)
        return pair.Clear();
    if (MainPanel* hub = MainPanel::curMainPanel(); hub && hub->getSpeakerNode())
        loudSpeaker_->setPosition(hub->getSpeakerNode()->position());
    loudSpeaker_->setIgnoreAnchorPointForPosition(false);
    loudSpeaker_->PushSpeaker(std::move(pair));
    loudSpeaker_->Run();
}

// False only when the line draws as nothing; a hub without its line still stores it.
bool ChatPanel::showOnHubLine(int messageId, engine::Dictionary* line) {
    if (!quickChat_ || !quickChat_->label()) MyInit();
    if (!quickChat_ || !quickChat_->label()) return true;
    if (MakeLabel(messageId, 0, line, quickChat_->label(), kWholeLine) == -1) return false;
    engine::Node* bar = quickChat_->parent();
    if (engine::Node* anchor = bar ? bar->getChildByTag(kHubLineAnchorTag) : nullptr)
        quickChat_->setPosition(anchor->position());
    quickChat_->Hide();
    quickChat_->Show(kHubLineSeconds);
    return true;
}

int ChatPanel::MakeLabel(int messageId, int channelFilter, engine::Dictionary* line,
                         ui::ChatLabel* label, int parts) {
    if (!line || !label) return -1;
    int channel = -1;
    if (messageId == msg::PlayerChat) {
        channel = line->intValue("channel");
        if (channelFilter != 0 && channelFilter != channel) return -1;
        label->Clear();
        if (channel == chat::kDropped) return -1;
        const chat::ChannelLook look = chat::channelLook(channel);
        if ((parts & kTagPart) && !look.tag.empty()) addText(*label, look.tag, look.colour);
        if (parts & kNamePart) drawChannelName(line, label, parts);
    } else if (messageId == msg::PlayerPrivateChat) {
        if (channelFilter != 0 && channelFilter != chat::kPrivate) return -1;
        label->Clear();
        channel = chat::kPrivate;
        line->setInt("channel", channel);
        const chat::ChannelLook look = chat::channelLook(channel);
        if (parts & kTagPart) addText(*label, look.tag, look.colour);
        if (parts & kNamePart) drawPrivateNames(line, label, parts);
    } else {
        return -1;
    }
    label->setLinkData(line);
    if (parts & kContentPart) {
        engine::WeakRef<engine::Object> self(this);
        label->ContentParser(
            line->text("content"),
            [self](engine::Control* b) {
                if (auto* page = dynamic_cast<ChatPanel*>(self.get())) page->btn_PressPlayerData(b);
            },
            [self](engine::Control* b) {
                if (auto* page = dynamic_cast<ChatPanel*>(self.get()))
                    page->btn_PressManagerData(b);
            });
    }
    return channel;
}

namespace {

ui::ChatLabel::LinkAction nameTap(ChatPanel* page) {
    engine::WeakRef<engine::Object> self(page);
    return [self](engine::Control* button) {
        if (auto* alive = dynamic_cast<ChatPanel*>(self.get())) alive->btn_PressNickName(button);
    };
}

}  // namespace

// A name of fewer than two bytes is no name: the line then starts with its text.
void ChatPanel::drawChannelName(engine::Dictionary* line, ui::ChatLabel* label, int parts) {
    const std::string& nickname = line->text("nickname");
    if (line->intValue("senderId") == ownId()) {
        addText(*label, (parts & kMePart) ? std::string_view(kMe) : nickname, chat::kOwnNameColour);
        addText(*label, ": ", 0);
    } else if (nickname.size() >= 2) {
        addButton(*label, nickname, chat::kChannelNameColour, nameTap(this));
        addText(*label, ": ", 0);
    }
}

void ChatPanel::drawPrivateNames(engine::Dictionary* line, ui::ChatLabel* label, int parts) {
    const std::string& sender = line->text("senderNickname");
    const std::string& receiver = line->text("recverNickname");
    engine::Dictionary* own = ownInfo();
    const bool mine = own && sender == own->text("managerName");
    const auto me = [&](const std::string& name) {
        return (parts & kMePart) ? std::string_view(kMe) : std::string_view(name);
    };
    if (!mine) {
        addButton(*label, sender, chat::kPrivateNameColour, nameTap(this));
        addText(*label, "对", 0);
        addText(*label, me(receiver), chat::kOwnNameColour);
    } else {
        addText(*label, me(sender), chat::kOwnNameColour);
        addText(*label, "对", 0);
        addButton(*label, receiver, chat::kPrivateNameColour, nameTap(this));
    }
    addText(*label, ": ", 0);
}

// Lines taller than the view show their newest at the bottom; fewer start at the top, where
// the table keeps them whatever it showed before.
void ChatPanel::ReloadContent() {
    table_->reloadData();
    if (totalHeight_ <= static_cast<int>(table_->viewSize().height))
        return table_->setContentOffset({0, table_->minContainerOffset().y}, false);
    engine::log("total height:%d", totalHeight_);
    table_->setContentOffset({0, 0}, false);
}

}  // namespace game

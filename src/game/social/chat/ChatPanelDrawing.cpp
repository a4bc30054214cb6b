// Drawing one chat line into a rich-text label: the channel's tag, the names (another
// manager's as a button) and the text with its links.
#include "game/data/StaticGameData.h"
#include "game/social/chat/ChatPanel.h"
#include "protocol/ids/chat.h"
#include "ui/text/CBaseHtmlParser.h"

namespace game {

namespace {

constexpr const char* kMe = "我";

engine::Dictionary* ownInfo() {
    return StaticGameData::sharedInstance()->getManagerInfo();
}

// Gives 0 while the player's own data is not there.
int ownId() {
    engine::Dictionary* own = ownInfo();
    return own ? own->intValue("managerId") : 0;
}

// Names and tags are the players' own text: escaped, they stay text in the markup. The label
// lays out one piece a call; a call that takes nothing ends it.
template <class LayOutPiece>
void layOutEscaped(std::string_view plain, LayOutPiece layOutPiece) {
    std::string markup(plain);
    CBaseHtmlParser::AbsoluteURL2Relativity(markup);
    // Starting one above the size lets the first pass run. With 10 bytes, left begins at 11; a
    // call that takes 4 leaves 6, which is below 10, so another call follows. If that one takes
    // nothing, 6 is not below 6 and the loop stops instead of spinning. Empty text makes no call.
    for (std::size_t left = markup.size() + 1; !markup.empty() && markup.size() < left;) {
        left = markup.size();
        layOutPiece(markup);
    }
}

void addText(ui::ChatLabel& label, std::string_view plain, int32_t colour) {
    layOutEscaped(plain, [&](std::string& markup) { label.CreateLabel(markup, colour); });
}

void addButton(ui::ChatLabel& label, std::string_view plain, int32_t colour,
               const ui::ChatLabel::LinkAction& action) {
    layOutEscaped(plain, [&](std::string& markup) { label.CreateButton(markup, colour, action); });
}

}  // namespace

// The head decides whether the line is drawn at all; on -1 neither the link data nor the content
// is set. Parts are bit flags joined by OR: names with the own name replaced are 2 | 8 = 10, tag
// and text 1 | 4 = 5.
int ChatPanel::MakeLabel(int messageId, int channelFilter, engine::Dictionary* line,
                         ui::ChatLabel* label, int parts) {
    if (!line || !label) return -1;
    int channel = -1;
    if (messageId == msg::PlayerChat)
        channel = drawChannelHead(channelFilter, *line, *label, parts);
    else if (messageId == msg::PlayerPrivateChat)
        channel = drawPrivateHead(channelFilter, *line, *label, parts);
    if (channel == -1) return -1;
    label->setLinkData(line);
    if (parts & kContentPart) drawContent(*line, *label);
    return channel;
}

int ChatPanel::drawChannelHead(int channelFilter, engine::Dictionary& line, ui::ChatLabel& label,
                               int parts) {
    const int channel = line.intValue("channel");
    // Filter 0 lets every channel through. This test stands before Clear, so a line of another
    // channel leaves the label as it was, while a dropped channel, tested after it, leaves the
    // label cleared.
    if (channelFilter != 0 && channelFilter != channel) return -1;
    label.Clear();
    if (channel == chat::kDropped) return -1;
    const chat::ChannelLook look = chat::channelLook(channel);
    if ((parts & kTagPart) && !look.tag.empty()) addText(label, look.tag, look.colour);
    if (parts & kNamePart) drawChannelName(&line, &label, parts);
    return channel;
}

// A private line carries no channel; it is written in, for the name taps to read.
int ChatPanel::drawPrivateHead(int channelFilter, engine::Dictionary& line, ui::ChatLabel& label,
                               int parts) {
    // Tested before the channel is written, so a pass with another filter, such as the loudspeaker
    // strip's, changes neither the label nor the line.
    if (channelFilter != 0 && channelFilter != chat::kPrivate) return -1;
    label.Clear();
    line.setInt("channel", chat::kPrivate);
    const chat::ChannelLook look = chat::channelLook(chat::kPrivate);
    if (parts & kTagPart) addText(label, look.tag, look.colour);
    if (parts & kNamePart) drawPrivateNames(&line, &label, parts);
    return chat::kPrivate;
}

void ChatPanel::drawContent(engine::Dictionary& line, ui::ChatLabel& label) {
    // A link may be tapped after the page is gone: the weak reference then gives null, the cast
    // keeps it null, and the tap does nothing. A strong one could keep the page alive through its
    // own stored cells.
    engine::WeakRef<engine::Object> self(this);
    label.ContentParser(
        line.text("content"),
        [self](engine::Control* link) {
            if (auto* page = dynamic_cast<ChatPanel*>(self.get())) page->btn_PressPlayerData(link);
        },
        [self](engine::Control* link) {
            if (auto* page = dynamic_cast<ChatPanel*>(self.get())) page->btn_PressManagerData(link);
        });
}

namespace {

// The name buttons need the same guard as the links in the content.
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
    // The own name is plain text rather than a button, as a tap on it would find no target. With
    // kMePart it is replaced by kMe.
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
    // The side is judged by name, not by id. The echo of a sent line carries the own managerName
    // as its sender, so it counts as mine. Without own data, a private line is drawn as received.
    const bool mine = own && sender == own->text("managerName");
    const auto me = [&](const std::string& name) {
        return (parts & kMePart) ? std::string_view(kMe) : std::string_view(name);
    };
    // The other party is the button on either side. With kMePart, a line received from A reads
    // "A对我: " and one sent to A reads "我对A: ".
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

}  // namespace game

// The tabs: which list shows, the channel's icon, whether the tab takes lines, and the
// private target's name before the input field.
#include <cmath>
#include <string>

#include "engine/controls/Control.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/social/chat/ChatPanel.h"
#include "ui/widgets/CcbLabelTTF.h"
#include "ui/widgets/TextField.h"

namespace game {

namespace {

// Key in the segment dictionary under which the pressed tab's button is found; the button's tag is
// the tab number.
constexpr const char* kTabSegment = "chat_idx";

// The icon before the input field; the system and news tabs keep the one shown.
const char* channelIcon(int tab) {
    switch (tab) {
        case chat::kAll:
        case chat::kWorld:
            return "game_pic/liaotian/lt_channel_1.png";
        case chat::kPrivate:
            return "game_pic/liaotian/lt_channel_2.png";
        case chat::kLeague:
            return "game_pic/liaotian/lt_channel_3.png";
        case chat::kTeam:
            return "game_pic/liaotian/lt_channel_4.png";
        default:
            return nullptr;
    }
}

// Drops the fraction towards zero, so 12.9 becomes 12 and -12.9 becomes -12. The input field's
// geometry is worked out in these whole units.
int whole(float value) {
    return static_cast<int>(std::trunc(value));
}

}  // namespace

// Gives -1 when there is no segment dictionary or it holds no button under the key.
int ChatPanel::selectedTab() {
    engine::Dictionary* segments = getSegmentsSelectionInfo();
    auto* button = segments ? segments->get<engine::Node>(kTabSegment) : nullptr;
    return button ? button->tag() : -1;
}

// The base class handles the press first, and the tab is read after that. The rest of the panel
// then follows from this one number: icon, list, send button, input field and target card.
void ChatPanel::segmentedButtonAction(engine::Control* sender) {
    PanelPage::segmentedButtonAction(sender);
    // Stops whatever still moves the list's container, so that no action begun on the old tab's
    // lines runs on over the reloaded ones.
    if (table_ && table_->container()) table_->container()->stopAllActions();
    const int tab = selectedTab();
    showChannelIcon(tab);
    if (table_) ReloadContent();
    enableSending(tab != chat::kSystem && tab != chat::kNews);
    if (tab == chat::kPrivate)
        SetPrivateEdit(privateTargetName_, chat::kPrivateNameColour);
    else
        ReversePrivateEdit();
    // A target id of -1 means no private target has been chosen, so there is no card to offer even
    // on the private tab.
    showTargetCardButton(tab == chat::kPrivate && privateTargetId_ != -1);
}

void ChatPanel::showTargetCardButton(bool shown) {
    if (engine::Node* button = getChildByTag(kTargetCard)) button->setVisible(shown);
}

// A tab without a picture, a missing icon node or a texture that fails to load leaves the present
// icon as it is.
void ChatPanel::showChannelIcon(int tab) {
    auto* icon = dynamic_cast<engine::Sprite*>(getChildByTag(kChannelIcon));
    const char* file = channelIcon(tab);
    if (!icon || !file) return;
    if (engine::Texture* picture = engine::Director::instance().textureCache().addImage(file))
        icon->setTexture(picture);
}

void ChatPanel::enableSending(bool enable) {
    if (auto* send = dynamic_cast<engine::Control*>(getChildByTag(kSendButton)))
        send->setEnabled(enable);
}

// Shows "[name]" before the input field and narrows the field to make room. Returns false, with
// nothing changed, when the title or name label is missing; without an input field it still shows
// the name and returns true.
bool ChatPanel::SetPrivateEdit(std::string_view name, int32_t colour) {
    engine::Node* title = getChildByTag(kTargetTitle);
    auto* target = dynamic_cast<engine::Label*>(getChildByTag(kTargetName));
    auto* input = dynamic_cast<ui::TextField*>(getChildByTag(kInput));
    if (!title || !target) return false;
    title->setVisible(true);
    target->setVisible(true);
    // An inputX_ of 0 means the field's own place and size are not recorded yet. They are taken
    // before the first narrowing and then kept, because reading them again from a narrowed field
    // would shrink it further with each new name.
    if (inputX_ == 0 && input) {
        inputSize_ = input->contentSize();
        inputX_ = whole(input->position().x);
    }
    // The name goes in before the label is measured below, since the label's width depends on it.
    target->setString("[" + std::string(name) + "]");
    // The colour is packed as 0xRRGGBB, so 0xFF8000 gives 255, 128, 0. A colour of 0 keeps the
    // label's present one, so black cannot be asked for this way.
    if (colour != 0)
        target->setColor({static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                          static_cast<uint8_t>(colour)});
    const int right = whole(target->position().x) + whole(target->contentSize().width);
    if (!input) return true;
    // The field gives up the stretch from the title's x to the name's right end. With the title at
    // 20, the name at 80 and 60 wide, right is 140; a recorded width of 500 becomes 500 - 120 =
    // 380, starting at x 140.
    const int width =
        whole(inputSize_.width - static_cast<float>(right - whole(title->position().x)));
    input->set_content_size(
        {static_cast<float>(width), static_cast<float>(whole(inputSize_.height))});
    input->set_postion_x(static_cast<float>(right));
    return true;
}

// Undoes SetPrivateEdit from the recorded size and x. Before anything is recorded it does nothing
// at all, and the labels stay as they are. The record is kept afterwards, so switching tabs back
// and forth starts from the same geometry.
void ChatPanel::ReversePrivateEdit() {
    if (inputX_ == 0) return;
    if (engine::Node* title = getChildByTag(kTargetTitle)) title->setVisible(false);
    if (engine::Node* target = getChildByTag(kTargetName)) target->setVisible(false);
    if (auto* input = dynamic_cast<ui::TextField*>(getChildByTag(kInput))) {
        input->set_content_size(inputSize_);
        input->set_postion_x(static_cast<float>(inputX_));
    }
}

}  // namespace game

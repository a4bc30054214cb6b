#include "game/team/bag/InventorySpeaker.h"

#include "engine/layout/SelectorTable.h"
#include "game/social/chat/ChatPanel.h"
#include "game/social/chat/ChatTextField.h"
#include "game/social/chat/ChattingPanel.h"
#include "protocol/ids/items.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

void InventorySpeaker::reloadControls(Dictionary* data) {
    PanelPage::reloadControls(data);
    auto* field = controlNamed<ChatTextField>(kContentField);
    if (field && field->getEditBox()) field->getEditBox()->openKeyboard();
}

// The chat sends a world line and a loudspeaker line; when it refuses (too soon after the
// last line, no chat window), the text stays for another try.
void InventorySpeaker::onSend(engine::Control*) {
    auto* field = controlNamed<ChatTextField>(kContentField);
    const std::string text =
        field && field->getStringValue() ? *field->getStringValue() : std::string();
    if (text.empty()) return;
    ChatPanel* chat = ChattingPanel::Instance() ? ChattingPanel::page() : nullptr;
    if (chat && chat->ChatSendHorn(text)) close(true);
}

int InventorySpeaker::Callback(int tag, Dictionary* reply, int result) {
    if (result != 0)
        onFailed(tag, result);
    else if (tag == msg::ItemUse)
        PanelPage::onSucceed(tag, reply);
    if (result == 0 && tag == msg::ItemUse) close(true);
    return 0;
}

const engine::SelectorTable<InventorySpeaker> InventorySpeaker::selectors{
    {"onSend", &InventorySpeaker::onSend},
};

}  // namespace game

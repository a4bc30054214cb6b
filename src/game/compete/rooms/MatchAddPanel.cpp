/*
 * Lets the player choose a number of matches and buys them. A change of the picker writes its cost
 * into a label, and confirming reads the count back from that label, so the label is the link
 * between choosing and buying. A successful answer closes the page.
 */
#include "game/compete/rooms/MatchAddPanel.h"

#include "engine/core/TextNumber.h"
#include "engine/layout/SelectorTable.h"
#include "game/compete/rooms/RoomListPage.h"
#include "protocol/ids/consume.h"
#include "ui/page/ScreenHost.h"
#include "ui/widgets/CcbLabelTTF.h"
#include "ui/widgets/NumberPickerControl.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr int kPickerTouchPriority = -2;

}  // namespace

const engine::SelectorTable<MatchAddPanel> MatchAddPanel::selectors{
    {"onConfirm", &MatchAddPanel::onConfirm},
};

// Nothing to buy, nothing to confirm.
void MatchAddPanel::reloadRelatedControls(engine::Control* sender) {
    auto* picker = dynamic_cast<ui::NumberPickerControl*>(sender);
    if (picker && picker->getDictValue()) {
        const std::string cost = picker->getDictValue()->text("cost");
        if (auto* label = dynamic_cast<ui::CcbLabelTTF*>(getChildByTag(kCostLabel)))
            label->setString(cost);
        for (const int tag : {1, 2, 3})
            if (auto* control = dynamic_cast<engine::Control*>(getChildByTag(tag)))
                control->setTouchPriority(kPickerTouchPriority);
        // A cost of 0 disables the button; 5, the price of one match, is enough to enable it.
        if (auto* confirm = dynamic_cast<engine::Control*>(getChildByTag(kConfirmButton)))
            confirm->setEnabled(engine::parseInt(cost) >= kPricePerMatch);
    }
    PanelPage::reloadRelatedControls(sender);
}

void MatchAddPanel::onConfirm(engine::Control* sender) {
    const auto* label = dynamic_cast<ui::CcbLabelTTF*>(getChildByTag(kCostLabel));
    // Whole division turns the cost back into a count: 15 / 5 gives 3. A missing label or a cost
    // under 5 gives 0, and no request goes out.
    const int matches = label ? engine::parseInt(label->string()) / kPricePerMatch : 0;
    if (matches <= 0) return;
    auto fields = Dictionary::create();
    fields->setInt("num", matches);
    sendRequest({msg::ConsumeBuyMatchNum, fields, Ref<engine::Control>(sender)});
}

std::function<void()> MatchAddPanel::effectOutside(int command) {
    if (command != msg::ConsumeBuyMatchNum) return {};
    // The function captures nothing of this page, so it can run after the page is gone, and it
    // looks up the list only then, since that may have gone too.
    return [] {
        if (RoomListPage* list = RoomListPage::curRoomListPage()) list->redraw();
        ui::ScreenHost::current().refreshHubTopBar();
    };
}

int MatchAddPanel::Callback(int tag, Dictionary*, int result) {
    if (result != 0) {
        onFailed(tag, result);
    } else if (tag == msg::ConsumeBuyMatchNum) {
        close(false);
    }
    return 0;
}

}  // namespace game

/*
 * Prices a ladder reset, sends it and closes when it succeeds. The refresh that follows is handed
 * out as a function of its own, which looks up the map when it runs.
 */
#include "game/compete/king/KCResetPanel.h"

#include "engine/layout/SelectorTable.h"
#include "engine/scene/Label.h"
#include "game/compete/king/KingChallengeMainPanel.h"
#include "protocol/ids/king_match.h"
#include "ui/page/ScreenHost.h"

namespace game {

using engine::Dictionary;

const engine::SelectorTable<KCResetPanel> KCResetPanel::selectors{
    {"onConfirm", &KCResetPanel::onConfirm},
};

void KCResetPanel::reloadControls(Dictionary* data) {
    if (auto* price = dynamic_cast<engine::Label*>(getChildByTag(kPriceLabel))) {
        // Without data the price shows as 0; with 3 resets bought it is 3 * 50 = 150.
        const int64_t bought = data ? data->intValue("buyKingMatchResetNums") : 0;
        price->setString(std::to_string(bought * kTicketsPerReset));
    }
    PanelPage::reloadControls(data);
}

void KCResetPanel::onConfirm(engine::Control* sender) {
    sendRequest({msg::KingMatchReset, Dictionary::create(), engine::Ref<engine::Control>(sender)});
}

std::function<void()> KCResetPanel::effectOutside(int command) {
    if (command != msg::KingMatchReset) return {};
    // Captures nothing of the page, so it can still run after the page is gone. Other commands get
    // an empty function.
    return [] {
        ui::sendFor(KingChallengeMainPanel::curKingChallengeMainPanel(),
                    {msg::KingMatchMain, Dictionary::create()});
        ui::ScreenHost::current().refreshHubTopBar();
    };
}

int KCResetPanel::Callback(int tag, Dictionary*, int result) {
    if (result != 0) {
        onFailed(tag, result);
    } else if (tag == msg::KingMatchReset) {
        close(false);
    }
    return 0;
}

}  // namespace game

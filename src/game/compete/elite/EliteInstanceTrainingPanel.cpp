#include "game/compete/elite/EliteInstanceTrainingPanel.h"

#include "engine/core/Clock.h"
#include "game/compete/elite/EliteInstanceRules.h"
#include "protocol/ids/elite.h"
#include "ui/page/Panel.h"
#include "ui/page/SoonMessage.h"

namespace game {

// Closing lets go of the page's window, and with it of the page: it is held to the end.
void EliteInstanceTrainingPanel::onSucceed(int tag, engine::Dictionary* reply) {
    const engine::Ref<EliteInstanceTrainingPanel> keep(this);
    if (tag == getPageDataCommand() && reply) {
        decorateEliteSweep(*reply, eliteTables().teams, engine::wallSeconds());
    } else if (tag == msg::EliteAutoGetReward) {
        close(true);
        if (auto toast = ui::SoonMessage::create())
            toast->Show(eliteGainsText(reply ? reply->array("rewardGift") : nullptr),
                        ui::SoonMessage::GetColor("green"), 0);
    }
    PanelPage::onSucceed(tag, reply);
}

}  // namespace game

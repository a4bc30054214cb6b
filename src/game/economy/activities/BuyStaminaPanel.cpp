#include "game/economy/activities/BuyStaminaPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Saturating.h"
#include "engine/core/TextNumber.h"
#include "game/data/StaticGameData.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/consume.h"
#include "ui/config/ControlConfigure.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

int staminaToBuy(int64_t canSupply, int64_t stamina) {
    const int64_t most = std::min<int64_t>(canSupply, kStaminaCap - stamina);
    return most < 1 ? 0 : static_cast<int>(most);
}

int64_t staminaCost(int64_t bought, int64_t amount) {
    if (amount <= 0) return 0;
    const int64_t cheap =
        bought >= kCheapStaminaADay ? 0 : std::min<int64_t>(amount, kCheapStaminaADay - bought);
    return kCheapStaminaPrice * cheap + kDearStaminaPrice * (amount - cheap);
}

void BuyStaminaPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag == msg::AutoChallengeInfo && reply) return showBounds(reply);
    PanelPage::onSucceed(tag, reply);
}

// The hub's figures are the framework's answer to every purchase, which runs after this.
std::function<void()> BuyStaminaPanel::effectOutside(int command) {
    if (command != msg::ConsumeBuyStamina) return {};
    const int64_t amount = chosenAmount_;
    return [amount] {
        if (Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo())
            manager->setText("stamina", std::to_string(engine::saturatingAdd(
                                            manager->int64Value("stamina"), amount)));
    };
}

// The bounds go on a copy: the cool-down list listens to the same reply.
void BuyStaminaPanel::showBounds(Dictionary* reply) {
    const Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    const int most = staminaToBuy(reply->int64Value("canSupplyStamina"),
                                  manager ? manager->int64Value("stamina") : 0);
    const Ref<Dictionary> shown = reply->shallowCopy();
    shown->setText("mincanbuy", most < 1 ? "0" : "1");
    shown->setText("maxcanbuy", std::to_string(most));
    PanelPage::onSucceed(msg::AutoChallengeInfo, shown.get());
}

// The cache's own update after a purchase; the hub's refresh brings the server's figure.
// Past the day's cheap points the picker shows the cost in place of the amount while its
// related controls reload; it gets its amount back afterwards.
void BuyStaminaPanel::reloadRelatedControls(engine::Control* sender) {
    ui::ControlConfigure* picker = ui::configureOf(sender);
    if (!picker) return PanelPage::reloadRelatedControls(sender);
    const std::optional<std::string> amount = picker->getStringValue();
    if (Dictionary* data = picker->getDictValue()) {
        const Dictionary* root = getRootDict();
        const int64_t bought = root ? root->int64Value("supplyStamina") : 0;
        chosenAmount_ = engine::parseInt(amount.value_or(""));
        const std::string cost = std::to_string(staminaCost(bought, chosenAmount_));
        data->setText("cost", cost);
        if (bought > kCheapStaminaADay) picker->setStringValue(cost);
    }
    PanelPage::reloadRelatedControls(sender);
    picker->setStringValue(amount);
}

}  // namespace game

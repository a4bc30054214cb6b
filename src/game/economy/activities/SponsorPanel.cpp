#include "game/economy/activities/SponsorPanel.h"

#include <string>

#include "protocol/ids/sponsor.h"

namespace game {

namespace {

constexpr int64_t kMoneyUnit = 10000;

}  // namespace

std::string sponsorMoneyShown(int64_t money) {
    return std::to_string(money / kMoneyUnit);
}

// The reply may reach other listeners of the id: the shown money goes on a copy.
void SponsorPanel::onSucceed(int tag, engine::Dictionary* reply) {
    if (tag != msg::SponsorInfo || !reply) return PanelPage::onSucceed(tag, reply);
    const engine::Ref<engine::Dictionary> shown = reply->shallowCopy();
    shown->setText("getMoney", sponsorMoneyShown(reply->int64Value("getMoney")));
    PanelPage::onSucceed(tag, shown.get());
}

}  // namespace game

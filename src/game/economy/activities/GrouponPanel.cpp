/*
 * Refreshes the hub when a mall purchase is answered, then passes every reply on to the common
 * page handling.
 */
#include "game/economy/activities/GrouponPanel.h"

#include "game/hub/MainPanel.h"
#include "protocol/ids/mall.h"

namespace game {

engine::Ref<GrouponPanel> GrouponPanel::create() {
    auto page = engine::Ref<GrouponPanel>::adopt(new GrouponPanel);
    // Null when init fails, so the caller must check.
    return page->init() ? page : nullptr;
}

void GrouponPanel::onSucceed(int tag, engine::Dictionary* reply) {
    if (tag == msg::MallBuyInGame)
        if (MainPanel* hub = MainPanel::curMainPanel()) hub->updataMainInfo();
    PanelPage::onSucceed(tag, reply);
}

}  // namespace game

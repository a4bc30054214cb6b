/*
 * Joins the two lists of the page reply, gift by gift, before the common handling sees it; the
 * reply itself is changed.
 */
#include "game/economy/activities/WeekTargetsPanel.h"

#include "engine/core/Array.h"
#include "network/ConnectorProxy.h"
#include "ui/page/Panel.h"

namespace game {

using engine::Array;
using engine::Dictionary;

void pairWeekGifts(Dictionary& reply) {
    Array* gifts = reply.array("giftList");
    Array* items = reply.array("itemInfo");
    if (!gifts || !items || gifts->empty() || items->empty()) return;
    for (Dictionary& gift : engine::dictionariesOf(gifts)) {
        if (items->empty()) break;
        // The gift takes the item before the list drops it. With three gifts and two items, the
        // third gift gets no detail and "itemInfo" ends empty.
        gift.set("detail", engine::Ref<engine::Object>(items->first()));
        items->removeAt(0);
    }
}

WeekTargetsPanel::~WeekTargetsPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

void WeekTargetsPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag == getPageDataCommand() && reply) pairWeekGifts(*reply);
    PanelPage::onSucceed(tag, reply);
}

}  // namespace game

/*
 * Stores and shows the gift list when it comes, and after a gift is taken names it in a toast and
 * loads the page again.
 */
#include "game/economy/activities/NextDayGiftPage.h"

#include <string>

#include "game/data/DataDmc.h"
#include "game/economy/activities/ActivityMainPanel.h"
#include "protocol/ids/gifts.h"
#include "ui/page/Panel.h"
#include "ui/page/SoonMessage.h"
#include "ui/text/CBaseHtmlParser.h"

namespace game {

void NextDayGiftPage::onSucceed(int tag, engine::Dictionary* reply) {
    if (tag == msg::GiftNextDayShow && reply) {
        DataDmc::curDataDmc()->set(DataDmc::kNextDayInfo, engine::Ref<engine::Dictionary>(reply));
        // The player data gets the reply itself; the page gets what nextDayGiftsToShow makes of
        // it, or the reply when that is null.
        const engine::Ref<engine::Dictionary> shown = nextDayGiftsToShow(reply);
        return PanelPage::onSucceed(tag, shown ? shown.get() : reply);
    }
    if (tag == msg::GiftNextDayGet && reply) {
        // The title comes from the root now on the page, so the toast goes before the reload.
        showTaken(reply->intValue("day"));
        loadPageData();
    }
    PanelPage::onSucceed(tag, reply);
}

// The gift's title is the server's text: it stays text in the toast's markup.
void NextDayGiftPage::showTaken(int day) {
    const engine::Dictionary* root = getRootDict();
    for (const engine::Dictionary& gift :
         engine::dictionariesOf(root ? root->array("nextDayGiftList") : nullptr)) {
        // The first gift of that day is named; a day not in the list shows no toast.
        if (gift.intValue("days") != day) continue;
        std::string title = gift.text("title");
        CBaseHtmlParser::AbsoluteURL2Relativity(title);
        if (auto toast = ui::SoonMessage::create())
            toast->Show("领取成功：" + title, ui::SoonMessage::GetColor("green"), 0);
        return;
    }
}

}  // namespace game

/*
 * Loads the sign-up page from two requests and adds the keys its layout needs to the history
 * reply. A successful registration marks the root as signed up and loads everything again, while
 * other replies reach the base page unchanged. The countdown is measured against the server's
 * time, not the device's.
 */
#include "game/compete/league/LeagueMatchApplyPanel.h"

#include <ctime>
#include <string>

#include "engine/core/Array.h"
#include "game/compete/league/GuildWarSums.h"
#include "game/data/NotificationCenter.h"
#include "protocol/ids/guild_craft.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

void LeagueMatchApplyPanel::loadPageData() {
    PanelPage::loadPageData();
    sendRequest({msg::GuildCraftJoin, Dictionary::create()});
}

void LeagueMatchApplyPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag == msg::GuildCraftReg) {
        if (!getRootDict()) setRootDict(Dictionary::create());
        // The state is set at once, before the reload's answers arrive. The registration's own
        // reply is not passed to the base page.
        getRootDict()->setInt("state", kSignedUp);
        return loadPageData();
    }
    if (tag == getPageDataCommand() && reply) {
        const Ref<Dictionary> shown = withHistoryKeys(*reply);
        return PanelPage::onSucceed(tag, shown);
    }
    PanelPage::onSucceed(tag, reply);
}

// A copy of the history with the countdown and the places, the reply left as it came.
Ref<Dictionary> LeagueMatchApplyPanel::withHistoryKeys(const Dictionary& history) const {
    Ref<Dictionary> shown = history.shallowCopy();
    const auto serverNow =
        static_cast<std::time_t>(NotificationCenter::sharedInstance()->currentServerTime());
    // A malformed schedule leaves "timeleft" out of the copy instead of showing a wrong number.
    if (const auto left = guild_war::secondsToStart(history.text("gcraftTime"), serverNow))
        shown->setText("timeleft", std::to_string(*left));
    auto ranked = engine::Array::create();
    int place = 0;
    for (const Dictionary& league : engine::dictionariesOf(history.array("topRanking"))) {
        Ref<Dictionary> row = league.shallowCopy();
        // Places follow the order of the server's list and start at 1. Each row is copied first,
        // because the shallow copy above still shares its rows with the reply.
        row->setInt("rank", ++place);
        ranked->add(row);
    }
    // A history without a ranking gets no empty one in its place.
    if (history.array("topRanking")) shown->set("topRanking", ranked);
    return shown;
}

}  // namespace game

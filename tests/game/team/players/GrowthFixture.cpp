/*
 * Drives the club window to its excitation tab and its star page, and gives tests the page that is
 * open there. Both ways start with openTeam(), note how many requests the server has seen, tap,
 * and then wait for a new request and for its data on the page. The accessors look the page up
 * afresh at each call and return null when another page is shown, so a test that changes tabs must
 * not keep an old pointer.
 */
#include "GrowthFixture.h"

#include "engine/core/Array.h"
#include "protocol/ids/excite_ly.h"
#include "protocol/ids/players.h"
#include "support/SceneSearch.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/ListContainer.h"
#include "ui/page/TabPanel.h"

namespace roster_test {

namespace {
// Tab buttons have tags that count down from kFirstTabTag, so tab 2 is the button tagged
// kFirstTabTag - 2.
constexpr int kExcitationTab = 2;
}

game::ExcitingPanel* GrowthTest::openExcitation() {
    if (!openTeam()) return nullptr;
    const std::size_t asked = server->count(msg::ExciteLyListPlayer);
    tap(team()->getChildByTag(ui::TabPanel::kFirstTabTag - kExcitationTab));
    EXPECT_TRUE(arrived(msg::ExciteLyListPlayer, asked + 1));
    // The page can exist before its answer is in; the daily total appears in its root only with
    // the counters.
    EXPECT_TRUE(until([&] {
        return excitation() && excitation()->getRootDict() &&
               excitation()->getRootDict()->has("dayDoFreeNumsAll");
    })) << "the day's counters";
    frames(2);
    return excitation();
}

game::ExcitingPanel* GrowthTest::excitation() const {
    return team() ? dynamic_cast<game::ExcitingPanel*>(team()->getPage()) : nullptr;
}

bool GrowthTest::choose(std::string_view playerId) {
    auto* list = excitation() ? excitation()->controlNamed<ui::ListContainer>("list") : nullptr;
    if (!list || !list->getTableView()) return false;
    int index = 0;
    // The index follows the page's own player array, whose order must match the list's rows.
    for (const auto& player : engine::dictionariesOf(excitation()->getRootDict()->array("players")))
        if (player.text("playerId") == playerId) {
            list->selectCellAtIndex(index);
            frames(2);
            return true;
        } else {
            ++index;
        }
    return false;
}

engine::Node* GrowthTest::exciteButton() const {
    return excitation() ? excitation()->getControlByName("inspire") : nullptr;
}

game::StarLevelPanel* GrowthTest::openStars(std::string_view playerId) {
    if (!openTeam()) return nullptr;
    const std::size_t asked = server->count(msg::PlayerStarInfo);
    tap(starButton(playerId));
    EXPECT_TRUE(arrived(msg::PlayerStarInfo, asked + 1));
    EXPECT_TRUE(until([&] {
        return stars() && stars()->getRootDict() && stars()->getRootDict()->dict("cardinfo");
    })) << "the star information";
    frames(2);
    return stars();
}

engine::Node* GrowthTest::starButton(std::string_view playerId) {
    // The search skips hidden nodes, so the row has to be scrolled into view first.
    showRow(playerId);
    return support::findFirst(
        roster(),
        [&](engine::Node* node) {
            const auto* config = ui::configureOf(node);
            const engine::Dictionary* row = config ? config->getDictValue() : nullptr;
            return row && row->text("playerId") == playerId && config->getName() == "team_star";
        },
        support::Hidden::skipped);
}

game::StarLevelPanel* GrowthTest::stars() const {
    ui::Panel* open = window("team_star");
    return open ? dynamic_cast<game::StarLevelPanel*>(open->getPage()) : nullptr;
}

}  // namespace roster_test

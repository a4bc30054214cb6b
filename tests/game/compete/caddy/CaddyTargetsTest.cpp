// The caddy window's target tabs: each tab's list, the kind marked on each target, the
// elite-match enemy's line, and the capture and revenge pages with the fight they send.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "game/compete/caddy/CaddyArrestPanel.h"
#include "game/compete/caddy/CaddyFixture.h"
#include "game/compete/caddy/CompetitorPanel.h"
#include "game/data/JsonData.h"
#include "protocol/ids/arena.h"
#include "support/TextDictionary.h"
#include "ui/lists/GridControl.h"
#include "ui/widgets/CcbButton.h"

namespace compete_test {
namespace {

using game::CompetitorPanel;

// 1 March, 10:05 local time, this year.
long long firstOfMarchAtFive() {
    // Today supplies the year, and the fields below replace the rest of the date and the time.
    std::time_t now = std::time(nullptr);
    std::tm when{};
    localtime_r(&now, &when);
    // Months count from zero in std::tm, so 2 is March.
    when.tm_mon = 2;
    when.tm_mday = 1;
    when.tm_hour = 10;
    when.tm_min = 5;
    when.tm_sec = 0;
    // A negative value makes mktime work out whether daylight saving holds on that day. Today's
    // flag, copied by localtime_r, could move the result by an hour.
    when.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&when));
}

class CaddyTargetsTest : public CaddyTest {
  protected:
    // Null while the page is not open or is of another type, so tests wait for it or assert what
    // depends on it.
    CompetitorPanel* targets() const {
        return dynamic_cast<CompetitorPanel*>(page("caddy_arrest2"));
    }
    // The array the page holds under the key, or null when there is no page or it has no data yet.
    engine::Array* shownTargets(const char* key) const {
        CompetitorPanel* list = targets();
        return list && list->getRootDict() ? list->getRootDict()->array(key) : nullptr;
    }
};

TEST_F(CaddyTargetsTest, EachTabAsksForItsListAndMarksItsTargets) {
    // The key serves twice: the grid must be set to it, and the page's data must hold the list
    // under it. The type is what the first target is expected to carry once the list is shown.
    struct Case {
        int tab, command;
        const char *key, *first, *type;  // the type "" : left for the capture page
    };
    const Case cases[] = {
        {1, msg::ArenaShowLost, "lostList", "蓝湾飞鱼", ""},
        {2, msg::ArenaCompetitor, "competitorList", "黑曜狼王", "4"},
        {3, msg::ArenaClassic, "competitorList", "紫电青霜", "9"},
    };
    ASSERT_TRUE(openFromThePicker());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Both counts are taken before the tab is chosen, so the waits for one more can only be
        // met by requests sent after this point, not by those of an earlier tab.
        const std::size_t asked = server->count(uint16_t(c.command));
        const std::size_t logs = server->count(msg::ArenaGetReport);
        chooseTab(c.tab);
        ASSERT_TRUE(arrived(c.command, asked + 1));
        ASSERT_TRUE(arrived(msg::ArenaGetReport, logs + 1)) << "the log after the list";
        ASSERT_TRUE(until([&] { return findText(c.first) != nullptr; }));
        auto* grid = dynamic_cast<ui::GridControl*>(targets()->getChildByTag(99));
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->getKey(), c.key);
        engine::Array* list = shownTargets(c.key);
        ASSERT_TRUE(list && list->dictAt(0));
        // The lost managers' type is still empty here. The page opened from the row settles it, as
        // the fights sent in TheTargetsKindDecidesThePageAndTheFight show.
        EXPECT_EQ(list->dictAt(0)->text("type"), c.type);
        shot(std::string("caddy_arrest2_tab") + std::to_string(c.tab));
    }
}

TEST_F(CaddyTargetsTest, AnEliteEnemySaysWhatHeDidAndWhen) {
    // The reply holds neither a date text nor the card's name: the line is put together from
    // robTime and cardStatus 2. The time is built in local time, so the expected 10:05 holds in
    // any time zone.
    server->reply(msg::ArenaClassic, R"({"competitorList": [{"managerId": 2401,
        "managerName": "紫电青霜", "cardStatus": 2, "robTime": )" +
                                         std::to_string(firstOfMarchAtFive()) + "}]}");
    ASSERT_TRUE(openFromThePicker());
    chooseTab(3);
    EXPECT_TRUE(until([&] { return findText("03月01日 10:05【紫电青霜】对你使用了【铁闸】。"); }));
}

// Goes through both pages by their rows' buttons. A lost manager's row opens the capture page and
// sends type 2, while a competitor's row opens the revenge page and sends type 4. The objectId
// shows that the fight is against the manager whose row was tapped.
TEST_F(CaddyTargetsTest, TheTargetsKindDecidesThePageAndTheFight) {
    ASSERT_TRUE(openFromThePicker());
    chooseTab(1);
    ASSERT_TRUE(until([&] { return inRowOf("蓝湾飞鱼", "抓捕") != nullptr; }));
    tap(inRowOf("蓝湾飞鱼", "抓捕"));
    ASSERT_TRUE(until([&] { return shownWindow("caddy_arrest1") != nullptr; }));
    EXPECT_TRUE(findText("蓝湾飞鱼"));
    shot("caddy_arrest1");
    tap(findText("开始抓捕"));
    ASSERT_TRUE(arrived(msg::ArenaFight));
    EXPECT_EQ(lastBody(msg::ArenaFight)->text("objectId"), "2201");
    EXPECT_EQ(lastBody(msg::ArenaFight)->text("type"), "2");
    EXPECT_EQ(lastBody(msg::ArenaFight)->text("slaveId"), "0");
    // Sending the fight also closes the capture page, which leaves the tabs free for the second
    // half.
    EXPECT_TRUE(until([&] { return !shownWindow("caddy_arrest1"); }));

    chooseTab(2);
    ASSERT_TRUE(until([&] { return inRowOf("黑曜狼王", "复仇") != nullptr; }));
    tap(inRowOf("黑曜狼王", "复仇"));
    ASSERT_TRUE(until([&] { return shownWindow("caddy_lv3_revenge") != nullptr; }));
    EXPECT_TRUE(findText("他曾抢走：蓝湾飞鱼"));
    shot("caddy_lv3_revenge");
    tap(findText("立即复仇"));
    // The capture's fight above was the first, so the wait is for two. Waiting for one would
    // return at once and lastBody would still read the capture.
    ASSERT_TRUE(arrived(msg::ArenaFight, 2));
    EXPECT_EQ(lastBody(msg::ArenaFight)->text("objectId"), "2301");
    EXPECT_EQ(lastBody(msg::ArenaFight)->text("type"), "4");
}

// Calls attackTarget directly with a button that holds nothing but the state, so the choice of
// page is shown to rest on enslavedState alone: 2 opens the capture page, and 0, 1 and 3 open the
// revenge page.
TEST_F(CaddyTargetsTest, OnlyAFreeManagerIsCapturedTheRestAreRevenged) {
    ASSERT_TRUE(openFromThePicker());
    chooseTab(2);
    ASSERT_TRUE(until([&] { return targets() != nullptr; }));
    // The first entry spells out std::pair because the list's element type is deduced from it; the
    // braced entries after it are converted to that type.
    for (const auto& [state, opened] : {std::pair{"2", "caddy_arrest1"},
                                        {"0", "caddy_lv3_revenge"},
                                        {"1", "caddy_lv3_revenge"},
                                        {"3", "caddy_lv3_revenge"}}) {
        SCOPED_TRACE(state);
        auto attack = ui::CcbButton::create();
        attack->setDictValue(support::textDictionary({{"enslavedState", state}}));
        targets()->attackTarget(attack);
        frames(2);
        ASSERT_TRUE(shownWindow(opened));
        // Three states open the same layout, so the page must be gone before the next round, or
        // the check would find the one left from the round before.
        shownWindow(opened)->close(false);
        frames(2);
    }
}

// The kind follows from the fields a target has. The first case has both robName and cardStatus
// and gets 4, so robName goes first; cardStatus alone gives 9, and a target with neither gives 2.
TEST_F(CaddyTargetsTest, TheTargetPageMarksACopyOfTheTargetWithItsKind) {
    const std::pair<engine::Ref<engine::Dictionary>, const char*> cases[] = {
        {support::textDictionary({{"robName", "蓝湾飞鱼"}, {"cardStatus", "2"}}), "4"},
        {support::textDictionary({{"cardStatus", "2"}}), "9"},
        {support::textDictionary({{"managerName", "蓝湾飞鱼"}}), "2"}};
    for (const auto& [target, type] : cases) {
        SCOPED_TRACE(type);
        auto window = ui::Panel::create("caddy_lv3_revenge");
        ASSERT_TRUE(window && window->getPage());
        // The page takes the target as its data and writes the type there. The list's record must
        // not gain the field, so the two are looked at separately.
        window->getPage()->reloadControls(target);
        EXPECT_EQ(window->getPage()->getRootDict()->text("type"), type);
        EXPECT_FALSE(target->has("type")) << "the list's own record stays as it came";
    }
}

}  // namespace
}  // namespace compete_test

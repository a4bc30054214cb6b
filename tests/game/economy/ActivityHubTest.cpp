// The activity hub against the practice server: its tiles, what a tap on each opens or
// refuses, the elite match's flag, the tutorial's shortcut, the mascots' level and the guild
// war's way in; and the list rules on their own.
#include <gtest/gtest.h>

#include <string>

#include "game/economy/ActivitiesFixture.h"
#include "protocol/ids/classic_boss.h"
#include "protocol/ids/guild_craft.h"
#include "support/TextDictionary.h"

namespace economy_test {
namespace {

using engine::Dictionary;
using engine::Ref;

// In tile order, with the next-day gifts as 11. Lists expected without that tile are written out
// in full where they are needed.
constexpr const char* kAllIds = "1 3 4 5 7 8 9 10 11 12 13 14 17";

// A next-day reply whose gifts have these "isget" values.
Ref<Dictionary> nextDayOf(std::initializer_list<const char*> states) {
    // Days are numbered from 1 in the order given. An empty list of states still yields a reply
    // with a "nextDayGiftList", which is a different case from a reply without one.
    auto gifts = engine::Array::create();
    int day = 0;
    for (const char* state : states) {
        auto gift = support::textDictionary({{"isget", state}});
        gift->setInt("days", ++day);
        gifts->add(gift);
    }
    auto reply = Dictionary::create();
    reply->set("nextDayGiftList", gifts);
    return reply;
}

// One character for each gift, so {"1", "0", "0"} reads "100" and a whole list can be compared at
// once. The reply must not be null.
std::string states(const Dictionary* reply) {
    std::string shown;
    for (const Dictionary& gift : engine::dictionariesOf(reply->array("nextDayGiftList")))
        shown += gift.text("isget");
    return shown;
}

TEST(ActivityList, TheNextDayTileShowsWhileAGiftIsLeftAndTheHighlightsFollowTheTable) {
    struct Case {
        const char* name;
        Ref<Dictionary> cached;
        bool shown;
    };
    // A missing cache and an empty reply differ: before any reply the tile is shown, while a reply
    // without an open gift hides it. One "1" among taken gifts is enough to bring it back.
    for (const Case& c :
         {Case{"nothing cached", nullptr, true}, Case{"no list", Dictionary::create(), false},
          Case{"an empty list", nextDayOf({}), false},
          Case{"every gift closed", nextDayOf({"2", "3", "2"}), false},
          Case{"one gift open", nextDayOf({"2", "1", "2"}), true}}) {
        SCOPED_TRACE(c.name);
        // The first argument says whether the elite match is open; here it is closed, so 5 is
        // missing from the highlights. Tile 11 is highlighted whenever it is listed.
        const Ref<engine::Array> entries = game::activityEntries(false, c.cached.get());
        std::string ids, lit;
        for (const Dictionary& entry : engine::dictionariesOf(entries.get())) {
            ids += (ids.empty() ? "" : " ") + entry.text("actId");
            EXPECT_EQ(entry.text("icon"), entry.text("actId"));
            if (entry.text("particle") == "1")
                lit += (lit.empty() ? "" : " ") + entry.text("actId");
        }
        EXPECT_EQ(ids, c.shown ? kAllIds : "1 3 4 5 7 8 9 10 12 13 14 17");
        EXPECT_EQ(lit, c.shown ? "4 9 11 17" : "4 9 17");
    }
    // Index 3 is the elite match, after 1, 3 and 4. The null cache keeps tile 11 in the list but
    // does not move this index.
    const Ref<engine::Array> open = game::activityEntries(true, nullptr);
    EXPECT_EQ(open->dictAt(3)->text("actId"), "5");
    EXPECT_EQ(open->dictAt(3)->text("particle"), "1") << "the elite match lit while it is open";
}

// With states 1, 0, 0 the third becomes 3, giving "103"; a fourth gift keeps its 0. Nothing
// changes when the second is already open ("110"), the third is already taken ("102") or there is
// no third ("10").
TEST(ActivityList, TheThirdGiftIsMarkedOnACopyOnlyWhileTheSecondAndThirdAreBothToCome) {
    struct Case {
        std::initializer_list<const char*> cached;
        const char* shown;
    };
    for (const Case& c :
         {Case{{"1", "0", "0"}, "103"}, Case{{"2", "0", "0", "0"}, "2030"},
          Case{{"1", "1", "0"}, "110"}, Case{{"1", "0", "2"}, "102"}, Case{{"1", "0"}, "10"}}) {
        const Ref<Dictionary> cached = nextDayOf(c.cached);
        // Taken before the call and compared after it, so a mark written into the cached reply
        // instead of the copy is noticed.
        const std::string before = states(cached.get());
        const Ref<Dictionary> shown = game::nextDayGiftsToShow(cached.get());
        ASSERT_TRUE(shown);
        EXPECT_EQ(states(shown.get()), c.shown) << before;
        EXPECT_EQ(states(cached.get()), before) << "the cache itself is not written";
    }
    // No reply, no list and an empty list all give null, not an empty reply, so a caller has a
    // single case to test.
    EXPECT_FALSE(game::nextDayGiftsToShow(nullptr));
    EXPECT_FALSE(game::nextDayGiftsToShow(Dictionary::create().get()));
    EXPECT_FALSE(game::nextDayGiftsToShow(nextDayOf({}).get()));
}

using ActivityHubTest = ActivitiesTest;

// Each tile by a tap: the window it opens, or the host's page it asks for.
TEST_F(ActivityHubTest, EveryTileOpensItsActivityOrTheHostsPage) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(openActivities());
    EXPECT_EQ(shownIds(), kAllIds);
    std::printf("shot: %s\n", shot("activity_main_960x640").c_str());
    // Ten of the thirteen tiles. The elite match, the mascots and the guild war are left to tests
    // of their own, because what they open depends on a state or a level.
    struct Case {
        int actId;
        const char* opened;  // a window, or else
        const char* logged;  // a log line
    };
    for (const Case& c :
         {Case{1, "activity_sponsorship", nullptr}, Case{3, "activity_7daytarget", nullptr},
          Case{4, "welfare_main", nullptr}, Case{8, "activity_fund", nullptr},
          Case{9, "activity_groupbuying", nullptr}, Case{10, "activity_financial", nullptr},
          Case{11, "activity_nextawards", nullptr},
          Case{12, nullptr, "host: showActivitiesPage(1)"}, Case{14, "coach_main", nullptr},
          Case{17, "activity_signin", nullptr}}) {
        SCOPED_TRACE(c.actId);
        // Emptied for each tile, so a line logged by an earlier one cannot satisfy the check.
        log.clear();
        // closeWindows at the end of each pass closes the activity hub too, since it spares only
        // the main hub's page. Each later tile therefore starts from a newly opened one.
        if (!activities()) ASSERT_TRUE(openActivities());
        tapTile(c.actId);
        if (c.opened) EXPECT_TRUE(until([&] { return window(c.opened) != nullptr; }));
        if (c.logged) EXPECT_TRUE(logged(c.logged));
        EXPECT_TRUE(activities()) << "the hub stays under what it opened";
        closeWindows();
    }
}

TEST_F(ActivityHubTest, TheEliteTileOpensTheMatchOnlyWhileTheHubSaysItIsOpen) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(openActivities());
    // No notice of the match has come yet, so the tap brings a message with the opening hours
    // instead of the match's window.
    tapTile(game::kEliteMatch);
    EXPECT_TRUE(findText("精英赛还未开启！每日14点、20点开启！"));
    EXPECT_FALSE(window("elite_main"));
    tap(findText("确 定"));
    closeWindows();

    // State 0 is the open state here: it sets the hub's flag and brings up the notice.
    server->push(msg::ClassicActivityNotify, R"({"state": 0})");
    ASSERT_TRUE(until([&] { return hub->getClassicLock(); }));
    // Waiting for the notice makes sure it is on the scene before the windows are closed, not
    // raised afterwards over the tiles.
    ASSERT_TRUE(until([&] { return scene->getChildByTag(game::MainPanel::kEliteNotice); }));
    closeWindows();
    // The highlight is decided when the list is built, so the page has to be opened again to show
    // the new state.
    ASSERT_TRUE(openActivities());
    // With no page the expression gives an empty text, which fails the comparison instead of
    // following a null pointer.
    EXPECT_EQ(tiles()
                  ? activities()->getRootDict()->array("activities")->dictAt(3)->text("particle")
                  : "",
              "1");
    tapTile(game::kEliteMatch);
    EXPECT_TRUE(until([&] { return window("elite_main") != nullptr; }));
}

TEST_F(ActivityHubTest, TheEliteNoticeLeadsToTheMatchOrGoesAway) {
    ASSERT_TRUE(openHub());
    server->push(msg::ClassicActivityNotify, R"({"state": 0})");
    ASSERT_TRUE(until([&] { return findText("立即前往") != nullptr; }));
    auto* notice = dynamic_cast<ui::Panel*>(scene->getChildByTag(game::MainPanel::kEliteNotice));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->noticeKey(), "精英赛");
    std::printf("shot: %s\n", shot("notice_activity_960x640").c_str());
    // "Later" removes the notice and opens nothing; the other button is tried on a second notice
    // below.
    tap(findText("稍后再说"));
    frames(3);
    EXPECT_FALSE(scene->getChildByTag(game::MainPanel::kEliteNotice));

    // Calls the hub's handler directly with a parsed reply and result 0 instead of pushing through
    // the server. The match is already open by now, and the same state must still raise a notice.
    hub->Callback(msg::ClassicActivityNotify, support::textDictionary({{"state", "0"}}), 0);
    ASSERT_TRUE(until([&] { return findText("立即前往") != nullptr; }));
    tap(findText("立即前往"));
    EXPECT_TRUE(until([&] { return window("elite_main") != nullptr; }));
    frames(3);
    EXPECT_FALSE(scene->getChildByTag(game::MainPanel::kEliteNotice)) << "it closed on the way";
}

TEST_F(ActivityHubTest, TheListIsBuiltOnceAndTheShortcutShowsOnlyInTheTutorial) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(openActivities());
    game::ActivityMainPanel* page = activities();
    engine::Dictionary* root = page->getRootDict();
    EXPECT_FALSE(page->getControlByName("sub")->isVisible());
    // A second load with other contents must be ignored: the root stays the same object, its 13
    // entries are not doubled and the foreign key is not merged in.
    page->reloadControls(support::textDictionary({{"other", "1"}}));
    EXPECT_EQ(page->getRootDict(), root);
    EXPECT_EQ(root->array("activities")->count(), 13u);
    EXPECT_FALSE(root->has("other"));
    closeWindows();

    // Puts the host in the tutorial before the hub opens, so the new page comes up with the
    // shortcut visible.
    host.guide = 1;
    ASSERT_TRUE(openActivities());
    engine::Node* sub = activities()->getControlByName("sub");
    ASSERT_TRUE(sub && sub->isVisible());
    // Searched below "sub", not in the whole page, so it is the shortcut's own button.
    engine::Node* shortcut = activities()->getControlByName("btn", sub);
    ASSERT_TRUE(shortcut);
    // The tutorial's hand points at the sponsorship's tile.
    const engine::Size size = shortcut->contentSize();
    // The shortcut and the tile sit under different parents, so both are brought to world
    // coordinates before they are compared. The button's centre must lie inside the tile's
    // rectangle.
    const engine::Vec2 centre = shortcut->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::Node* sponsorship = tile(game::kSponsorship);
    ASSERT_TRUE(sponsorship);
    const engine::Vec2 low = sponsorship->convertToWorldSpace({0, 0});
    const engine::Vec2 high = sponsorship->convertToWorldSpace(
        {sponsorship->contentSize().width, sponsorship->contentSize().height});
    EXPECT_TRUE(centre.x > low.x && centre.x < high.x && centre.y > low.y && centre.y < high.y)
        << centre.x << "," << centre.y;
    // Drops what the host recorded while the page was opened, so that the count below is of this
    // tap alone.
    host.operated.clear();
    log.clear();
    tap(shortcut);
    frames(3);
    EXPECT_TRUE(until([&] { return window("activity_sponsorship") != nullptr; }));
    EXPECT_FALSE(activities()) << "the shortcut closes the hub";
    // The hub is closed by now, so the pointer serves only as a value to compare and must not be
    // followed. Exactly one record means the tap was reported, and not twice.
    EXPECT_EQ(std::count(host.operated.begin(), host.operated.end(), shortcut), 1);
}

TEST_F(ActivityHubTest, TheMascotsOpenFromLevelThirtyFiveAndCloseTheHub) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(openActivities());
    // The level is read when the tile is tapped: changing the main hub's data is enough, and the
    // same open page refuses at 34 and accepts at 35.
    hub->getRootDict()->setText("level", "34");
    tapTile(game::kMascots);
    EXPECT_TRUE(findText("吉祥物功能35级后开启。"));
    EXPECT_TRUE(activities());
    tap(findText("确 定"));
    frames(3);

    hub->getRootDict()->setText("level", "35");
    log.clear();
    tapTile(game::kMascots);
    EXPECT_TRUE(until([&] { return window("mascot_option") != nullptr; }));
    // Unlike the tiles that leave the activity hub under what they open, this one closes it, but
    // only once the level allows the page; the refusal above left it standing.
    EXPECT_FALSE(activities());
}

// The war's state first; a club signed up or at war joins, and only the join opens a page.
TEST_F(ActivityHubTest, TheGuildWarTileChecksTheStateAndJoinsWhenSignedUp) {
    ASSERT_TRUE(openHub());
    struct Case {
        const char* state;
        const char* joined;
        uint16_t result;
        std::size_t joins;
        const char* opened;
    };
    // State 1 goes straight to the application page without a join. States 4 and 5 join first: a
    // reply with sectId 3 leads to the competition, while sectId 0 or a refused join (11001) leads
    // back to the application page. "joins" counts the tile's own requests only.
    for (const Case& c : {Case{"1", "{}", 0, 0, "activity_lg_apply_1"},
                          Case{"4", R"({"sectId": 3})", 0, 1, "activity_lg_Competition"},
                          Case{"5", R"({"sectId": 0})", 0, 1, "activity_lg_apply_1"},
                          Case{"4", "{}", 11001, 1, "activity_lg_apply_1"}}) {
        SCOPED_TRACE(std::string(c.state) + " " + c.joined);
        // Counts start from zero for each case; without this the joins of earlier cases would add
        // up.
        server->clearReceived();
        log.clear();
        server->reply(msg::GuildCraftCheck, std::string(R"({"state": )") + c.state + "}");
        server->reply(msg::GuildCraftJoin, c.joined, c.result);
        if (!activities()) ASSERT_TRUE(openActivities());
        tapTile(game::kGuildWar);
        ASSERT_TRUE(arrived(msg::GuildCraftCheck));
        ASSERT_TRUE(until([&] { return window(c.opened) != nullptr; }));
        EXPECT_TRUE(arrived(msg::GuildCraftJoin, c.joins + 1));
        // The extra frames give a surplus join time to arrive, which the exact count then catches;
        // the wait above would be satisfied by the expected number alone.
        frames(5);
        EXPECT_EQ(server->count(msg::GuildCraftJoin), c.joins + 1)
            << "the tile's joins, and the opened page's own as it loads";
        // The window expected has already been found, so this guards against a second one opened
        // by the tile beside it.
        if (std::string(c.opened) != "activity_lg_Competition")
            EXPECT_FALSE(window("activity_lg_Competition")) << "the check opened nothing";
        EXPECT_TRUE(tiles()->isEnabled()) << "the tiles take taps again";
        closeWindows();
    }
}

class ActivitiesWide : public ActivitiesTest {
  protected:
    // Starts the game at the wide size in place of the fixture's usual start.
    void SetUp() override { startAt(2400, 1080); }
};

// The notice's strip spans the whole width; the windows keep their shape.
TEST_F(ActivitiesWide, TheHubItsGiftPagesAndTheNoticeFitTheWideScreen) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(openActivities());
    std::printf("shot: %s\n", shot("activity_main_2400x1080").c_str());
    tapTile(game::kNextDayGifts);
    // The waits here make each screenshot show a filled page; the fit itself is to be seen in the
    // pictures, as no positions are compared.
    ASSERT_TRUE(until([&] { return findText("新秀礼包") != nullptr; }));
    std::printf("shot: %s\n", shot("activity_nextawards_2400x1080").c_str());
    closeWindows();
    server->push(msg::ClassicActivityNotify, R"({"state": 0})");
    ASSERT_TRUE(until([&] { return findText("立即前往") != nullptr; }));
    frames(3);
    std::printf("shot: %s\n", shot("notice_activity_2400x1080").c_str());
}

}  // namespace
}  // namespace economy_test

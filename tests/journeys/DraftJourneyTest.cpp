// The draft on the whole client: a refresh brings a new pool, the signed player stands in the
// club window and is still there after logging out and in; and a new manager's tutorial signs
// his first player by taps and closes the draft.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientJourney.h"
#include "engine/core/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/data/StaticGameData.h"
#include "game/team/players/DraftPanel.h"
#include "game/tutorial/GuideManager.h"
#include "game/tutorial/GuideTipPanel.h"
#include "protocol/ids/login.h"
#include "protocol/ids/players.h"
#include "support/FrozenDay.h"
#include "support/SceneSearch.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/GridControl.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

// Both tests judge the client by its data as well as by what it shows: the helpers read the
// dictionaries behind the open windows and the club's static data. Each helper looks its window up
// anew on every call, so it can be polled inside until() while windows open, close or reload.
class DraftJourney : public ClientJourney {
  protected:
    const support::FrozenDay day_{{2026, 4, 30}};

    // Null while no such window is open or when it holds some other page, so the tests also use it
    // to wait for the draft to close.
    game::DraftPanel* draft() const {
        ui::Panel* open = window("show_main");
        return open ? dynamic_cast<game::DraftPanel*>(open->getPage()) : nullptr;
    }
    // The pointers are borrowed from the page's own dictionary, so take them afresh after anything
    // that may change the pool. A closed draft gives an empty list.
    std::vector<const engine::Dictionary*> pool() const {
        std::vector<const engine::Dictionary*> players;
        const engine::Dictionary* root = draft() ? draft()->getRootDict() : nullptr;
        for (const engine::Dictionary& p :
             engine::dictionariesOf(root ? root->array("players") : nullptr))
            players.push_back(&p);
        return players;
    }
    // Each id is followed by a space, as in "22 31 ", so that a whole id can be searched for. The
    // order counts when two results are compared.
    std::string poolIds() const {
        std::string ids;
        for (const engine::Dictionary* p : pool()) ids += p->text("npcId") + " ";
        return ids;
    }
    // The tap alone proves little, so this waits until exactly the expected number of players is
    // there: six in a full pool, five once one has been signed.
    bool openDraft(std::size_t players = 6) {
        return tap(named("draft")) && until([&] { return pool().size() == players; });
    }
    // The first of the pool the club does not have yet, tapped; its NPC id.
    std::string chooseANewcomer() {
        // The draft must be open already, because its page is used below without a check.
        const std::vector<int32_t>& owned = game::StaticGameData::sharedInstance()->getTeamNpcIds();
        const std::vector<const engine::Dictionary*> players = pool();
        auto* grid =
            dynamic_cast<ui::GridControl*>(draft()->getChildByTag(game::DraftPanel::kPoolGrid));
        // Without a grid the loop never runs, and the caller gets the same empty id as when the
        // club has everyone.
        for (std::size_t i = 0; grid && i < players.size(); ++i) {
            if (std::count(owned.begin(), owned.end(), players[i]->intValue("npcId"))) continue;
            // Copied before the tap, so the id returned does not depend on the page's data staying
            // as it is.
            const std::string id = players[i]->text("npcId");
            // Indexes 0 to 2 are tapped where they stand; from index 3 on, the list is first moved
            // to its far end to bring the cell within reach.
            if (i >= 3)
                grid->getTableView()->setContentOffset(grid->getTableView()->maxContainerOffset());
            settle();
            tap(grid->cellAtIndex(static_cast<int>(i)));
            return id;
        }
        return {};
    }
    // Asks the club's data and not a window, so it works with everything closed; it is false while
    // no club data has arrived.
    bool rosterHolds(const std::string& npcId) {
        const engine::Dictionary* club =
            game::StaticGameData::sharedInstance()->getTeamPlayersInfo();
        for (const engine::Dictionary& p :
             engine::dictionariesOf(club ? club->array("players") : nullptr))
            if (p.text("npcId") == npcId) return true;
        return false;
    }
    // Opens the club window, looks for the name and closes the window again, so that it can be
    // called repeatedly from the hub. A window that never opens also gives false.
    bool clubWindowShows(const std::string& name) {
        if (!tap(named("team")) || !until([&] { return window("team_main") != nullptr; }))
            return false;
        auto* page = window("team_main")->getPage();
        const engine::Dictionary* shown = page ? page->getRootDict() : nullptr;
        bool listed = false;
        // Runs through the whole list without returning early, because the window still has to be
        // closed below.
        for (const engine::Dictionary& p :
             engine::dictionariesOf(shown ? shown->array("players") : nullptr))
            listed = listed || p.text("name") == name;
        ui::Panel* open = window("team_main");
        tap(open->getCloseButton());
        settle();
        return listed;
    }
};

TEST_F(DraftJourney, ARefreshedPoolsSignedPlayerStaysInTheClubAfterLoggingInAgain) {
    server->addRole("qelmor10001", "老经理");
    start();
    chooseThePracticeZone();
    logIn();
    ASSERT_TRUE(closeTheSignIn());
    ASSERT_TRUE(openDraft());
    const std::string first = poolIds();
    shot("draft_pool");

    ASSERT_TRUE(tap("刷新球员"));
    ASSERT_TRUE(until([&] { return findContaining("含有SS或X级球员"); })) << "an SS player to lose";
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return server->count(msg::PlayerDraftList) == 1; }));
    // Both conditions are needed: an empty pool also differs from the first ids, and the old pool
    // also has six players.
    ASSERT_TRUE(until([&] { return pool().size() == 6 && poolIds() != first; })) << poolIds();
    std::vector<int> grades;
    for (const engine::Dictionary* p : pool()) grades.push_back(p->intValue("appraise"));
    // Ascending when read backwards means never rising when read forwards: 5, 4, 4, 2 passes and
    // 4, 5 does not.
    EXPECT_TRUE(std::is_sorted(grades.rbegin(), grades.rend())) << "the highest grade first";
    shot("draft_refreshed");

    const std::string newcomer = chooseANewcomer();
    ASSERT_FALSE(newcomer.empty()) << "someone new in the pool";
    // Counted before signing, so that the wait below needs a further player list and is not met by
    // those counted since the login.
    const std::size_t lists = server->count(msg::PlayerList);
    ASSERT_TRUE(tap("招 募"));
    ASSERT_TRUE(until([&] { return findContaining("签约该球员?"); }));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return server->count(msg::PlayerMakeContract) == 1; }));
    // Shows that the tap in the grid chose the intended player and not a neighbouring cell.
    EXPECT_EQ(lastField(msg::PlayerMakeContract, "playerNpcId"), newcomer);
    ASSERT_TRUE(
        until([&] { return server->count(msg::PlayerList) > lists && rosterHolds(newcomer); }));
    std::string name;
    for (const engine::Dictionary& p : engine::dictionariesOf(
             game::StaticGameData::sharedInstance()->getTeamPlayersInfo()->array("players")))
        if (p.text("npcId") == newcomer) name = p.text("name");
    ASSERT_TRUE(until([&] { return pool().size() == 5; })) << "he left the pool";
    ASSERT_TRUE(tap(window("show_main")->getCloseButton()));
    settle();
    EXPECT_TRUE(clubWindowShows(name)) << name;

    logOut();
    logIn();
    ASSERT_TRUE(closeTheSignIn());
    EXPECT_TRUE(until([&] { return rosterHolds(newcomer); }));
    EXPECT_TRUE(clubWindowShows(name)) << "still in the club";
    EXPECT_TRUE(openDraft(5)) << "the refreshed pool, less him";
    // The space put in front lets the first id match like the others, and the spaces on both sides
    // keep "22" from being found inside "122 ".
    EXPECT_EQ((" " + poolIds()).find(" " + newcomer + " "), std::string::npos);
}

// The practice club's role data with a tutorial checkpoint.
std::string roleData(int checkpoint) {
    // The raw string stops just before the checkpoint's value, and the closing brace is added
    // after it: 9000 ends the text with "isNewHand": 9000}.
    return R"({"userId": 10001, "managerId": 1, "level": 62, "exp": 152000, "money": 3860000,
        "gold": 4560, "ticket": 1280, "stamina": 120, "arenaPoint": 1500, "seat": 15,
        "managerName": "新经理", "teamName": "江城飞龙", "isNewHand": )" +
           std::to_string(checkpoint) + "}";
}

TEST_F(DraftJourney, TheTutorialSignsTheFirstPlayerByTapsAndClosesTheDraft) {
    game::GuideManager& guide = *game::GuideManager::sharedInstance();
    const auto tipPage = [] {
        return support::findFirst(engine::Director::instance().runningScene(), [](auto* node) {
            return dynamic_cast<game::GuideTipPanel*>(node) != nullptr;
        });
    };
    // Waits for a tip and taps its next button. True means only that a tip appeared; whether the
    // tap moved the tutorial on shows in the waits that follow each call.
    const auto next = [&] {
        if (!until([&] { return tipPage() != nullptr; })) return false;
        play(0.4);
        engine::Node* background = tipPage()->getChildByTag(game::GuideTipPanel::kBackgroundTag);
        tap(background ? background->getChildByTag(game::GuideTipPanel::kNextTag) : nullptr);
        play(0.4);
        return true;
    };
    server->addRole("qelmor10001", "新经理");
    // Set before the login, so that the role data the client receives there already carries the
    // checkpoint.
    server->reply(msg::PlayerGameData, roleData(9000));
    start();
    chooseThePracticeZone();
    logIn();
    ASSERT_TRUE(next()) << "the draft's chapter opens with a tip";
    ASSERT_TRUE(until([&] { return guide.getMarkedControl() == named("draft"); }));
    ASSERT_TRUE(tap(guide.getMarkedControl()));
    ASSERT_TRUE(next());
    ASSERT_TRUE(until([&] { return draft() && guide.getMarkedControl() == named("hire"); }))
        << "step " << guide.getCurrentStep();
    shot("tutorial_draft_sign");
    ASSERT_TRUE(tap(guide.getMarkedControl()));
    // Unlike the signing in the other test, no confirming tap comes between the hire button and
    // the request.
    ASSERT_TRUE(until([&] { return server->count(msg::PlayerMakeContract) == 1; }))
        << "the sign goes at the tap, with no question";
    EXPECT_EQ(lastField(msg::PlayerMakeContract, "playerNpcId"), "22");
    // The close button is reached through the draft's window, so the draft must still be open
    // while this waits.
    ASSERT_TRUE(until([&] {
        return guide.getMarkedControl() == window("show_main")->getCloseButton();
    })) << "step "
        << guide.getCurrentStep();
    ASSERT_TRUE(tap(guide.getMarkedControl()));
    ASSERT_TRUE(until([&] { return !draft(); }));
    EXPECT_TRUE(until([&] { return tipPage() != nullptr; })) << "on to the line-up's chapter";
    // Checked in the club's data, since the request counted above shows only that the signing was
    // asked for.
    EXPECT_TRUE(until([&] { return rosterHolds("22"); })) << "the tutorial's player joined";
}

}  // namespace
}  // namespace journeys

// The hub against the practice server: its figures, its cool-down list, its openers, and the
// replies that used to break it.
#include <gtest/gtest.h>

#include "engine/controls/Control.h"
#include "engine/scene/Label.h"
#include "game/data/DataDmc.h"
#include "game/data/StaticGameData.h"
#include "game/hub/HubFixture.h"
#include "game/hub/LeftCdListPanel.h"
#include "game/hub/MainPanel.h"
#include "game/team/players/PlayersLoaders.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/classic_boss.h"
#include "protocol/ids/first_buy.h"
#include "protocol/ids/friends.h"
#include "protocol/ids/gifts.h"
#include "protocol/ids/guild_craft.h"
#include "protocol/ids/login.h"
#include "protocol/ids/missions.h"
#include "protocol/ids/players.h"
#include "protocol/ids/system.h"
#include "support/TextDictionary.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"
#include "ui/page/SoonMessage.h"
#include "ui/page/SubPage.h"
#include "ui/text/ChatLabel.h"

namespace hub_test {
namespace {

using game::MainPanel;
using support::textDictionary;

// Tags are looked up inside their group, one level at a time. A missing group gives null, just as
// a missing control does.
engine::Node* inGroup(MainPanel* hub, int group, int tag) {
    engine::Node* corner = hub->getChildByTag(group);
    return corner ? corner->getChildByTag(tag) : nullptr;
}

// From 10000 on the amount is given in whole units of ten thousand: 123456 shows as 12W and the
// remaining 3456 is dropped. 9999 is the last amount shown in full.
TEST(MoneyText, ShortensFromTenThousandOn) {
    EXPECT_EQ(game::shortenedMoney(9999), "9999");
    EXPECT_EQ(game::shortenedMoney(10000), "1W");
    EXPECT_EQ(game::shortenedMoney(123456), "12W");
    EXPECT_EQ(game::shortenedMoney(0), "0");
}

// Checks the shown texts first, then the caches filled after login, and last the order in which
// the hub asked for its data.
TEST_F(HubTest, ShowsThePracticeClubsFigures) {
    ASSERT_TRUE(openHub());
    EXPECT_TRUE(findText("江城飞龙"));
    EXPECT_TRUE(findText("Lv.62"));
    EXPECT_TRUE(findText("经理 林远"));
    EXPECT_TRUE(findText("386W"));
    EXPECT_TRUE(findText("4560"));
    EXPECT_TRUE(findText("1280"));
    EXPECT_TRUE(findText("礼包 10:00"));  // the online gift's countdown
    EXPECT_EQ(MainPanel::curMainPanel(), hub);

    // 152000 of the 154760 that level 62 needs.
    const float start = inGroup(hub, MainPanel::kTopLeft, MainPanel::kExpStart)->position().x;
    const float end = inGroup(hub, MainPanel::kTopLeft, MainPanel::kExpEnd)->position().x;
    const float marker = inGroup(hub, MainPanel::kTopLeft, MainPanel::kExpMarker)->position().x;
    // Measured as a share of the way from start to end, so it does not depend on where the bar
    // lies: 152000 of 154760 is about 0.982.
    EXPECT_NEAR((marker - start) / (end - start), 152000.0 / 154760.0, 1e-3);

    // The caches after login.
    ASSERT_TRUE(game::StaticGameData::sharedInstance()->getManagerInfo());
    EXPECT_EQ(game::StaticGameData::sharedInstance()->getManagerInfo()->text("self_managerId"),
              "1");
    // openHub() waits only for the money and the gift time, so these later answers need a wait of
    // their own.
    EXPECT_TRUE(
        until([&] { return hub->getDDMC()->dict(game::DataDmc::kNextDayInfo) != nullptr; }));
    EXPECT_TRUE(until([] { return game::StaticGameData::sharedInstance()->getTeamPlayersInfo(); }));

    // The first requests, in order.
    std::vector<int> ids;
    for (const auto& request : server->received()) ids.push_back(request.id);
    const std::vector<int> expected{msg::PlayerGameData,  msg::AutoManagerInfo, msg::ListMission,
                                    msg::PlayerList,      msg::AutoReportInfo,  msg::SysHeartBeat,
                                    msg::GiftNextDayShow, msg::FirstBuyInfo};
    // Keeps the first appearance of each expected id and passes over repeats and other requests,
    // such as the login that opens the record in the program's first test. Only the order among
    // the eight is checked, and an id that was never sent leaves the list short and fails the
    // comparison.
    std::vector<int> firsts;
    for (const int id : ids)
        if (std::find(expected.begin(), expected.end(), id) != expected.end() &&
            std::find(firsts.begin(), firsts.end(), id) == firsts.end())
            firsts.push_back(id);
    EXPECT_EQ(firsts, expected);
}

// Opening the drawer sends the summary request and three more for single rows. The texts are
// awaited first, because the rows show their figures only once the answers are in.
TEST_F(HubTest, TheCoolDownListAsksForItsRowsWhenItOpens) {
    ASSERT_TRUE(openHub());
    hub->openLeftRightBar();
    ASSERT_TRUE(arrived(msg::AutoManagerAllLoginInfo));
    ASSERT_TRUE(until([&] { return findText("世界挑战赛次数") != nullptr; }));
    EXPECT_TRUE(arrived(msg::AutoChallengeInfo));
    EXPECT_TRUE(arrived(msg::AutoMatchInfo));
    EXPECT_TRUE(arrived(msg::AutoClassicInfo));
    EXPECT_TRUE(findText("3/10"));
    EXPECT_TRUE(findText("7/10")) << "the matches left, as the manager rooms show them";

    auto* window = dynamic_cast<ui::Panel*>(scene->getChildByTag(MainPanel::kCoolDownList));
    ASSERT_TRUE(window);
    auto* list = dynamic_cast<game::LeftCdListPanel*>(window->getPage());
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->isExpanded());
    // Index 1 is the second row, cd2 in the drawer, whose cell opens the world challenge. Status 3
    // is its fight cool-down, still running.
    const engine::Dictionary* challenge = list->getRootDict()->array("data")->dictAt(1);
    EXPECT_EQ(challenge->text("status"), "3");
    EXPECT_EQ(challenge->intValue("time"), 300) << "the server's end time, five minutes on";

    // Opening it again keeps the one drawer; the hub's refresh asks again.
    hub->openLeftRightBar();
    hub->updateLeftBarInfo();
    EXPECT_TRUE(arrived(msg::AutoManagerAllLoginInfo, 2));
    int drawers = 0;
    // Each comparison adds 0 or 1. getChildByTag() would return one drawer and hide a second, so
    // the children are counted.
    for (const auto& child : scene->children()) drawers += child->tag() == MainPanel::kCoolDownList;
    EXPECT_EQ(drawers, 1);
}

// Folds the folded drawer, slides it out, then taps a row, which has to fold it and open the row's
// window in one go.
TEST_F(HubTest, TheDrawerSlidesOutAndFoldsAwayAfterATap) {
    ASSERT_TRUE(openHub());
    hub->openLeftRightBar();
    auto* window = dynamic_cast<ui::Panel*>(scene->getChildByTag(MainPanel::kCoolDownList));
    auto* list = dynamic_cast<game::LeftCdListPanel*>(window->getPage());
    ASSERT_TRUE(until([&] { return findText("魔鬼训练") != nullptr; }));
    frames(20);
    const float folded = list->position().x;
    // Calls the handler directly, with its own button as the sender, while the drawer is already
    // folded.
    list->onUnshow(dynamic_cast<engine::Control*>(
        list->getChildByTag(game::LeftCdListPanel::kCollapseButton)));
    frames(20);
    EXPECT_EQ(list->position().x, folded);  // a second fold does not slide further

    tap(list->getChildByTag(game::LeftCdListPanel::kExpandButton));
    frames(20);
    EXPECT_TRUE(list->isExpanded());
    // The slide is checked as a distance from the folded place, so the width of the screen does
    // not matter.
    EXPECT_NEAR(list->position().x - folded, 316, 0.5);

    auto* row = dynamic_cast<ui::SubPage*>(list->getControlByName("cd2"));
    ASSERT_TRUE(row);
    // The name is searched for inside the row, since it does not say which row's cell is meant.
    tap(list->getControlByName("cell", row));
    frames(20);
    EXPECT_FALSE(list->isExpanded());
    EXPECT_NEAR(list->position().x, folded, 0.5);
    // Qualified, because the local variable window hides the fixture's method of that name.
    ui::Panel* opened = HubTest::window("world_challenge");
    ASSERT_TRUE(opened);
    // The drawer was still open when the window came: it gave way, its rows moved nothing.
    EXPECT_NEAR(opened->position().x, scene->contentSize().width / 2, 0.5);
}

TEST_F(HubTest, OpenersCloseOtherScreensAndToggleTheirOwn) {
    // The team button opens the club window, which needs the loaders of its own page.
    game::registerPlayersLoaders();
    ASSERT_TRUE(openHub());
    hub->openLeftRightBar();
    showFeatureWindow("arena_main");
    showFeatureWindow("mail_main");
    // Climbs from a known child to its group, finds the dock there and the button inside the dock.
    // The second argument of getControlByName() is the node to search in.
    auto* teamButton = hub->getControlByName(
        "team", hub->getControlByName("dock", inGroup(hub, 110, 102)->parent()));
    ASSERT_TRUE(teamButton);
    tap(teamButton);
    // An opener closes the other feature windows, but the hub's own window and the drawer have to
    // stay.
    EXPECT_FALSE(window("arena_main"));
    EXPECT_FALSE(window("mail_main"));
    EXPECT_TRUE(window("gui_map2"));
    EXPECT_TRUE(scene->getChildByTag(MainPanel::kCoolDownList));
    EXPECT_TRUE(window("team_main")) << "the club window";
    ASSERT_FALSE(host.operated.empty());
    EXPECT_EQ(host.operated.back(), teamButton);
    // The last entry alone would not show a control reported twice, so its entries are counted.
    EXPECT_EQ(std::count(host.operated.begin(), host.operated.end(), teamButton), 1);

    // Its own button closes the open screen and opens nothing.
    showFeatureWindow("mail_main");
    log.clear();
    hub->onEmail(nullptr);
    EXPECT_FALSE(window("mail_main"));
}

// Both signs of a match are tried: the flag, and with the flag off again, an open match_result
// window. Either one has to stop an opener before it closes the others, which is why the open mail
// window must still be there.
TEST_F(HubTest, NothingOpensWhileAMatchIsShown) {
    ASSERT_TRUE(openHub());
    showFeatureWindow("mail_main");
    hub->setIsMatchPlaying(true);
    log.clear();
    hub->onTeam(nullptr);
    hub->onEmail(nullptr);
    hub->onChat(nullptr);
    EXPECT_TRUE(window("mail_main"));
    EXPECT_FALSE(window("team_main"));
    EXPECT_FALSE(window("chat"));
    hub->setIsMatchPlaying(false);

    showFeatureWindow("match_result");
    hub->onLeague(nullptr);
    EXPECT_TRUE(window("mail_main"));
    EXPECT_TRUE(window("match_result"));
}

// An id without a screen, such as 99, also answers 1, so the result does not tell whether anything
// opened. A jump is not reported to the host as an operated control.
TEST_F(HubTest, MissionJumpsAnswerOneAndOpenTheirScreen) {
    ASSERT_TRUE(openHub());
    EXPECT_EQ(hub->missonGuide(1), 1);
    EXPECT_TRUE(HubTest::window("world_challenge"));
    EXPECT_EQ(hub->missonGuide(6), 1);
    EXPECT_EQ(hub->missonGuide(99), 1);
    EXPECT_TRUE(host.operated.empty());
}

// An inviter's name is text, whatever markup it holds.
TEST_F(HubTest, InvitationAlertsShowNamesAsText) {
    ASSERT_TRUE(openHub());
    server->push(msg::PushAddFriend,
                 R"({"managerId": 77, "managerName": "<font color='#ff0000'>林海</font>"})");
    ASSERT_TRUE(until([&] {
        return findFirst([](engine::Node* n) { return dynamic_cast<ui::AlertPanel*>(n); });
    }));
    // The label must still hold the tag letter by letter. Had the name been read as markup, only
    // the name itself would be left.
    EXPECT_TRUE(findFirst([](engine::Node* n) {
        auto* label = dynamic_cast<engine::Label*>(n);
        return label && label->string().find("<font color='#ff0000'>") != std::string::npos;
    }));
    auto* alert = dynamic_cast<ui::AlertPanel*>(
        findFirst([](engine::Node* n) { return dynamic_cast<ui::AlertPanel*>(n); }));
    // Closing with true accepts the invitation: the request carries the inviter's id, 77, as
    // roleId and type 0.
    alert->close(true);
    ASSERT_TRUE(arrived(msg::AddFriend));
    const auto answer = server->received(msg::AddFriend).back();
    EXPECT_EQ(answer.fields->text("roleId"), "77");
    EXPECT_EQ(answer.fields->text("type"), "0");
}

// Both pushes travel over the connection, so their effects are awaited and not checked at once.
// The boss id is sent as the number 4 and read back from the cache as text.
TEST_F(HubTest, RequiredMessagesReachTheHub) {
    ASSERT_TRUE(openHub());
    server->push(msg::ManagerOffline,
                 R"({"offlineDay": 3, "offlineMoney": 120000, "offlineExp": 500})");
    server->push(msg::ClassicCurrentBossNotify, R"({"bossId": 4, "bossHP": 9000})");
    EXPECT_TRUE(until([] {
        const auto* boss = game::StaticGameData::sharedInstance()->getEliteBossInfo();
        return boss && boss->text("bossId") == "4";
    }));
    EXPECT_TRUE(until([&] {
        return findFirst([](engine::Node* n) { return dynamic_cast<ui::AlertPanel*>(n); });
    }));
}

TEST_F(HubTest, TheSettingsAreWiredOnceHoweverOftenTheGiftComes) {
    ASSERT_TRUE(openHub());
    engine::Node* speaker = hub->getSpeakerNode();
    ASSERT_TRUE(speaker);
    const std::size_t children = hub->childCount();
    // Opening the hub sent the first request for the gift list, so the second is the one this
    // reward sets off.
    hub->onReward(nullptr);  // the gift's answer asks for the gift list again
    ASSERT_TRUE(arrived(msg::GiftOnlineShow, 2));
    // The second request has only reached the server by now. These frames let its answer be
    // handled before the children are counted, or a second wiring could be missed.
    frames(30);
    EXPECT_EQ(hub->getSpeakerNode(), speaker);
    EXPECT_EQ(hub->childCount(), children);

    tap(inGroup(hub, MainPanel::kTopRight, MainPanel::kOpenSettings));
    ASSERT_TRUE(scene->getChildByTag(MainPanel::kSettingsList));
    // The opening and closing buttons take turns: one is hidden while the other can be tapped.
    EXPECT_FALSE(inGroup(hub, MainPanel::kTopRight, MainPanel::kOpenSettings)->isVisible());
    tap(inGroup(hub, MainPanel::kTopRight, MainPanel::kCloseSettings));
    frames();
    EXPECT_FALSE(scene->getChildByTag(MainPanel::kSettingsList));
    EXPECT_TRUE(inGroup(hub, MainPanel::kTopRight, MainPanel::kOpenSettings)->isVisible());
}

// When the online gift's countdown runs out, its box says the gift is ready, never standing
// empty.
TEST_F(HubTest, ARunOutGiftCountdownSaysTheGiftIsReady) {
    // Set before the hub opens, because the hub asks for the gift while it opens.
    server->reply(msg::GiftOnlineShow, R"({"nextAwardTime": 2})");
    ASSERT_TRUE(openHub());
    auto* countdown =
        dynamic_cast<engine::Label*>(inGroup(hub, MainPanel::kTopRight, MainPanel::kGiftCountdown));
    ASSERT_TRUE(countdown);
    // Looks after each of the 240 frames, so that a box left empty for a single frame is caught. A
    // text of nothing but spaces counts as empty too.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        frames();
        ASSERT_NE(countdown->string().find_first_not_of(' '), std::string::npos)
            << "the box stood empty at frame " << frame;
    }
    EXPECT_EQ(countdown->string(), MainPanel::kGiftReady);
}

TEST_F(HubTest, AnEmptyAwardListShowsNoToastAndRefreshesTheGift) {
    ASSERT_TRUE(openHub());
    server->reply(msg::GiftOnlineGet, R"({"nowAwardItemInfo": [], "nextAwardTime": 900})");
    // Taken before the reward, since opening the hub has already sent such requests; only one more
    // than this proves the refresh.
    const std::size_t shows = server->count(msg::GiftOnlineShow);
    hub->onReward(nullptr);
    EXPECT_TRUE(arrived(msg::GiftOnlineShow, shows + 1));
    // Comes after the wait on purpose: right after onReward() the toast could be missing simply
    // because no answer had arrived.
    EXPECT_FALSE(findText("您获得了 "));
}

// The toast is markup: an award's text from the server shows as it was written.
TEST_F(HubTest, AnAwardsTextShowsInItsToastAsItWasWritten) {
    ASSERT_TRUE(openHub());
    // An unclosed tag and an entity: read as markup, the tag would vanish and the entity would
    // shrink to a single sign.
    server->reply(msg::GiftOnlineGet,
                  R"({"nowAwardItemInfo": [{"desc": "<u>&amp;卡"}], "nextAwardTime": 900})");
    hub->onReward(nullptr);
    ASSERT_TRUE(until([&] {
        // Compares the text after layout, so it passes only if the award was escaped before it
        // went into the toast's markup.
        auto* toast = dynamic_cast<ui::SoonMessage*>(findFirst(
            [](engine::Node* node) { return dynamic_cast<ui::SoonMessage*>(node) != nullptr; }));
        return toast && toast->label()->laidOutText() == "您获得了 <u>&amp;卡";
    }));
}

// A null dictionary with the failure code 5: the sign-up window must still open, with the code as
// its state.
TEST_F(HubTest, AFailedGuildWarJoinWithoutDataStillAnswers) {
    ASSERT_TRUE(openHub());
    hub->Callback(msg::GuildCraftJoin, nullptr, 5);
    ui::Panel* signUp = window("activity_lg_apply_1");
    ASSERT_TRUE(signUp && signUp->getPage() && signUp->getPage()->getRootDict());
    EXPECT_EQ(signUp->getPage()->getRootDict()->text("state"), "5");
}

// The first page is made without its layout or a scene, so the replies must fill its figures
// without touching a control. 52000 shows as 5W.
TEST_F(HubTest, TheTopBarFillsBeforeTheRoleDataAndSurvivesAnUnknownLevel) {
    auto early = MainPanel::create();
    ASSERT_TRUE(early);
    early->updateBaseInfo();  // nothing yet
    early->Callback(
        msg::AutoManagerInfo,
        textDictionary({{"money", "52000"}, {"gold", "30"}, {"level", "999"}, {"exp", "500"}}), 0);
    ASSERT_TRUE(early->getRootDict());
    EXPECT_EQ(early->getRootDict()->text("_money"), "5W");
    EXPECT_EQ(early->getRootDict()->text("_gold"), "30");
    // A bare page has no bar to move; the shown hub keeps its marker at the start.
    ASSERT_TRUE(openHub());
    // Level 999 has no known amount to reach, so the 500 points cannot be turned into a share of
    // the bar and the marker rests at its start.
    hub->Callback(msg::AutoManagerInfo, textDictionary({{"level", "999"}, {"exp", "500"}}), 0);
    EXPECT_EQ(inGroup(hub, MainPanel::kTopLeft, MainPanel::kExpMarker)->position().x,
              inGroup(hub, MainPanel::kTopLeft, MainPanel::kExpStart)->position().x);
}

// The practice club is at level 62, so both replies are level-ups. The second comes with no frame
// in between, while the first picture is still on the scene, and must take its place.
TEST_F(HubTest, ALevelUpPlaysOnceAndReplacesTheLast) {
    ASSERT_TRUE(openHub());
    hub->Callback(msg::AutoManagerInfo, textDictionary({{"level", "63"}}), 0);
    hub->Callback(msg::AutoManagerInfo, textDictionary({{"level", "64"}}), 0);
    int pictures = 0;
    for (const auto& child : scene->children()) pictures += child->tag() == MainPanel::kLevelUp;
    EXPECT_EQ(pictures, 1);
}

// The range is checked over twenty calls, since one call shows only one choice. In a match the
// types are 3 to 5, outside it at most 1.
TEST_F(HubTest, MatchMusicWhileAMatchPlays) {
    ASSERT_TRUE(openHub());
    hub->setIsMatchPlaying(true);
    for (int i = 0; i < 20; ++i) {
        hub->playNormalMusic();
        EXPECT_GE(hub->getNormalMusicType(), 3);
        EXPECT_LE(hub->getNormalMusicType(), 5);
    }
    hub->setIsMatchPlaying(false);
    hub->playNormalMusic();
    EXPECT_LE(hub->getNormalMusicType(), 1);
}

// The tutorial finds the hub's controls by these names.
TEST_F(HubTest, TheTutorialsPathsReachTheirControls) {
    ASSERT_TRUE(openHub());
    // These are looked up from the hub itself, the second group from inside the dock, so moving a
    // control from one to the other breaks its path.
    for (const char* name : {"draft", "world_challenge", "managermatch"})
        EXPECT_TRUE(hub->getControlByName(name)) << name;
    engine::Node* dock = hub->getControlByName("dock");
    ASSERT_TRUE(dock);
    for (const char* name : {"formation", "team", "market", "package", "act", "mission"})
        EXPECT_TRUE(hub->getControlByName(name, dock)) << "dock." << name;
}

// Follows the flag through its change: while it is set, a login's reply asks for nothing; the
// first notice clears it, and the same reply then asks for the offline reward and the player list.
TEST_F(HubTest, AfterTheFirstEliteNoticeALoginRefreshesTheOfflineReward) {
    ASSERT_TRUE(openHub());
    EXPECT_TRUE(hub->getSkipLoginRefresh());
    hub->Callback(msg::PlayerLogin, engine::Dictionary::create(), 0);
    // Gives a wrongly sent request some frames to go out before the count of none is read.
    frames(5);
    EXPECT_EQ(server->count(msg::ManagerOffline), 0u);

    server->push(msg::ClassicActivityNotify, R"({"state": 1})");
    ASSERT_TRUE(until([&] { return !hub->getSkipLoginRefresh(); }));
    EXPECT_FALSE(hub->getClassicLock());
    hub->Callback(msg::PlayerLogin, engine::Dictionary::create(), 0);
    EXPECT_TRUE(arrived(msg::ManagerOffline));
    EXPECT_TRUE(arrived(msg::ManagerPlayerList));

    // State 0 locks the elite match again, after state 1 had left it open, and puts the notice on
    // the scene.
    server->push(msg::ClassicActivityNotify, R"({"state": 0})");
    ASSERT_TRUE(until([&] { return hub->getClassicLock(); }));
    EXPECT_TRUE(until([&] { return scene->getChildByTag(game::MainPanel::kEliteNotice); }))
        << "the elite match's notice";
}

}  // namespace
}  // namespace hub_test

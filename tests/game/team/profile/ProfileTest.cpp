// The profile settings against the practice server, from the hub's settings list: the
// choices on offer, a logo and a portrait saved and worn by the hub and the roster, a save
// without choices, refusals that keep the page open while every save counts its own
// answers, the save locked while its answers are out, and the roster's copy on a change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/JsonReader.h"
#include "engine/scene/Director.h"
#include "game/data/StaticGameData.h"
#include "game/hub/HubFixture.h"
#include "game/team/profile/SetInfoPanel.h"
#include "protocol/ids/manager_settings.h"
#include "ui/lists/GridControl.h"
#include "ui/widgets/CcbSprite.h"

namespace profile_test {
namespace {

using game::SetInfoPanel;

// The refusal test hands this code to the server's reply and then looks for its text on the
// screen, so the number and the text must stay a pair.
constexpr uint16_t kBadChoice = 10001;  // "参数错误"

// The helpers look the page and its grids up anew on every call and keep no pointer, because a
// save that succeeds closes the page under the test.
class ProfileTest : public hub_test::HubTest {
  protected:
    // Tests here save pictures into the practice account, so the accounts are dropped after each
    // one, before the base teardown takes the rest of the fixture down.
    void TearDown() override {
        server->forgetAccounts();
        HubTest::TearDown();
    }
    // From the hub's settings corner to the page, as a player taps his way there.
    SetInfoPanel* openProfile() {
        // A hub that is already up is used again, which lets the refusal test come back here for
        // its second round.
        if (!hub && !openHub()) return nullptr;
        engine::Node* corner = hub->getChildByTag(game::MainPanel::kTopRight);
        tap(corner ? corner->getChildByTag(game::MainPanel::kOpenSettings) : nullptr);
        tap(findText("经理设置"));
        frames(2);
        return page();
    }
    // Null means either that no such window is open or that it shows another kind of page. The
    // tests wait for null as the sign that a save closed the page.
    SetInfoPanel* page() const {
        ui::Panel* open = window(SetInfoPanel::kLayout);
        return open ? dynamic_cast<SetInfoPanel*>(open->getPage()) : nullptr;
    }
    ui::GridControl* grid(int tag) const {
        return page() ? dynamic_cast<ui::GridControl*>(page()->getChildByTag(tag)) : nullptr;
    }
    // The index counts cells from zero, so logo cell 2 is icon "3". The check after the tap
    // catches a tap that selected nothing. An ASSERT in a helper leaves only the helper: the
    // calling test runs on with the failure recorded.
    void choose(int gridTag, int index) {
        ASSERT_TRUE(grid(gridTag));
        tap(grid(gridTag)->cellAtIndex(index));
        ASSERT_EQ(grid(gridTag)->getCurrentSelectedIndex(), index);
    }
    void save() { tap(findText("保 存")); }
    // Frames until both answers of the page's save came and were taken.
    bool answered() {
        // A page that has gone counts as answered, since nothing is left to wait for. It is
        // fetched inside the lambda because it may close between two frames.
        return until([&] {
            SetInfoPanel* open = page();
            return !open || (!open->requestsInFlight().busy(msg::managerSetInfo) &&
                             !open->requestsInFlight().busy(msg::managerSetInfoPlayerIcon));
        });
    }
    // Reads the newest request of that id. "(none)" keeps a request that never came apart from one
    // whose field is empty, which is what a save without choices has to send.
    std::string sent(uint16_t id, const char* field) const {
        const auto requests = server->received(id);
        return requests.empty() ? "(none)" : requests.back().fields->text(field);
    }
    // This is the hub's data, not what is drawn; cardDraws checks the picture itself.
    std::string hubShows(const char* key) const {
        const engine::Dictionary* root = hub ? hub->getRootDict() : nullptr;
        return root ? root->text(key) : "";
    }
    // Whether the hub's card draws that picture for the key.
    bool cardDraws(const char* key, const std::string& picture) const {
        // The first direct child with the key decides. Textures are compared by identity, which
        // relies on the cache handing out the same texture for the same path. Without a card the
        // loop runs over an empty vector and the answer is false.
        engine::Node* card = hub ? hub->getChildByTag(game::MainPanel::kTopLeft) : nullptr;
        for (const auto& child : card ? card->children() : std::vector<engine::Ref<engine::Node>>{})
            if (auto* sprite = dynamic_cast<ui::CcbSprite*>(child.get());
                sprite && sprite->getKey() == key)
                return sprite->texture() ==
                       engine::Director::instance().textureCache().addImage(picture);
        return false;
    }
    // The managers' text goes into the JSON as it stands, so a test can pass a list, a plain
    // string or a nested list. The players hold only 101; a manager's player found among them
    // later was put there by the code under test.
    static engine::Ref<engine::Dictionary> roster(const char* managers) {
        return engine::JsonReader::parseDictionary(
            std::string(R"({"managerPlayer": )") + managers +
            R"(, "players": [{"playerId": "101", "icon": "1", "appraise": "7"}]})");
    }
    // The result belongs to the list and lives no longer than it does, so a test that reads an old
    // roster has to hold a reference to it.
    static const engine::Dictionary* firstManager(const engine::Dictionary* list) {
        const engine::Array* managers = list ? list->array("managerPlayer") : nullptr;
        return managers && !managers->empty() ? managers->dictAt(0) : nullptr;
    }
};

// The icons of the grid's choices; with `current`, only those marked as worn now.
std::vector<std::string> iconsOf(const ui::GridControl* grid, bool current = false) {
    std::vector<std::string> icons;
    for (const engine::Dictionary& item : engine::dictionariesOf(grid ? grid->getItems() : nullptr))
        if (!current || item.text("current") == "1") icons.push_back(item.text("icon"));
    return icons;
}

TEST_F(ProfileTest, TheChosenLogoAndPortraitAreSavedAndWornByTheHubAndTheRoster) {
    ASSERT_TRUE(openProfile());
    std::vector<std::string> logos;
    for (int icon = 1; icon <= 20; ++icon) logos.push_back(std::to_string(icon));
    EXPECT_EQ(iconsOf(grid(SetInfoPanel::kLogoGrid)), logos);
    // The order matters, as choose() goes by position. The gap after 31000013 moves the rest up by
    // one: cell 8 is 31000015 and cell 13 is 22000001.
    const std::vector<std::string> portraits{
        "31000006", "31000007", "31000008", "31000009", "31000010", "31000011",
        "31000012", "31000013", "31000015", "31000016", "31000017", "31000018",
        "31000019", "22000001", "22000002", "22000003", "22000004", "22000005"};
    EXPECT_EQ(iconsOf(grid(SetInfoPanel::kPortraitGrid)), portraits) << "never 31000014";
    EXPECT_TRUE(findText("江城飞龙")) << "the club the save is for";
    using Icons = std::vector<std::string>;
    // Comparing with a list of one proves two things: a single cell is marked as worn, and it is
    // the one the hub shows.
    EXPECT_EQ(iconsOf(grid(SetInfoPanel::kLogoGrid), true), Icons{hubShows("icon")});
    EXPECT_EQ(iconsOf(grid(SetInfoPanel::kPortraitGrid), true), Icons{hubShows("icon2")});
    shot("player_setting");

    auto* cache = game::StaticGameData::sharedInstance();
    cache->setTeamPlayersInfoDict(roster(R"([{"playerId": "100", "icon": "15"}])"));
    // Holding a reference keeps the old roster alive after the cache replaces it, so its untouched
    // icon can be read at the end.
    const engine::Ref<engine::Dictionary> before(cache->getTeamPlayersInfo());
    choose(SetInfoPanel::kLogoGrid, 2);
    choose(SetInfoPanel::kPortraitGrid, 8);
    shot("player_setting_chosen");
    save();
    // One save sends two requests, the club's data with the logo and the portrait on its own; each
    // is awaited before its fields are read.
    ASSERT_TRUE(arrived(msg::managerSetInfo));
    ASSERT_TRUE(arrived(msg::managerSetInfoPlayerIcon));
    EXPECT_EQ(sent(msg::managerSetInfo, "icon"), "3");
    EXPECT_EQ(sent(msg::managerSetInfo, "teamName"), "江城飞龙");
    EXPECT_EQ(sent(msg::managerSetInfo, "teamDesc"), "江城飞龙，志在总冠军。");
    EXPECT_EQ(sent(msg::managerSetInfo, "playerStarName"), "林远") << "the hub's manager name";
    EXPECT_EQ(sent(msg::managerSetInfoPlayerIcon, "icon"), "31000015");

    ASSERT_TRUE(until([&] { return page() == nullptr; })) << "both answers close the page";
    EXPECT_EQ(hubShows("icon"), "3");
    EXPECT_EQ(hubShows("icon2"), "31000015");
    EXPECT_TRUE(cardDraws("icon", "duihui/dh_3.png"));
    EXPECT_TRUE(cardDraws("icon2", "S_touxiang/31000015.png"));
    const engine::Dictionary* now = cache->getTeamPlayersInfo();
    ASSERT_TRUE(firstManager(now));
    EXPECT_EQ(firstManager(now)->text("icon"), "31000015") << "the manager's own player";
    // The check is for the same object, not an equal one: the copied player has to stand in both
    // lists, and the old one in neither.
    EXPECT_TRUE(now->array("players")->contains(firstManager(now))) << "the same in the list";
    EXPECT_FALSE(now->array("players")->contains(firstManager(before)));
    EXPECT_EQ(firstManager(before)->text("icon"), "15") << "the roster kept before is whole";
    shot("player_setting_hub");
}

TEST_F(ProfileTest, ASaveWithoutChoicesSendsEmptyIconsAndKeepsTheHubsPictures) {
    ASSERT_TRUE(openProfile());
    // Taken before the save, because an empty icon written into the hub would show only against
    // the earlier values.
    const std::string logo = hubShows("icon"), portrait = hubShows("icon2");
    save();
    ASSERT_TRUE(arrived(msg::managerSetInfo));
    ASSERT_TRUE(arrived(msg::managerSetInfoPlayerIcon));
    EXPECT_EQ(sent(msg::managerSetInfo, "icon"), "");
    EXPECT_EQ(sent(msg::managerSetInfoPlayerIcon, "icon"), "");
    EXPECT_EQ(sent(msg::managerSetInfo, "teamName"), "江城飞龙");
    ASSERT_TRUE(until([&] { return page() == nullptr; }));
    EXPECT_EQ(hubShows("icon"), logo);
    EXPECT_EQ(hubShows("icon2"), portrait);
}

// The accepted half takes effect; the page stays with the error, and a second refused save
// does not close it on the count of the first.
TEST_F(ProfileTest, ARefusalShowsAndKeepsThePageOpenAndEverySaveCountsItsOwnAnswers) {
    // Each round refuses one half of the save and lets the other through.
    for (const uint16_t refused : {msg::managerSetInfo, msg::managerSetInfoPlayerIcon}) {
        SCOPED_TRACE(refused);
        ASSERT_TRUE(openProfile());
        const std::string logo = hubShows("icon"), portrait = hubShows("icon2");
        choose(SetInfoPanel::kLogoGrid, 4);
        choose(SetInfoPanel::kPortraitGrid, 13);
        // The refusal stays in force for both attempts, until forget() lifts it.
        server->reply(refused, "{}", kBadChoice);
        for (int attempt = 1; attempt <= 2; ++attempt) {
            // Counting first makes the wait below one for this attempt's request; an earlier one
            // would satisfy it at once.
            const std::size_t saves = server->count(refused);
            save();
            ASSERT_TRUE(arrived(refused, saves + 1));
            ASSERT_TRUE(answered());
            EXPECT_TRUE(until([&] { return findText("参数错误") != nullptr; }));
            ASSERT_TRUE(page()) << "attempt " << attempt << " leaves the page open";
            // One of the two answers was accepted, so the count is 1. If it ran on from the first
            // attempt it would reach 2 here, and the page would close as if both halves had been
            // taken.
            EXPECT_EQ(page()->getcmdCound(), 1);
        }
        const bool logoRefused = refused == msg::managerSetInfo;
        // Cell 4 is logo "5" and cell 13 is portrait 22000001. The refused half keeps its old
        // value, the other half shows the new one.
        EXPECT_EQ(hubShows("icon"), logoRefused ? logo : "5");
        EXPECT_EQ(hubShows("icon2"), logoRefused ? "22000001" : portrait);

        server->forget(refused);
        // Nothing is chosen again: the page still holds both choices after the refusals.
        save();
        EXPECT_TRUE(until([&] { return page() == nullptr; })) << "the next good save closes it";
        EXPECT_EQ(hubShows("icon"), "5");
        EXPECT_EQ(hubShows("icon2"), "22000001");
        server->forgetAccounts();
        // The next round waits for the same text, and a message left over from this one would
        // satisfy it too early.
        frames(30);  // the error floats away
    }
}

TEST_F(ProfileTest, TheSaveStaysLockedWhileEitherAnswerIsOut) {
    // With the portrait's answer held back for good, the state between the two answers lasts long
    // enough to be looked at.
    server->answer(msg::managerSetInfoPlayerIcon, practice::Answer::silence());
    ASSERT_TRUE(openProfile());
    save();
    ASSERT_TRUE(arrived(msg::managerSetInfoPlayerIcon));
    ASSERT_TRUE(until([&] { return !page()->requestsInFlight().busy(msg::managerSetInfo); }));
    auto* button = dynamic_cast<engine::Control*>(page()->getControlByName("save"));
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isEnabled()) << "the portrait's answer is still out";
    save();
    // Gives a second request time to reach the server, so that the count of one means the tap sent
    // nothing.
    frames(20);
    EXPECT_EQ(server->count(msg::managerSetInfo), 1u);
    EXPECT_TRUE(page()) << "one answer does not close it";
}

// A changed portrait replaces the kept roster by a copy; nothing without a manager's player.
TEST_F(ProfileTest, TheRosterTakesThePortraitOnACopyOfItsManagersFirstPlayer) {
    auto* cache = game::StaticGameData::sharedInstance();
    // The cache is shared by the whole process and may still hold a roster from elsewhere; the
    // first check needs none.
    cache->clearAccountData();
    cache->setManagerPlayerIcon("31000007");
    EXPECT_FALSE(cache->getTeamPlayersInfo()) << "no roster, nothing made";
    // An empty list, a value that is no list, and a first entry that is no dictionary. The
    // unchanged pointer shows that no copy was made for them.
    for (const char* managers : {"[]", R"("none")", R"([[1, 2]])"}) {
        cache->setTeamPlayersInfoDict(roster(managers));
        const engine::Dictionary* before = cache->getTeamPlayersInfo();
        cache->setManagerPlayerIcon("31000007");
        EXPECT_EQ(cache->getTeamPlayersInfo(), before) << managers;
    }
    cache->setTeamPlayersInfoDict(
        roster(R"([{"playerId": "100", "icon": "15"}, {"playerId": "99", "icon": "16"}])"));
    // Besides keeping the old values readable, the reference stops a new roster from being built
    // at the freed address, which would upset the pointer comparison below.
    const engine::Ref<engine::Dictionary> before(cache->getTeamPlayersInfo());
    cache->setManagerPlayerIcon("31000007");
    const engine::Dictionary* after = cache->getTeamPlayersInfo();
    ASSERT_NE(after, before.get());
    EXPECT_EQ(firstManager(after)->text("icon"), "31000007");
    EXPECT_EQ(after->array("managerPlayer")->dictAt(1)->text("icon"), "16");
    // The copied player takes the old one's place in the list and is not added beside it.
    EXPECT_EQ(after->array("players")->count(), before->array("players")->count());
    EXPECT_EQ(firstManager(before)->text("icon"), "15");
}

// For a look on a wide screen: the page with a choice made, and the hub wearing it.
class ProfileLook : public ProfileTest {
  protected:
    void SetUp() override { start(1600, 720); }
};

TEST_F(ProfileLook, ThePageAndTheHubOnAWideScreen) {
    ASSERT_TRUE(openProfile());
    // Cell 11 is logo "12", hence dh_12.png below; cell 16 is portrait 22000004.
    choose(SetInfoPanel::kLogoGrid, 11);
    choose(SetInfoPanel::kPortraitGrid, 16);
    frames(10);
    shot("player_setting_1600x720");
    save();
    ASSERT_TRUE(until([&] { return page() == nullptr; }));
    frames(10);
    EXPECT_TRUE(cardDraws("icon", "duihui/dh_12.png"));
    shot("player_setting_hub_1600x720");
}

}  // namespace
}  // namespace profile_test

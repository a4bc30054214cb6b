// The rebirth against the practice server, from the roster's button: the standing, the
// confirmation with what comes back, the start and the reborn player in the roster; the
// refusals and what they say; an early close and a failed reload, which leave the roster
// as it was; the manager's own player on the general requests; and the pages' pictures.
#include <gtest/gtest.h>

#include "RosterFixture.h"
#include "game/team/players/RebornPanel.h"
#include "protocol/ids/players.h"
#include "protocol/ids/starback.h"

namespace roster_test {
namespace {

// Drives the rebirth through its windows: team_rebirth holds the preview, and over it opens either
// team_rebirth2 with the refusal or team_rebirth3 with the confirmation. The helpers look the page
// and the player up afresh at each call, so a pointer from before a close or a reload should not
// be kept.
class RebirthTest : public RosterTest {
  protected:
    // Null when the window is closed, and also when it shows a page of another kind.
    game::RebornPanel* rebirth() const {
        ui::Panel* open = window("team_rebirth");
        return open ? dynamic_cast<game::RebornPanel*>(open->getPage()) : nullptr;
    }
    // The roster's own entry of the player.
    const engine::Dictionary* rosterPlayer(std::string_view playerId) const {
        // Reads the data behind the roster page, not the labels. The result is null when the
        // roster tab is not open or the player is not in it, so tests that reopen the window check
        // it before reading a field.
        const engine::Dictionary* shown = roster() ? roster()->getRootDict() : nullptr;
        for (const engine::Dictionary& player :
             engine::dictionariesOf(shown ? shown->array("players") : nullptr))
            if (player.text("playerId") == playerId) return &player;
        return nullptr;
    }
    std::string sent(uint16_t id, const char* field) const {
        // Takes the latest request of that id, so it belongs after a check that one has arrived.
        return server->received(id).back().fields->text(field);
    }
    // From the roster's button to the confirmation over the rebirth page.
    void confirmationOf(std::string_view playerId) {
        // The order matters: the confirmation is requested once the standing allows the rebirth,
        // and team_rebirth3 shows after that. A player who is refused stops the helper at its
        // second wait.
        tap(rowButton(playerId, "转生"));
        ASSERT_TRUE(arrived(msg::StarbackInfoPlayer));
        ASSERT_TRUE(arrived(msg::StarbackConfirmPlayer));
        ASSERT_TRUE(until([&] { return window("team_rebirth3") != nullptr; }));
        frames(2);
    }
};

// Follows one club player, 103, through the whole exchange: standing, confirmation, start, his
// single reload and then the club's list.
TEST_F(RebirthTest, AConfirmedRebirthBringsTheRebornPlayerIntoTheRoster) {
    ASSERT_TRUE(openTeam());
    EXPECT_TRUE(rowButton("101", "转生")) << "a club player of grade 7";
    EXPECT_TRUE(rowButton("100", "转生")) << "the manager's own player";
    EXPECT_FALSE(rowButton("102", "转生")) << "a club player below grade 7";

    confirmationOf("103");
    EXPECT_EQ(sent(msg::StarbackInfoPlayer, "playerId"), "103");
    EXPECT_EQ(sent(msg::StarbackConfirmPlayer, "playerId"), "103");
    // A club player uses the requests that carry his playerId; the general one stays unused.
    EXPECT_EQ(server->count(msg::StarbackInfo), 0u);
    EXPECT_TRUE(findText("训练卡"));
    EXPECT_TRUE(findText("×12"));
    EXPECT_TRUE(findText("+3200"));
    EXPECT_TRUE(findText("赵一鸣 将由 X级 转生为 XX级"));
    ASSERT_TRUE(rebirth());
    EXPECT_EQ(rebirth()->getRootDict()->text("shotInside"), "95") << "the preview at his limits";

    // Opening the window already asked for the list, so the count is taken before the start. The
    // reload is then recognised as request number lists + 1.
    const std::size_t lists = server->count(msg::PlayerList);
    tap(findText("开始转生"));
    ASSERT_TRUE(arrived(msg::StarbackStartPlayer));
    EXPECT_EQ(sent(msg::StarbackStartPlayer, "playerId"), "103");
    EXPECT_TRUE(until([&] { return findText("转生成功！") != nullptr; }));
    ASSERT_TRUE(arrived(msg::PlayerSingle));
    EXPECT_EQ(sent(msg::PlayerSingle, "playerId"), "103");
    EXPECT_EQ(sent(msg::PlayerSingle, "managerId"), "1");
    // Both windows close without a tap once the reborn player has been taken.
    ASSERT_TRUE(until([&] { return !window("team_rebirth") && !window("team_rebirth3"); }));
    ASSERT_TRUE(rosterPlayer("103"));
    EXPECT_EQ(rosterPlayer("103")->text("appraise"), "8");
    // The grade and npcId are new while the name is the one he had, so the entry was merged and
    // not replaced by the reply.
    EXPECT_EQ(rosterPlayer("103")->text("npcId"), "61");
    EXPECT_EQ(rosterPlayer("103")->text("name"), "赵一鸣");
    EXPECT_EQ(rosterPlayer("103")->text("maxComprehensive"), "106") << "his new template's";
    ASSERT_TRUE(arrived(msg::PlayerList, lists + 1)) << "the club's list asked again";
    frames(5);
    EXPECT_FALSE(rowButton("103", "转生")) << "the top grade is not reborn again";

    // Still reborn when the window opens again.
    hub->onTeam(nullptr);
    frames();
    hub->onTeam(nullptr);
    // The reopened roster fills some frames later, and rosterPlayer() gives null until then; the
    // first half of the condition guards the second.
    EXPECT_TRUE(
        until([&] { return rosterPlayer("103") && rosterPlayer("103")->text("appraise") == "8"; }));
}

// Starts with a player short of the need, then changes one flag at a time for 103, whose 94
// exactly meets it.
TEST_F(RebirthTest, ARefusalSaysWhichConditionFailedAndSendsNothingMore) {
    ASSERT_TRUE(openTeam());
    tap(rowButton("101", "转生"));
    ASSERT_TRUE(arrived(msg::StarbackInfoPlayer));
    ASSERT_TRUE(until([&] { return window("team_rebirth2") != nullptr; }));
    EXPECT_TRUE(findText("当前 93  未满足")) << "his comprehensive below the need of 94";
    EXPECT_TRUE(findText("综合能力达到 94"));
    // These frames give an unwanted confirmation request time to go out before its count is
    // checked.
    frames(10);
    EXPECT_EQ(server->count(msg::StarbackConfirmPlayer), 0u);
    tap(findText("知道了"));
    ASSERT_TRUE(rebirth()) << "the preview stays";
    rebirth()->close(false);
    frames(2);

    // A flag of 1 brings up its own message and stops there. The last row, isEquip at 2, is not a
    // refusal and must reach the confirmation.
    struct Case {
        const char* flag;
        const char* value;
        const char* says;  // null: allowed
    } cases[] = {{"isPresent", "1", "已上场，请先移出阵容"},
                 {"isTrain", "1", "正在集训"},
                 {"isEquip", "1", "请先卸下装备"},
                 {"isSkillV3", "1", "已学会天赋技能"},
                 {"isEquip", "2", nullptr}};
    for (const auto& c : cases) {
        // Builds the standing with just the flag under test. The first row sends isPresent as 1
        // beside 94 and 94; the three flags left out count as not set.
        server->reply(msg::StarbackInfoPlayer,
                      std::string(R"({"playerId": 103, "nowComprehensive": 94,)"
                                  R"( "needComprehensive": 94, ")") +
                          c.flag + "\": " + c.value + "}");
        // Counted anew in each round, because an allowed round adds a request and the checks below
        // compare with the state before the tap.
        const std::size_t confirmations = server->count(msg::StarbackConfirmPlayer);
        tap(rowButton("103", "转生"));
        if (c.says) {
            EXPECT_TRUE(until([&] { return findText(c.says) != nullptr; })) << c.flag;
            EXPECT_TRUE(findText("当前 94  已满足")) << "equal to the need is enough";
        } else {
            EXPECT_TRUE(arrived(msg::StarbackConfirmPlayer, confirmations + 1)) << c.flag;
        }
        if (!c.says) EXPECT_TRUE(until([&] { return window("team_rebirth3") != nullptr; }));
        frames(5);
        if (c.says) EXPECT_EQ(server->count(msg::StarbackConfirmPlayer), confirmations) << c.flag;
        ASSERT_TRUE(rebirth());
        // Closing the preview returns to the roster, where the next round taps the row's button
        // again.
        rebirth()->close(false);
        frames(2);
    }
}

// The page can be closed from the moment it shows: while the server has not yet said
// whether the player may be reborn, its close button shows, and a tap on it closes it.
TEST_F(RebirthTest, TheCloseButtonShowsBeforeTheStandingArrives) {
    ASSERT_TRUE(openTeam());
    // The request still reaches the server, but its answer waits until the flag is set, which
    // keeps the page in its state without a standing.
    const auto answer = holdAnswers(msg::StarbackInfoPlayer);
    tap(rowButton("103", "转生"));
    ASSERT_TRUE(arrived(msg::StarbackInfoPlayer));
    ASSERT_TRUE(until([&] { return rebirth() != nullptr; }));
    frames(2);
    ui::Panel* page = window("team_rebirth");
    std::vector<engine::ControlButton*> shown;
    // The page may own several close buttons; the ones counted are those a player could see and
    // press.
    for (engine::ControlButton* button : page->closeButtons())
        if (button->isVisible() && button->isEnabled()) shown.push_back(button);
    EXPECT_EQ(shown.size(), 1u) << "one close button, before the answer";
    if (!shown.empty()) tap(shown.front());
    *answer = true;
    EXPECT_TRUE(until([&] { return window("team_rebirth") == nullptr; }));
    // The answer was released after the tap, so these frames let it arrive while the page is
    // closing or already gone.
    frames(5);
    server->setResponder(nullptr);
}

// Three endings short of a full success: closed before the start, start refused, and started
// without getting the player back. The first two keep grade 7; the last still ends at 8, through
// the club's list.
TEST_F(RebirthTest, AnEarlyCloseLeavesTheRosterAsItWasAndAFailedReloadStillBringsTheNewGrade) {
    ASSERT_TRUE(openTeam());
    confirmationOf("103");
    tap(findText("取 消"));
    rebirth()->close(false);
    frames(5);
    EXPECT_EQ(rosterPlayer("103")->text("appraise"), "7");
    // The preview showed 95 for the same field, so 82 proves that its limits were not written into
    // the roster's entry.
    EXPECT_EQ(rosterPlayer("103")->text("shotInside"), "82") << "no preview in the roster";

    // The start is refused: said once, by the confirmation, and nothing is reloaded.
    server->reply(msg::StarbackStartPlayer, "{}", 30105);
    confirmationOf("103");
    log.clear();
    tap(findText("开始转生"));
    EXPECT_TRUE(until([&] { return findText("您的球员已上场，将无法转生") != nullptr; }));
    frames(5);
    EXPECT_EQ(server->count(msg::PlayerSingle), 0u);
    ASSERT_TRUE(rebirth());
    EXPECT_FALSE(rebirth()->rebirthDone());
    rebirth()->close(false);
    frames(2);

    // Started, but the reborn player does not come back (an empty list, then a failure):
    // the rebirth happened all the same, and the club's list brings him in at his new grade.
    server->forget(msg::StarbackStartPlayer);
    // First a successful result with nobody in the list, then result 10701 with no fields. Both
    // must lead to the list request.
    for (auto [fields, result] : {std::pair{R"({"players": []})", 0}, {"{}", 10701}}) {
        server->reply(msg::PlayerSingle, fields, static_cast<uint16_t>(result));
        // Both counts grow from round to round, so each is read just before the rebirth it is
        // compared with.
        const std::size_t singles = server->count(msg::PlayerSingle);
        const std::size_t lists = server->count(msg::PlayerList);
        confirmationOf("103");
        tap(findText("开始转生"));
        ASSERT_TRUE(arrived(msg::PlayerSingle, singles + 1));
        EXPECT_TRUE(arrived(msg::PlayerList, lists + 1)) << result;
        frames(10);
        ASSERT_TRUE(rebirth()) << "nothing to take: the page stays";
        // rebirthDone() stays false although the server did the rebirth: it tells whether the page
        // took the reborn player in.
        EXPECT_FALSE(rebirth()->rebirthDone());
        rebirth()->close(false);
        EXPECT_TRUE(until([&] { return rosterPlayer("103")->text("appraise") == "8"; })) << result;
        // The practice rebirth is undone for the next round, and the window opened again.
        server->forgetAccounts();
        hub->onTeam(nullptr);
        frames();
        hub->onTeam(nullptr);
        // Waits for grade 7 again, since the next round needs a player whose row offers the
        // rebirth.
        ASSERT_TRUE(until(
            [&] { return rosterPlayer("103") && rosterPlayer("103")->text("appraise") == "7"; }));
    }
}

// Player 100 goes through the requests without a playerId. He is first refused by the server's own
// answer, then let through by replies set here.
TEST_F(RebirthTest, TheManagersOwnPlayerTakesTheGeneralRequests) {
    ASSERT_TRUE(openTeam());
    tap(rowButton("100", "转生"));
    ASSERT_TRUE(arrived(msg::StarbackInfo));
    ASSERT_TRUE(until([&] { return window("team_rebirth2") != nullptr; }));
    EXPECT_EQ(server->count(msg::StarbackInfoPlayer), 0u);
    EXPECT_TRUE(findText("当前 84  未满足"));
    EXPECT_TRUE(findText("转生提升 +5")) << "the next grade's template of his type";
    rebirth()->close(false);
    frames(2);

    // None of the four flags is in this answer, and 99 against 94 is allowed: a missing flag does
    // not refuse.
    server->reply(msg::StarbackInfo, R"({"nowComprehensive": 99, "needComprehensive": 94})");
    server->reply(msg::StarbackConfirm, R"({"getTrainPoint": 800})");
    server->reply(msg::StarbackStart, R"({"npcId": 62})");
    // The reply has no name, so the name checked at the end can only be the one the roster already
    // had.
    server->reply(msg::PlayerSingle, R"({"players": [{"managerId": 1, "playerId": 100,)"
                                     R"( "npcId": 62, "appraise": 7, "comprehensive": 90}]})");
    tap(rowButton("100", "转生"));
    ASSERT_TRUE(arrived(msg::StarbackConfirm));
    ASSERT_TRUE(until([&] { return findText("开始转生") != nullptr; }));
    tap(findText("开始转生"));
    ASSERT_TRUE(arrived(msg::StarbackStart));
    ASSERT_TRUE(arrived(msg::PlayerSingle));
    EXPECT_EQ(sent(msg::PlayerSingle, "playerId"), "100");
    ASSERT_TRUE(
        until([&] { return rosterPlayer("100") && rosterPlayer("100")->text("appraise") == "7"; }));
    EXPECT_EQ(rosterPlayer("100")->text("name"), "方振宇");
}

// The name ends both the picture's file name and the test's name, so it has to differ between
// sizes and keep to letters, digits and underscores.
struct Screen {
    int width, height;
    const char* name;
};

// Replaces the fixed 960 by 640 start of the roster fixture with the size of the running
// parameter.
class RebirthLook : public RebirthTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { startAt(GetParam().width, GetParam().height); }
    void shotOf(const char* page) { shot(std::string(page) + "_" + GetParam().name); }
};

// Takes pictures without comparing them; what can fail here is a page that does not open. Player
// 101 leads to the refusal and 103 to the confirmation, and the preview is taken between them,
// once the refusal is dismissed.
TEST_P(RebirthLook, TheRebirthPages) {
    ASSERT_TRUE(openTeam());
    frames(5);
    shotOf("team_main_rebirth");
    tap(rowButton("101", "转生"));
    ASSERT_TRUE(until([&] { return window("team_rebirth2") != nullptr; }));
    frames(10);
    shotOf("team_rebirth2");
    tap(findText("知道了"));
    frames(5);
    shotOf("team_rebirth");
    rebirth()->close(false);
    frames(2);
    confirmationOf("103");
    frames(10);
    shotOf("team_rebirth3");
}

// Runs the pages at both sizes, with the size's name in place of the default index.
INSTANTIATE_TEST_SUITE_P(Sizes, RebirthLook,
                         testing::Values(Screen{960, 640, "960x640"},
                                         Screen{1600, 720, "1600x720"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace roster_test

// The pages the line-up opens: the quarter's mascot, the copy to other quarters, the
// tactics and their point dialog, against the practice server.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "engine/controls/Control.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "game/team/lineup/FormAddpointPanel.h"
#include "game/team/lineup/FormChooseMascotPanel.h"
#include "game/team/lineup/FormCopyPanel.h"
#include "game/team/lineup/FormTacticsPanel.h"
#include "game/team/lineup/LineupFixture.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/mascot.h"
#include "protocol/ids/players.h"
#include "support/MessageJson.h"
#include "support/SceneSearch.h"
#include "ui/lists/ListContainer.h"
#include "ui/widgets/NumberPickerControl.h"

namespace lineup_test {
namespace {

using practice::Answer;

// Shared steps for the page tests: finding a list or a button inside an opened page, scripting the
// server's answers to one request id, and reading back what was sent so that a whole sequence can
// be compared at once.
class LineupPages : public LineupTest {
  protected:
    // The search goes by the list's key, not its control name. It gives null when no list under
    // the node has that key, so callers check before use, as tapRow does.
    ui::ListContainer* listIn(engine::Node* in, std::string_view key) {
        return dynamic_cast<ui::ListContainer*>(support::findFirst(in, [&](engine::Node* node) {
            auto* list = dynamic_cast<ui::ListContainer*>(node);
            return list && list->getKey() == key;
        }));
    }
    // Rows count from 0. An ASSERT in a helper leaves only the helper: with no list the failure is
    // recorded and the calling test still runs on.
    void tapRow(ui::ListContainer* list, int row) {
        ASSERT_TRUE(list && list->getTableView());
        tap(list->getTableView()->cellAtIndex(static_cast<std::size_t>(row)));
        frames();
    }
    // A button of the page with that title.
    engine::Node* button(engine::Node* in, std::string_view title) {
        // The cast comes first, so a bare label showing the same words is passed over and only a
        // pressable control is returned.
        return support::findFirst(in, [&](engine::Node* node) {
            return dynamic_cast<engine::ControlButton*>(node) && support::showsText(node, title);
        });
    }
    // The requests of an id answered in turn by these, then as the practice server does.
    void answerInTurn(uint16_t id, std::vector<Answer> answers) {
        // The counter is held by a shared pointer because the responder outlives this call and may
        // be copied; each copy must count the same turns.
        auto turn = std::make_shared<std::atomic<std::size_t>>(0);
        server->setResponder([id, answers, turn](uint16_t asked) -> std::optional<Answer> {
            // Other ids return before the counter moves, so traffic in between does not use up an
            // answer.
            if (asked != id) return std::nullopt;
            // The index is the count before the increment. With two answers, the first request
            // takes 0, the second takes 1, and the third finds 2, which is past the end, and gets
            // nullopt.
            const std::size_t at = (*turn)++;
            return at < answers.size() ? std::optional<Answer>(answers[at]) : std::nullopt;
        });
    }
    // One field of each request received for the id, as text and in order of arrival, so a test
    // can check the number, the order and the values in one comparison.
    std::vector<std::string> sent(uint16_t id, const char* field) {
        std::vector<std::string> values;
        for (const auto& request : server->received(id))
            values.push_back(request.fields->text(field));
        return values;
    }
    // Opens the tactics over the line-up and waits until getOldArr is filled, so that the points
    // are there before a test touches anything. A failure is only an EXPECT here and the pointer
    // may be null, which is why each caller asserts it.
    game::FormTacticsPanel* openTactics() {
        if (!openLineup()) return nullptr;
        auto* tactics = dynamic_cast<game::FormTacticsPanel*>(
            openFromLineup("squad_tractics2", "squad_tractics2"));
        EXPECT_TRUE(tactics && until([&] { return !tactics->getOldArr().empty(); }));
        frames(2);
        return tactics;
    }
    // Counts quarters from 0, while requests and button tags count from 1: form(1) is the quarter
    // sent as section "2". It looks the entry up on each call, so a polling check sees the forms a
    // refresh has brought.
    engine::Dictionary* form(std::size_t quarter) {
        return lineup()->getRootDict()->array("forms")->dictAt(quarter);
    }
};

// --- the mascot page

TEST_F(LineupPages, EquippingOnAQuarterWithAMascotTakesTheOldOneOffFirst) {
    ASSERT_TRUE(openLineup());
    ui::PanelPage* mascots = openFromLineup("mascot", "squad_mascot");
    ASSERT_TRUE(mascots);
    EXPECT_EQ(mascots->getRootDict()->text("section"), "1");
    // The third row holds mascot 3, the id expected in the requests below.
    tapRow(listIn(mascots, "mascotBaseInfo"), 2);
    EXPECT_TRUE(findText("灵动火狐"));
    // The line-up has already asked for the mascot list on opening, so the refresh is measured
    // from this count and not from zero.
    const std::size_t lists = server->count(msg::MascotList);
    tap(button(mascots, "装备"));
    // Equip (38008: the quarter has mascot 1), take mascot 1 off, equip again, refresh.
    ASSERT_TRUE(arrived(msg::MascotSectionAction, 3));
    // Type 1 equips and type 2 takes off. The removal in the middle must name mascot 1, the one
    // the quarter holds, and not mascot 3, the one chosen.
    EXPECT_EQ(sent(msg::MascotSectionAction, "type"), (std::vector<std::string>{"1", "2", "1"}));
    EXPECT_EQ(sent(msg::MascotSectionAction, "mascotId"),
              (std::vector<std::string>{"3", "1", "3"}));
    ASSERT_TRUE(arrived(msg::MascotList, lists + 1));
    EXPECT_TRUE(until([&] { return lineup()->getRootDict()->text("mascot_icon") == "3"; }));
    // Arrival alone would not show a surplus request. Ten more frames give one time to go out, and
    // the exact counts then prove that the second equip ended the round.
    frames(10);
    EXPECT_EQ(server->count(msg::MascotSectionAction), 3u);
    EXPECT_EQ(server->count(msg::MascotList), lists + 1);
}

// Equipping on an occupied quarter starts a chain of equip, removal and equip again. When the
// removal in it is refused, the intention to equip must be dropped, or the player's next removal
// would be followed by an equip he did not ask for.
TEST_F(LineupPages, AFailedRemovalLeavesTheNextRemovalARemoval) {
    ASSERT_TRUE(openLineup());
    ui::PanelPage* mascots = openFromLineup("mascot", "squad_mascot");
    ASSERT_TRUE(mascots);
    // The first equip is told the quarter has a mascot, and the removal this causes is refused
    // with code 1. The third request is past the script and is answered in the usual way.
    answerInTurn(
        msg::MascotSectionAction,
        {Answer::failure(game::FormChooseMascotPanel::kQuarterHasMascot), Answer::failure(1)});
    tapRow(listIn(mascots, "mascotBaseInfo"), 1);
    tap(button(mascots, "装备"));
    ASSERT_TRUE(arrived(msg::MascotSectionAction, 2));
    auto* page = dynamic_cast<game::FormChooseMascotPanel*>(mascots);
    // That the removal reached the server says nothing of its answer. The next tap waits for
    // getClose, so the refusal has been taken in by then.
    EXPECT_TRUE(until([&] { return page->getClose(); }));

    tapRow(listIn(mascots, "mascotBaseInfo"), 0);
    const std::size_t lists = server->count(msg::MascotList);
    tap(button(mascots, "卸下"));
    ASSERT_TRUE(arrived(msg::MascotSectionAction, 3));
    // The removal's answer asks for the list; an equip would have gone out before it.
    ASSERT_TRUE(arrived(msg::MascotList, lists + 1));
    frames(5);
    // The last "2" is the player's own removal. An equip left over from the failed round would
    // show as a further "1" after it.
    EXPECT_EQ(sent(msg::MascotSectionAction, "type"), (std::vector<std::string>{"1", "2", "2"}));
}

// --- the copy page

TEST_F(LineupPages, CopyingSendsOneRequestATargetAndRefreshesTheLineupOnce) {
    ASSERT_TRUE(openLineup());
    ui::PanelPage* copy = openFromLineup("copy", "squad_copy");
    ASSERT_TRUE(copy);
    // The controls carry their quarter's number as tag. Quarter 1 is the one shown, so its control
    // is disabled from the start.
    EXPECT_FALSE(dynamic_cast<engine::Control*>(copy->getChildByTag(1))->isEnabled());
    tap(copy->getChildByTag(1));  // the shown quarter itself: never a target
    // Quarter 4 is left out, so the requests must follow the choice and cannot simply run from 2
    // to 5.
    for (const int quarter : {2, 3, 5}) tap(copy->getChildByTag(quarter));
    EXPECT_TRUE(copy->getChildByTag(1002)->isVisible());
    // Counted after the page is open, so only the refresh caused by the copy adds to it.
    const std::size_t lists = server->count(msg::PlayerList);
    tap(button(copy, "复制"));
    ASSERT_TRUE(arrived(msg::FormCopySection, 3));
    EXPECT_EQ(sent(msg::FormCopySection, "toSection"), (std::vector<std::string>{"2", "3", "5"}));
    EXPECT_EQ(sent(msg::FormCopySection, "fromSection"), (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_TRUE(until([&] { return !window("squad_copy"); }));
    ASSERT_TRUE(arrived(msg::PlayerList, lists + 1));
    // Index 1 is quarter 2. Player 101 is the point guard of quarter 1, so his id here shows that
    // the refreshed line-up carries the copied form.
    EXPECT_TRUE(until([&] { return form(1)->text("pg") == "101"; }));
    // Three answers come in, but only one refresh may follow. The extra frames would let a refresh
    // for each answer show up in the count.
    frames(10);
    EXPECT_EQ(server->count(msg::PlayerList), lists + 1);
}

TEST_F(LineupPages, ACopyRefusedForOneQuarterKeepsThePageOpenAfterAllAnswered) {
    ASSERT_TRUE(openLineup());
    ui::PanelPage* copy = openFromLineup("copy", "squad_copy");
    ASSERT_TRUE(copy);
    // Quarter 2 is accepted and quarter 3 refused; quarter 4 is past the script and gets the
    // server's usual answer. The refusal therefore sits in the middle, and a success comes after
    // it.
    answerInTurn(msg::FormCopySection, {Answer::reply("{}"), Answer::failure(1)});
    for (const int quarter : {2, 3, 4}) tap(copy->getChildByTag(quarter));
    const std::size_t lists = server->count(msg::PlayerList);
    tap(button(copy, "复制"));
    ASSERT_TRUE(arrived(msg::FormCopySection, 3));
    // The refresh is still due, since some quarters were changed even though one was refused.
    ASSERT_TRUE(arrived(msg::PlayerList, lists + 1));
    // The page would close within these frames if the last success were taken for the result of
    // the whole copy.
    frames(20);
    EXPECT_TRUE(window("squad_copy"));
    EXPECT_EQ(server->count(msg::PlayerList), lists + 1);
}

// A quarter the page cannot show is no source: the copy sends nothing from it.
TEST_F(LineupPages, AShownQuarterOutOfRangeIsNoSource) {
    ASSERT_TRUE(openLineup());
    auto* copy = dynamic_cast<game::FormCopyPanel*>(openFromLineup("copy", "squad_copy"));
    ASSERT_TRUE(copy);
    struct Case {
        const char* section;
        int source;
    };
    // curSection counts from 0 and the source from 1, with 0 for no source. "4" is the fifth and
    // last quarter and gives 5, while "5" and "-1" fall just outside. The two extremes catch a sum
    // made before the range check: 2147483647 + 1 does not fit an int.
    for (const Case& c :
         {Case{"2147483647", 0}, {"-2147483648", 0}, {"5", 0}, {"-1", 0}, {"4", 5}}) {
        // The parsed message is a temporary that lives until the end of this statement, so the
        // pointer from get() is good for the call but must not be kept by the test.
        copy->reloadControls(
            support::messageJson(engine::format(R"({"curSection": %s})", c.section)).get());
        // The section is printed with a failure, because the cases share one line.
        EXPECT_EQ(copy->getSource(), c.source) << c.section;
    }
}

// The page opens with no quarter chosen. Pressing the copy button then must neither send a request
// nor close the page, as if an empty copy had succeeded.
TEST_F(LineupPages, NoTargetCopiesNothing) {
    ASSERT_TRUE(openLineup());
    ui::PanelPage* copy = openFromLineup("copy", "squad_copy");
    ASSERT_TRUE(copy);
    tap(button(copy, "复制"));
    frames(10);
    EXPECT_EQ(server->count(msg::FormCopySection), 0u);
    EXPECT_TRUE(window("squad_copy"));
}

// A finger on a page above the line-up moves none of the cards below it.
TEST_F(LineupPages, ThePagesAboveTheLineupKeepItsCardsStill) {
    ASSERT_TRUE(openLineup());
    ASSERT_TRUE(openFromLineup("squad_tractics2", "squad_tractics2"));
    const engine::Vec2 home = card("pf")->position();
    // The points come from the cards underneath, but the tactics page lies over them. Without a
    // stop there, this would be a valid exchange of two court cards.
    drag(card("pf"), card("c"));
    frames(10);
    EXPECT_EQ(server->count(msg::FormExchangePlayer), 0u);
    EXPECT_EQ(card("pf")->position(), home);
}

// --- the tactics page

TEST_F(LineupPages, ATacticChosenForAQuarterIsSentAndTheLineupRefreshed) {
    game::FormTacticsPanel* tactics = openTactics();
    ASSERT_TRUE(tactics);
    EXPECT_TRUE(findText("可分配战术点 45"));
    // Clears whatever row the page may have selected on opening, so that the button below is
    // pressed with no tactic at all.
    tactics->controlNamed<ui::ListContainer>("off")->cancelSelection();
    tap(tactics->getControlByName("selectBtn1"));  // no tactic chosen
    frames(5);
    EXPECT_EQ(server->count(msg::FormExchangeTatice), 0u);

    tapRow(tactics->controlNamed<ui::ListContainer>("off"), 0);
    EXPECT_TRUE(findText("25/100"));
    // The bar grows by 1 in scale for 5 points: 25 points give 5.0, so the full 100 would give 20.
    EXPECT_FLOAT_EQ(tactics->getControlByName("spr_pointNum")->scaleX(), 5.0f);
    const std::size_t lists = server->count(msg::PlayerList);
    // The button names the quarter that gets the tactic. Quarter 4 is used although the line-up
    // shows quarter 1, so the section must come from the button.
    tap(tactics->getControlByName("selectBtn4"));
    ASSERT_TRUE(arrived(msg::FormExchangeTatice));
    // The list is kept in a variable because the reference taken from it below is read by several
    // checks.
    const auto askedRequests = server->received(msg::FormExchangeTatice);
    const engine::Dictionary& asked = *askedRequests.back().fields;
    EXPECT_EQ(asked.text("section"), "4");
    EXPECT_EQ(asked.text("attackId"), "1");
    // "0" stands for the side that is not being changed: an offence tactic leaves the defence at
    // 0, and further down a defence tactic leaves the attack at 0.
    EXPECT_EQ(asked.text("defenceId"), "0");
    EXPECT_EQ(tactics->getRootDict()->array("forms")->dictAt(3)->text("offTacticPoint"), "25")
        << "the quarter's card shows the points of its new tactic";
    EXPECT_TRUE(arrived(msg::PlayerList, lists + 1));
    // The first request for the points was made when the page opened; this second one follows the
    // accepted tactic.
    EXPECT_TRUE(arrived(msg::FormTaticePointList, 2));
    EXPECT_TRUE(until([&] {
        // The root and the forms are fetched on every poll and checked for null, since the refresh
        // may not have come in yet.
        const engine::Dictionary* root = game::FormInfoPanel::curFormInfoPanel()->getRootDict();
        const engine::Array* forms = root ? root->array("forms") : nullptr;
        return forms && forms->dictAt(3)->text("offTactic") == "1" &&
               forms->dictAt(3)->text("offTacticPoint") == "25";
    })) << "and so does the line-up the server sends again";

    // Switches the page to the defence. The list keeps the name "off" but now holds the defence
    // tactics, whose first row is tactic 7.
    tap(tactics->getChildByTag(2));
    tapRow(tactics->controlNamed<ui::ListContainer>("off"), 0);
    tap(tactics->getControlByName("selectBtn2"));
    ASSERT_TRUE(arrived(msg::FormExchangeTatice, 2));
    EXPECT_EQ(server->received(msg::FormExchangeTatice).back().fields->text("defenceId"), "7");
    EXPECT_EQ(server->received(msg::FormExchangeTatice).back().fields->text("attackId"), "0");
}

// The page shows the chosen tactic before the server has agreed. A refusal must bring back the id
// and the name together, or the card would show one tactic and store another.
TEST_F(LineupPages, ARefusedTacticIsTakenBack) {
    game::FormTacticsPanel* tactics = openTactics();
    ASSERT_TRUE(tactics);
    server->reply(msg::FormExchangeTatice, "", 1);
    // The third row is tactic 3, while quarter 1 starts with tactic 2, so a choice that was kept
    // and one that was taken back can be told apart.
    tapRow(tactics->controlNamed<ui::ListContainer>("off"), 2);
    tap(tactics->getControlByName("selectBtn1"));
    ASSERT_TRUE(arrived(msg::FormExchangeTatice));
    EXPECT_EQ(server->received(msg::FormExchangeTatice).back().fields->text("attackId"), "3");
    EXPECT_TRUE(until([&] {
        return tactics->getRootDict()->array("forms")->dictAt(0)->text("offTactic") == "2";
    }));
    EXPECT_EQ(tactics->getRootDict()->array("forms")->dictAt(0)->text("offname"), "阵地战");
}

// Two quarters chosen before the first answer: the second waits for it, and the refusal of
// the first takes back only the first quarter's tactic.
TEST_F(LineupPages, TwoTacticsChosenQuicklyAreSettledEachOnItsOwn) {
    game::FormTacticsPanel* tactics = openTactics();
    ASSERT_TRUE(tactics);
    // With the answer held back, both presses fall into the time when the first request is still
    // open.
    server->answer(msg::FormExchangeTatice, practice::Answer::silence());
    tapRow(tactics->controlNamed<ui::ListContainer>("off"), 2);
    tap(tactics->getControlByName("selectBtn1"));
    tap(tactics->getControlByName("selectBtn2"));
    ASSERT_TRUE(arrived(msg::FormExchangeTatice));
    // The waiting request counts as in flight too: two here, although only one has reached the
    // server.
    EXPECT_EQ(tactics->requestsInFlight().count(msg::FormExchangeTatice), 2u);
    frames(5);
    EXPECT_EQ(server->count(msg::FormExchangeTatice), 1u) << "the second waits";

    // Lifts the silence before the refusal is pushed, so that the second request, which goes out
    // on that answer, is answered normally. The count of requests received stays, hence the 2
    // awaited below.
    server->forget(msg::FormExchangeTatice);
    ASSERT_EQ(server->push(msg::FormExchangeTatice, "{}", 1), 1);
    ASSERT_TRUE(arrived(msg::FormExchangeTatice, 2));
    EXPECT_EQ(server->received(msg::FormExchangeTatice).back().fields->text("section"), "2");
    EXPECT_EQ(server->received(msg::FormExchangeTatice).back().fields->text("attackId"), "3");
    const engine::Array* forms = tactics->getRootDict()->array("forms");
    // Quarter 1 goes back to its own tactic 2 while quarter 2 keeps the new tactic 3. Restoring
    // the whole array from one saved copy would undo both.
    EXPECT_TRUE(until([&] { return forms->dictAt(0)->text("offTactic") == "2"; }));
    EXPECT_EQ(forms->dictAt(1)->text("offTactic"), "3");
}

TEST_F(LineupPages, ResettingThePointsAsksForTheListAgain) {
    game::FormTacticsPanel* tactics = openTactics();
    ASSERT_TRUE(tactics);
    auto* reset = dynamic_cast<engine::Control*>(tactics->getControlByName("btn_reset"));
    // Answers are taken in frames: right after the press none has come yet.
    const engine::Size size = reset->contentSize();
    // The dispatcher takes world coordinates, so the middle of the button is converted first. The
    // touch goes to it directly, with no frame run before the check that the button is locked.
    const engine::Vec2 at = reset->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::Director::instance().touchDispatcher().touchBegan(1, at);
    engine::Director::instance().touchDispatcher().touchEnded(1, at);
    EXPECT_FALSE(reset->isEnabled()) << "while its answer is out";
    ASSERT_TRUE(arrived(msg::FormTaticePointReset));
    ASSERT_TRUE(arrived(msg::FormTaticePointList, 2));
    // The free points rise from 45 to 185, so the reset has given back 140. The button must be
    // usable again by then as well.
    EXPECT_TRUE(until([&] { return reset->isEnabled() && findText("可分配战术点 185"); }));
}

// Points out of range are taken as a tactic can hold them: none below 0, 100 at most.
TEST_F(LineupPages, PointsOutOfRangeAreHeldToWhatATacticHolds) {
    // Twelve values, one for each tactic, with both ends of the int range in the first two places
    // and a free total far below zero.
    server->reply(msg::FormTaticePointList,
                  R"({"tacticPoint": -2147483648, "tacticPointList": [-2147483648, 2147483647,)"
                  R"( 40, 0, 0, 0, 0, 0, 0, 0, 0, 0]})");
    game::FormTacticsPanel* tactics = openTactics();
    ASSERT_TRUE(tactics);
    const engine::Array* offence = tactics->getRootDict()->array("tactics_off");
    ASSERT_TRUE(offence);
    EXPECT_EQ(offence->dictAt(0)->intValue("point"), 0);
    EXPECT_EQ(offence->dictAt(1)->intValue("point"), 100);
    // Tactic 1 was held to 0 points and so has room for 100. The limit of 0 below therefore comes
    // from the free points, which must not count as negative.
    tapRow(tactics->controlNamed<ui::ListContainer>("off"), 0);
    tap(tactics->getControlByName("addPoint"));
    ASSERT_TRUE(tactics->detailPanel());
    EXPECT_EQ(tactics->getRootDict()->intValue("max_addPoint"), 0) << "no free points";
}

TEST_F(LineupPages, ThePointDialogSpendsOnlyWhatItMovedAndCancellingGivesItBack) {
    game::FormTacticsPanel* tactics = openTactics();
    ASSERT_TRUE(tactics);
    tapRow(tactics->controlNamed<ui::ListContainer>("off"), 1);  // tactic 2: 30 points
    tap(tactics->getControlByName("addPoint"));
    ui::Panel* dialog = tactics->detailPanel();
    ASSERT_TRUE(dialog && dialog->parent());
    auto* picker = support::findFirst(dialog, [](engine::Node* node) {
        return dynamic_cast<ui::NumberPickerControl*>(node) != nullptr;
    });
    auto* numbers = dynamic_cast<ui::NumberPickerControl*>(picker);
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->getValue(), 30);
    // The upper limit is what the tactic has plus what is free, here still below the 100 a tactic
    // can hold.
    EXPECT_EQ(numbers->getMaxValue(), 75);  // 30 + the 45 free points
    // Tag 1001 is the save button, which stays disabled until points have been moved.
    auto* save = dynamic_cast<engine::Control*>(dialog->getPage()->getChildByTag(1001));
    EXPECT_FALSE(save->isEnabled());
    // Four up and two down leave the tactic 2 points higher, so the free total reads 45 - 2 = 43
    // while the dialog is still open.
    for (int i = 0; i < 4; ++i) numbers->valueDidIncrease(nullptr);
    numbers->valueDidDecrease(nullptr);
    numbers->valueDidDecrease(nullptr);
    EXPECT_EQ(tactics->getRootDict()->text("tacticPoint"), "43");
    EXPECT_TRUE(save->isEnabled());
    tap(button(dialog, "取消"));
    frames();
    EXPECT_FALSE(dialog->parent());
    // Cancelling returns the 2 points to the free total and sends nothing.
    EXPECT_EQ(tactics->getRootDict()->text("tacticPoint"), "45");
    EXPECT_EQ(server->count(msg::FormAddTaticePoint), 0u);

    // The dialog and its picker are looked up again after reopening; the pointers from the first
    // time are not relied on.
    tap(tactics->getControlByName("addPoint"));
    dialog = tactics->detailPanel();
    ASSERT_TRUE(dialog && dialog->parent());
    numbers =
        dynamic_cast<ui::NumberPickerControl*>(support::findFirst(dialog, [](engine::Node* n) {
            return dynamic_cast<ui::NumberPickerControl*>(n) != nullptr;
        }));
    for (int i = 0; i < 3; ++i) numbers->valueDidIncrease(nullptr);
    tap(dialog->getPage()->getChildByTag(1001));
    ASSERT_TRUE(arrived(msg::FormAddTaticePoint));
    const auto saves = server->received(msg::FormAddTaticePoint);
    const engine::Array* infos = saves.back().fields->array("addInfos");
    ASSERT_EQ(infos->count(), 12u);
    // The request carries what was added to each tactic and not its new total. Index 1 is tactic
    // 2, raised from 30 to 33, so it sends 3 and the other eleven send 0.
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(infos->dictAt(i)->intValue("point"), i == 1 ? 3 : 0) << i;
    ASSERT_TRUE(until([&] { return !dialog->parent(); }));
    // 30 + 3 = 33 on the tactic and 45 - 3 = 42 free, as expected after the save.
    EXPECT_TRUE(until([&] { return findText("33/100") && findText("可分配战术点 42"); }));

    // A save on the page after the dialog's sends nothing the server has already counted.
    tactics->onSave(nullptr);
    ASSERT_TRUE(arrived(msg::FormAddTaticePoint, 2));
    const auto again = server->received(msg::FormAddTaticePoint);
    for (const auto& info : *again.back().fields->array("addInfos"))
        EXPECT_EQ(dynamic_cast<engine::Dictionary*>(info.get())->intValue("point"), 0);
}

}  // namespace
}  // namespace lineup_test

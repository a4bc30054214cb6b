/*
 * Turns a constant table of tutorial steps into a list of action objects. Each row of kRows passes
 * through actionOf, which picks the class by the row's type, and buildGuideSteps adds the results
 * in table order. A second, smaller table then hangs an alternative action on four of them, found
 * by their position in the list. The order of rows is therefore data in two ways: it is the
 * playing order and the key of the second table.
 */
#include "game/tutorial/GuideSteps.h"

#include <iterator>

#include "game/tutorial/GuideAction.h"

namespace game {

namespace {

// One line of the script. A row has the same five columns whatever its type, so wait and close
// rows fill the columns they don't use with "" and 0.
struct Row {
    // Not a key: 14005 stands on two rows and 15001 on three, so a row can only be singled out by
    // its position.
    int stepId;
    // One of T, W, M and C below; actionOf chooses the class to create from it.
    int type;
    // Empty where a mark has no picture, as in 13003. tipPlace compares the names guide_blue_3.png
    // and guide_blue_4.png literally, so renaming those two pictures changes where placement 0
    // puts them.
    const char* picture;
    // Filled in on every M row and empty on all others.
    const char* path;
    // Uses the numbering of tipPlace; the table needs only 0 to 3, and rows that mark nothing
    // carry 0.
    int placement;
};

// One-letter aliases keep the table's columns narrow enough to read as a script.
constexpr int T = GuideAction::kTip, W = GuideAction::kWait, M = GuideAction::kMark,
              C = GuideAction::kClose;
// The length of every wait, since a row has no column for it. At present the third 15001 row is
// the only one that waits.
constexpr float kWaitSeconds = 10.0f;

// clang-format off
constexpr Row kRows[] = {
    {12000, T, "guide/guide_words_1_android.png", "", 0},
    {12001, M, "guide/guide_explain_1.png", "gui_map2.draft", 0},
    {12002, T, "guide/guide_words_2.png", "", 0},
    {12003, M, "guide/guide_explain_2.png", "show_main.hire", 0},
    {12006, M, "guide/guide_explain_4.png", "show_main.close", 1},
    {13000, T, "guide/guide_words_3.png", "", 0},
    {13001, M, "guide/guide_explain_5.png", "gui_map2.dock.formation", 0},
    {13002, M, "guide/guide_blue_3.png", "squad_main.player1", 0},
    {13003, M, "", "squad_main.pg", 0},
    {13005, T, "guide/guide_words_4.png", "", 0},
    {13006, M, "guide/guide_explain_9.png", "squad_main.squad_tractics2", 0},
    {13007, M, "guide/guide_explain_10.png", "squad_tractics2.selectBtn1", 0},
    {13008, M, "guide/guide_explain_14.png", "squad_tractics2.close", 1},
    {14000, T, "guide/guide_words_5.png", "", 0},
    {14001, M, "guide/guide_explain_13.png", "squad_main.第四节", 2},
    {14002, M, "guide/guide_blue_3.png", "squad_main.player1", 0},
    {14004, M, "", "squad_main.pg", 0},
    {14005, M, "guide/guide_explain_9.png", "squad_main.squad_tractics2", 0},
    {14005, M, "", "squad_tractics2.selectBtn4", 0},
    {14017, M, "guide/guide_explain_14.png", "squad_tractics2.close", 1},
    {14006, M, "guide/guide_explain_14.png", "squad_main.close", 1},
    {15000, T, "guide/guide_words_6.png", "", 0},
    {15001, M, "guide/guide_explain_15.png", "gui_map2.world_challenge", 1},
    {15001, M, "guide/guide_explain_16.png", "world_challenge.detail.flight", 3},
    {15001, W, "", "", 0},
    {15012, T, "guide/guide_words_7.png", "", 0},
    {15004, M, "guide/guide_explain_17.png", "match_stadium.close", 0},
    {15005, T, "guide/guide_gift_fonts1.png", "", 0},
    {15006, M, "guide/guide_explain_18.png", "match_result.content.close", 3},
    {16000, T, "guide/guide_words_8.png", "", 0},
    {16001, M, "guide/guide_explain_19.png", "gui_map2.dock.team", 0},
    {16002, T, "guide/guide_words_9.png", "", 0},
    {16003, M, "guide/guide_explain_20.png", "team_main.强化", 2},
    {16004, T, "guide/guide_words_10.png", "", 0},
    {16005, M, "guide/guide_explain_21.png", "team_powerup.team_AddPoint1", 0},
    {16015, M, "guide/guide_explain_22.png", "team_AddPoint1.enchantall", 3},
    {16006, M, "guide/guide_explain_23.png", "team_AddPoint1.save", 3},
    {16007, T, "guide/guide_gift_fonts2.png", "", 0},
    {16017, M, "guide/guide_explain_24.png", "team_AddPoint1.close", 1},
    {16018, M, "guide/guide_explain_24.png", "team_powerup.球员", 2},
    {17000, T, "guide/guide_words_11.png", "", 0},
    {17001, M, "guide/guide_explain_25.png", "team_main.team_star", 3},
    {17002, M, "guide/guide_explain_26.png", "team_star.starup", 3},
    {17003, T, "guide/guide_gift_fonts3.png", "", 0},
    {17005, M, "guide/guide_explain_27.png", "team_star.close", 1},
    {18000, T, "guide/guide_words_12.png", "", 0},
    {18001, M, "guide/guide_explain_28.png", "team_main.激发", 2},
    {18002, M, "guide/guide_explain_29.png", "team_inspire.inspire", 3},
    {18003, T, "guide/guide_gift_fonts4.png", "", 0},
    {18005, M, "guide/guide_explain_31.png", "team_inspire.close", 1},
    {19000, T, "guide/guide_words_13.png", "", 0},
    {19001, M, "guide/guide_explain_32.png", "gui_map2.managermatch", 1},
    {19002, M, "guide/guide_explain_33.png", "manager_main.join", 2},
    {19013, M, "guide/guide_explain_35.png", "manager_room.btn_fight", 0},
    {19004, T, "guide/guide_gift_fonts5.png", "", 0},
    {19005, M, "guide/guide_explain_36.png", "manager_room.close", 1},
    {19006, M, "guide/guide_explain_37.png", "manager_main.close", 1},
    {20000, T, "guide/guide_words_14.png", "", 0},
    {20001, M, "guide/guide_explain_38.png", "gui_map2.dock.market", 0},
    {20002, M, "guide/guide_explain_40.png", "market_main.sub.btn", 0},
    {20012, M, "guide/guide_explain_51.png", "market_lv3_buy.get", 0},
    {21000, T, "guide/guide_words_15.png", "", 0},
    {21000, C, "", "", 0},
    {21001, M, "guide/guide_explain_42.png", "gui_map2.dock.package", 3},
    {21002, M, "guide/guide_explain_43.png", "inventory.sub.btn", 0},
    {21012, M, "guide/guide_explain_44.png", "inventory_lv3_use.use", 0},
    {21003, T, "guide/guide_words_16.png", "", 0},
    {21004, M, "guide/guide_explain_45.png", "inventory.close", 1},
    {22000, T, "guide/guide_words_17.png", "", 0},
    {22001, M, "guide/guide_explain_46.png", "gui_map2.dock.act", 0},
    {22002, M, "guide/guide_explain_47.png", "activity_main.sub.btn", 0},
    {22012, M, "guide/guide_explain_48.png", "activity_sponsorship.get", 0},
    {22003, M, "guide/guide_explain_49.png", "activity_sponsorship.close", 1},
    {23000, T, "guide/guide_words_18.png", "", 0},
    {23010, M, "guide/guide_explain_52.png", "gui_map2.dock.mission", 3},
    {23011, T, "guide/guide_words_19.png", "", 0},
};

// The second forms, by position in the list (from 0): the drag goes to the shooting guard.
struct Suit1Form {
    // An index into kRows. Adding or removing a row before one of these positions shifts the rows
    // behind it, so the numbers here have to be shifted as well.
    std::size_t position;
    // A complete row with a step id of its own, not just the columns that differ.
    Row row;
};
// Position 8, for example, is step 13003, which marks squad_main.pg; its second form is step
// 13004, which marks squad_main.sg. Position 7 just before it keeps its id 13002 and its path and
// changes only the picture.
constexpr Suit1Form kSuit1Forms[] = {
    {7, {13002, M, "guide/guide_blue_4.png", "squad_main.player1", 0}},
    {8, {13004, M, "", "squad_main.sg", 0}},
    {15, {14002, M, "guide/guide_blue_4.png", "squad_main.player1", 0}},
    {16, {14003, M, "", "squad_main.sg", 0}},
};
// clang-format on

engine::Ref<GuideAction> actionOf(const Row& row) {
    // Both special types have to be caught before the general return, which would otherwise build
    // a plain GuideAction from their empty picture and path.
    if (row.type == W) return WaitAction::create(row.stepId, kWaitSeconds);
    if (row.type == C) return CloseAction::create(row.stepId);
    return GuideAction::create(row.stepId, row.type, row.picture, row.path, row.placement);
}

}  // namespace

// Every call builds fresh actions, so two lists share no action objects.
engine::Ref<engine::Array> buildGuideSteps() {
    auto steps = engine::Array::create();
    for (const Row& row : kRows) steps->add(actionOf(row));
    // Runs after the whole list is filled, because the positions refer to finished entries. The
    // form is attached to the action already in the list and takes no place of its own, so the
    // list stays as long as kRows.
    for (const Suit1Form& form : kSuit1Forms)
        if (auto* action = steps->at<GuideAction>(form.position))
            action->setSuit1Form(actionOf(form.row));
    return steps;
}

}  // namespace game

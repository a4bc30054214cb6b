// A piece's chips as a manager handles them: from the club window's equipment tab the worn
// shoes' chip page, where a red chip comes out, a blue one goes in and the locked third slot
// is opened for tickets; then red chips are composed into second-level ones. After logging
// out and in again all of it is still so.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "game/team/equipment/EquipmentChipPanel.h"
#include "game/team/equipment/EquipmentPage.h"
#include "protocol/ids/equipment.h"
#include "support/SceneSearch.h"
#include "ui/lists/ListContainerCell.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

using game::EquipmentChipPanel;

class ChipJourney : public ClientJourney {
  protected:
    void logInToTheHub() {
        logIn();
        ASSERT_TRUE(closeTheSignIn()) << "the day's sign-in comes up with the hub";
        play(3);
    }
    // The shoes 方振宇 wears, and their chip page.
    void openTheChips() {
        ASSERT_TRUE(tap(named("team")));
        ASSERT_TRUE(until([&] { return shows("装备"); }));
        ASSERT_TRUE(tap("装备"));
        ASSERT_TRUE(until([&] { return shows("方振宇"); }));
        ASSERT_TRUE(tap("方振宇"));
        ASSERT_TRUE(until([&] { return shows("传奇·小前球鞋") && chipsButton(); }));
        ASSERT_TRUE(tap(chipsButton()));
        ASSERT_TRUE(until([&] { return shows("芯片镶嵌 · 传奇·小前球鞋") && shows("镶嵌"); }));
    }
    // The worn piece's button; the piece's summary has a list of that name too.
    engine::Node* chipsButton() const {
        ui::Panel* club = window(game::EquipmentPage::kLayout);
        engine::Node* worn = club && club->getPage()
                                 ? club->getPage()->getChildByTag(game::EquipmentPage::kWornTag)
                                 : nullptr;
        return worn ? named("chips", worn) : nullptr;
    }
    // The row of the open window's list that shows the words, and a button on it.
    engine::Node* rowShowing(std::string_view layout, std::string_view words) const {
        ui::Panel* open = window(layout);
        return open ? support::findFirst(open,
                                         [&](engine::Node* node) {
                                             return dynamic_cast<ui::ListContainerCell*>(node) &&
                                                    textsOf(node).find(words) != std::string::npos;
                                         })
                    : nullptr;
    }
    bool tapOnRow(std::string_view layout, std::string_view words, std::string_view button) {
        engine::Node* row = rowShowing(layout, words);
        return row && tap(support::findFirst(
                          row, [&](engine::Node* node) { return support::showsText(node, button); },
                          support::Hidden::skipped));
    }
    // What the slot (1 to 3) of the chip page shows.
    std::string slot(int n) const {
        ui::Panel* open = window(EquipmentChipPanel::kLayout);
        engine::Node* list = open ? named("slots", open) : nullptr;
        engine::Node* row =
            list ? support::findFirst(list,
                                      [&](engine::Node* node) {
                                          return dynamic_cast<ui::ListContainerCell*>(node) &&
                                                 node->tag() == n - 1;
                                      })
                 : nullptr;
        return row ? textsOf(row) : std::string();
    }
    void close(const char* name) {
        if (ui::Panel* open = window(name)) ASSERT_TRUE(tap(open->getCloseButton())) << name;
        play(1);
    }
};

TEST_F(ChipJourney, ChipsMovedSlotsOpenedAndChipsComposedStayAfterLoggingInAgain) {
    server->addRole("qelmor10001", "老经理");
    start();
    chooseThePracticeZone();
    logInToTheHub();
    openTheChips();
    EXPECT_TRUE(slot(1).starts_with("红芯片|力量 +4|卸下")) << slot(1);
    EXPECT_TRUE(slot(2).starts_with("金芯片|三分投篮 +5|卸下")) << slot(2);
    EXPECT_TRUE(slot(3).starts_with("未解锁")) << slot(3);

    ASSERT_TRUE(tapOnRow(EquipmentChipPanel::kLayout, "红芯片|力量 +4|卸下", "卸下"));
    ASSERT_TRUE(until([&] { return slot(1).starts_with("空闲芯片槽"); }));
    EXPECT_EQ(lastField(msg::EquipChipOffSlot, "chipId"), "1");
    EXPECT_TRUE(slot(2).starts_with("金芯片")) << "the other slot keeps its chip";
    ASSERT_TRUE(until([&] { return shows("×8"); })) << "the red chip back in the stock";

    ASSERT_TRUE(tapOnRow(EquipmentChipPanel::kLayout, "蓝芯片", "镶嵌"));
    ASSERT_TRUE(until([&] { return slot(1).starts_with("蓝芯片"); }));
    EXPECT_EQ(lastField(msg::EquipChip, "chipId"), "2");
    EXPECT_EQ(lastField(msg::EquipChip, "eid"), "1001");

    ASSERT_TRUE(tapOnRow(EquipmentChipPanel::kLayout, "未解锁", "未解锁"));
    ASSERT_TRUE(until([&] { return findContaining(EquipmentChipPanel::kUnlockQuestion); }));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return slot(3).starts_with("空闲芯片槽"); })) << slot(3);
    EXPECT_EQ(lastField(msg::EquipChipOpenSlot, "eid"), "1001");
    shot("chip_slots_changed");

    ASSERT_TRUE(tap("芯片合成"));
    ASSERT_TRUE(until([&] { return shows("拥有 8 张"); })) << "the red chips chosen first";
    ASSERT_TRUE(tap("最大"));
    ASSERT_TRUE(tap("合 成"));
    ASSERT_TRUE(until([&] { return findContaining("合成芯片成功"); }));
    EXPECT_EQ(lastField(msg::EquipChipCompose, "chipId"), "1");
    EXPECT_EQ(lastField(msg::EquipChipCompose, "nums"), "2");
    ASSERT_TRUE(until([&] { return shows("拥有 2 张"); })) << "six red chips used";
    ASSERT_TRUE(tap("二级芯片"));
    EXPECT_TRUE(until([&] { return shows("拥有 5 张"); }))
        << "three second-level red chips and the two made";
    shot("chip_composed");
    close(EquipmentChipPanel::kComposeLayout);
    EXPECT_TRUE(until([&] { return shows("×5") && !shows("×8"); })) << "the chip page's stock";
    close(EquipmentChipPanel::kLayout);
    close(game::EquipmentPage::kLayout);  // the club window, named after its tab

    logOut();
    logInToTheHub();
    openTheChips();
    EXPECT_TRUE(slot(1).starts_with("蓝芯片")) << slot(1);
    EXPECT_TRUE(slot(2).starts_with("金芯片")) << slot(2);
    EXPECT_TRUE(slot(3).starts_with("空闲芯片槽")) << slot(3);
    EXPECT_TRUE(shows("×2") && shows("×5"));
}

}  // namespace
}  // namespace journeys

// A manager strengthens and steps up his small forward's equipment: shoes put on and
// strengthened a level for money, whose step he lacks the drawings for, the cool-down that
// follows cleared for tickets, a jersey put on and stepped up into its legend kind; after
// logging out and in the level and the step are still there.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "game/team/equipment/EquipmentEnhance.h"
#include "protocol/ids/equipment.h"
#include "support/FrozenDay.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

using game::EquipmentEnhance;

// The helpers return void because a failed ASSERT returns from the function it stands in, and so
// leaves only that helper. They build on each other: openTheEquipment needs the hub that
// logInToTheHub reaches, and putOnAndStrengthen needs the equipment tab and ends on the page that
// closeThePage leaves.
class StrengthenJourney : public ClientJourney {
  protected:
    void logInToTheHub() {
        logIn();
        ASSERT_TRUE(closeTheSignIn()) << "the day's sign-in comes up with the hub";
        play(3);
    }
    // The club's first player is chosen as the tab opens, on his shoes.
    void openTheEquipment() {
        ASSERT_TRUE(tap(named("team")));
        ASSERT_TRUE(until([&] { return shows("装备"); }));
        ASSERT_TRUE(tap("装备"));
        ASSERT_TRUE(until([&] { return shows("疾风·小前球鞋"); }));
    }
    // Fits a piece that is not worn yet, since it waits for 一键装备 beside the piece's name. A piece
    // already worn goes straight to openTheStrengthening, as the shoes do after the second login.
    void putOnAndStrengthen(const char* part, const char* piece) {
        ASSERT_TRUE(tap(part));
        ASSERT_TRUE(until([&] { return shows(piece) && shows("一键装备"); })) << piece;
        ASSERT_TRUE(tap("一键装备"));
        ASSERT_TRUE(until([&] { return shows("已装备") && named("enhance"); })) << piece;
        openTheStrengthening();
    }
    void openTheStrengthening() {
        ASSERT_TRUE(tap(named("enhance")));
        ASSERT_TRUE(until([&] { return page() && named("strengthen", page()); }));
        play(1);
    }
    // Looked up afresh at each call, so no pointer is kept across a close; closeThePage relies on
    // null for a page that is not open.
    ui::Panel* page() const { return window(EquipmentEnhance::kLayout); }
    void closeThePage() {
        if (ui::Panel* open = page()) ASSERT_TRUE(tap(open->getCloseButton()));
        play(1);
    }
    // Passes at that many arrivals or more. The test waits here before it reads lastField, which
    // needs the request to have arrived.
    bool received(uint16_t id, std::size_t count = 1) {
        return until([&] { return server->count(id) >= count; });
    }

    // As a member of the fixture it is built before the test body calls start() and lives past the
    // second login, so both logins fall under it.
    const support::FrozenDay day_{{2026, 6, 18}};
};

TEST_F(StrengthenJourney, AStrengthenedLevelAndAStepStayAfterLoggingInAgain) {
    server->addRole("qelmor10001", "老经理");
    start();
    chooseThePracticeZone();
    logInToTheHub();
    ASSERT_TRUE(until([&] { return shows("386W"); })) << "the club's money in the top bar";
    openTheEquipment();
    putOnAndStrengthen("球鞋", "疾风·小前球鞋");
    EXPECT_TRUE(shows("强化等级  +0  →  +1"));

    ASSERT_TRUE(until([&] { return shows("球鞋设计图  1/3"); }));
    ASSERT_TRUE(tap(named("upstep", page())));
    // The message is awaited before the count is read, so the zero below is not taken before the
    // tap has had its effect.
    EXPECT_TRUE(until([&] { return findContaining("你的升阶材料不足"); }));
    EXPECT_EQ(server->count(msg::EquipUpSteps), 0u) << "two drawings short";

    ASSERT_TRUE(tap(named("strengthen", page())));
    ASSERT_TRUE(received(msg::EquipStrengthen));
    EXPECT_EQ(lastField(msg::EquipStrengthen, "eid"), "1008");
    ASSERT_TRUE(received(msg::EquipGetUserSingle));
    EXPECT_TRUE(until([&] { return shows("强化等级  +1  →  +2"); }));
    // W counts whole ten thousands, the rest dropped: from 3,860,000, paying 2000 leaves
    // 3,858,000, shown as 385W, and the step's 50000 leaves 3,808,000, shown as 380W.
    EXPECT_TRUE(until([&] { return shows("385W"); })) << "2000 paid";
    EXPECT_TRUE(until([&] { return shows("00:10:00"); })) << "ten minutes to cool down";
    shot("strengthen_cooling");

    ASSERT_TRUE(tap(named("clear", page())));
    ASSERT_TRUE(until([&] { return findContaining("清除强化冷却需要10球券"); }));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(received(msg::EquipStrengthenRemoveCd));
    EXPECT_TRUE(until([&] { return shows("可以强化"); }));
    closeThePage();

    putOnAndStrengthen("球衣", "夜袭·小前球衣");
    ASSERT_TRUE(until([&] { return shows("球衣设计图  3/3"); }));
    ASSERT_TRUE(tap(named("upstep", page())));
    ASSERT_TRUE(received(msg::EquipUpSteps));
    EXPECT_EQ(lastField(msg::EquipUpSteps, "eid"), "1004");
    EXPECT_TRUE(until([&] { return shows("装备强化 · 传奇·小前球衣"); }));
    // Needs no wait of its own, as the new title awaited above already belongs to the stepped-up
    // jersey.
    EXPECT_TRUE(shows("已是最高品阶，无法继续升阶"));
    EXPECT_TRUE(until([&] { return shows("380W"); })) << "50000 more paid";
    shot("strengthen_stepped");
    closeThePage();
    if (ui::Panel* club = window("equipment_main")) ASSERT_TRUE(tap(club->getCloseButton()));
    play(1);

    logOut();
    logInToTheHub();
    openTheEquipment();
    ASSERT_TRUE(until([&] { return shows("强化 +1"); })) << "the shoes' level";
    openTheStrengthening();
    EXPECT_TRUE(until([&] { return shows("球鞋设计图  1/3"); }));
    closeThePage();
    ASSERT_TRUE(tap("球衣"));
    EXPECT_TRUE(until([&] { return shows("传奇·小前球衣") && shows("已装备"); }));
}

}  // namespace
}  // namespace journeys

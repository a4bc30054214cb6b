// The mascot page from the escort's menu: the mascots with their gems and experience, a
// feeding's spin landing on its result, a feeding the gems do not cover, and a closed
// mascot opened for tickets after a question.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Director.h"
#include "game/compete/escort/EscortFixture.h"
#include "game/compete/escort/MascotUpgradePanel.h"
#include "protocol/ids/mascot.h"
#include "ui/lists/ListContainer.h"

namespace compete_test {
namespace {

using game::MascotUpgradePanel;

// The helpers open the page, pick a mascot and step the spin by hand. A feeding's answer sets the
// draw lock, the spin runs while it is set, and the new figures show when it is released, so the
// tests read getDrawLock() to know where a feeding stands.
class MascotUpgradeTest : public EscortTest {
  protected:
    // Goes the player's way, through the menu and its button. The page is assigned inside the wait
    // and stays null when it never comes, so callers assert on it.
    MascotUpgradePanel* openMascots() {
        if (!game::openScreen("mascot_option")) return nullptr;
        frames(2);
        tap(button("我的吉祥物"));
        MascotUpgradePanel* page = nullptr;
        until([&] {
            // this-> is needed because the local variable page hides the fixture's method of the
            // same name.
            page = dynamic_cast<MascotUpgradePanel*>(this->page(MascotUpgradePanel::kLayout));
            return page && page->getRootDict();
        });
        frames(2);
        return page;
    }
    // The index counts from 0 and the mascot ids from 1, so index 3 is mascot 4. The entry is
    // looked up anew on each call, because an answer may put another one in its place.
    engine::Dictionary* mascot(MascotUpgradePanel* page, std::size_t index) {
        return page->getRootDict()->array("mascotBaseInfo")->dictAt(index);
    }
    void choose(MascotUpgradePanel* page, int index) {
        // Searches the page's nodes for the first list, and selects in it directly instead of
        // tapping a cell.
        auto* list =
            dynamic_cast<ui::ListContainer*>(support::findFirst(page, [](engine::Node* node) {
                return dynamic_cast<ui::ListContainer*>(node) != nullptr;
            }));
        ASSERT_TRUE(list);
        list->selectCellAtIndex(index);
        frames(2);
    }
    // The highlight's position after each step of the spin, by the position it stands on.
    std::vector<int> spin(MascotUpgradePanel* page) {
        std::vector<int> shown;
        // A full spin takes 15 steps; the limit of 20 only ends the loop if the lock is never
        // released. Each pass moves time on by exactly one step, so no position is skipped.
        for (int step = 0; step < 20 && page->getDrawLock(); ++step) {
            engine::Director::instance().stepFrame(MascotUpgradePanel::kStep);
            const engine::Vec2 at = page->getChildByTag(MascotUpgradePanel::kHighlight)->position();
            // The positions are tagged from 1. A highlight that stands on none of them adds
            // nothing, so a stray step shows as a shorter list.
            for (int position = 1; position <= MascotUpgradePanel::kPositions; ++position)
                if (page->getChildByTag(position)->position() == at) shown.push_back(position);
        }
        return shown;
    }
};

TEST_F(MascotUpgradeTest, TheMascotsShowTheirGemsOpeningAndExperience) {
    MascotUpgradePanel* page = openMascots();
    ASSERT_TRUE(page);
    EXPECT_TRUE(arrived(msg::MascotList));
    ASSERT_EQ(page->getRootDict()->array("mascotBaseInfo")->count(), 6u);
    EXPECT_EQ(mascot(page, 0)->text("moneyHave"), "12");
    EXPECT_EQ(mascot(page, 3)->text("moneyNeed"), "20");
    // 600 × 34 / 1000 is 20 in whole numbers, plus 1 makes 21.
    EXPECT_EQ(mascot(page, 0)->text("scale"), "21") << "600 of 1000 on the way to level 6";
    EXPECT_EQ(mascot(page, 4)->text("getRes"), "ticket");
    EXPECT_FALSE(mascot(page, 4)->has("moneyHave"));
    EXPECT_TRUE(findText("雷霆犀牛"));
    shot("mascot_upgrade");
}

TEST_F(MascotUpgradeTest, AFeedingSpinsThreeTimesRoundAndLandsOnItsResult) {
    MascotUpgradePanel* page = openMascots();
    ASSERT_TRUE(page);
    choose(page, 3);  // the leopard feeds on diamonds: 30, and a feeding takes 20
    tap(button("喂 养"));
    ASSERT_TRUE(arrived(msg::MascotUp));
    EXPECT_EQ(lastBody(msg::MascotUp)->text("mascotId"), "4");
    ASSERT_TRUE(until([&] { return page->getDrawLock(); }));
    // The answer is already in at this point, but its figures are held back: the text still says
    // 240 and turns to 250 only after the spin.
    EXPECT_TRUE(findText("经验 240/300")) << "what showed stays while it spins";
    EXPECT_FALSE(dynamic_cast<engine::Control*>(button("喂 养"))->isEnabled());
    const std::vector<int> shown = spin(page);
    // The result takes the place of the last step of the third round: fourteen steps run 1 to 5 in
    // turn, and the fifteenth stands on 1 where 5 would have come.
    const std::vector<int> rounds = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 1};
    EXPECT_EQ(shown, rounds) << "three rounds, then the result: position 1";
    EXPECT_FALSE(page->getDrawLock());
    EXPECT_EQ(mascot(page, 3)->text("exp"), "250");
    EXPECT_EQ(mascot(page, 3)->text("_exp"), "250");
    EXPECT_EQ(mascot(page, 3)->text("moneyHave"), "10");
    EXPECT_EQ(page->getRootDict()->text("diamond"), "10") << "the stock above the list too";
    EXPECT_TRUE(dynamic_cast<engine::Control*>(button("喂 养"))->isEnabled());
    shot("mascot_upgrade_fed");

    // A feeding takes 20, so 10 do not cover it. The request is still sent and the refusal comes
    // as its answer; the lock stays off, so no spin starts.
    tap(button("喂 养"));  // 10 diamonds left
    ASSERT_TRUE(arrived(msg::MascotUp, 2));
    ASSERT_TRUE(
        until([&] { return textsUnder(scene.get()).find("您的宝石不足") != std::string::npos; }));
    EXPECT_FALSE(page->getDrawLock());
}

// Another mascot chosen while the spin runs shows in the detail, but the feeding stays off
// until the spin has shown its result: no second feeding goes over the first.
TEST_F(MascotUpgradeTest, AnotherMascotChosenMidSpinLeavesTheFeedingOffUntilTheResult) {
    MascotUpgradePanel* page = openMascots();
    ASSERT_TRUE(page);
    choose(page, 3);
    tap(button("喂 养"));
    ASSERT_TRUE(arrived(msg::MascotUp));
    ASSERT_TRUE(until([&] { return page->getDrawLock(); }));
    // Kept before the other mascot is chosen, to show that the choice does not change where the
    // running spin ends.
    const int result = page->getEndingPos();
    choose(page, 0);
    auto* feed = dynamic_cast<engine::Control*>(button("喂 养"));
    ASSERT_TRUE(feed);
    EXPECT_FALSE(feed->isEnabled()) << "the detail reloaded, the spin still runs";
    // The tap goes to a control that is off, and the frames after it give a wrongly sent feeding
    // time to be counted.
    tap(feed);
    frames(5);
    EXPECT_EQ(count(msg::MascotUp), 1u) << "no second feeding";
    const std::vector<int> shown = spin(page);
    // Guards back() below, which must not be called on an empty vector.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), result) << "the feeding's own result shows";
    EXPECT_TRUE(feed->isEnabled()) << "free again once the result shows";
}

TEST_F(MascotUpgradeTest, ASecondFeedingSpinsTheSameWayToItsOwnResult) {
    MascotUpgradePanel* page = openMascots();
    ASSERT_TRUE(page);
    // The same answer serves both feedings, so any difference between the two spins would come
    // from the page. Its action, 4, is the position the spin must end on.
    server->reply(msg::MascotUp, R"({"mascotId": 1, "action": 4, "exp": 30,
        "mascotBaseInfo": [{"mascotId": 1, "name": "疾风飞鹰", "isOpen": 1, "level": 5, "exp": 630}],
        "blueGem": 2})");
    for (int feeding = 1; feeding <= 2; ++feeding) {
        SCOPED_TRACE(feeding);
        tap(button("喂 养"));
        ASSERT_TRUE(until([&] { return page->getDrawLock(); }));
        const std::vector<int> shown = spin(page);
        ASSERT_EQ(shown.size(), 15u);
        EXPECT_EQ(shown.back(), 4);
        // Both counters have to be back at their start after a spin. Otherwise the second would
        // set out from where the first ended and not take the same 15 steps.
        EXPECT_EQ(page->getPosIndex(), 1);
        EXPECT_EQ(page->getPlayIndex(), 0);
    }
    EXPECT_EQ(mascot(page, 0)->text("moneyHave"), "2");
    EXPECT_EQ(mascot(page, 0)->text("_exp"), "630");
}

TEST_F(MascotUpgradeTest, AClosedMascotOpensForTicketsOnceThePlayerAgrees) {
    MascotUpgradePanel* page = openMascots();
    ASSERT_TRUE(page);
    tap(button("开 启"));  // the first closed one: the rhino
    ASSERT_TRUE(
        until([&] { return findText("是否确认花费200球券/礼金，开启该吉祥物？") != nullptr; }));
    EXPECT_EQ(count(msg::MascotOpen), 0u);
    // Opening the page has already asked for the list, so the repeat is measured from the count
    // taken here.
    const std::size_t lists = count(msg::MascotList);
    ASSERT_TRUE(answer(true));
    ASSERT_TRUE(arrived(msg::MascotOpen));
    EXPECT_EQ(lastBody(msg::MascotOpen)->text("mascotId"), "5");
    // The list is asked for again after a short delay; one frame of 0.2 seconds carries the clock
    // past it.
    engine::Director::instance().stepFrame(0.2f);
    ASSERT_TRUE(arrived(msg::MascotList, lists + 1)) << "the list again a moment later";
    // Waits for the new list's answer, which is where the opened state is read from.
    ASSERT_TRUE(until([&] { return mascot(page, 4)->text("isOpen") == "1"; }));
}

}  // namespace
}  // namespace compete_test

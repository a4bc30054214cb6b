// The king challenge's reward draw and reset from the map's buttons, and the map's refresh
// when a match's result page closes.
#include <gtest/gtest.h>

#include "game/compete/king/KCRewardPanel.h"
#include "game/compete/king/KingFixture.h"
#include "game/match/result/MatchResultView.h"
#include "protocol/ids/king_match.h"
#include "ui/widgets/CustomCard.h"

namespace compete_test {
namespace {

using game::KCRewardPanel;
using game::KingChallengeMainPanel;

class KingRewardTest : public KingTest {
  protected:
    // Waits in order for the window, for its request to reach the server and for the reply's
    // items. The items matter to item() below, which reads the array without a null check.
    KCRewardPanel* openDraw(KingChallengeMainPanel* map) {
        tap(map->getChildByTag(KingChallengeMainPanel::kRewardControl));
        auto* draw = dynamic_cast<KCRewardPanel*>(page("kingchallenge_reward"));
        if (!draw || !arrived(msg::KingMatchReward)) return nullptr;
        until([&] { return draw->getRootDict() && draw->getRootDict()->array("items"); });
        return draw;
    }
    // Whether the face of that card shows (the card's content's children).
    static bool faceShown(KCRewardPanel* draw, int card) {
        // Content without children counts as not shown. Without this test the loop below would
        // have nothing to reject and would report an empty card as a shown face.
        auto* face = dynamic_cast<ui::CustomCard*>(draw->getChildByTag(card));
        if (!face || !face->getCellContent() || face->getCellContent()->childCount() == 0)
            return false;
        for (const auto& child : face->getCellContent()->children())
            if (!child->isVisible()) return false;
        return true;
    }
    // Takes the node's full tag, not a card index: callers add kFirstBack or kFirstFace
    // themselves.
    static bool backShown(KCRewardPanel* draw, int back) {
        const engine::Node* node = draw->getChildByTag(back);
        return node && node->isVisible();
    }
    // The pick button on the back of that card.
    engine::Node* back(KCRewardPanel* draw, int card) const {
        // The pick button is found by its place as the first child of the card's content, so the
        // order in which that content is built matters. Here card is the tag of the back, counted
        // from 1, and it is also the pos sent to the server.
        auto* node = dynamic_cast<ui::CustomCard*>(draw->getChildByTag(card));
        return node && node->getCellContent() && node->getCellContent()->childCount() > 0
                   ? node->getCellContent()->children()[0].get()
                   : nullptr;
    }
    // The index counts from 0 while the backs count from 1, so the back picked as pos 2 is item 1.
    engine::Dictionary* item(KCRewardPanel* draw, int index) const {
        return draw->getRootDict()->array("items")->dictAt(static_cast<std::size_t>(index));
    }
};

TEST_F(KingRewardTest, TheFacesTurnOneByOneThenTheBacksCanBePicked) {
    KingChallengeMainPanel* map = openMap();
    ASSERT_TRUE(map);
    KCRewardPanel* draw = openDraw(map);
    ASSERT_TRUE(draw);
    ASSERT_EQ(draw->getRootDict()->array("items")->count(), 5u);
    EXPECT_TRUE(findText("初级训练卡"));
    // Continuing stays locked until a pick has been answered; the next test sees it unlocked.
    EXPECT_FALSE(draw->controlNamed<engine::Control>("btn_go")->isEnabled());
    shot("kingchallenge_reward");
    // Faces at 1.0, 1.1, ... 1.4 s; the backs at 1.5 s.
    const double turns[] = {0.95, 1.05, 1.15, 1.25, 1.35, 1.45, 1.55};
    // Each reading lies 0.05 s away from the turns around it, so being a frame early or late
    // doesn't change what is seen.
    double at = 0;
    for (int step = 0; step < 7; ++step) {
        // Only the gap since the last reading is run, as frames at sixty a second: the first step
        // is 0.95 * 60 = 57 frames.
        frames(static_cast<int>((turns[step] - at) * 60));
        at = turns[step];
        SCOPED_TRACE(at);
        // By each step that many faces have turned away from the left. At step 0 all five show, at
        // step 3 only cards 3 and 4, and from step 5 on none.
        for (int card = 0; card < KCRewardPanel::kCards; ++card)
            EXPECT_EQ(faceShown(draw, KCRewardPanel::kFirstFace + card), card >= step);
        // Step 5 is the moment between: the last face is gone but the backs are not up yet, and
        // the dealing node still shows. Both change together at step 6.
        EXPECT_EQ(backShown(draw, KCRewardPanel::kFirstBack), step == 6);
        EXPECT_EQ(draw->getChildByTag(KCRewardPanel::kDealing)->isVisible(), step < 6);
    }
    shot("kingchallenge_reward_backs");
}

TEST_F(KingRewardTest, TheFirstPickIsFreeAndEachAfterItAsksItsPrice) {
    KingChallengeMainPanel* map = openMap();
    ASSERT_TRUE(map);
    KCRewardPanel* draw = openDraw(map);
    ASSERT_TRUE(draw);
    // 100 frames are about 1.67 s, past the 1.5 s at which the backs come up to be tapped.
    frames(100);
    // No question comes up for the free pick. It goes out as KingMatchGetReward, while the paid
    // ones go out as KingMatchReReward after an accepted question.
    tap(back(draw, 2));
    ASSERT_TRUE(arrived(msg::KingMatchGetReward));
    EXPECT_EQ(lastBody(msg::KingMatchGetReward)->text("pos"), "2");
    ASSERT_TRUE(until([&] { return findText("恭喜您获得 中级训练卡 * 1"); }));
    EXPECT_TRUE(draw->controlNamed<engine::Control>("btn_go")->isEnabled());
    // The reply puts the item won into the entry of the card that was tapped, whatever was dealt
    // there, so its position has to stay "1" or the item would land on another card.
    EXPECT_EQ(item(draw, 1)->text("itemInfoName"), "中级训练卡");
    EXPECT_EQ(item(draw, 1)->text("itemPos"), "1") << "the item won keeps its card";
    EXPECT_EQ(item(draw, 1)->text("cost"), "1");
    EXPECT_EQ(draw->getSelectCount(), 1);
    shot("kingchallenge_reward_picked");

    // A refused paid pick leaves the cards and the count as they were.
    server->reply(msg::KingMatchReReward, "{}", 10439);
    tap(back(draw, 4));
    ASSERT_TRUE(findText("确定花费20球券?"));
    ASSERT_TRUE(accept());
    ASSERT_TRUE(arrived(msg::KingMatchReReward));
    ASSERT_TRUE(until([&] { return findText("球券不足"); }));
    EXPECT_EQ(draw->getSelectCount(), 1);
    // An unpicked card keeps showType "1" and turns to "0" once picked. Its cost is "1" already,
    // as the free pick is gone for the remaining cards too.
    EXPECT_EQ(item(draw, 3)->text("showType"), "1");
    EXPECT_EQ(item(draw, 3)->text("cost"), "1");

    // Drops the prepared refusal, so the same pick now gets the server's normal answer. The count
    // is still 1, so the price is again 10 * 2 = 20.
    server->forget(msg::KingMatchReReward);
    tap(back(draw, 4));
    ASSERT_TRUE(findText("确定花费20球券?")) << "still the second pick's price";
    ASSERT_TRUE(accept());
    // The refused request counts as well, so the accepted one is the second to arrive.
    ASSERT_TRUE(arrived(msg::KingMatchReReward, 2));
    EXPECT_EQ(lastBody(msg::KingMatchReReward)->text("pos"), "4");
    // The count and the card change ahead of the answer; the next pick waits for it.
    ASSERT_TRUE(until([&] { return !draw->requestsInFlight().busy(msg::KingMatchReReward); }));
    EXPECT_EQ(draw->getSelectCount(), 2);
    EXPECT_EQ(item(draw, 3)->text("showType"), "0");
    // Two picks made give 10 * 4 = 40. The question is left open, so no third paid request is
    // sent.
    tap(back(draw, 5));
    EXPECT_TRUE(findText("确定花费40球券?"));
}

TEST_F(KingRewardTest, ContinuingOpensTheNextDrawFromTheMap) {
    KingChallengeMainPanel* map = openMap();
    ASSERT_TRUE(map);
    KCRewardPanel* draw = openDraw(map);
    ASSERT_TRUE(draw);
    frames(100);
    tap(back(draw, 1));
    // The button unlocks only with the pick's answer, so the tap on it has to wait for that.
    ASSERT_TRUE(until([&] { return draw->controlNamed<engine::Control>("btn_go")->isEnabled(); }));
    tap(button("继 续"));
    ASSERT_TRUE(arrived(msg::KingMatchReward, 2)) << "the map's reward button opened it again";
    // The server remembers the pick, so the second draw is answered with a notice that the reward
    // has been taken.
    ASSERT_TRUE(until([&] { return findText("您的通关奖励已领取，不能重复领取"); }));
}

TEST_F(KingRewardTest, AResetIsPricedByTheResetsBoughtAndStartsTheLadderAgain) {
    KingChallengeMainPanel* map = openMap();
    ASSERT_TRUE(map);
    tap(button("重 置"));
    ASSERT_TRUE(window("kingchallenge_reset"));
    EXPECT_TRUE(findText("50")) << "one reset bought";
    shot("kingchallenge_reset");
    // Opening the map has already asked for its data, so the count is taken here and the reset has
    // to add one to it.
    const std::size_t asked = count(msg::KingMatchMain);
    tap(button("确 定"));
    ASSERT_TRUE(arrived(msg::KingMatchReset));
    ASSERT_TRUE(arrived(msg::KingMatchMain, asked + 1));
    // Club 1 in its own colours shows that the new ladder has been drawn. The win badge is checked
    // only after that, as before it the map could still hold the old one.
    ASSERT_TRUE(until([&] { return inColour(map, 1); }));
    EXPECT_FALSE(window("kingchallenge_reset"));
    EXPECT_FALSE(mapNode(map, KingChallengeMainPanel::kWinBadgeBase + 1));

    // The reset just made counts towards the next price, which goes from 50 to 100.
    tap(button("重 置"));
    EXPECT_TRUE(findText("100"));
}

TEST_F(KingRewardTest, AResultPageClosingRefreshesTheMap) {
    ASSERT_TRUE(openMap());
    const std::size_t asked = count(msg::KingMatchMain);
    {
        // The page is built from its layout alone, with no match played, so its closing is the
        // only thing that can cause the new request. The inner block also lets go of the test's
        // own reference before the next frames run.
        auto result = ui::Panel::create(game::MatchResultView::kPanel);
        ASSERT_TRUE(result);
        result->show();
        frames(2);
        result->close(false);
    }
    frames(2);
    ASSERT_TRUE(arrived(msg::KingMatchMain, asked + 1));
}

}  // namespace
}  // namespace compete_test

// The king challenge as a player meets it: from the mode picker onto its map, a club's fight
// played on the court, a training run and finished at once, a reward drawn twice and the
// ladder reset.
#include <gtest/gtest.h>

#include <string>

#include "ClientJourney.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/compete/king/KingChallengeMainPanel.h"
#include "game/compete/picker/PickcardView.h"
#include "game/hub/MainPanel.h"
#include "game/match/result/MatchResultView.h"
#include "game/match/views/MatchScene.h"
#include "protocol/ids/king_match.h"
#include "support/SceneSearch.h"
#include "ui/lists/MapScrollView.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

using game::KingChallengeMainPanel;

// The test is one long run on one server, and its request counts are never cleared. A request made
// once is awaited as a count of 1, while the map's own request, repeated after a fight and a
// reset, is compared with a count taken just before. The finders return null while their window is
// not there, so they are called after a wait for it.
class KingJourney : public ClientJourney {
  protected:
    void startAtTheHub() {
        server->addRole("qelmor10001", "老经理");
        start();
        chooseThePracticeZone();
        ASSERT_TRUE(tap("开始游戏"));
        ASSERT_TRUE(
            until([&] { return game::MainPanel::curMainPanel() != nullptr && shows("386W"); }));
        ASSERT_TRUE(closeTheSignIn());
        play(3);  // the first start's toast has gone
    }
    void openTheMap() {
        ASSERT_TRUE(tap("竞技场"));
        // Filled in by the wait below through its reference capture, so the node tapped afterwards
        // is the one found in the last, successful try.
        engine::Node* card = nullptr;
        ASSERT_TRUE(until([&] {
            // The picker is searched for by type through the whole running scene, and the king
            // card is then taken from it by tag.
            auto* picker = dynamic_cast<game::PickcardView*>(support::findFirst(
                engine::Director::instance().runningScene(), [](engine::Node* node) {
                    return dynamic_cast<game::PickcardView*>(node) != nullptr;
                }));
            card = picker ? picker->getChildByTag(game::PickcardView::kKingButton) : nullptr;
            return card != nullptr;
        }));
        ASSERT_TRUE(tap(card));
        // A club's name on the map proves that the answer has arrived and been drawn, not just
        // that the map opened.
        ASSERT_TRUE(until([&] { return shows("烈风之师"); }));
    }
    // The map's button over a club.
    engine::Node* club(int team) const {
        // Clubs count from 1 and button tags from kOpponentButtonBase, so club 5 has the tag base
        // + 4. The buttons sit in the scroll view's container, not on the view itself.
        auto* map = KingChallengeMainPanel::curKingChallengeMainPanel();
        auto* view =
            map ? dynamic_cast<ui::MapScrollView*>(map->getControlByName("map_view")) : nullptr;
        return view ? view->container()->getChildByTag(KingChallengeMainPanel::kOpponentButtonBase +
                                                       team - 1)
                    : nullptr;
    }
    // The card's number is its tag on the page and also the pos sent to the server. Below that
    // node the first visible control is taken, so a back that is still hidden is not found.
    engine::Node* cardBack(int card) const {
        ui::Panel* draw = window("kingchallenge_reward");
        engine::Node* back =
            draw && draw->getPage() ? draw->getPage()->getChildByTag(card) : nullptr;
        return support::findFirst(back, [](engine::Node* node) {
            return dynamic_cast<engine::Control*>(node) != nullptr && node->isVisible();
        });
    }
    // Takes the close button by its tag directly on the panel. False means that the window is not
    // shown or the tap failed.
    bool closeWindowOf(std::string_view layout) {
        ui::Panel* shown = sceneWindow(layout);
        return shown && tap(shown->getChildByTag(ui::kCloseButtonTag));
    }
    std::size_t asked(uint16_t id) const { return server->count(id); }
};

TEST_F(KingJourney, AFightATrainingARewardAndAResetOfTheKingChallenge) {
    startAtTheHub();
    openTheMap();
    // Opening the map asks for it exactly once; later steps look only for an increase.
    EXPECT_EQ(asked(msg::KingMatchMain), 1u);
    EXPECT_TRUE(shows("冰川之师")) << "the highest club reached";
    shot("king_map");

    // The next club's fight is played on the court; its result closed, the map asks again.
    ASSERT_TRUE(tap(club(5)));
    ASSERT_TRUE(until([&] { return shows("外线投射"); }));
    shot("king_club");
    ASSERT_TRUE(tap("挑 战"));
    ASSERT_TRUE(until([&] { return asked(msg::KingMatchFight) == 1; }));
    // The id sent is the club's number counted from 1, the same 5 that was given to club().
    EXPECT_EQ(lastField(msg::KingMatchFight, "kingMatchId"), "5");
    // The request count rises before the answer is acted on, so the match scene needs its own
    // wait.
    ASSERT_TRUE(until([] { return game::match::MatchScene::curMatchScene() != nullptr; }));
    play(2);
    shot("king_match");
    ASSERT_TRUE(tap("退出"));
    ASSERT_TRUE(until([&] { return sceneWindow(game::MatchResultView::kPanel) != nullptr; }));
    // Taken before the result is closed, since closing it is what makes the map ask again; taken
    // later, the new request could already be in the number and the wait would never end well.
    const std::size_t beforeResult = asked(msg::KingMatchMain);
    ASSERT_TRUE(closeWindowOf(game::MatchResultView::kPanel));
    ASSERT_TRUE(until([&] { return asked(msg::KingMatchMain) > beforeResult; }));
    ASSERT_TRUE(until([&] { return shows("苍狼之师"); })) << "club 6 is the next now";

    // Three clubs trained, then finished at once and stopped.
    ASSERT_TRUE(tap("训 练"));
    ASSERT_TRUE(until([&] { return shows("开始训练"); }));
    ASSERT_TRUE(tap(named("count")));
    type("3");  // after the 1 it starts with: above the highest club reached
    // Three clubs show 00:30:00 further down, ten minutes each. At that rate 02:00:00 is twelve
    // clubs, not the 13 that was typed: the number is held to a limit.
    ASSERT_TRUE(until([&] { return shows("02:00:00"); }));
    ASSERT_TRUE(tap(named("count")));
    // Both digits have to go. With one left, the 3 typed next would again make a two-digit number.
    erase(2);
    type("3");
    ASSERT_TRUE(until([&] { return shows("00:30:00"); }));
    ASSERT_TRUE(tap("开始训练"));
    ASSERT_TRUE(until([&] { return asked(msg::KingMatchTrain) == 1; }));
    EXPECT_EQ(lastField(msg::KingMatchTrain, "num"), "3");
    ASSERT_TRUE(until([&] { return shows("剩余 3 场") && shows("训练中"); }));
    shot("king_training");
    ASSERT_TRUE(tap("立即完成"));
    ASSERT_TRUE(tap("最大"));
    // Three fights remain and the largest number takes them all: 15 tickets, 5 for each.
    ASSERT_TRUE(until([&] { return shows("15 球券"); }));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return asked(msg::KingMatchTrainQuick) == 1; }));
    EXPECT_EQ(lastField(msg::KingMatchTrainQuick, "num"), "3");
    ASSERT_TRUE(until([&] { return shows("剩余 0 场"); }));
    // With no fights left the training still has to be stopped by hand; only then does its window
    // close and the map show the clubs gained.
    ASSERT_TRUE(tap("停止训练"));
    ASSERT_TRUE(until([&] { return asked(msg::KingMatchTrainEnd) == 1; }));
    ASSERT_TRUE(until([&] { return window("kingchallenge_sd2") == nullptr; }));
    ASSERT_TRUE(until([&] { return shows("怒涛之师"); })) << "clubs 6 to 8 were trained";

    // A reward drawn: the first pick free, the second for 20 tickets.
    ASSERT_TRUE(tap("领 奖"));
    ASSERT_TRUE(until([&] { return asked(msg::KingMatchReward) == 1; }));
    ASSERT_TRUE(until([&] { return shows("初级训练卡"); }));
    play(2);  // the faces turn, the backs come
    ASSERT_TRUE(tap(cardBack(2)));
    // The free pick and the paid one are different messages: this one goes straight from the tap,
    // while KingMatchReReward goes only after the price has been confirmed.
    ASSERT_TRUE(until([&] { return asked(msg::KingMatchGetReward) == 1; }));
    EXPECT_EQ(lastField(msg::KingMatchGetReward, "pos"), "2");
    ASSERT_TRUE(until([&] { return findContaining("恭喜您获得"); }));
    shot("king_reward");
    play(3);
    ASSERT_TRUE(tap(cardBack(4)));
    ASSERT_TRUE(until([&] { return findContaining("确定花费20球券?"); }));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return asked(msg::KingMatchReReward) == 1; }));
    EXPECT_EQ(lastField(msg::KingMatchReReward, "pos"), "4");
    play(3);
    ASSERT_TRUE(closeWindowOf("kingchallenge_reward"));

    // The ladder starts again from its first club.
    const std::size_t beforeReset = asked(msg::KingMatchMain);
    ASSERT_TRUE(tap("重 置"));
    ASSERT_TRUE(until([&] { return shows("重置挑战"); }));
    shot("king_reset");
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return asked(msg::KingMatchReset) == 1; }));
    ASSERT_TRUE(until([&] { return asked(msg::KingMatchMain) > beforeReset; }));
    // Waited for separately, because the request being counted does not yet mean that the new
    // ladder is drawn.
    ASSERT_TRUE(until([&] { return shows("铁卫之师"); }));
}

}  // namespace
}  // namespace journeys

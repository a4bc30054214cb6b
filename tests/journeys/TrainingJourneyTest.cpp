// The club's strengthening on the whole client: the tutorial's chapter that leads through
// the strengthening tab and the training screen, played by taps; and a player trained to
// his current maximum who is still trained after logging out and in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientJourney.h"
#include "engine/scene/Director.h"
#include "game/data/PlayerDetail.h"
#include "game/data/StaticGameData.h"
#include "game/tutorial/GuideAction.h"
#include "game/tutorial/GuideManager.h"
#include "game/tutorial/GuideTipPanel.h"
#include "protocol/ids/login.h"
#include "protocol/ids/players.h"
#include "support/SceneSearch.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

// The practice club's role data at the checkpoint before the strengthening chapter.
constexpr const char* kRoleData =
    R"({"userId": 10001, "managerId": 1, "level": 62, "exp": 152000, "money": 3860000,
        "gold": 4560, "ticket": 1280, "stamina": 120, "arenaPoint": 1500, "seat": 15,
        "trainPoint": 8600, "managerName": "新经理", "teamName": "江城飞龙", "isNewHand": 15005})";

// Both tests look at the client's live state through these helpers, which search again at each
// call, because taps, replies and a new login replace windows and data. The guide helpers serve
// the tutorial chapter; chosen, openStrengthening and values serve the one-tap training.
class TrainingJourney : public ClientJourney {
  protected:
    game::GuideManager& guide() { return *game::GuideManager::sharedInstance(); }
    // Gives 0 when the guide has no list of actions or none at the current index. Since 0 is also
    // below 17000, the chapter's loop goes on in that case until its turns run out.
    int stepId() {
        auto* actions = guide().getStepActions();
        auto* action =
            actions
                ? actions->at<game::GuideAction>(static_cast<std::size_t>(guide().getCurrentStep()))
                : nullptr;
        return action ? action->getStepId() : 0;
    }
    engine::Node* tipPage() const {
        return support::findFirst(engine::Director::instance().runningScene(), [](auto* node) {
            return dynamic_cast<game::GuideTipPanel*>(node) != nullptr;
        });
    }
    // False only when no tip page comes up in time. True means the button was looked for and
    // tapped, not that the guide moved on; the caller sees that from stepId. The play before the
    // tap lets the page's pieces slide in, the one after it lets them leave.
    bool next() {
        if (!until([&] { return tipPage() != nullptr; })) return false;
        play(0.4);
        engine::Node* background = tipPage()->getChildByTag(game::GuideTipPanel::kBackgroundTag);
        tap(background ? background->getChildByTag(game::GuideTipPanel::kNextTag) : nullptr);
        play(0.4);
        return true;
    }
    // The player the strengthening tab has chosen: the data of its one-tap button.
    engine::Dictionary* chosen() const {
        const auto* config = ui::configureOf(named("enchantAll"));
        return config ? config->getDictValue() : nullptr;
    }
    // Waits until the one-tap button carries a player, so that the test may dereference chosen()
    // afterwards.
    void openStrengthening() {
        ASSERT_TRUE(tap(named("team")));
        ASSERT_TRUE(tap("强化"));
        ASSERT_TRUE(until([&] { return chosen() != nullptr; }));
        settle();
    }
    // Reads the attributes in the fixed order of kTrainedAttributes, so two results can be
    // compared place by place. With a table name the numbers come from that nested dictionary,
    // such as "current_max", which must be present because it is dereferenced unchecked.
    static std::vector<int> values(const engine::Dictionary& player, const char* table = nullptr) {
        std::vector<int> shown;
        for (const char* attribute : game::kTrainedAttributes)
            shown.push_back(table ? player.dict(table)->intValue(attribute)
                                  : player.intValue(attribute));
        return shown;
    }
};

// The role data must be set before the login asks for it: its isNewHand of 15005 is the checkpoint
// that makes the guide open at step 16000. Each turn of the loop then handles one tip page or one
// highlighted control, and the limit of 20 turns ends a chapter that is stuck.
TEST_F(TrainingJourney, TheStrengtheningChapterPlaysByTapsThroughTheTrainingScreen) {
    server->addRole("qelmor10001", "新经理");
    server->reply(msg::PlayerGameData, kRoleData);
    start();
    chooseThePracticeZone();
    logIn();
    settle();
    ASSERT_TRUE(until([&] { return tipPage() != nullptr; }));
    ASSERT_EQ(stepId(), 16000) << "the checkpoint starts the chapter";
    std::vector<int> marked;
    for (int turn = 0; turn < 20 && stepId() < 17000; ++turn) {
        if (tipPage()) {
            ASSERT_TRUE(next());
            continue;
        }
        ASSERT_TRUE(until([&] { return guide().getMarkedControl() != nullptr; }))
            << "step " << stepId();
        // Noted before the tap, because the tap moves the guide on and stepId would then name the
        // next step.
        marked.push_back(stepId());
        if (stepId() == 16006) shot("tutorial_training_save");
        ASSERT_TRUE(tap(guide().getMarkedControl()));
        settle(0.2);
    }
    EXPECT_EQ(stepId(), 17000);
    // The order is the order of play, not of the ids: 16015 comes before 16006. A step that needed
    // a second tap would stand here twice and fail the comparison.
    EXPECT_EQ(marked, (std::vector<int>{16001, 16003, 16005, 16015, 16006, 16017, 16018}))
        << "every highlighted step of the chapter was tapped";
    EXPECT_FALSE(log.contains("passed over")) << "no step passed by itself";
    EXPECT_EQ(server->count(msg::PlayerTrainingPlayer), 1u) << "the save";
    EXPECT_FALSE(window("team_AddPoint1"));
    EXPECT_TRUE(window("team_main")) << "back on the roster tab";
}

TEST_F(TrainingJourney, APlayerTrainedToHisMaximumStaysSoAfterLoggingInAgain) {
    server->addRole("qelmor10001", "老经理");
    start();
    chooseThePracticeZone();
    logIn();
    ASSERT_TRUE(closeTheSignIn());
    openStrengthening();
    const std::string playerId = chosen()->text("playerId");
    // Copied out before the training, so the later checks, even after the new login, compare with
    // this fixed target and not with a maximum sent afresh.
    const std::vector<int> reachable = values(*chosen(), "current_max");
    // The player must start short of his maximum, or the equality awaited below would hold without
    // any training.
    ASSERT_NE(values(*chosen()), reachable);
    ASSERT_TRUE(tap("一键强化"));
    ASSERT_TRUE(until([&] { return server->count(msg::PlayerTrainingPlayer) == 1; }));
    ASSERT_TRUE(until([&] { return values(*chosen()) == reachable; }));
    const auto* manager = game::StaticGameData::sharedInstance()->getManagerInfo();
    // The client's own balance after the training, kept as text: the label must show it now and
    // again after the new login, which ties the screen, the client's data and the server's
    // together.
    const std::string points = manager->text("trainPoint");
    EXPECT_NE(points, "8600");
    EXPECT_TRUE(until([&] { return shows("剩余训练点  " + points); }));
    // Waited for so that the picture is taken without the toast over it.
    EXPECT_TRUE(until([&] { return !toastShown(); })) << "the login's toast has gone";
    shot("strengthened");
    ASSERT_TRUE(tap(window("team_powerup")->getCloseButton()));
    settle();

    logOut();
    logIn();
    ASSERT_TRUE(closeTheSignIn());
    openStrengthening();
    // The tab chooses a player by itself when it opens; unless it is the same one, the comparison
    // of values below says nothing about the training.
    EXPECT_EQ(chosen()->text("playerId"), playerId);
    EXPECT_EQ(values(*chosen()), reachable) << "the server kept the training";
    EXPECT_TRUE(until([&] { return shows("剩余训练点  " + points); }));
    ASSERT_TRUE(tap("训练加点"));
    ASSERT_TRUE(until([&] { return shows("一键加满"); }));
    ASSERT_TRUE(tap("一键加满"));
    // He is already at his maximum, so filling up again must leave the balance as it was before
    // the logout.
    EXPECT_TRUE(shows(points)) << "nothing left to fill, nothing spent";
}

}  // namespace
}  // namespace journeys

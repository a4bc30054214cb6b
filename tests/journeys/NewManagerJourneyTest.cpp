// A new manager's first hour on the whole client: the role made, the tutorial played by its
// highlighted controls, then the arena, a room's list, the bag and a mission, each effect
// checked where the player sees it: the top bar, the court's players and tactics, the bag,
// the arena's log and standing, the matches left and the mission rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "ClientJourney.h"
#include "PracticeData.h"
#include "PracticeServer.h"
#include "engine/io/JsonReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/compete/picker/PickcardView.h"
#include "game/hub/MainPanel.h"
#include "game/match/MatchTables.h"
#include "game/match/views/MatchScene.h"
#include "game/match/views/RegistryTables.h"
#include "game/tutorial/GuideAction.h"
#include "game/tutorial/GuideManager.h"
#include "game/tutorial/GuideTipPanel.h"
#include "protocol/MessageIds.h"
#include "support/FrozenDay.h"
#include "support/SceneSearch.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

using game::match::MatchScene;

// The top bar as it reads: money in ten thousands ("386W"), gold and tickets in full.
struct TopBar {
    long money = 0, gold = 0, ticket = 0;
};

class NewManagerJourney : public ClientJourney {
  protected:
    const support::FrozenDay day_{{2026, 5, 4}};

    game::GuideManager& guide() { return *game::GuideManager::sharedInstance(); }
    engine::Node* tipPage() const {
        return support::findFirst(engine::Director::instance().runningScene(), [](auto* node) {
            return dynamic_cast<game::GuideTipPanel*>(node) != nullptr;
        });
    }
    void nextTip() {
        play(0.4);  // the pieces slide in
        engine::Node* background = tipPage()->getChildByTag(game::GuideTipPanel::kBackgroundTag);
        tap(background ? background->getChildByTag(game::GuideTipPanel::kNextTag) : nullptr);
        play(0.4);
    }
    TopBar topBar() const {
        const engine::Dictionary* root = hub() ? hub()->getRootDict() : nullptr;
        if (!root) return {};
        return {std::atol(root->text("_money").c_str()), std::atol(root->text("_gold").c_str()),
                std::atol(root->text("_ticket").c_str())};
    }
    // What the first request of that id the server received asked for.
    std::string firstField(uint16_t id, const char* field) const {
        const auto requests = server->received(id);
        return requests.empty() || !requests[0].fields ? std::string()
                                                       : requests[0].fields->text(field);
    }
    // A name the practice data gives the row of that id in a list of a reply.
    static std::string nameIn(uint16_t reply, std::initializer_list<const char*> lists,
                              const char* idKey, const std::string& id, const char* nameKey) {
        const auto data =
            practice::PracticeData::load(practice::PracticeServer::defaultDataDirectory());
        const auto fields = engine::JsonReader::parseDictionary(*data.fields(reply));
        for (const char* list : lists)
            for (engine::Dictionary& row : engine::dictionariesOf(fields->array(list)))
                if (row.intValue(idKey) == std::atoi(id.c_str())) return row.text(nameKey);
        return {};
    }
    static std::string playerName(const std::string& playerId) {
        return nameIn(msg::PlayerList, {"players", "managerPlayer"}, "playerId", playerId,
                      "npcLastName");
    }
    static std::string tacticName(const std::string& tacticId) {
        const auto* row = game::match::RegistryTables::shared().row(game::match::table::kTactics,
                                                                    std::atoi(tacticId.c_str()));
        return row ? row->text("nameCn") : std::string();
    }
    // What the court shows, its cards and bars.
    std::string court() const {
        return MatchScene::curMatchScene() ? textsOf(engine::Director::instance().runningScene())
                                           : std::string();
    }
    // The highlighted control of each step tapped (a drag where the step is one), every tip
    // read, until the tutorial ends; `watch` sees the screen after each step.
    void playTheTutorial(const std::function<void(const std::string& path)>& watch) {
        for (int turn = 0; turn < 900 && guide().isRunning(); ++turn) {
            if (tipPage()) {
                nextTip();
                continue;
            }
            engine::Node* marked = guide().getMarkedControl();
            if (!marked || !marked->isShownOnScene()) {
                play(0.25);  // a window opening, a reply on its way, the court's wait
                continue;
            }
            settle();
            const int index = guide().getCurrentStep();
            if (guide().getMarkedControl() != marked) continue;
            const auto* actions = guide().getStepActions();
            const auto* step = actions->at<game::GuideAction>(index);
            const std::string path = step->formFor(guide().getSuitVariant()).getControlPath();
            if (path.ends_with(".player1")) {
                const auto& then =
                    actions->at<game::GuideAction>(index + 1)->formFor(guide().getSuitVariant());
                ASSERT_TRUE(
                    drag(marked, guide().findControl(then.getControlPath(), then.getIndex())));
            } else {
                ASSERT_TRUE(tap(marked)) << path;
            }
            ASSERT_TRUE(until([&] {
                return guide().getCurrentStep() != index || guide().getMarkedControl() != marked ||
                       !guide().isRunning();
            })) << path;
            watch(path);
        }
        ASSERT_FALSE(guide().isRunning()) << "stopped at step " << guide().getCurrentStep();
    }
};

TEST_F(NewManagerJourney, TheTutorialAndTheFirstGamesShowTheirEffectsWhereThePlayerLooks) {
    start();
    chooseThePracticeZone();
    ASSERT_TRUE(until([&] { return shows(kPracticeZone); }));
    ASSERT_TRUE(tap("开始游戏"));
    ASSERT_TRUE(tap("创建角色"));
    ASSERT_TRUE(until([&] { return hub() != nullptr && tipPage() != nullptr; }));
    play(3);  // the first start's toast has gone
    const TopBar first = topBar();
    ASSERT_EQ(first.money, 386);

    TopBar before = first;
    bool courtChecked = false;
    playTheTutorial([&](const std::string& path) {
        if (path == "world_challenge.detail.flight") {
            // The first match plays the first quarter as the line-up chapter set it.
            const std::string pg = playerName(firstField(msg::FormExchangePlayer, "playerId"));
            const std::string attackId = firstField(msg::FormExchangeTatice, "attackId");
            const std::string tactic =
                tacticName(attackId.empty() || attackId == "0"
                               ? firstField(msg::FormExchangeTatice, "defenceId")
                               : attackId);
            ASSERT_FALSE(pg.empty());
            ASSERT_FALSE(tactic.empty());
            ASSERT_TRUE(until([&] { return court().find(pg) != std::string::npos; }))
                << pg << " not among " << court();
            EXPECT_NE(court().find(tactic), std::string::npos)
                << tactic << " not among " << court();
            shot("new_manager_first_match");
            courtChecked = true;
            EXPECT_TRUE(until([&] { return topBar().money == before.money + 2; }))
                << "首战奖励 资金 ×20000 reaches the top bar";
        }
        if (path == "team_star.starup")
            EXPECT_TRUE(until([&] { return topBar().gold == before.gold + 50; }))
                << "升星奖励 金币 ×50";
        if (path == "manager_room.btn_fight") {
            EXPECT_TRUE(until([&] { return topBar().ticket == before.ticket + 20 - 2; }))
                << "经理赛奖励 点券 ×20, less the quick fight's 2";
            EXPECT_TRUE(until([&] { return shows("剩余比赛 6/10"); })) << "one match used";
        }
        if (path == "market_lv3_buy.get")
            EXPECT_TRUE(until([&] { return topBar().money == before.money - 5; }))
                << "the training pack's 50000";
        before = topBar();
    });
    EXPECT_TRUE(courtChecked);

    // The mission list that ends the tutorial: what was played is done.
    ASSERT_TRUE(until([&] { return window("task") != nullptr; }));
    settle();
    shot("new_manager_missions");
    ASSERT_TRUE(tap("领取奖励"));  // the main mission, 首次训练
    ASSERT_TRUE(until([&] { return server->count(msg::RewardMission) == 1; }));
    // The draft's chapter signed a rookie: the main line's next mission is done too.
    for (const char* done : {"签下新秀", "世界挑战", "经理赛出战"}) {
        ASSERT_TRUE(tap(done));
        EXPECT_TRUE(until([&] { return shows("领取奖励"); })) << done << " is done";
    }
    ASSERT_TRUE(tap(window("task")->getCloseButton()));
    EXPECT_TRUE(until([&] { return topBar().money == before.money + 2; }))
        << "the mission's 资金 ×20000";

    // The bag holds the pack bought in the market's chapter: of the two, the bag's chapter
    // opened one, whose two training cards are there too; and the excitation chapter's two
    // excitation potions.
    const auto cellOf = [&](std::string_view name) {
        engine::Node* label = find(name);
        return label && label->parent() ? textsOf(label->parent()) : std::string();
    };
    ASSERT_TRUE(tap(named("package")));
    ASSERT_TRUE(until([&] { return shows("初级训练卡"); }));
    shot("new_manager_bag");
    EXPECT_NE(cellOf("新手礼包").find("×1"), std::string::npos) << cellOf("新手礼包");
    EXPECT_NE(cellOf("初级训练卡").find("×7"), std::string::npos) << cellOf("初级训练卡");
    EXPECT_NE(cellOf("激发药剂").find("×2"), std::string::npos) << cellOf("激发药剂");
    ASSERT_TRUE(tap(window("inventory")->getCloseButton()));
    ASSERT_TRUE(until([&] { return window("inventory") == nullptr; }));

    // An arena fight: a line in the log and one fight fewer left.
    ASSERT_TRUE(tap("竞技场"));
    ASSERT_TRUE(until([&] {
        return support::findFirst(engine::Director::instance().runningScene(), [](auto* node) {
            return dynamic_cast<game::PickcardView*>(node) != nullptr;
        });
    }));
    auto* picker = dynamic_cast<game::PickcardView*>(support::findFirst(
        engine::Director::instance().runningScene(),
        [](auto* node) { return dynamic_cast<game::PickcardView*>(node) != nullptr; }));
    ASSERT_TRUE(tap(picker->getChildByTag(game::PickcardView::kArenaButton)));
    ASSERT_TRUE(until([&] { return shows("赤岩猛犸") && shows("11"); }));
    ASSERT_TRUE(tap("挑战"));
    ASSERT_TRUE(until([&] { return server->count(msg::ArenaFight) == 1; }));
    ASSERT_TRUE(until([&] { return shows("10"); })) << "剩余次数 counts the fight";
    const std::string rival = nameIn(msg::ArenaGetChallenger, {"challengerList"}, "managerId",
                                     lastField(msg::ArenaFight, "objectId"), "managerName");
    ASSERT_FALSE(rival.empty());
    // The newest line of the log is the fight's, on top, its replay the same match.
    const auto newestLine = [&]() -> std::string {
        ui::Panel* arena = window("arena_main");
        const engine::Dictionary* root =
            arena && arena->getPage() ? arena->getPage()->getRootDict() : nullptr;
        const engine::Array* lines = root ? root->array("reports") : nullptr;
        return lines && lines->count() == 4 ? lines->dictAt(0)->text("message") : std::string();
    };
    ASSERT_TRUE(until([&] { return !newestLine().empty(); })) << "one line more in the log";
    const std::string line = newestLine();
    EXPECT_TRUE(line.starts_with("胜 " + rival + " ") || line.starts_with("负 " + rival + " "))
        << line;
    EXPECT_TRUE(until([&] { return shows(line); }));
    shot("new_manager_arena");
}

}  // namespace
}  // namespace journeys

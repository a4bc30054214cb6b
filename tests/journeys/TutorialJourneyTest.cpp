// A new manager's tutorial, played through on the whole client: a new account's every
// chapter to the end by the highlighted controls, then chapters on their own: tip pages,
// highlighted hub buttons, a wait, the market's shortcut, the manager room, and a logout
// that leaves nothing of it to the next account.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ClientJourney.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/hub/MainPanel.h"
#include "game/match/views/MatchScene.h"
#include "game/match/views/ScoreBarView.h"
#include "game/team/lineup/FormPlayerCard.h"
#include "game/tutorial/GuideAction.h"
#include "game/tutorial/GuideManager.h"
#include "game/tutorial/GuideTipPanel.h"
#include "game/tutorial/MaskLayer.h"
#include "protocol/ids/challenge.h"
#include "protocol/ids/excite_ly.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/items.h"
#include "protocol/ids/login.h"
#include "protocol/ids/mall.h"
#include "protocol/ids/match_room.h"
#include "protocol/ids/missions.h"
#include "protocol/ids/players.h"
#include "protocol/ids/sponsor.h"
#include "support/SceneSearch.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace journeys {
namespace {

constexpr const char* kServer = "练习一区 星光球馆";

// The practice club's role data with a tutorial checkpoint.
std::string roleData(int checkpoint) {
    return R"({"userId": 10001, "managerId": 1, "level": 62, "exp": 152000, "money": 3860000,
        "gold": 4560, "ticket": 1280, "stamina": 120, "arenaPoint": 1500, "seat": 15,
        "managerName": "新经理", "teamName": "江城飞龙", "isNewHand": )" +
           std::to_string(checkpoint) + "}";
}

// The words each tutorial picture shows, as the art's recipes draw them.
std::map<std::string, std::string> pictureWords() {
    std::map<std::string, std::string> words;
    std::ifstream recipes(TIPOFF_TUTORIAL_ART);
    for (std::string line; std::getline(recipes, line);) {
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string> fields;
        for (std::size_t start = 0, tab;; start = tab + 1) {
            tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos) break;
        }
        if (fields.size() < 5) continue;
        std::erase(fields[4], '|');
        words[fields[0]] = fields[4];
    }
    return words;
}

// A title spread with blanks ("招 募") reads as its characters.
std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

engine::Rect worldBox(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b = node.convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return !a.intersection(b).empty();
}

// Controls that show the server's data or a picture rather than a title go by what they
// are: the card of a player, the shortcuts over the market's first good and the bag's first
// item, the portrait that opens the star-up window, and the activity tile whose picture
// letters its name.
const std::map<std::string, std::string, std::less<>> kCalledByKind = {
    {"squad_main.player1", "球员"},        {"market_main.sub.btn", "商品"},
    {"inventory.sub.btn", "道具"},         {"team_main.team_star", "头像"},
    {"activity_main.sub.btn", "球队赞助"},
};

class TutorialJourney : public ClientJourney {
  protected:
    game::GuideManager& guide() { return *game::GuideManager::sharedInstance(); }
    game::MainPanel* hub() const { return game::MainPanel::curMainPanel(); }
    engine::Node* tipPage() const {
        return support::findFirst(engine::Director::instance().runningScene(), [](auto* node) {
            return dynamic_cast<game::GuideTipPanel*>(node) != nullptr;
        });
    }
    // Reads the tip page and presses its "next"; false when none shows.
    bool next() {
        if (!until([&] { return tipPage() != nullptr; })) return false;
        play(0.4);  // the pieces slide in
        engine::Node* page = tipPage();
        engine::Node* background = page->getChildByTag(game::GuideTipPanel::kBackgroundTag);
        tap(background ? background->getChildByTag(game::GuideTipPanel::kNextTag) : nullptr);
        play(0.4);  // and out
        return true;
    }
    engine::Node* hubControl(std::string_view path) { return guide().findControl(path, -1); }
    void startAtTheHub(int checkpoint) {
        server->addRole("qelmor10001", "新经理");
        server->reply(msg::PlayerGameData, roleData(checkpoint));
        start();
        ASSERT_TRUE(tap("选择服务器"));
        ASSERT_TRUE(tap(kServer));
        logIn();
    }
    void logIn() {
        ASSERT_TRUE(until([&] { return shows(kServer); }));
        ASSERT_TRUE(tap("开始游戏"));
        ASSERT_TRUE(until([&] { return hub() != nullptr; }));
        settle();
    }
    // The texts shown on the scene in the box, or in a strip of its width right under it
    // (the hub's captions stand under their buttons).
    static std::vector<std::string> captionsAt(const engine::Rect& box) {
        constexpr float kUnder = 24;
        const engine::Rect area{box.x, box.y - kUnder, box.width, box.height + kUnder};
        std::vector<std::string> found;
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (!node.isVisible()) return;
            engine::NodeReport report;
            node.report(report);
            const engine::Rect shown = worldBox(node);
            if (report.text && !report.text->empty() &&
                area.contains({shown.x + shown.width / 2, shown.y + shown.height / 2}))
                found.push_back(withoutBlanks(*report.text));
            for (const auto& child : node.children()) walk(*child);
        };
        walk(*engine::Director::instance().runningScene());
        return found;
    }
    // What a player reads as the highlighted control's name: its own title; a window's
    // close button, which shows only its cross, is "关闭"; a control without words of its
    // own goes by the caption in or under it, or by what it is.
    std::vector<std::string> namesOf(engine::Node& control, std::string_view path) const {
        if (auto kind = kCalledByKind.find(path); kind != kCalledByKind.end())
            return {kind->second};
        // A button draws its title once for each state: the first text is the title.
        const std::string texts = textsOf(&control);
        if (const std::string title = texts.substr(0, texts.find('|')); !title.empty())
            return {withoutBlanks(title)};
        if (path.ends_with(".close")) return {"关闭"};
        return captionsAt(worldBox(control));
    }
    // The highlighted step's tip picture, or null.
    static engine::Node* shownTip() {
        game::MaskLayer* mask = game::MaskLayer::currentInstance();
        return mask ? mask->getChildByTag(game::MaskLayer::kTipTag) : nullptr;
    }
    // The tip names the control it points at and leaves it, and the place a drag goes to,
    // in sight.
    void expectTheTipReadsTrue(const game::GuideAction& step, engine::Node& control,
                               const engine::Node* dropTarget) {
        if (step.getPicture().empty()) return;  // a highlight without words
        static const std::map<std::string, std::string> words = pictureWords();
        const auto said = words.find(step.getPicture());
        ASSERT_NE(said, words.end()) << step.getPicture();
        const std::vector<std::string> names = namesOf(control, step.getControlPath());
        std::string all;
        for (const std::string& name : names) all += name + " ";
        EXPECT_TRUE(std::ranges::any_of(names,
                                        [&](const std::string& name) {
                                            return !name.empty() &&
                                                   said->second.find(name) != std::string::npos;
                                        }))
            << step.getControlPath() << ": the tip says \"" << said->second << "\" on " << all;
        engine::Node* tip = shownTip();
        ASSERT_NE(tip, nullptr) << step.getControlPath();
        EXPECT_FALSE(overlap(worldBox(*tip), worldBox(control)))
            << step.getControlPath() << ": the tip covers its control";
        if (dropTarget)
            EXPECT_FALSE(overlap(worldBox(*tip), worldBox(*dropTarget)))
                << step.getControlPath() << ": the tip covers where the drag goes";
    }
    // The court's quarter and clock, as "第1节 12:00"; empty without a court.
    static std::string courtTime() {
        auto* court = game::match::MatchScene::curMatchScene();
        if (!court || !court->getScoreBar()) return {};
        std::string quarter, clock;
        const std::string texts = textsOf(court->getScoreBar());
        for (std::size_t start = 0, bar; (bar = texts.find('|', start)) != std::string::npos;
             start = bar + 1) {
            const std::string text = texts.substr(start, bar - start);
            if (text.starts_with("第") && text.ends_with("节")) quarter = text;
            if (text.size() == 5 && text[2] == ':') clock = text;
        }
        return quarter + " " + clock;
    }
    bool drawerShown() {
        engine::Node* root = ui::ScreenHost::current().rootLayer();
        return root && root->getChildByTag(game::MainPanel::kCoolDownList);
    }
};

// A new account, from the pre-login screen: the role made, then every chapter of the script
// played by the highlighted controls and the tip pages' "next", with nothing passed over,
// to the mission list that ends it.
TEST_F(TutorialJourney, ANewAccountPlaysEveryChapterToItsEnd) {
    start();
    ASSERT_TRUE(tap("选择服务器"));
    ASSERT_TRUE(tap(kServer));
    ASSERT_TRUE(until([&] { return shows(kServer); }));
    ASSERT_TRUE(tap("开始游戏"));
    ASSERT_TRUE(tap("创建角色")) << "a new account makes its role";
    ASSERT_TRUE(until([&] { return hub() != nullptr && tipPage() != nullptr; }))
        << "the new role's first role data starts the first chapter";
    play(3);  // the first start's toast has gone

    engine::Array* actions = guide().getStepActions();
    ASSERT_TRUE(actions && actions->count() == 76u);
    const auto action = [&](int index) -> const game::GuideAction* {
        auto* found = index >= 0 ? actions->at<game::GuideAction>(index) : nullptr;
        return found ? &found->formFor(guide().getSuitVariant()) : nullptr;
    };
    std::map<int, std::set<uint16_t>> requestsOfChapter;  // by the chapter's first step id
    std::set<int> played;
    std::size_t heard = 0;
    int chapter = 12000;
    for (int turn = 0; turn < 900 && guide().isRunning(); ++turn) {
        // What the last action sent belongs to the chapter it was played in, once it has
        // arrived.
        letArrive();
        const auto received = server->received();
        for (; heard < received.size(); ++heard)
            requestsOfChapter[chapter].insert(received[heard].id);
        const int index = guide().getCurrentStep();
        const game::GuideAction* now = action(index);
        ASSERT_NE(now, nullptr);
        chapter = now->getStepId() / 1000 * 1000;
        if (tipPage()) {
            play(0.4);  // the pieces have slid in
            if (played.insert(index).second) shot("tutorial_step_" + std::to_string(index));
            ASSERT_TRUE(next()) << "step " << index;
            continue;
        }
        engine::Node* marked = guide().getMarkedControl();
        if (!marked || !marked->isShownOnScene()) {
            play(0.25);  // a window opening, a reply on its way, the court's wait
            continue;
        }
        settle();  // what the window asked for has come
        if (guide().getCurrentStep() != index || guide().getMarkedControl() != marked) continue;
        if (played.insert(index).second) shot("tutorial_step_" + std::to_string(index));
        const std::string& path = now->getControlPath();
        const game::GuideAction* then = action(index + 1);
        engine::Node* dropTarget =
            path.ends_with(".player1") && then
                ? guide().findControl(then->getControlPath(), then->getIndex())
                : nullptr;
        expectTheTipReadsTrue(*now, *marked, dropTarget);
        if (dropTarget) {
            auto* card = dynamic_cast<game::FormPlayerCard*>(marked);
            ASSERT_TRUE(card && card->getDict()) << "step " << index;
            const std::string dragged = card->getDict()->text("playerId");
            ASSERT_TRUE(drag(marked, dropTarget)) << "step " << index << ": " << path;
            played.insert(index + 1);  // the drop is the next step
            ASSERT_TRUE(until([&] { return guide().getCurrentStep() > index + 1; }));
            // The tutorial leads the player into one of his own positions: not marked down.
            auto* landed = dynamic_cast<game::FormPlayerCard*>(
                guide().findControl(then->getControlPath(), then->getIndex()));
            ASSERT_TRUE(landed && landed->getDict()) << "step " << index;
            EXPECT_EQ(landed->getDict()->text("playerId"), dragged) << "step " << index;
            EXPECT_EQ(landed->getDict()->intValue("red"), 0)
                << "step " << index << ": player " << dragged << " dragged to "
                << then->getControlPath() << " is marked down";
            shot("tutorial_step_" + std::to_string(index + 1) + "_dropped");
            continue;
        }
        ASSERT_TRUE(tap(marked)) << "step " << index << ": " << path;
        ASSERT_TRUE(until([&] {
            return guide().getCurrentStep() != index || guide().getMarkedControl() != marked ||
                   !guide().isRunning();
        })) << "step "
            << index << " (" << now->getStepId() << ", " << path << ") never finished";
    }
    // What the last step sent may still be on its way: it belongs to the last chapter.
    letArrive();
    const auto received = server->received();
    for (; heard < received.size(); ++heard) requestsOfChapter[chapter].insert(received[heard].id);
    shot("tutorial_stopped");
    ASSERT_FALSE(guide().isRunning())
        << "stopped at step " << guide().getCurrentStep()
        << (guide().getMarkedControl() ? ", marked" : ", none marked");
    EXPECT_FALSE(log.contains("passed over")) << "every step is played, none skipped";
    EXPECT_FALSE(tipPage());
    EXPECT_EQ(guide().getMarkedControl(), nullptr) << "the mask has gone";
    for (int index = 0; index < 76; ++index)
        EXPECT_TRUE(played.count(index) || action(index)->getType() != game::GuideAction::kMark)
            << "step " << index << " was never played";

    // What each chapter asked of the server.
    const std::map<int, std::vector<uint16_t>> expected = {
        {12000, {msg::PlayerScout}},
        {13000, {msg::FormExchangePlayer, msg::FormExchangeTatice}},
        {14000, {msg::FormExchangePlayer, msg::FormExchangeTatice}},
        {15000, {msg::ChallengeFight}},
        {16000, {msg::PlayerTrainingPlayer}},
        {17000, {msg::PlayerStarUp}},
        {18000, {msg::ExciteLyExcite}},
        {19000, {msg::MatchRoomFightQuick}},
        {20000, {msg::MallcList, msg::MallTLCList, msg::MallBuyInGame}},
        {21000, {msg::ItemUse}},
        {22000, {msg::SponsorInfo, msg::SponsorGet}},
        {23000, {msg::ListDailyMission}},
    };
    for (const auto& [first, ids] : expected)
        for (uint16_t id : ids)
            EXPECT_TRUE(requestsOfChapter[first].count(id)) << "chapter " << first << ": " << id;

    ASSERT_TRUE(until([&] { return window("task") != nullptr; }));
    ASSERT_TRUE(tap(window("task")->getCloseButton()));
    settle();
    ASSERT_TRUE(until([&] { return drawerShown(); })) << "the hub is the hub again";
    shot("tutorial_done");
    ASSERT_TRUE(tap(named("team")));
    EXPECT_TRUE(until([&] { return window("team_main") != nullptr; })) << "and takes any tap";
}

TEST_F(TutorialJourney, TheWorldChallengeChapterFightsWaitsOnItsOwnAndClosesTheCourt) {
    startAtTheHub(13004);
    ASSERT_TRUE(until([&] { return tipPage() != nullptr; })) << "the checkpoint starts a chapter";
    EXPECT_EQ(guide().getCurrentStep(), 21);
    EXPECT_FALSE(drawerShown()) << "no side panels during the tutorial";
    ASSERT_TRUE(next());
    engine::Node* challenge = hubControl("gui_map2.world_challenge");
    ASSERT_EQ(guide().getMarkedControl(), challenge);
    play(3);  // the first start's toast (no server chosen yet) has gone
    shot("tutorial_world_challenge");

    ASSERT_TRUE(tap("球队"));
    EXPECT_FALSE(log.contains("\"team_main\"")) << "only the highlighted button takes a touch";
    ASSERT_TRUE(tap(challenge));
    ASSERT_TRUE(until([&] { return hubControl("world_challenge.detail.flight") != nullptr; }));
    engine::Node* fight = hubControl("world_challenge.detail.flight");
    ASSERT_TRUE(until([&] { return guide().getMarkedControl() == fight; }))
        << "step " << guide().getCurrentStep();
    ASSERT_TRUE(until([&] { return shows("金城雄狮"); }));
    shot("tutorial_world_challenge_fight");
    ASSERT_TRUE(tap(fight));
    ASSERT_TRUE(until([&] { return server->count(msg::ChallengeFight) == 1; }));
    ASSERT_TRUE(until([&] { return guide().getCurrentStep() >= 24; }))
        << "the fight has gone; the wait begins (step " << guide().getCurrentStep() << ")";
    ASSERT_TRUE(tap("球队"));
    EXPECT_FALSE(log.contains("\"team_main\"")) << "the wait blocks the hub";

    // The match comes, and the tip meets it at its start; the match waits for the reader.
    ASSERT_TRUE(until([&] { return game::match::MatchScene::curMatchScene() != nullptr; }))
        << "the match comes";
    play(0.25);
    ASSERT_TRUE(tipPage()) << "the wait ends with the match on the court: step "
                           << guide().getCurrentStep();
    EXPECT_EQ(guide().getCurrentStep(), 25);
    EXPECT_EQ(courtTime(), "第1节 12:00") << "the tip shows at the match's start";
    play(40);  // a slow reader
    EXPECT_EQ(courtTime(), "第1节 12:00") << "the match holds while the tip shows";
    shot("tutorial_first_match_tip");
    ASSERT_TRUE(next());
    play(3);
    const std::string playing = courtTime();
    EXPECT_TRUE(playing.starts_with("第1节 ") && playing != "第1节 12:00")
        << playing << ": once the tip has closed the match plays on from its start";
    ASSERT_TRUE(until([&] { return guide().getMarkedControl() != nullptr; }))
        << "step " << guide().getCurrentStep();
    EXPECT_EQ(guide().getCurrentStep(), 26) << "the court's close button";
    shot("tutorial_court_close");
    ASSERT_TRUE(tap(guide().getMarkedControl()));
    ASSERT_TRUE(until([&] { return tipPage() != nullptr; })) << "step " << guide().getCurrentStep();
    EXPECT_EQ(guide().getCurrentStep(), 27) << "the court closed: on to its reward";
    play(0.5);
    shot("tutorial_reward_tip");
}

TEST_F(TutorialJourney, TheLastChapterPlaysToItsEndAndALogoutLeavesNothingToTheNextAccount) {
    startAtTheHub(1);
    for (int turn = 0; turn < 40 && guide().getCurrentStep() < 75; ++turn) {
        if (tipPage()) {
            ASSERT_TRUE(next());
        } else {
            settle(0.1);  // a window that has just opened is in place
            engine::Node* marked = guide().getMarkedControl();
            ASSERT_TRUE(marked) << "step " << guide().getCurrentStep();
            ASSERT_TRUE(tap(marked));
            // A screen may report its opener only once its data came: no second press, which
            // would close it again, before the highlight has moved on.
            until([&] { return tipPage() || guide().getMarkedControl() != marked; });
        }
    }
    EXPECT_FALSE(log.contains("tutorial step 22002 passed over"))
        << "the activity hub's shortcut is played";
    EXPECT_FALSE(log.contains("tutorial step 20002 passed over")) << "the market's shortcut too";
    EXPECT_FALSE(log.contains("tutorial step 20012 passed over"));
    EXPECT_EQ(server->count(msg::MallBuyInGame), 1u);
    EXPECT_FALSE(log.contains("tutorial step 22012 passed over"))
        << "the sponsorship's take is played";
    EXPECT_EQ(server->count(msg::SponsorGet), 1u) << "the sponsorship was taken by its button";
    ASSERT_TRUE(next()) << "the last tip";
    EXPECT_EQ(guide().getCurrentStep(), 75);
    EXPECT_FALSE(tipPage());
    ASSERT_TRUE(until([&] { return guide().getGuideStatus() == 0; }))
        << "the mission list that the last highlight opened ends it";
    ASSERT_TRUE(until([&] { return window("task") != nullptr; }));
    ASSERT_TRUE(tap(window("task")->getCloseButton()));
    settle();

    ASSERT_TRUE(tap(hub()
                        ->getChildByTag(game::MainPanel::kTopRight)
                        ->getChildByTag(game::MainPanel::kOpenSettings)));
    auto* list = dynamic_cast<ui::Panel*>(
        ui::ScreenHost::current().rootLayer()->getChildByTag(game::MainPanel::kSettingsList));
    ASSERT_TRUE(list && list->getPage());
    ASSERT_TRUE(tap(list->getPage()->getChildByTag(10006)));
    ASSERT_TRUE(until([&] { return shows("开始游戏"); }));
    EXPECT_EQ(guide().getGuideStatus(), 0);

    server->reply(msg::PlayerGameData, roleData(0));
    server->addRole("qelmor20002", "乙经理");
    signInAs("20002");
    logIn();
    ASSERT_TRUE(until([&] { return drawerShown(); })) << "the second account is past its tutorial";
    EXPECT_FALSE(tipPage());
}

TEST_F(TutorialJourney, TheMarketChapterBuysTheFirstGoodThroughTheShortcut) {
    startAtTheHub(1);
    ASSERT_TRUE(next());
    ASSERT_EQ(guide().getMarkedControl(), hubControl("gui_map2.dock.market"));
    ASSERT_TRUE(tap(guide().getMarkedControl()));
    ASSERT_TRUE(until([&] { return hubControl("market_main.sub.btn") != nullptr; }));
    ASSERT_TRUE(until([&] {
        return guide().getMarkedControl() == hubControl("market_main.sub.btn");
    })) << "the market reported its opener once its goods showed";
    EXPECT_TRUE(shows("体力药水"));
    EXPECT_FALSE(shows("限时S级球星卡")) << "no time-limited goods during the tutorial";
    shot("tutorial_market_shortcut");
    ASSERT_TRUE(tap(guide().getMarkedControl()));
    ASSERT_TRUE(until([&] { return hubControl("market_lv3_buy.get") != nullptr; }));
    ASSERT_TRUE(
        until([&] { return guide().getMarkedControl() == hubControl("market_lv3_buy.get"); }));
    EXPECT_TRUE(shows("单价 50000 资金")) << "the dialog of the first good, the training pack";
    shot("tutorial_market_buy");
    ASSERT_TRUE(tap(guide().getMarkedControl()));
    ASSERT_TRUE(until([&] { return server->count(msg::MallBuyInGame) == 1; }));
    EXPECT_EQ(lastField(msg::MallBuyInGame, "commodityId"), "21000008");
    ASSERT_TRUE(until([&] { return tipPage() != nullptr; })) << "step " << guide().getCurrentStep();
    EXPECT_EQ(guide().getCurrentStep(), 61);
}

TEST_F(TutorialJourney, TheManagerMatchChapterFightsInItsRoomAndClosesIt) {
    startAtTheHub(24000);
    bool fought = false, roomClosed = false;
    for (int turn = 0; turn < 20 && !roomClosed; ++turn) {
        if (tipPage()) {
            ASSERT_TRUE(next());
            continue;
        }
        ASSERT_TRUE(until([&] { return guide().getMarkedControl() != nullptr; }))
            << "step " << guide().getCurrentStep();
        engine::Node* marked = guide().getMarkedControl();
        const bool fight = marked == hubControl("manager_room.btn_fight");
        const bool close = marked == hubControl("manager_room.close");
        if (fight) {
            // The room fights the team its rows frame: a tap before they came finds none.
            ASSERT_TRUE(until([&] {
                const ui::Panel* room = window("manager_room");
                const auto* rows =
                    room && room->getPage() ? room->getPage()->getRootDict() : nullptr;
                return rows && rows->has("roomTeams") && rows->has("roomBosses");
            }));
            shot("tutorial_manager_room_fight");
        }
        ASSERT_TRUE(tap(marked));
        settle(0.3);
        if (fight) {
            // The tutorial's fight finishes at once, with no notice to close.
            ASSERT_TRUE(until([&] { return server->count(msg::MatchRoomFightQuick) == 1; }));
            EXPECT_EQ(server->count(msg::MatchRoomFight), 0u);
            fought = true;
        }
        roomClosed = close;
    }
    EXPECT_TRUE(fought) << "the room's fight button was highlighted and pressed";
    ASSERT_TRUE(roomClosed) << "step " << guide().getCurrentStep();
    EXPECT_FALSE(window("notice_award"));
    ASSERT_TRUE(until([&] { return window("manager_room") == nullptr; }));
    ASSERT_TRUE(
        until([&] { return guide().getMarkedControl() == hubControl("manager_main.close"); }));
}

}  // namespace
}  // namespace journeys

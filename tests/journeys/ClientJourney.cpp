/*
 * Plays the client against a practice server as a player would: taps, drags and waits go to a
 * driver as command lines, and results are read from the running scene and from the messages the
 * server received. SetUp() starts the server, and start() then launches the client pointed at it
 * and makes the driver, so nothing may tap or play before that. until() plays short rounds until a
 * condition holds, while settle() also lets messages under way land, which it judges by comparing
 * the frame counts of client and server.
 */
#include "ClientJourney.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/io/HostBridge.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/economy/activities/ActivityMainPanel.h"
#include "game/hub/MainPanel.h"
#include "game/match/result/MatchResultView.h"
#include "game/shell/GameSettings.h"
#include "game/shell/MainScene.h"
#include "host/desktop/DesktopHostBridge.h"
#include "network/Traffic.h"
#include "support/SceneSearch.h"
#include "support/Shots.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/GridControl.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/SoonMessage.h"

namespace journeys {

namespace {

// A wait gives up only when both have passed.
constexpr auto kPatience = std::chrono::seconds(10);
// At 0.05 s a round this takes about 1200 rounds, whose pauses alone come to some 6 s, so on a
// quick machine the ten real seconds are the last to run out.
constexpr double kGamePatience = 60;
// One round of a wait: a little game time, and a pause for the other threads.
constexpr double kRound = 0.05;
constexpr auto kPause = std::chrono::milliseconds(5);
// How long nothing may move before the counts of what is in flight start afresh.
constexpr auto kStill = std::chrono::seconds(2);

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A point of the scene as the screen's pixel under it, from the top left, where the driver
// taps.
engine::Vec2 onScreen(engine::Vec2 world) {
    return engine::Director::instance().worldToSurface(world);
}

// A node's own flag says nothing of its parents, and one hidden ancestor hides it.
bool showsOnScreen(const engine::Node& node) {
    for (const engine::Node* n = &node; n != nullptr; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

// The topmost such node: the one drawn last, as a finger would meet it.
engine::Node* findIn(engine::Node& node, std::string_view text) {
    // A hidden node hides all below it, so the whole branch is left out.
    if (!node.isVisible()) return nullptr;
    const auto& children = node.children();
    // Later children are drawn over earlier ones and children over their parent, so the search
    // goes from last to first and tries the node itself at the end.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (auto* found = findIn(**child, text)) return found;
    engine::NodeReport report;
    node.report(report);
    // The whole text must match: looking for 领取 does not find 领取奖励.
    return report.text && *report.text == text && showsOnScreen(node) ? &node : nullptr;
}

}  // namespace

void ClientJourney::SetUp() {
    // The game's network side and many of its tables are made once a process and outlive the
    // director, whose end takes the network's reply dispatcher with it: a second journey in
    // the same process would play on what the first left behind. ctest runs each test in a
    // process of its own.
    static int journeys = 0;
    // A fatal failure in SetUp() keeps the test's body from running, though TearDown() still runs,
    // with no server made.
    ASSERT_EQ(++journeys, 1) << "a journey needs a process of its own: run one test at a time "
                                "(ctest does; by hand, with --gtest_filter)";
    Traffic::reset();  // this test's server counts from nothing, and so must the client
    server = practice::PracticeServer::start({});
    ASSERT_TRUE(server);
}

void ClientJourney::TearDown() {
    // The driver uses the desktop's backend and goes first; the server is null when SetUp()
    // stopped early.
    driver_.reset();
    if (server) server->stop();
}

void ClientJourney::start(const Start& how) {
    std::string error;
    ASSERT_TRUE(launch(how, error)) << error;
}

// Reports failure through the result and the error text, so a caller can also expect a launch to
// fail; start() turns the same failure into a fatal one.
bool ClientJourney::launch(const Start& how, std::string& error) {
    auto& settings = game::GameSettings::shared();
    // The addresses and the host bridge are set before the desktop starts, so the game has them
    // from its first frame. An empty serverList means the practice server's own.
    settings.serverListBase = how.serverList.empty() ? server->serverListBase() : how.serverList;
    settings.roleCheckAddress = server->roleCheckUrl();
    engine::installHostBridge(std::make_unique<host::DesktopHostBridge>(how.user));
    host::HostSettings host;
    host.headless = !how.window;
    host.width = how.width;
    host.height = how.height;
    host.resources = how.resources.empty() ? TIPOFF_RESOURCE_DIR : how.resources;
    host.dataDir = data.path();
    if (!desktop_.start(host, &game_, error)) return false;
    // Made only after a successful start; after a failed one driver_ stays null and send() must
    // not be used.
    driver_ = std::make_unique<host::Driver>(desktop_.backend());
    send("wait 1.7");  // the logo
    return true;
}

// Replaces the bridge that start() installed, so it belongs after start(), which would put its own
// user back.
void ClientJourney::signInAs(const std::string& user) {
    engine::installHostBridge(std::make_unique<host::DesktopHostBridge>(user));
}

std::string ClientJourney::send(const std::string& line) {
    bool quit = false;
    return driver_->handle(line, quit);
}

// The condition is tried before any time is played, so one that already holds costs nothing. It is
// called again after each round and should therefore only look, not act.
bool ClientJourney::until(const std::function<bool()>& done) {
    const auto start = std::chrono::steady_clock::now();
    double played = 0;
    while (!done()) {
        // Both limits are needed: a slow machine can use up ten seconds with little game time
        // played, and a fast one can play a minute before the server's threads have answered.
        if (played >= kGamePatience && std::chrono::steady_clock::now() - start > kPatience) {
            std::fprintf(stderr, "until: gave up after %.0f s of game time and %.1f s\n", played,
                         secondsSince(start));
            return false;
        }
        play(kRound);
        played += kRound;
        std::this_thread::sleep_for(kPause);
    }
    return true;
}

void ClientJourney::settle(double seconds) {
    const auto start = std::chrono::steady_clock::now();
    // Goes on until the seconds have passed both in the game and on the clock; settle(1) plays
    // about 20 rounds or more. Messages are let in before each round so that the round can act on
    // them.
    for (double played = 0; played < seconds || secondsSince(start) < seconds; played += kRound) {
        letArrive();
        play(kRound);
        std::this_thread::sleep_for(kPause);
    }
}

ClientJourney::Counts ClientJourney::counts() const {
    const auto seen = server ? server->traffic() : practice::PracticeServer::Traffic{};
    // Signed, because an offset taken from two of these counts can fall below zero.
    return {
        static_cast<int64_t>(Traffic::framesSent),    static_cast<int64_t>(seen.framesIn),
        static_cast<int64_t>(seen.framesOut),         static_cast<int64_t>(Traffic::framesReceived),
        static_cast<int64_t>(Traffic::socketsClosed), static_cast<int64_t>(seen.connectionsClosed)};
}

// Each count on one side is held against its partner on the other. With no offset, 12 frames sent
// and 11 arrived means one is still under way.
bool ClientJourney::inFlight(const Counts& now) const {
    return now.sent - offsets_.sent != now.arrived ||
           now.received - offsets_.received != now.answered ||
           now.closedHere - offsets_.closed != now.closedThere;
}

// Takes the present differences as the new zero. With 12 sent and 11 arrived the sent offset
// becomes 1, so 12 - 1 equals 11 and all is quiet; a 13th frame counts as under way until a 12th
// arrives.
void ClientJourney::rebase(const Counts& now) {
    offsets_ = {now.sent - now.arrived, now.received - now.answered,
                now.closedHere - now.closedThere};
}

// Waits without playing any game time, until the frame and close counts agree and no HTTP request
// is unanswered. Frames lost with a broken connection would keep the counts apart for good, so
// after two seconds without a change it accepts the difference and returns.
void ClientJourney::letArrive() {
    Counts last = counts();
    auto still = std::chrono::steady_clock::now();
    while (inFlight(last) || engine::HttpClient::shared().unanswered() > 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        const Counts now = counts();
        if (now != last) {
            // Any movement starts the two seconds again, so a slow but steady exchange is not cut
            // short.
            last = now;
            still = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - still > kStill) {
            rebase(last);
            return;
        }
    }
}

void ClientJourney::play(double gameSeconds) {
    send("wait " + std::to_string(gameSeconds));
}

engine::Node* ClientJourney::find(std::string_view text) const {
    auto* scene = engine::Director::instance().runningScene();
    return scene ? findIn(*scene, text) : nullptr;
}

bool ClientJourney::toastShown() {
    return support::findFirst(engine::Director::instance().runningScene(), [](engine::Node* node) {
               return dynamic_cast<ui::SoonMessage*>(node) != nullptr;
           }) != nullptr;
}

// Matches part of a text, where find() wants all of it, and so suits lines with a name or a number
// built in.
bool ClientJourney::findContaining(std::string_view words) const {
    std::function<bool(engine::Node&)> walk = [&](engine::Node& node) {
        if (!node.isVisible()) return false;
        engine::NodeReport report;
        node.report(report);
        if (report.text && report.text->find(words) != std::string::npos) return true;
        for (const auto& child : node.children())
            if (walk(*child)) return true;
        return false;
    };
    auto* scene = engine::Director::instance().runningScene();
    return scene && walk(*scene);
}

bool ClientJourney::tap(std::string_view text) {
    // The node is looked up again after the wait, so no pointer from an earlier round is used.
    if (!until([&] { return shows(text); })) return false;
    return tap(find(text));
}

// True means that the tap was sent, not that this node received it: whatever lies on top at its
// middle gets the touch. A 200 by 80 node is tapped at its local point (100, 40).
bool ClientJourney::tap(const engine::Node* node) {
    if (!node) return false;
    const auto size = node->contentSize();
    const auto middle = onScreen(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    send("tap " + std::to_string(middle.x) + " " + std::to_string(middle.y));
    return true;
}

bool ClientJourney::drag(const engine::Node* from, const engine::Node* to, bool cancelled) {
    if (!from || !to) return false;
    const auto middle = [](const engine::Node* node) {
        const auto size = node->contentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    };
    // Both ends are worked out before anything moves, so a target that shifts during the drag is
    // not followed.
    const auto start = onScreen(middle(from)), end = onScreen(middle(to));
    send((cancelled ? "cancel " : "drag ") + std::to_string(start.x) + " " +
         std::to_string(start.y) + " " + std::to_string(end.x) + " " + std::to_string(end.y));
    return true;
}

// Looks only at the root layer's direct children and compares the panel's name. Windows that hang
// on the main scene itself are found by sceneWindow().
ui::Panel* ClientJourney::window(std::string_view name) const {
    engine::Node* root = ui::ScreenHost::current().rootLayer();
    if (!root) return nullptr;
    for (const auto& child : root->children())
        if (auto* panel = dynamic_cast<ui::Panel*>(child.get());
            panel && panel->getPanelName() == name)
            return panel;
    return nullptr;
}

bool ClientJourney::tapActivityTile(int actId) {
    ui::Panel* shown = window(game::ActivityMainPanel::kLayout);
    ui::PanelPage* page = shown ? shown->getPage() : nullptr;
    auto* grid = page ? dynamic_cast<ui::GridControl*>(support::findFirst(
                            page, [](auto* node) { return dynamic_cast<ui::GridControl*>(node); }))
                      : nullptr;
    const engine::Array* list =
        page && page->getRootDict() ? page->getRootDict()->array("activities") : nullptr;
    // Grid cells stand in the order of the page's "activities" array, so the entry's index is the
    // cell's: an actId found in the third entry taps cell 2. False when the window is not open or
    // the activity is not listed; it does not wait for either.
    for (std::size_t i = 0; grid && list && i < list->count(); ++i)
        if (const auto* entry = list->dictAt(i); entry && entry->intValue("actId") == actId)
            return tap(grid->cellAtIndex(static_cast<int>(i)));
    return false;
}

bool ClientJourney::closeTheSignIn() {
    if (!until([&] { return window("activity_signin") != nullptr; })) return false;
    const bool tapped = tap(window("activity_signin")->getCloseButton());
    // Gives the window time to go, since the check that follows is made once and does not wait.
    settle();
    return tapped && window("activity_signin") == nullptr;
}

void ClientJourney::chooseThePracticeZone() {
    ASSERT_TRUE(tap("选择服务器"));
    ASSERT_TRUE(tap(kPracticeZone));
}

void ClientJourney::logIn() {
    // The zone's name on the start page is the precondition: without chooseThePracticeZone()
    // before the first login this wait runs out.
    ASSERT_TRUE(until([&] { return shows(kPracticeZone); }));
    ASSERT_TRUE(tap("开始游戏"));
    ASSERT_TRUE(until([&] { return hub() != nullptr; }));
}

void ClientJourney::logOut() {
    // Looked up at each call because the list is not there until the settings button has been
    // tapped.
    const auto settingsList = [] {
        engine::Node* root = ui::ScreenHost::current().rootLayer();
        return dynamic_cast<ui::Panel*>(root->getChildByTag(game::MainPanel::kSettingsList));
    };
    engine::Node* corner = hub()->getChildByTag(game::MainPanel::kTopRight);
    ASSERT_TRUE(tap(corner->getChildByTag(game::MainPanel::kOpenSettings)));
    ASSERT_TRUE(until([&] { return settingsList() != nullptr; }));
    ASSERT_TRUE(tap(settingsList()->getPage()->getChildByTag(10006)));
    // Ends on the start page, from where logIn() can follow directly.
    ASSERT_TRUE(until([&] { return shows("开始游戏"); }));
}

game::MainPanel* ClientJourney::hub() const {
    return game::MainPanel::curMainPanel();
}

// Names need not be unique, so a caller can narrow the search to one branch; with none given, or a
// null one, the whole running scene is searched.
engine::Node* ClientJourney::named(std::string_view name, engine::Node* in) const {
    if (!in) in = engine::Director::instance().runningScene();
    return support::findFirst(in, [&](engine::Node* node) {
        const auto* config = ui::configureOf(node);
        return config && config->getName() == name && node->isVisible();
    });
}

std::string ClientJourney::lastField(uint16_t id, const char* field) const {
    const auto all = server->received(id);
    // Empty when no such message came or its fields were not read, so comparing with an expected
    // value fails plainly instead of crashing.
    return all.empty() || !all.back().fields ? std::string() : all.back().fields->text(field);
}

ui::Panel* ClientJourney::sceneWindow(std::string_view layout) const {
    for (const auto& child : game::MainScene::currentScene()->children())
        if (auto* panel = dynamic_cast<ui::Panel*>(child.get());
            panel && panel->layoutName() == layout && panel->parent())
            return panel;
    return nullptr;
}

// Visible texts with each parent before its children and a "|" after every one, as in 红芯片|力量
// +4|卸下|, so tests can compare the start of a row or search within it.
std::string ClientJourney::textsOf(engine::Node* node) {
    std::string all;
    std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
        if (!n.isVisible()) return;
        engine::NodeReport report;
        n.report(report);
        if (report.text) all += *report.text + "|";
        for (const auto& child : n.children()) walk(*child);
    };
    if (node) walk(*node);
    return all;
}

std::string ClientJourney::resultPage() {
    const auto page = [&] { return sceneWindow(game::MatchResultView::kPanel); };
    // Up to 480 half seconds, four minutes of game time for a match to end, with no limit in real
    // time. An empty result means that no page came.
    for (int half = 0; half < 480 && !page(); ++half) play(0.5);
    if (!page()) return {};
    settle(1);
    return textsOf(page());
}

std::string ClientJourney::shot(std::string_view name) {
    const auto folder = std::filesystem::path(TIPOFF_JOURNEY_SHOTS);
    std::filesystem::create_directories(folder);
    // The driver draws to the draft path that placeShot() hands over, not to the final name.
    return support::placeShot((folder / (std::string(name) + ".png")).string(),
                              [&](const std::string& draft) { send("shot " + draft); });
}

// Lies with the data directory that start() gives the host, so a test can reach files the client
// keeps there.
std::string ClientJourney::writableFile(std::string_view name) const {
    return data.file(name);
}

}  // namespace journeys

/*
 * Tests the traffic between the game and its host in both directions. Reports from the host enter
 * through engine::HostCallbacks or the manager itself, which remembers the user and tells the
 * registered observers. Calls to the host end up as strings in the fixture's hostCalls list. The
 * manager is one shared instance, so state left by one test would be seen by the next, and
 * observers on a test's stack have to be gone from it before the test returns.
 */
#include "game/shell/PlatformManager.h"

#include "ShellFixture.h"
#include "engine/io/HostCallbacks.h"
#include "game/data/StaticGameData.h"
#include "game/shell/PlatformObserver.h"
#include "support/TextDictionary.h"

namespace {

using game::PlatformManager;

// Writes its name and the user's id into a list that several watchers can share, so one list shows
// both who was told and in which order. The list is held by reference and must outlive the
// watcher.
struct Watcher : game::PlatformObserver {
    explicit Watcher(std::vector<std::string>& heard, std::string name = "")
        : heard(heard), name(std::move(name)) {}
    void platformManagerDidFinishLoginWithUser(engine::Dictionary* user) override {
        heard.push_back(name + user->text("uid"));
        // Leaving from inside the notification changes the manager's observers while it is still
        // going through them.
        if (leaveWhenTold) PlatformManager::sharedInstance()->removeObserver(this);
    }
    std::vector<std::string>& heard;
    std::string name;
    bool leaveWhenTold = false;
};

class Bridge : public testing_shell::ShellTest {
  protected:
    // Resets the user, the chosen server, the web address and the start view callback, because the
    // shared manager outlives the fixture. Observers are not reset here; each test removes its
    // own.
    void SetUp() override {
        ShellTest::SetUp();
        bridge().setUser(nullptr);
        bridge().setServerId("");
        bridge().setWebURL("");
        bridge().setBackToStartView(nullptr);
    }
    static PlatformManager& bridge() { return *PlatformManager::sharedInstance(); }
    std::vector<std::string> heard;
};

// The host's report arrives through the engine's callbacks, as the phone's native method
// and the desktop host deliver it.
TEST_F(Bridge, ObserversHearOfEveryLoginInTheOrderTheyCame) {
    engine::HostCallbacks::playerLoginSucceed("1");
    Watcher first(heard, "a"), second(heard, "b");
    bridge().addObserver(&first);
    bridge().addObserver(&second);
    // Adding the same observer twice must not make it hear twice, and null must be ignored. The
    // expected list has "a20001" once, and the order of registration decides that "a" comes before
    // "b".
    bridge().addObserver(&first);
    bridge().addObserver(nullptr);
    EXPECT_TRUE(heard.empty()) << "a login before registering is not told again";
    engine::HostCallbacks::playerLoginSucceed("20001");
    engine::HostCallbacks::playerLoginSucceed("20002");
    EXPECT_EQ(heard, (std::vector<std::string>{"a20001", "b20001", "a20002", "b20002"}));
    EXPECT_EQ(bridge().userId(), "20002");
    bridge().removeObserver(&first);
    bridge().removeObserver(&second);
    bridge().removeObserver(nullptr);
}

TEST_F(Bridge, AnObserverMayLeaveWhileItIsTold) {
    Watcher leaving(heard, "a"), staying(heard, "b");
    // The first watcher leaves during login 7. The second must still get "b7", which would be lost
    // if removal shifted the list under the running loop; at login 8 it is told alone.
    leaving.leaveWhenTold = true;
    bridge().addObserver(&leaving);
    bridge().addObserver(&staying);
    bridge().playerLoginSucceed("7");
    bridge().playerLoginSucceed("8");
    EXPECT_EQ(heard, (std::vector<std::string>{"a7", "b7", "b8"}));
    bridge().removeObserver(&staying);
}

TEST_F(Bridge, TheCharacterIdNeedsAUser) {
    // Without a user the answer is no value at all rather than an id with an empty user part.
    EXPECT_EQ(engine::HostCallbacks::characterId(), std::nullopt);
    bridge().playerLoginSucceed("12345");
    EXPECT_EQ(engine::HostCallbacks::characterId(), "12345_qelmor_1&1");
}

TEST_F(Bridge, TheLoginHandsTheChosenServerToTheHostFirstEvenWhenNoneIsChosen) {
    // SetUp left both values empty, and they are still sent, so the host cannot keep an older
    // choice. The setters themselves record nothing: the values travel when the login panel is
    // shown.
    bridge().showLoginPanel(false);
    bridge().setServerId("3");
    bridge().setWebURL("game.example.invalid");
    bridge().showLoginPanel(true);
    EXPECT_EQ(hostCalls, (std::vector<std::string>{
                             "setServerId ", "setWebURL ", "showLoginPanel 0", "setServerId 3",
                             "setWebURL game.example.invalid", "showLoginPanel 1"}));
}

TEST_F(Bridge, EveryOtherCallGoesToTheHost) {
    game::StaticGameData::sharedInstance()->setManagerInfo(
        support::textDictionary({{"managerId", "88"}}));
    bridge().showActivityPanel();
    // The manager id is looked up at the time of the call, so clearing the info makes the second
    // call pass an empty id.
    game::StaticGameData::sharedInstance()->setManagerInfo(nullptr);
    bridge().showActivityPanel();
    bridge().openURL("http://example.invalid/update");
    bridge().keyBackClicked();
    bridge().closeSplash();
    bridge().logout();
    // These two calls leave no entry in the host's list, which ends with "logout".
    bridge().closeLoginPanel();
    bridge().closeActivityPanel();
    EXPECT_EQ(hostCalls, (std::vector<std::string>{"showActivitiesPage 88", "showActivitiesPage ",
                                                   "openURL http://example.invalid/update",
                                                   "keyBackClicked", "closeSplash", "logout"}));
    EXPECT_EQ(bridge().bundleVersion(), "1.2");
    EXPECT_EQ(bridge().bundleBuildNumber(), "7");
}

TEST_F(Bridge, TheReturnToTheStartViewReachesTheMainSceneOnceThereIsOne) {
    // With no callback set, this report is dropped and not saved up: after the callback is
    // registered, one more report brings the count to 1, not 2.
    engine::HostCallbacks::backToStartView();
    int returns = 0;
    bridge().setBackToStartView([&] { ++returns; });
    engine::HostCallbacks::backToStartView();
    EXPECT_EQ(returns, 1);
    // The callback refers to a local counter, so it must be cleared before the test returns.
    bridge().setBackToStartView(nullptr);
}

}  // namespace

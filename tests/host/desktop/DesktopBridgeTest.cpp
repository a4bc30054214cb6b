/*
 * Checks the desktop bridge's answers to the game and the parsing of command-line options. The
 * fixture installs its own host callbacks, so a login or back key sent through the bridge lands in
 * its members. Logins arrive only when the director steps a frame, so those tests step frames by
 * hand. The callbacks and the director are shared by the process, which is why teardown restores
 * the one and ends the other.
 */
#include "host/desktop/DesktopHostBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/HostCallbacks.h"
#include "engine/scene/Director.h"
#include "host/desktop/Options.h"

namespace {

class DesktopBridge : public ::testing::Test {
  protected:
    void SetUp() override {
        // Installing returns the handlers that were there before, kept for teardown. The first
        // slot receives the user's id, the last the back key; the back handler counts and returns
        // true, since the count is above 0 after the increment.
        previous = engine::HostCallbacks::install(
            {[this](std::string_view id) { logins.emplace_back(id); }, nullptr, nullptr,
             [this] { return ++backs > 0; }});
    }
    void TearDown() override {
        engine::HostCallbacks::install(previous);
        engine::Director::instance().end();
    }
    // Steps one frame interval by hand, so the tests do not depend on the clock.
    static void frame() {
        engine::Director::instance().stepFrame(engine::Director::kFrameInterval, false);
    }

    engine::HostCallbacks::Handlers previous;
    std::vector<std::string> logins;
    int backs = 0;
};

// The back key is the game's to answer: the window on top closes, as a phone's back key does.
TEST_F(DesktopBridge, TheBackKeyClosesTheWindowOnTop) {
    host::DesktopHostBridge bridge;
    bridge.keyBackClicked();
    EXPECT_EQ(backs, 1);
}

TEST_F(DesktopBridge, ThePlatformLoginReportsTheUserOnALaterFrame) {
    host::DesktopHostBridge bridge("42");
    bridge.showLoginPanel(true);
    bridge.showLoginPanel(false);
    EXPECT_TRUE(logins.empty()) << "never from inside the request";
    frame();
    // A second frame gives a duplicate report the chance to show up; after one frame alone it
    // could still be pending.
    frame();
    EXPECT_EQ(logins, (std::vector<std::string>{"42"})) << "asked twice, reported once";
    bridge.showLoginPanel(false);
    frame();
    EXPECT_EQ(logins, (std::vector<std::string>{"42", "42"})) << "a second login is reported too";
}

TEST_F(DesktopBridge, TheHostsOtherAnswers) {
    host::DesktopHostBridge bridge;
    bridge.setServerId("3");
    bridge.setWebURL("127.0.0.1");
    EXPECT_EQ(bridge.serverId(), "3");
    EXPECT_EQ(bridge.webURL(), "127.0.0.1");
    EXPECT_FALSE(bridge.bundleVersion().empty());
    EXPECT_FALSE(bridge.bundleBuildNumber().empty());
    // The bridge was made without a user, so the default one is reported.
    bridge.showLoginPanel(false);
    frame();
    EXPECT_EQ(logins, (std::vector<std::string>{host::DesktopHostBridge::kDefaultUser}));
}

// The words are taken by value because the parser needs writable character pointers. The program
// name goes in before the pointers are collected, as inserting moves the strings and would leave
// earlier pointers dangling. The strings live until the call returns.
int parse(std::vector<std::string> words, host::Options& options) {
    words.insert(words.begin(), "tipoff");
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    return host::parseOptions(static_cast<int>(argv.size()), argv.data(), options);
}

// A result of -1 means the options were accepted, and 2 means one was refused.
TEST(DesktopOptions, TheUserAndTheTwoWebAddressesCanBeGiven) {
    host::Options options;
    ASSERT_EQ(parse({"--user", "777", "--server-list", "http://127.0.0.1:8080", "--role-check",
                     "http://127.0.0.1:8081/ajax.php"},
                    options),
              -1);
    EXPECT_EQ(options.user, "777");
    EXPECT_EQ(options.serverList, "http://127.0.0.1:8080");
    EXPECT_EQ(options.roleCheck, "http://127.0.0.1:8081/ajax.php");
    host::Options defaults;
    ASSERT_EQ(parse({}, defaults), -1);
    EXPECT_EQ(defaults.user, host::DesktopHostBridge::kDefaultUser);
    EXPECT_TRUE(defaults.serverList.empty());
}

TEST(DesktopOptions, AddressesThatAreNoPlainWebAddressAreRefused) {
    // Each address is tried with both flags. The cases are another scheme, no scheme at all, a
    // space inside and a tab inside.
    for (const char* bad : {"ftp://127.0.0.1", "127.0.0.1:8080", "http://a b", "http://a\tb"}) {
        host::Options options;
        EXPECT_EQ(parse({"--server-list", bad}, options), 2) << bad;
        EXPECT_EQ(parse({"--role-check", bad}, options), 2) << bad;
    }
    // An empty user is refused, not replaced by the default.
    host::Options options;
    EXPECT_EQ(parse({"--user", ""}, options), 2);
}

}  // namespace

// The whole client as a player meets it: the desktop host without a window, the game from
// its start-up with the built resources, the practice server in this process, and the
// driver's taps. Game time moves only through the driver; what crosses the network or a
// web request is waited for in real time.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "PracticeServer.h"
#include "engine/scene/Node.h"
#include "game/shell/GameApplication.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Driver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace game {
class MainPanel;
}
namespace ui {
class Panel;
}

namespace journeys {

class ClientJourney : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // What the player starts with; change before start().
    struct Start {
        std::string user = "10001";
        // Empty: the practice server's.
        std::string serverList;
        // Empty: the built resources.
        std::string resources;
        // The phone's screen in pixels.
        int width = 960, height = 640;
        // In a window on the display instead of on a pixel surface.
        bool window = false;
    };
    // Starts the game; the logo has passed when it returns.
    void start(const Start& how);
    void start() { start(Start{}); }
    // Starts the game as start() does; false, with the host's reason, when it refuses.
    bool launch(const Start& how, std::string& error);
    // The platform's account from now on, as a player who signs in as someone else.
    void signInAs(const std::string& user);

    // Frames of game time with real time between them, until the condition holds. False,
    // with a line that says how long it waited, only once both a minute of game time and
    // ten seconds of real time have passed: a busy machine gives fewer frames a second, a
    // slow answer more frames.
    bool until(const std::function<bool()>& done);
    // At least that much game and real time, and then until nothing is on its way between
    // the client and the practice server (a web request included): answers in flight have
    // arrived and been handed out.
    void settle(double seconds = 0.3);

    // Game time only, as fast as frames go.
    void play(double gameSeconds);
    // The back key, as the phone's would come.
    void back() { send("back"); }
    // Types into the open text entry and presses return, as the keyboard would.
    void type(const std::string& text) { send("type " + text); }
    // Types into the open text entry and leaves it open: the player's next tap ends it.
    void typeOnly(const std::string& text) { send("text " + text); }
    // Takes that many characters off the open text entry's end, as backspace would.
    void erase(int count) { send("erase " + std::to_string(count)); }

    // The topmost visible node on the scene that shows exactly this text.
    engine::Node* find(std::string_view text) const;
    bool shows(std::string_view text) const { return find(text) != nullptr; }
    // Whether a visible text contains these words (alerts wrap whole sentences).
    bool findContaining(std::string_view words) const;
    // Whether a toast shows on the scene.
    static bool toastShown();
    // Waits for the text, then taps its middle; false when it never shows.
    bool tap(std::string_view text);
    // Taps the middle of a node, a button without text for instance; false when it is null.
    bool tap(const engine::Node* node);
    // A finger down on the middle of one node, moved over ten frames onto the middle of
    // another, and up there, or there taken away by the system when cancelled (a call, a
    // system gesture); false when either is null.
    bool drag(const engine::Node* from, const engine::Node* to, bool cancelled = false);
    // The open window of that name on the scene, or null.
    ui::Panel* window(std::string_view name) const;
    // Taps the tile of the activity (its "actId") in the open activity hub; false when the
    // hub or the tile is not there.
    bool tapActivityTile(int actId);
    // The day's sign-in comes up with the hub: waits for it and closes it as a player
    // would; false when it never comes.
    bool closeTheSignIn();
    // The zone the practice server lists, where every journey plays.
    static constexpr const char* kPracticeZone = "练习一区 星光球馆";
    // On the login page: the server list opened and the practice zone picked.
    void chooseThePracticeZone();
    // On the login page: the game started; returns once the hub is up.
    void logIn();
    // From the hub: the settings corner's logout; returns on the login page.
    void logOut();
    game::MainPanel* hub() const;
    // The visible node with this control name, on the scene or under `in`; null if none.
    engine::Node* named(std::string_view name, engine::Node* in = nullptr) const;
    // A field of the last request of that id that the server received; empty if none.
    std::string lastField(uint16_t id, const char* field) const;
    // The window with that layout on the game's scene, over the hub or the court; or null.
    ui::Panel* sceneWindow(std::string_view layout) const;
    // Every text a node and its children show, in drawing order, each followed by "|".
    static std::string textsOf(engine::Node* node);
    // The result page's texts once the match has ended (at most four minutes of play) and
    // the page has filled itself; empty when it never comes.
    std::string resultPage();
    // The screen as a PNG under the build's journey folder; its path.
    std::string shot(std::string_view name);

    std::string writableFile(std::string_view name) const;

    std::unique_ptr<practice::PracticeServer> server;
    support::TempDir data;
    support::LogCapture log;

    // One driver command (Driver.h) and its answer.
    std::string send(const std::string& line);

    // Both ends' counts: frames the client sent and the server took, frames the server
    // answered with and the client read, closes on either end.
    struct Counts {
        int64_t sent, arrived, answered, received, closedHere, closedThere;
        friend bool operator==(const Counts&, const Counts&) = default;
    };
    Counts counts() const;
    // Whether a frame is on its way, counted from the last point where the counts started
    // afresh (a close loses the frames on its way).
    bool inFlight(const Counts& now) const;
    // The counts start afresh from here.
    void rebase(const Counts& now);
    struct Offsets {
        int64_t sent = 0, received = 0, closed = 0;
    } offsets_;
    // Waits, without a frame, while a frame or a web request is on its way; a wait in which
    // nothing moves for a while (a close lost frames, a server was replaced) starts the
    // counts afresh.
    void letArrive();
    host::DesktopHost& desktop() { return desktop_; }

  private:
    game::GameApplication game_;
    host::DesktopHost desktop_;
    std::unique_ptr<host::Driver> driver_;
};

}  // namespace journeys

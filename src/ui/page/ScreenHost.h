// What the screen framework needs from the game around it: the layer every window, alert
// and toast goes on, the manager's own information, the tutorial, the links in rich text and
// the effects that some replies have on the hub and on other open screens.
//
// The game shell installs its implementation at start-up. With none installed the framework
// runs on its own: windows go on the running scene, there is no manager information and no
// tutorial, and the effects on other screens do nothing. So the framework and its tests link
// without a single screen.
#pragma once

#include <cstdint>
#include <string>

#include "network/ProtocolCallback.h"

namespace engine {
class Control;
class Dictionary;
class Node;
}  // namespace engine

namespace ui {

class Panel;

class ScreenHost {
  public:
    virtual ~ScreenHost() = default;

    // The installed host, or the stand-alone one; never null.
    static ScreenHost& current();
    // Not owned; null goes back to the stand-alone host.
    static void install(ScreenHost* host);

    // --- the scene
    // The parent of every window, alert and toast; its size is the screen's in points.
    // Stand-alone: the director's running scene (null before there is one).
    virtual engine::Node* rootLayer();
    // The manager's own information, null until it has arrived.
    virtual const engine::Dictionary* managerInfo() { return nullptr; }
    // The server's clock in seconds: the last time notice plus what the device counted since.
    virtual int64_t serverTime();

    // --- the tutorial
    // Above 0 while a tutorial step runs.
    virtual int guideStatus() { return 0; }
    // The list of open windows in which the tutorial looks up its controls.
    virtual void registerPanel(Panel*) {}
    virtual void removePanel(Panel*) {}
    // The control the current step waits for was operated; any other node, null included,
    // changes nothing.
    virtual void finishOperatingControl(engine::Node*) {}
    // Whether the node is the control the current step highlights.
    virtual bool isGuideControl(const engine::Node*) { return false; }
    // Goes back one step and plays it again (a step the player undid).
    virtual void replayPreviousGuideStep() {}
    // Whether the tutorial speaks over the screen (a tip page) or waits for what its last
    // step began; a match on the court holds meanwhile.
    virtual bool guideHoldsPlay() { return false; }
    // The tutorial's driver as a listener: the daily mission list ends the tutorial, and the
    // mission screen has the driver hear it. Null without a tutorial.
    virtual ProtocolCallback* guideListener() { return nullptr; }

    // --- links in rich text (the chat's player and manager links)
    virtual void playerLinkTapped(engine::Control*) {}
    virtual void managerLinkTapped(engine::Control*) {}

    // --- effects of replies on other screens; each does nothing while its screen is absent
    // The hub's listener, for requests the framework makes on its behalf; null without a hub.
    virtual ProtocolCallback* hubListener() { return nullptr; }
    // The hub asks for its top bar's figures again.
    virtual void refreshHubTopBar() {}
    // The hub's cool-down list refreshes its rows.
    virtual void refreshHubCoolDowns() {}
    // The hub asks to join the league match (a notice window's button).
    virtual void joinLeagueMatch() {}
    // The formation and inventory screens while they are open, else null.
    virtual ProtocolCallback* formationScreen() { return nullptr; }
    virtual ProtocolCallback* inventoryScreen() { return nullptr; }
    // Keeps the next-day gift reply in the data cache.
    virtual void keepNextDayInfo(engine::Dictionary*) {}
    // Plays a match report, starting the given server time into it (0: from the start).
    virtual void playMatchReport(const std::string& /*report*/, int64_t /*startTime*/) {}
};

}  // namespace ui

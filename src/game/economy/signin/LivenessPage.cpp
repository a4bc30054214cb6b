/*
 * Asks for the task list, trims and marks the reply before the base page shows it, and leads a
 * tapped task to its screen. A reward's reply sends the same list request again, so the new reward
 * states come from the server. Taps reach btn_OpenPanel through the selector table; it reads the
 * task's "navigation" number, which openTarget turns into a window or a call on the hub.
 */
#include "game/economy/signin/LivenessPage.h"

#include "engine/core/Log.h"
#include "engine/layout/SelectorTable.h"
#include "game/hub/MainPanel.h"
#include "game/shell/ScreenOpener.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/liveness.h"
#include "ui/config/ControlConfigure.h"

namespace game {

namespace {

// The list never shows the fifteenth task and the second one.
constexpr std::size_t kFifteenthTask = 14, kSecondTask = 1;
constexpr const char* kTakenIcon = "999999";
constexpr int kRewardTaken = 2;
// The guild war's task asks the hub for its state first.
constexpr int kGuildWar = 13;
// The club's player window and its tabs of the two tasks that are done there.
constexpr std::string_view kPlayerWindow = "team_main";
constexpr int kPlayerTab1 = 1, kPlayerTab2 = 2;

}  // namespace

void prepareLivenessList(engine::Dictionary& reply) {
    reply.setText("totalPoint", "100");
    if (engine::Array* tasks = reply.array("livenessInfo")) {
        // The later index goes first: removing index 1 before it would move the fifteenth task to
        // index 13. The size checks leave a shorter list as it is.
        if (tasks->count() > kFifteenthTask) tasks->removeAt(kFifteenthTask);
        if (tasks->count() > kSecondTask) tasks->removeAt(kSecondTask);
    }
    if (engine::Array* rewards = reply.array("livenessRewardInfo"))
        for (const auto& element : *rewards)
            if (auto* reward = dynamic_cast<engine::Dictionary*>(element.get());
                reward && reward->intValue("status") == kRewardTaken)
                reward->setText("itemIcon", kTakenIcon);
}

LivenessPage::~LivenessPage() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

void LivenessPage::loadPageData() {
    ConnectorProxy::Instance()->SendCommand(nullptr, msg::LivenessList, nullptr, msg::LivenessList);
}

void LivenessPage::onSucceed(int tag, engine::Dictionary* reply) {
    if (tag == msg::LivenessList && reply) prepareLivenessList(*reply);
    if (tag == msg::LivenessReward) loadPageData();
    PanelPage::onSucceed(tag, reply);
}

void LivenessPage::btn_OpenPanel(engine::Control* sender) {
    const auto* config = ui::configureOf(sender);
    const engine::Dictionary* task = config ? config->getDictValue() : nullptr;
    if (!task || task->intValue("completed") == 1) return;
    // Keeps the page alive through close, since opening the target or closing may drop the last
    // other reference.
    const engine::Ref<LivenessPage> keep(this);
    openTarget(task->intValue("navigation"));
    close(false);
}

void LivenessPage::openTarget(int navigation) {
    // A window by its layout (a tab window on the tab named), or one of the hub's openers.
    struct Jump {
        int navigation;
        std::string_view layout;
        int tab;
        void (MainPanel::*opener)(engine::Control*);
    };
    // Navigation 2 opens the player window on tab 1, while 3 has no layout and calls the hub's
    // onManagerMatch. 12 has neither, so it opens nothing but is still a known number and is not
    // logged.
    static constexpr Jump kJumps[] = {
        {1, "activity_sponsorship", 0, nullptr},
        {2, kPlayerWindow, kPlayerTab1, nullptr},
        {3, {}, 0, &MainPanel::onManagerMatch},
        {4, {}, 0, &MainPanel::onShow},
        {5, "caddy_main", 0, nullptr},
        {6, {}, 0, &MainPanel::onTeam},
        {7, "coach_main", 0, nullptr},
        {8, kPlayerWindow, kPlayerTab2, nullptr},
        {9, {}, 0, &MainPanel::onWorldChallenge},
        {10, "elite_main", 0, nullptr},
        {11, "kingchallenge", 0, nullptr},
        {12, {}, 0, nullptr},
        {14, {}, 0, &MainPanel::onShop},
    };
    // Without a hub the entries that need one do nothing; those with a layout still open.
    MainPanel* hub = MainPanel::curMainPanel();
    if (navigation == kGuildWar) {
        if (hub) hub->onActivityLg();
        return;
    }
    for (const Jump& jump : kJumps) {
        if (jump.navigation != navigation) continue;
        if (!jump.layout.empty()) openScreen(jump.layout, jump.tab);
        if (jump.opener && hub) (hub->*jump.opener)(nullptr);
        return;
    }
    // An unknown number is just logged, and btn_OpenPanel closes the window all the same.
    engine::log("navigation = %d.", navigation);
}

const engine::SelectorTable<LivenessPage> LivenessPage::selectors{
    {"BtnOpenPanel", &LivenessPage::btn_OpenPanel},
};

}  // namespace game

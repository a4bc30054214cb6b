#include "game/economy/signin/LivenessPage.h"

#include "engine/core/Log.h"
#include "engine/layout/SelectorTable.h"
#include "game/hub/MainPanel.h"
#include "game/shell/UnbuiltScreens.h"
#include "network/ConnectorProxy.h"
#include "protocol/MessageIds.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/Panel.h"

namespace game {

namespace {

// The list never shows the fifteenth task and the second one.
constexpr std::size_t kFifteenthTask = 14, kSecondTask = 1;
constexpr const char* kTakenIcon = "999999";
constexpr int kRewardTaken = 2;

void openLayout(std::string_view layout) {
    if (UnbuiltScreens::refuse(layout)) return;
    if (auto window = ui::Panel::create(layout)) window->show();
}

}  // namespace

void prepareLivenessList(engine::Dictionary& reply) {
    reply.setText("totalPoint", "100");
    if (engine::Array* tasks = reply.array("livenessInfo")) {
        if (tasks->count() > kFifteenthTask) tasks->removeAt(kFifteenthTask);
        if (tasks->count() > kSecondTask) tasks->removeAt(kSecondTask);
    }
    if (engine::Array* rewards = reply.array("livenessRewardInfo"))
        for (const auto& element : *rewards)
            if (auto* reward = dynamic_cast<engine::Dictionary*>(element.get());
                reward && reward->intValue("status") == kRewardTaken)
                reward->setText("itemIcon", kTakenIcon);
}

engine::Ref<LivenessPage> LivenessPage::create() {
    auto page = engine::Ref<LivenessPage>::adopt(new LivenessPage);
    return page->init() ? page : nullptr;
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
    const engine::Ref<LivenessPage> keep(this);
    openTarget(task->intValue("navigation"));
    close(false);
}

void LivenessPage::openTarget(int navigation) {
    MainPanel* hub = MainPanel::curMainPanel();
    switch (navigation) {
        case 1:
            return openLayout("activity_sponsorship");
        case 2:  // the club's player window on its tab 1
        case 8:  // and on its tab 2
            UnbuiltScreens::refuse("team_main");
            return;
        case 3:
            if (hub) hub->onManagerMatch(nullptr);
            return;
        case 4:
            if (hub) hub->onShow(nullptr);
            return;
        case 5:
            return openLayout("caddy_main");
        case 6:
            if (hub) hub->onTeam(nullptr);
            return;
        case 7:
            return openLayout("coach_main");
        case 9:
            if (hub) hub->onWorldChallenge(nullptr);
            return;
        case 10:
            return openLayout("elite_main");
        case 11:
            return openLayout("kingchallenge");
        case 12:
            return;
        case 13:
            if (hub) hub->onActivityLg();
            return;
        case 14:
            if (hub) hub->onShop(nullptr);
            return;
        default:
            engine::log("navigation = %d.", navigation);
    }
}

engine::ControlHandler LivenessPage::resolveControlSelector(engine::Object* target,
                                                            std::string_view name) {
    static const engine::SelectorTable<LivenessPage> selectors{
        {"BtnOpenPanel", &LivenessPage::btn_OpenPanel},
    };
    return selectors.bind(this, target, name).orElse([&] {
        return PanelPage::resolveControlSelector(target, name);
    });
}

}  // namespace game

#include "game/compete/elite/EliteInstancePanel.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/layout/SelectorTable.h"
#include "game/compete/elite/EliteInstanceRules.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/elite.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace game {

namespace {

using engine::Dictionary;

// The sweep pages' own commands: the page that sent one shows its refusal.
constexpr std::array kSweepPageCommands{msg::EliteTrain, msg::EliteTrainQuick, msg::EliteTrainEnd,
                                        msg::EliteAutoGetReward};

bool shown(const ui::Panel* panel) {
    return panel && panel->parent();
}

}  // namespace

bool eliteSweepRuns(const Dictionary* instance) {
    return instance && instance->intValue("fightTeamId") != 0 &&
           instance->intValue("fightType") == EliteInstancePanel::kSweepFightType;
}

const engine::SelectorTable<EliteInstancePanel> EliteInstancePanel::selectors{
    {"teamTapped", &EliteInstancePanel::teamTapped},
    {"openTrainPanel", &EliteInstancePanel::openTrainPanel},
    {"loadNextPage", &EliteInstancePanel::loadNextPage},
    {"loadPreviousPage", &EliteInstancePanel::loadPreviousPage},
};

// The first load lets the layout choose the instance; later ones ask again for the one shown,
// or for the one on its way.
void EliteInstancePanel::loadPageData() {
    if (!getRootDict()) return PanelPage::loadPageData();
    auto fields = Dictionary::create();
    fields->setInt("eliteId", instanceComing());
    sendRequest({getPageDataCommand(), fields});
}

int EliteInstancePanel::shownInstance() const {
    return getRootDict() ? getRootDict()->intValue("eliteId") : 0;
}

void EliteInstancePanel::onSucceed(int tag, Dictionary* reply) {
    const engine::Ref<EliteInstancePanel> keep(this);
    ui::ScreenHost& host = ui::ScreenHost::current();
    if (tag == getPageDataCommand()) {
        if (reply) takeInstance(*reply);
        return PanelPage::onSucceed(tag, reply);
    }
    switch (tag) {
        case msg::EliteFight:  // the match comes as a report, its rewards as a push
            ConnectorProxy::Instance()->PushCommand(this, msg::BattleReport, msg::BattleReport);
            return loadPageData();
        case msg::EliteTrain:
            return takeSweepStart(reply);
        case msg::EliteTrainQuick:
            host.refreshHubTopBar();
            return loadPageData();
        case msg::EliteTrainEnd:
        case msg::EliteAutoGetReward:
        case msg::PushEliteFightReward:
            return loadPageData();
        case msg::EliteReset:  // the reset button reloads the instance itself
            return host.refreshHubTopBar();
        default:
            return PanelPage::onSucceed(tag, reply);
    }
}

void EliteInstancePanel::onFailed(int tag, int result) {
    if (std::find(kSweepPageCommands.begin(), kSweepPageCommands.end(), tag) !=
        kSweepPageCommands.end())
        return;
    PanelPage::onFailed(tag, result);
}

void EliteInstancePanel::takeInstance(Dictionary& reply) {
    engine::log("elite instance %d: %zu teams", reply.intValue("eliteId"),
                reply.array("teams") ? reply.array("teams")->count() : std::size_t{0});
    enableOperatingControl(getPageDataCommand());
    rewardList_ = decorateEliteInstance(reply, eliteTables());
    if (eliteSweepRuns(&reply) && !detailPanel()) openProgressPage(&reply);
}

void EliteInstancePanel::takeSweepStart(Dictionary* reply) {
    if (shown(detailPanel())) detailPanel()->close(false);
    openProgressPage(reply);
    loadPageData();
}

// The progress page claims the rewards of the sweep's own instance.
void EliteInstancePanel::openProgressPage(const Dictionary* instance) {
    engine::Ref<ui::Panel> window = ui::Panel::create(kProgressLayout);
    if (!window) return;
    auto data = Dictionary::create();
    data->setInt("eliteId", instance ? instance->intValue("eliteId") : shownInstance());
    if (ui::PanelPage* page = window->getPage()) page->reloadControls(data);
    setDetailPanel(window);
    window->show();
}

// A step goes from the instance the page will show once the instances asked for have come,
// not from the one it shows while they are on their way.
int EliteInstancePanel::instanceComing() {
    const Dictionary* asked = requestsInFlight().lastFields(getPageDataCommand());
    return asked && asked->has("eliteId") ? asked->intValue("eliteId") : shownInstance();
}

void EliteInstancePanel::loadPreviousPage(engine::Control* sender) {
    if (instanceComing() >= kFirstInstance + 1) sendInstance(instanceComing() - 1, sender);
}

void EliteInstancePanel::loadNextPage(engine::Control* sender) {
    if (instanceComing() <= kLastInstance - 1) sendInstance(instanceComing() + 1, sender);
}

// The button waits, disabled, for its instance; the one that waited before is free again.
void EliteInstancePanel::sendInstance(int eliteId, engine::Control* sender) {
    enableOperatingControl(getPageDataCommand());
    auto fields = Dictionary::create();
    fields->setInt("eliteId", eliteId);
    sendRequest({getPageDataCommand(), fields, engine::Ref<engine::Control>(sender)});
}

void EliteInstancePanel::teamTapped(engine::Control* sender) {
    ui::ControlConfigure* config = ui::configureOf(sender);
    Dictionary* team = config ? config->getDictValue() : nullptr;
    if (team && !team->has("reward"))
        team->setText("reward", eliteRewardNames(team->text("rewardGift"), eliteTables().items));
    reloadRelatedControls(sender);
}

void EliteInstancePanel::openTrainPanel(engine::Control* sender) {
    ui::ControlConfigure* config = ui::configureOf(sender);
    if (!config) return;
    Dictionary* root = getRootDict();
    if (eliteSweepRuns(root)) {
        config->setPanelToOpen(kProgressLayout);
    } else {
        if (root && rewardList_ && !rewardList_->empty())
            root->set("rewards", eliteRewardRows(rewardList_, eliteTables().items));
        config->setPanelToOpen(kSetUpLayout);
    }
    openPanel(sender);
}

}  // namespace game

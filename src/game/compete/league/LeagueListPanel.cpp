#include "game/compete/league/LeagueListPanel.h"

#include "engine/layout/SelectorTable.h"
#include "game/compete/league/LeaguePanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/guild.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/GridControl.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/Panel.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

LeagueListPanel::~LeagueListPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

const engine::SelectorTable<LeagueListPanel> LeagueListPanel::selectors{
    {"legionTapped", &LeagueListPanel::legionTapped},
};

void LeagueListPanel::setInLeague(bool inLeague) {
    inLeague_ = inLeague;
    auto* grid = dynamic_cast<ui::GridControl*>(getChildByTag(kGridTag));
    if (!grid) return;
    grid->setFirstCellCcb(inLeague ? "" : kCreateCell);
    grid->reloadData(getRootDict());
}

void LeagueListPanel::openPanel(engine::Control* sender) {
    if (!inLeague_) PanelPage::openPanel(sender);
}

// The question names what the tap does: a league applied to is asked to forget it. The row
// asked about is kept with its control, which the application then holds until answered.
void LeagueListPanel::legionTapped(engine::Control* sender) {
    const auto* config = ui::configureOf(sender);
    Dictionary* league = config ? config->getDictValue() : nullptr;
    if (inLeague_ || !league) return;
    const bool applied = league->intValue("apply") == 1;
    auto alert =
        ui::AlertPanel::create(applied ? "确定要取消申请吗？" : "确定要申请加入这个联盟吗？", true);
    if (!alert) return;
    if (applied) alert->setTag(kCancelAlertTag);
    alert->setTarget(this);
    alert->setAcceptAction(&LeagueListPanel::alertDidAccept);
    applying_ = {Ref<engine::Control>(sender), Ref<Dictionary>(league)};
    alert->show();
}

// The row's own data is not changed: the request carries a copy with the choice in it.
void LeagueListPanel::alertDidAccept(engine::Object* sender) {
    auto* alert = dynamic_cast<ui::AlertPanel*>(sender);
    if (!alert || !applying_.league) return;
    const Ref<Dictionary> fields = applying_.league->shallowCopy();
    fields->setText("cancle", alert->tag() == kCancelAlertTag ? "1" : "0");
    sendRequest({msg::GroupApply, fields, applying_.control});
    applying_ = {};
}

void LeagueListPanel::alertPanelDidFinishAndClose(engine::Object*) {
    sendRequest({msg::MyGroupInfo});
}

void LeagueListPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag == msg::GroupApply) {
        loadPageData();
        sendRequest({msg::MyGroupInfo});
        return;
    }
    if (tag == msg::MyGroupInfo) return joined(reply);
    PanelPage::onSucceed(tag, reply);
}

void LeagueListPanel::onFailed(int tag, int result) {
    PanelPage::onFailed(tag, result);
}

// The new window builds its tabs from the same answer, so it asks for nothing.
void LeagueListPanel::joined(Dictionary* league) {
    const Ref<LeagueListPanel> keep(this);
    Ref<LeaguePanel> window = LeaguePanel::create();
    if (!window || !league) return;
    window->setRootDict(league);
    window->show(false);
    window->Callback(msg::MyGroupInfo, league, 0);
    close(false);
}

}  // namespace game

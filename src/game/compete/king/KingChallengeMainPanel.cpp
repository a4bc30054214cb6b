/*
 * Manages the map page's lifetime and answers its taps. The constructor publishes the page through
 * a file-wide pointer and init subscribes it to server messages; the destructor undoes both. Taps
 * branch on the "status" of the root dictionary, which the replies handled in Callback keep up to
 * date.
 */
#include "game/compete/king/KingChallengeMainPanel.h"

#include "engine/layout/SelectorTable.h"
#include "game/compete/king/KingChallengeMInfoPanel.h"
#include "game/compete/king/KingLadder.h"
#include "game/data/DataDmc.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/king_match.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace game {

namespace {

using engine::Dictionary;

// The map constructed last; a plain pointer that owns nothing.
KingChallengeMainPanel* current = nullptr;

constexpr const char* kRunningMatchQuestion = "已有比赛进行中，您要继续观看吗？";

// Without manager data the level is 0, so opponentDetail reports the current club as out of reach
// whenever its "levelLimit" is above 0.
int managerLevel() {
    const DataDmc* data = DataDmc::curDataDmc();
    const Dictionary* manager = data ? data->getManagerInfo() : nullptr;
    return manager ? manager->intValue("level") : 0;
}

}  // namespace

ui::Panel* king::shownWindow(std::string_view layout) {
    engine::Node* root = ui::ScreenHost::current().rootLayer();
    if (!root) return nullptr;
    // Looks at direct children of the root layer only; the first panel with that layout name wins.
    for (const auto& child : root->children())
        if (auto* window = dynamic_cast<ui::Panel*>(child.get());
            window && window->getPanelName() == layout)
            return window;
    return nullptr;
}

KingChallengeMainPanel* KingChallengeMainPanel::curKingChallengeMainPanel() {
    return current;
}

KingChallengeMainPanel::KingChallengeMainPanel() {
    current = this;
}

// The progress window belongs to the map; a question still open about a running match
// goes with it.
KingChallengeMainPanel::~KingChallengeMainPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
    // A newer map may have replaced the pointer already; it must not be cleared then.
    if (current == this) current = nullptr;
    if (const engine::Ref<ui::AlertPanel> alert = alert_.lock()) {
        // The target goes first, as it points to the page being destroyed.
        alert->setTarget(nullptr);
        alert->close(false);
    }
    if (ui::Panel* progress = king::shownWindow(kProgressLayout)) progress->close(false);
}

bool KingChallengeMainPanel::init() {
    ConnectorProxy* proxy = ConnectorProxy::Instance();
    // Subscribed because other windows cause these messages too: KCTrainPanel_2, for one, requests
    // the end of a training, and the map then asks for its data again.
    proxy->PushCommand(this, msg::BattleReport, msg::BattleReport);
    proxy->PushCommand(this, msg::KingMatchTrainEnd, msg::KingMatchTrainEnd);
    return PanelPage::init();
}

void KingChallengeMainPanel::reloadControls(Dictionary* data) {
    PanelPage::reloadControls(data);
}

const engine::SelectorTable<KingChallengeMainPanel> KingChallengeMainPanel::selectors{
    {"onSelect", &KingChallengeMainPanel::onSelect},
    {"onTrain", &KingChallengeMainPanel::onTrain},
};

std::string KingChallengeMainPanel::getMatchTeamNameById(int id) const {
    return king::teamName(king::loadedTables().kingMatch, id);
}

int KingChallengeMainPanel::getCurFightId(const engine::Array* teams) const {
    return king::currentFight(teams);
}

// A running match is offered to watch; any other tap opens the club's detail.
void KingChallengeMainPanel::onSelect(engine::Control* sender) {
    const Dictionary* root = getRootDict();
    if (!root || !sender) return;
    if (root->intValue("status") == kPlaying) {
        auto alert = ui::AlertPanel::create(kRunningMatchQuestion, true);
        alert->setTarget(this);
        alert->setAcceptAction(&KingChallengeMainPanel::watchUnfinishedMatch);
        alert->show();
        // Held weakly: the question may close by itself, and the destructor then finds nothing to
        // close.
        alert_ = alert;
        return;
    }
    const engine::Array* teams = root->array("kingMatchTeams");
    // Button tags start at 101 and the list at 0, so tag 105 picks index 4, the fifth club.
    const Dictionary* team = teams ? teams->dictAt(sender->tag() - kOpponentButtonBase) : nullptr;
    const king::Tables tables = king::loadedTables();
    // The row is found by the element's own "kingMatchId", not by its position. A missing element,
    // table or row opens nothing.
    const Dictionary* row =
        team && tables.kingMatch ? tables.kingMatch->dict(team->text("kingMatchId")) : nullptr;
    if (!row) return;
    auto detail = king::opponentDetail(*row, getCurFightId(teams), managerLevel(), tables);
    auto window = ui::Panel::create(kDetailLayout);
    if (!window) return;
    if (ui::PanelPage* page = window->getPage()) {
        // The detail page's own reloadControls sets the root only when the reward names a known
        // item. Setting it here gives onFight its "teamId" for the other clubs as well.
        page->setRootDict(detail);
        page->reloadControls(detail);
    }
    window->show();
}

void KingChallengeMainPanel::onTrain(engine::Control*) {
    const Dictionary* root = getRootDict();
    // No data yet counts as idle and opens the set-up window; while a match is being played,
    // neither window opens.
    const int status = root ? root->intValue("status") : kIdle;
    if (status == kTraining) {
        if (auto window = ui::Panel::create(kProgressLayout)) window->show();
    } else if (status == kIdle) {
        auto window = ui::Panel::create(kSetUpLayout);
        if (!window) return;
        if (ui::PanelPage* page = window->getPage()) page->reloadControls(Dictionary::create());
        window->show();
    }
}

void KingChallengeMainPanel::watchUnfinishedMatch(engine::Object*) {
    // First step of joining a match: the reply makes takeRunningReports note the server time and
    // request the report, which playReport then starts from that time.
    sendRequest({msg::AutoReportInfo});
}

}  // namespace game

#include "game/compete/elite/EliteCardPanel.h"

#include "engine/core/Array.h"
#include "game/compete/elite/EliteMatchPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/classic_boss.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/Panel.h"

namespace game {

namespace {

using engine::Dictionary;

// The teams under the page's own key, each with its card's static row.
engine::Ref<Dictionary> withCards(const Dictionary& reply) {
    auto shown = shallowCopy(reply);
    const engine::Array* rows = reply.array("rankList");
    shown->remove("rankList");
    if (!rows) return shown;
    auto teams = engine::Array::create();
    for (const Dictionary& row : engine::dictionariesOf(rows)) {
        auto team = shallowCopy(row);
        ui::appendOrUpdateDict(team, staticRow("classic_card_info", row.intValue("cardId")));
        teams->add(team);
    }
    shown->set(EliteCardPanel::kTeamsKey, teams);
    // The list's rows carry their places; the own team's is the match page's.
    if (const EliteMatchPanel* match = EliteMatchPanel::curEliteMatchPanel())
        if (const Dictionary* root = match->getRootDict())
            shown->set("ranking",
                       engine::Ref<engine::Object>(root->object(EliteMatchPanel::kTeamRanking)));
    return shown;
}

}  // namespace

EliteCardPanel::~EliteCardPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

void EliteCardPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag == getPageDataCommand() && reply) return PanelPage::onSucceed(tag, withCards(*reply));
    // The page shows the match page's own data: the managers' ranking goes into none of it
    // (it would stand in the teams' list behind); it only asks for the teams again.
    if (tag == msg::ClassicManagerRank) {
        loadPageData();
        return PanelPage::onSucceed(tag, nullptr);
    }
    if (tag == msg::ClassicCardEffectNotify) loadPageData();
    PanelPage::onSucceed(tag, reply);
}

}  // namespace game

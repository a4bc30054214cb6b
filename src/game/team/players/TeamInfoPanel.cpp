#include "game/team/players/TeamInfoPanel.h"

#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "game/data/StaticGameData.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/players.h"
#include "ui/page/PanelPage.h"
#include "ui/page/TabItem.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

Ref<TeamInfoPanel> TeamInfoPanel::create() {
    auto panel = Ref<TeamInfoPanel>::adopt(new TeamInfoPanel());
    return panel->init() ? panel : nullptr;
}

bool TeamInfoPanel::init() {
    if (Dictionary* cached = StaticGameData::sharedInstance()->getTeamPlayersInfo())
        setRootDict(cached);
    const Ref<engine::Array> tabs = ui::TabItem::list({{"球员", kRosterLayout},
                                                       {"强化", "team_powerup"},
                                                       {"激发", "team_inspire"},
                                                       {"集训", "team_train"},
                                                       {"装备", "equipment_main"}});
    if (!TabPanel::init(tabs, kWidth, kHeight)) return false;
    setTitle(kTitle);
    refreshPlayers();
    return true;
}

TeamInfoPanel::~TeamInfoPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

void TeamInfoPanel::setRootDict(Dictionary* dict) {
    if (dict != rootDict_) rootDict_ = dict;
}

void TeamInfoPanel::reloadDataFromDict(Dictionary* dict) {
    setRootDict(dict);
    loadDataForPage(getPage());
}

void TeamInfoPanel::refreshPlayers() {
    requests_.send({msg::PlayerList, Dictionary::create()});
}

void TeamInfoPanel::loadDataForPage(ui::PanelPage* page) {
    if (!page || !rootDict_) return;
    page->reloadControls(rootDict_);
    page->loadPageData();
}

// A tab whose page did not load shows an empty window and says so in the log.
void TeamInfoPanel::tabButtonTapped(engine::Control* button) {
    TabPanel::tabButtonTapped(button);
    if (getPage() || !getTabItems()) return;
    auto* item = getTabItems()->at<ui::TabItem>(static_cast<std::size_t>(getNumCurTab()));
    if (item) engine::log("tab page \"%s\" did not load", item->getPageCcb().c_str());
}

// The hub's standing listener stores the same list in the cache, in an order the proxy does
// not promise: the window hands it to the cache itself first, which arranges a list once.
int TeamInfoPanel::Callback(int tag, Dictionary* reply, int result) {
    const Ref<TeamInfoPanel> keep(this);
    requests_.settle(tag, result);
    if (tag != msg::PlayerList || result != 0 || !reply) return 0;
    StaticGameData* cache = StaticGameData::sharedInstance();
    cache->setTeamPlayersInfoDict(reply);
    setRootDict(cache->getTeamPlayersInfo());
    if (ui::PanelPage* page = getPage(); page && rootDict_) page->reloadControls(rootDict_);
    return 0;
}

}  // namespace game

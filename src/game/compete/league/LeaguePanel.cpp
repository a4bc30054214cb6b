/*
 * Asks the server for the player's league, keeps a copy of the answer and builds the tabs that fit
 * his position. A request leaves through refreshLeague, Callback settles it and sorts the outcome,
 * and takeLeague stores the dictionary before it touches the tabs, because loadDataForPage feeds
 * pages from it. The remembered position tells whose tabs are showing, so an answer with the same
 * position can keep them.
 */
#include "game/compete/league/LeaguePanel.h"

#include "game/compete/league/LeagueListPanel.h"
#include "game/compete/league/LeagueShopPanel.h"
#include "game/data/StaticGameData.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/guild.h"
#include "ui/page/PanelPage.h"
#include "ui/page/SoonMessage.h"
#include "ui/page/TabItem.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kTitle = "联盟";
constexpr int kDropped = -1;
constexpr int kFailureColor = 0xff0000;

void tab(engine::Array& tabs, const char* title, const char* layout) {
    tabs.add(ui::TabItem::create(title, layout));
}

}  // namespace

Ref<LeaguePanel> LeaguePanel::create() {
    auto panel = Ref<LeaguePanel>::adopt(new LeaguePanel());
    return panel->init() ? panel : nullptr;
}

bool LeaguePanel::init() {
    if (!TabPanel::init(nullptr, kWidth, kHeight)) return false;
    setTitle(kTitle);
    return true;
}

LeaguePanel::~LeaguePanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

Ref<engine::Array> LeaguePanel::tabsFor(int position) {
    auto tabs = engine::Array::create();
    // Positions 1 to 3 are consecutive, so a range test is enough: 0 or 4 gives the single list
    // tab, 1 and 2 give six tabs, 3 gives four. The league page has to stay first, since
    // takeLeague and loadDataForPage know it by tab number 0.
    if (position < kLeader || position > kMember) {
        tab(*tabs, "加入", kListLayout.data());
        return tabs;
    }
    tab(*tabs, "联盟", kMainLayout.data());
    if (position != kMember) {
        tab(*tabs, "成员管理", "league_member");
        tab(*tabs, "审核", "league_application");
    }
    tab(*tabs, "成员解救", "league_rescue");
    tab(*tabs, "联盟商店", "league_shop");
    tab(*tabs, "联盟贡献", "league_contribution");
    return tabs;
}

// Both marks are removed first, so a dictionary that already carries one never ends up with two. A
// leader with one entry in "members" gets "can_dismiss"; a leader among three, or one whose list
// is absent, gets "can_quit".
void LeaguePanel::markLeaving(Dictionary& league) {
    const int position = league.intValue("myGroupPos");
    const engine::Array* members = league.array("members");
    const bool alone = members && members->count() == 1;
    league.remove("can_dismiss");
    league.remove("can_quit");
    if (position == kLeader && alone)
        league.setText("can_dismiss", "1");
    else
        league.setText("can_quit", "1");
}

void LeaguePanel::show(bool request) {
    TabPanel::show();
    if (request) refreshLeague();
}

void LeaguePanel::refreshLeague() {
    requests_.send({msg::MyGroupInfo, Dictionary::create()});
}

// A dropped request says so and leaves the window as it was; any refusal from the server
// means the player is in no league.
int LeaguePanel::Callback(int tag, Dictionary* reply, int result) {
    // The window and the reply are held to the end, as settling the request or changing the tabs
    // may let go of them.
    const Ref<LeaguePanel> keep(this);
    const Ref<Dictionary> keepReply(reply);
    // Stands ahead of every return, so that a dropped or refused request is settled too.
    requests_.settle(tag, result);
    if (result == kDropped) {
        if (auto toast = ui::SoonMessage::create())
            toast->Show("联盟信息获取失败，请稍后再试", kFailureColor, 0);
        return 0;
    }
    if (result != 0) {
        // Zero matches no position from 1 to 3, so the next valid answer builds the league's tabs
        // anew.
        position_ = 0;
        setTabs(tabsFor(0));
        return 0;
    }
    if (tag == msg::MyGroupInfo && reply) takeLeague(reply);
    return 0;
}

// The reply may be shared with other listeners: the window keeps a copy of its own. A
// position that is no league's leaves the tabs it has; a window still without any is joined
// from the list, as a player outside a league is.
void LeaguePanel::takeLeague(Dictionary* reply) {
    const int position = reply->intValue("myGroupPos");
    const bool valid = position >= kLeader && position <= kMember;
    if (!valid && !hasTabs()) {
        position_ = 0;
        return setTabs(tabsFor(0));
    }
    const Ref<Dictionary> league = reply->shallowCopy();
    if (const Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo())
        league->setText("self_managerId", manager->text("managerId"));
    setRootDict(league);
    // An answer with position 0 or 4 has replaced the kept dictionary by now, but gets no leaving
    // mark and changes no tabs.
    if (!valid) return;
    markLeaving(*league);
    // A member raised from 3 to 2 fails this test and gets new tabs. An officer still at 2 keeps
    // his, and his page is reloaded only while the first tab is the current one.
    if (position == position_ && hasTabs()) {
        if (getNumCurTab() == 0 && getPage()) getPage()->reloadControls(league);
        return;
    }
    position_ = position;
    setTabs(tabsFor(position));
}

bool LeaguePanel::hasTabs() const {
    return getTabItems() && !getTabItems()->empty();
}

void LeaguePanel::loadDataForPage(ui::PanelPage* page) {
    if (!page) return;
    if (leagueDict_ && getNumCurTab() == 0)
        page->reloadControls(leagueDict_);
    else
        page->loadPageData();
    if (auto* list = dynamic_cast<LeagueListPanel*>(page))
        list->setInLeague(leagueDict_ != nullptr);
    if (dynamic_cast<LeagueShopPanel*>(page)) page->setRootDict(leagueDict_);
}

}  // namespace game

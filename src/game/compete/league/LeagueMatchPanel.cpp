/*
 * Runs the war page's window side: it loads data, registers for pushes, slides the side list and
 * fills in missing timers. loadPageData sends the requests, and the answers come back through
 * onSucceed, which builds the side list when there is none and calls updateTimers before the
 * controls reload. The root dictionary is the state these steps share, so ensureRoot creates it
 * wherever a step may come first.
 */
#include "game/compete/league/LeagueMatchPanel.h"

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Clock.h"
#include "engine/layout/SelectorTable.h"
#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/Motion.h"
#include "engine/scene/NineSliceSprite.h"
#include "game/compete/league/GuildWarSums.h"
#include "game/data/StaticGameData.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/guild_craft.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/LayoutFile.h"
#include "ui/widgets/CcbButton.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kSlideInPicture = "game_pic/lianmengzhengba/lmzb_left_left.png";
constexpr const char* kSlideOutPicture = "game_pic/lianmengzhengba/lmzb_left_right.png";
// The war's own notices and the fight reports, which no layout names.
constexpr int kStandingMessages[] = {msg::GuildCraftActivityNotify, msg::GuildCraftFightNotify,
                                     msg::GuildCraftCardEffectNotify, msg::BattleReport};

std::time_t deviceNow() {
    return static_cast<std::time_t>(engine::wallSeconds());
}

}  // namespace

// The proxy was given this page as a raw pointer, so its entries must go before the page does.
LeagueMatchPanel::~LeagueMatchPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

const engine::SelectorTable<LeagueMatchPanel> LeagueMatchPanel::selectors{
    {"challengeTarget", &LeagueMatchPanel::challengeTarget},
    {"toggleSiderList", &LeagueMatchPanel::toggleSiderList},
};

// Looked up afresh at each call, and null when the child is absent or of another type, so callers
// must check it.
match::ManagerMatchPanel* LeagueMatchPanel::matchView() const {
    return dynamic_cast<match::ManagerMatchPanel*>(getChildByTag(kMatchViewTag));
}

Dictionary* LeagueMatchPanel::ensureRoot() {
    if (!getRootDict()) setRootDict(Dictionary::create());
    return getRootDict();
}

void LeagueMatchPanel::loadPageData() {
    PanelPage::loadPageData();
    sendRequest({msg::GuildCraftJoin, Dictionary::create()});
    // The page loads again during its life, for example after a card notice, but the standing
    // messages are registered only the first time.
    if (listening_) return;
    listening_ = true;
    for (const int id : kStandingMessages) ConnectorProxy::Instance()->PushCommand(this, id, id);
}

// The opponent's face and name stand on the score bar while his fight is asked for; a fight
// still playing keeps its own.
void LeagueMatchPanel::controlAction(engine::Control* sender) {
    const auto* config = ui::configureOf(sender);
    const Dictionary* target = config ? config->getDictValue() : nullptr;
    const match::ManagerMatchPanel* view = matchView();
    if (target && target->has("icon") && !(view && view->getIsPlay())) {
        // The root is written before the base call below, so the opponent is already in place when
        // the control's own action runs.
        Dictionary* root = ensureRoot();
        root->setText("iconright", target->text("icon"));
        root->setText("opponetName", target->text("managerName"));
    }
    PanelPage::controlAction(sender);
}

void LeagueMatchPanel::onFailed(int tag, int result) {
    // Without the war's state there is nothing to show, so the page closes; other failures take
    // the base page's course.
    if (tag == getPageDataCommand()) return close(false);
    PanelPage::onFailed(tag, result);
}

void LeagueMatchPanel::toggleSiderList(engine::Control* button) {
    if (!siderList_) return;
    // The list is anchored at its right edge, so x is where that edge stands in the clip box. With
    // a width of 300, x = 300 shows the whole list and x = 50 only its last 50 units.
    const float x = siderListHidden_ ? siderList_->contentSize().width : kSideEdge;
    // A tap during a slide ends the running move first; otherwise two moves would pull the list to
    // different places.
    siderList_->stopAllActions();
    siderList_->runAction(engine::MoveTo::create(kSlideSeconds, {x, siderList_->position().y}));
    if (auto* toggle = dynamic_cast<engine::ControlButton*>(button)) {
        // The flag still holds the state before this tap, both here and for x above, so it may
        // flip only at the end.
        const char* normal = siderListHidden_ ? kSlideInPicture : kSlideOutPicture;
        const char* pressed = siderListHidden_ ? kSlideOutPicture : kSlideInPicture;
        toggle->setBackgroundForState(engine::NineSliceSprite::create(normal),
                                      engine::ControlState::normal);
        toggle->setBackgroundForState(engine::NineSliceSprite::create(pressed),
                                      engine::ControlState::highlighted);
    }
    siderListHidden_ = !siderListHidden_;
}

// The list stands right of its anchor inside a box of its own size: slid out, only its edge
// with the toggle shows. The box clips by its bounds, as the stencil's empty picture meant.
void LeagueMatchPanel::buildSiderList() {
    const Ref<engine::Node> loaded = ui::nodeFromCcb(kSideListLayout);
    auto* list = dynamic_cast<ui::SubPage*>(loaded.get());
    // On a failed load siderList_ stays empty, and the next reply tries again.
    if (!list) return;
    // Positions must count from the anchor for the right-edge sums in toggleSiderList to hold.
    list->setIgnoreAnchorPointForPosition(false);
    list->setAnchorPoint({1, 0});
    siderList_ = list;
    auto clip = engine::ClippingRectNode::create();
    clip->setContentSize(list->contentSize());
    clip->setAnchorPoint({0, 0});
    clip->setPosition({0, kSideListY});
    // This is the slid-out place, matching siderListHidden_, which starts as true.
    list->setPosition({kSideEdge, 0});
    clip->addChild(list);
    if (auto* toggle = dynamic_cast<engine::Control*>(list->getChildByTag(kSideToggleTag)))
        toggle->addTarget({this, &LeagueMatchPanel::toggleSiderList},
                          engine::ControlEvent::touchDown);
    addChild(clip);
}

void LeagueMatchPanel::updateTimers() {
    Dictionary* root = ensureRoot();
    const int second = guild_war::secondOfDay(deviceNow());
    // A value already in the root wins, so the device's clock only fills a gap. At 21:00:00 the
    // countdown is 76500 - 75600 = 900.
    if (!root->has("timeleft")) root->setInt("timeleft", guild_war::secondsToEnd(second));
    if (!root->has("rewardtime")) root->setInt("rewardtime", guild_war::rewardTime(second));
}

void LeagueMatchPanel::fillGroupDetail(Dictionary& item, const engine::Array* leagues) {
    const std::string& id = item.text("groupId");
    // The first match ends the search, and without one the item is left as it was. The item refers
    // to the league's own dictionary, not to a copy, so a later change to that row shows in both.
    for (Dictionary& league : engine::dictionariesOf(leagues))
        if (league.text("groupId") == id) return item.set("groupDetail", Ref<Dictionary>(&league));
}

}  // namespace game

/*
 * Keeps one root dictionary as the page's data and redraws the layout's controls from it.
 * loadPageData joins the match, starts the ranking poll and fills the root from notices that
 * arrived before the page opened. Later replies and pushes pass through onSucceed, which reshapes
 * some of them before the base page takes them. The card, boss and team helpers serve both paths,
 * so a saved notice and a fresh one end up with the same static data. The segments only choose
 * which ranking in the root the list reads.
 */
#include "game/compete/elite/EliteMatchPanel.h"

#include <algorithm>
#include <cstdint>

#include "engine/layout/MemberTable.h"
#include "engine/layout/SelectorTable.h"
#include "game/data/DataDmc.h"
#include "game/data/JsonData.h"
#include "game/data/NotificationCenter.h"
#include "game/shell/ScreenOpener.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/classic_boss.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/Panel.h"

namespace game {

namespace {

using engine::Dictionary;

// A plain pointer that owns nothing. The constructor points it at the newest page and the
// destructor clears it.
EliteMatchPanel* current = nullptr;

constexpr int kTeamSegment = 0, kManagerSegment = 1;
// The friends window, on its friend-team tab, is where a manager joins or leaves a team.
constexpr std::string_view kFriendsLayout = "friend_main";
constexpr int kFriendTeamTab = 2;
constexpr std::string_view kBossLayout = "elite_boss";

// Null means that no such notice has been kept yet, so callers check before they read.
const Dictionary* saved(int id) {
    return NotificationCenter::sharedInstance()->savedNotificationForMessageID(id);
}

}  // namespace

// Nested arrays and dictionaries are still shared with the source. Code that changes rows must
// copy each row too, as numbered does.
engine::Ref<Dictionary> shallowCopy(const Dictionary& source) {
    auto copy = Dictionary::create();
    ui::appendOrUpdateDict(copy, &source);
    return copy;
}

// Rows are keyed by the id written as text, so id 7 is looked up under "7". A missing table gives
// null too.
const Dictionary* staticRow(const char* table, int id) {
    const Dictionary* rows = JsonData::curDataJson()->dictionary(table);
    return rows ? rows->dict(std::to_string(id)) : nullptr;
}

EliteMatchPanel* EliteMatchPanel::curEliteMatchPanel() {
    return current;
}

EliteMatchPanel::EliteMatchPanel() {
    current = this;
}

EliteMatchPanel::~EliteMatchPanel() {
    // The poll and the delayed log update call into this object, so they must stop before it is
    // gone.
    unscheduleAllSelectors();
    ConnectorProxy::Instance()->EraseCommand(this);
    // If a second page was created before this one is destroyed, current already points at the
    // newer page and must stay.
    if (current == this) current = nullptr;
}

const engine::SelectorTable<EliteMatchPanel> EliteMatchPanel::selectors{
    {"showTeamPanel", &EliteMatchPanel::showTeamPanel},
    {"showBossDetail", &EliteMatchPanel::showBossDetail},
};

engine::MemberResult EliteMatchPanel::assignMemberVariable(engine::Object* target,
                                                           std::string_view name,
                                                           engine::Node* node) {
    using P = EliteMatchPanel;
    static const engine::MemberTable<P> members{
        {"cardRefreshTimer", &P::cardRefreshTimer_},
        {"nameLabel", &P::cardName_},
        {"icon", &P::cardIcon_},
        {"list", &P::rankList_},
        {"matchPanel", &P::matchPanel_},
        {"useCard", &P::useCard_},
        {"manageTeam", &P::manageTeam_},
        {"teamTitle", &P::teamTitle_},
        {"managerTitle", &P::managerTitle_},
        {"leftTimeLabel", &P::leftTime_},
        {"logs", &P::logs_},
        {"selfRank", &P::selfRank_},
        {"selfScore", &P::selfScore_},
        {"selfName", &P::selfName_},
        {"buffName", &P::buffName_},
        {"timeLeft", &P::buffTime_},
    };
    const auto taken = members.assign(this, target, name, node);
    if (taken == engine::MemberResult::taken && leftTime_.get() == node)
        leftTime_->setDelegate(this);
    // Only a name the table does not know goes on to the base page. Every other result is returned
    // as it is.
    return taken == engine::MemberResult::unknown
               ? PanelPage::assignMemberVariable(target, name, node)
               : taken;
}

// Notices can arrive before the page has data, so the root is created on first use and callers can
// write to it without a check.
Dictionary* EliteMatchPanel::ensureRoot() {
    if (!getRootDict()) setRootDict(Dictionary::create());
    return getRootDict();
}

// The join has no answer of its own id: the server answers with its join notice (4740),
// which reaches the page through its required messages.
void EliteMatchPanel::loadPageData() {
    ConnectorProxy::Instance()->SendCommand(nullptr, msg::ClassicRoleJoin, nullptr,
                                            msg::ClassicRoleJoin);
    schedule(&EliteMatchPanel::updateData, kPollSeconds);
    Dictionary* root = ensureRoot();
    // The saved notices are enriched with their static rows as they are on arrival.
    if (const Dictionary* card = saved(msg::ClassicManagerCardNotify))
        ui::appendOrUpdateDict(root, takeCard(*card));
    if (const Dictionary* boss = saved(msg::ClassicCurrentBossNotify))
        ui::appendOrUpdateDict(root, takeBoss(*boss));
    if (const Dictionary* team = saved(msg::ClassicTeamInfoNotify)) {
        // The reward row goes into the root first and the notice after it, so where both hold a
        // key the notice's value stays.
        takeTeamInfo(*team);
        ui::appendOrUpdateDict(root, team);
    }
    if (const Dictionary* effects = saved(msg::ClassicCardEffectNotify))
        root->set("logs", engine::Ref<engine::Object>(effects->array("logs")));
    // One reload after all the merges, so the controls are drawn from the complete data.
    reloadControls(root);
}

// A poll still unanswered is not asked again behind itself.
void EliteMatchPanel::updateData(float) {
    sendRequest({msg::ClassicTeamRank, nullptr, nullptr, {}, ui::WhenBusy::Refuse});
    sendRequest({msg::ClassicManagerRank, nullptr, nullptr, {}, ui::WhenBusy::Refuse});
}

// Runs once, kLogDelay after takeCardEffect, and reads the log from the saved notice, not from the
// reply handled there.
void EliteMatchPanel::updateLogs(float) {
    const Dictionary* effects = saved(msg::ClassicCardEffectNotify);
    Dictionary* root = ensureRoot();
    root->set("logs", engine::Ref<engine::Object>(effects ? effects->array("logs") : nullptr));
    reloadControls(root);
}

void EliteMatchPanel::segmentedButtonAction(engine::Control* sender) {
    PanelPage::segmentedButtonAction(sender);
    // A null sender becomes -1, which matches neither segment, so the list and titles stay as they
    // are.
    const int tag = sender ? sender->tag() : -1;
    if (tag != kTeamSegment && tag != kManagerSegment) return;
    const bool teams = tag == kTeamSegment;
    if (rankList_) {
        // One list serves both rankings by changing its key. onSucceed files the manager rows
        // under "managerRankList", so both sets stay in the root and switching needs no request.
        rankList_->setKey(teams ? "rankList" : "managerRankList");
        rankList_->reloadData(getRootDict());
    }
    if (managerTitle_) managerTitle_->setVisible(!teams);
    if (teamTitle_) teamTitle_->setVisible(teams);
}

void EliteMatchPanel::showTeamPanel(engine::Control*) {
    openScreen(kFriendsLayout, kFriendTeamTab);
}

// The detail merges its own answer (4758) into what it opens with, so it opens with a copy of
// the boss's keys, never with this page's data.
void EliteMatchPanel::showBossDetail(engine::Control*) {
    const Dictionary* root = getRootDict();
    auto boss = Dictionary::create();
    for (const char* key :
         {"bossId", "bossName", "bossico", "offAbility", "defAbility", "bossHP", "maxHP"})
        if (root && root->has(key)) boss->set(key, engine::Ref<engine::Object>(root->object(key)));
    // Until a boss has reached the root there is no id to show, so no window opens.
    if (!boss->has("bossId")) return;
    auto window = ui::Panel::create(kBossLayout);
    if (!window || !window->getPage()) return;
    window->getPage()->reloadControls(boss);
    window->show();
}

void EliteMatchPanel::timerLabelFinishCountingDown(ui::TimerLabel*) {
    Dictionary* root = ensureRoot();
    root->remove("effect");
    reloadControls(root);
}

// Playing a card that the server refuses says nothing.
void EliteMatchPanel::onFailed(int tag, int result) {
    if (tag == msg::ClassicManagerUseCard) return;
    PanelPage::onFailed(tag, result);
}

}  // namespace game

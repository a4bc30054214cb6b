/*
 * Replies arrive in onSucceed, which adds the keys the layout reads before the page base gets the
 * reply to merge and show. The reply to the page's data command also starts three further
 * requests. A cool-down is held as the seconds received and the local time they came, so the
 * display, the price and the clear button all work from one remainder. Clearing it does not go
 * through the base: it resets those two fields and the root, then reloads.
 */
#include "game/compete/arena/ArenaPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Array.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/TextNumber.h"
#include "engine/layout/SelectorTable.h"
#include "game/compete/arena/ArenaRules.h"
#include "game/data/JsonData.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/arena.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/SoonMessage.h"

namespace game {

namespace {

using engine::Dictionary;

constexpr int kOpponentBusy = 1;
constexpr int kPlainToastColor = 0;
constexpr int kRedToastColor = 0xff0000;
constexpr const char* kRulesLayout = "arena_rule";
constexpr const char* kRewardsTable = "arenaReward_info";

// A null reply or a missing list gives null, so callers need to test just the result. Entries
// after the first are ignored.
Dictionary* firstDict(const Dictionary* reply, const char* key) {
    engine::Array* list = reply ? reply->array(key) : nullptr;
    return list ? list->dictAt(0) : nullptr;
}

}  // namespace

ArenaPanel::~ArenaPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

const engine::SelectorTable<ArenaPanel> ArenaPanel::selectors{
    {"clearBattleCD", &ArenaPanel::clearBattleCD},
    {"openRulePanel", &ArenaPanel::openRulePanel},
};

// A fight report or the log may come before a root has been set, so the root is made on first
// need.
Dictionary* ArenaPanel::ensureRoot() {
    if (!getRootDict()) setRootDict(Dictionary::create());
    return getRootDict();
}

// A reload would start the countdown again from the seconds it last read: it reads what is
// still left, the same figure the clear button prices.
void ArenaPanel::reloadControls(Dictionary* data) {
    // This writes into the caller's dictionary, not a copy. With 300 seconds received 40 seconds
    // ago it stores 260. While arrivedAt_ is 0 the data keeps the value it came with.
    if (data && arrivedAt_ > 0) data->setInt("overTime", coolDownLeft());
    PanelPage::reloadControls(data);
}

// Every reply but the cleared cool-down goes on to the page base, the fight log included:
// its merging, reloading and follow-ups belong to each reply.
void ArenaPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag == msg::ArenaRemovecd) return takeCoolDownCleared();
    if (reply) {
        if (tag == getPageDataCommand()) takeLogin(reply);
        if (tag == msg::PushArenaReport) takeFightReport(reply);
        if (tag == msg::ArenaAwardList) takeAwards(reply);
    }
    // This stands outside the null check because takeReports reloads the root even when no reply
    // came.
    if (tag == msg::ArenaGetReport) takeReports(reply);
    PanelPage::onSucceed(tag, reply);
}

// A refused fight is worded here and does not reach the base. Result 1 gives the busy text, and
// any other result gives the cool-down text.
void ArenaPanel::onFailed(int tag, int result) {
    if (tag != msg::ArenaFight) return PanelPage::onFailed(tag, result);
    auto toast = ui::SoonMessage::create();
    if (!toast) return;
    if (result == kOpponentBusy)
        toast->Show("对方正在比赛中, 请过一会儿再挑战", kPlainToastColor, 0);
    else
        toast->Show("竞技场比赛CD中，请稍后再战", kRedToastColor, 0);
}

void ArenaPanel::requestTheRest() {
    sendRequest({msg::ArenaGetChallenger});
    sendRequest({msg::ArenaAwardList});
    // The log is asked for with type "1" here; CaddyPanel and CompetitorPanel send the same
    // command without a type.
    auto log = Dictionary::create();
    log->setText("type", "1");
    sendRequest({msg::ArenaGetReport, log});
}

// The first record of "my" and of "buffers" is stored again under a plain key, so that a key path
// such as "myInfo.arenaLevel" can reach it once the reply is merged.
void ArenaPanel::takeLogin(Dictionary* reply) {
    requestTheRest();
    if (Dictionary* mine = firstDict(reply, "my")) reply->set("myInfo", engine::Ref(mine));
    if (Dictionary* buffer = firstDict(reply, "buffers")) {
        reply->set("buffer", engine::Ref(buffer));
        rememberCoolDown(buffer->intValue("overTime"));
    }
}

// The cool-down shown and the one priced are the same: the latest that came.
void ArenaPanel::takeFightReport(Dictionary* reply) {
    Dictionary* buffer = firstDict(reply, "buffers");
    // A report without buffers leaves the running cool-down as it was.
    if (!buffer) return;
    ensureRoot()->set("overTime", buffer->object("overTime"));
    rememberCoolDown(buffer->intValue("overTime"));
}

// Both fields must change together, because coolDownLeft adds them: new seconds with an old
// arrival time would give a false remainder.
void ArenaPanel::rememberCoolDown(int seconds) {
    coolDown_ = seconds;
    arrivedAt_ = engine::wallSeconds();
}

long long ArenaPanel::coolDownLeft() const {
    if (arrivedAt_ == 0) return 0;
    return std::max(0LL, arrivedAt_ + coolDown_ - engine::wallSeconds());
}

void ArenaPanel::takeAwards(Dictionary* reply) {
    // Kept here: an award typed like the list itself would replace it in the reply.
    const engine::Ref<engine::Array> awards(reply->array("awardList"));
    // An award of type "1" becomes the reply's key "1"; of two awards with the same type, the
    // later one stays.
    for (Dictionary& award : engine::dictionariesOf(awards))
        reply->set(award.text("type"), engine::Ref(&award));
}

void ArenaPanel::takeReports(Dictionary* reply) {
    engine::Array* reports = reply ? reply->array("report") : nullptr;
    Dictionary* root = ensureRoot();
    if (reports) {
        // The times are compared as numbers, since as text "9" would sort above "10". An entry
        // that is not a dictionary counts as time 0.
        reports->sort([](engine::Object* a, engine::Object* b) {
            const auto* left = dynamic_cast<Dictionary*>(a);
            const auto* right = dynamic_cast<Dictionary*>(b);
            const int64_t l = left ? engine::parseInteger(left->text("addTime")) : 0;
            const int64_t r = right ? engine::parseInteger(right->text("addTime")) : 0;
            return l > r;
        });
        root->set("reports", engine::Ref(reports));
    }
    reloadControls(root);
}

// A cool-down that came with a fight report, without one of the data reply, is cleared too.
void ArenaPanel::takeCoolDownCleared() {
    Dictionary* root = ensureRoot();
    if (Dictionary* buffer = root->dict("buffer")) buffer->setText("overTime", "0");
    // Both fields must be zero before the reload below, or reloadControls would write the old
    // remainder over the "0" just stored.
    coolDown_ = 0;
    arrivedAt_ = 0;
    root->setText("overTime", "0");
    reloadControls(root);
    ui::ScreenHost::current().refreshHubTopBar();
}

void ArenaPanel::clearBattleCD(engine::Control* sender) {
    const long long left = coolDownLeft();
    auto* config = ui::configureOf(sender);
    if (!config || left < 1) return;
    // The price is fixed at the tap and must be in the alert text before the action runs: 125
    // seconds left ask for 3 tickets. With nothing left, the tap has already ended above.
    config->setAlertText(
        engine::format("清除挑战冷却时间需要%d券，是否立即清除？", clearCoolDownTickets(left)));
    controlAction(sender);
}

void ArenaPanel::openRulePanel(engine::Control*) {
    Dictionary* root = ensureRoot();
    const int level = engine::parseInt(ui::textForKeyPath(root, "myInfo.arenaLevel"));
    // The level and its lines are worked out again at each opening and must be in the root before
    // the window's page is loaded from it.
    root->setText("arenaLv", std::to_string(level));
    root->set("rules", arenaRuleLines(level, JsonData::curDataJson()->dictionary(kRewardsTable)));
    auto window = ui::Panel::create(kRulesLayout);
    if (!window) return;
    if (window->getPage()) window->getPage()->reloadControls(root);
    window->show();
    setDetailPanel(window);
}

}  // namespace game

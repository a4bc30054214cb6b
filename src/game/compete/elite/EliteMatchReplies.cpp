// The elite match page's replies and pushes: its card, the boss, the rankings, the team,
// the join answer, a card played, the event's end and the fight reports.
#include <algorithm>

#include "engine/core/Array.h"
#include "engine/core/Format.h"
#include "game/compete/elite/EliteMatchPanel.h"
#include "game/data/DataDmc.h"
#include "game/data/NotificationCenter.h"
#include "game/data/StaticGameData.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/classic_boss.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/Panel.h"

namespace game {

namespace {

using engine::Dictionary;

constexpr int kEventOver = 1;

// Values already in the target give way to the row's where the keys match, so the order of merges
// decides which source wins.
void mergeRow(Dictionary& into, const char* table, int id) {
    ui::appendOrUpdateDict(&into, staticRow(table, id));
}

}  // namespace

void EliteMatchPanel::onSucceed(int tag, Dictionary* reply) {
    // takeActivityEnd can close the page in the middle of this call. The extra reference keeps the
    // object alive until the method returns.
    const engine::Ref<EliteMatchPanel> keep(this);
    Dictionary* root = ensureRoot();
    if (!root->object("selfmanagerName"))
        if (const Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo())
            root->setText("selfmanagerName", manager->text("managerName"));
    // The player's name is filled in above even when there is no reply body to handle.
    if (!reply) return PanelPage::onSucceed(tag, reply);
    switch (tag) {
        case msg::ClassicManagerCardNotify:
            return PanelPage::onSucceed(tag, takeCard(*reply));
        case msg::ClassicManagerUseCard:
            return takeCardUsed();
        case msg::ClassicCardEffectNotify:
            takeCardEffect(*reply);
            return PanelPage::onSucceed(tag, nullptr);
        case msg::ClassicBossHPNotify: {
            // The push carries "hp" as an array, while the page shows "bossHP". The first element
            // is taken on a copy, so the shared reply stays as it came. With an empty or absent
            // array, no "bossHP" is added.
            auto hp = shallowCopy(*reply);
            if (const engine::Array* points = reply->array("hp"); points && !points->empty())
                hp->set("bossHP", engine::Ref<engine::Object>(points->at(0)));
            return PanelPage::onSucceed(tag, hp);
        }
        case msg::ClassicTeamInfoNotify:
            takeTeamInfo(*reply);
            return PanelPage::onSucceed(tag, reply);
        case msg::ClassicTeamRank: {
            auto ranking = numbered(*reply);
            root->set(kTeamRanking, engine::Ref<engine::Object>(reply->object("ranking")));
            return PanelPage::onSucceed(tag, ranking);
        }
        case msg::ClassicManagerRank: {
            auto ranking = numbered(*reply);
            // Both rankings arrive with their rows under "rankList". The manager rows move to
            // their own key, and the old key is removed so that they cannot replace the team rows
            // in the page's data.
            ranking->set("managerRankList",
                         engine::Ref<engine::Object>(ranking->array("rankList")));
            ranking->remove("rankList");
            return PanelPage::onSucceed(tag, ranking);
        }
        // The reply ends here and is not handed to the base page.
        case msg::ClassicAboutTeamRank:
            return;
        case msg::ClassicActivityNotify:
            // Once the event is over the page has been closed, so the notice goes no further.
            if (takeActivityEnd(*reply)) return;
            return PanelPage::onSucceed(tag, reply);
        case msg::ClassicCurrentBossNotify:
            // The root gets the static boss data first, then the base page handles the push
            // itself.
            ui::appendOrUpdateDict(root, takeBoss(*reply));
            return PanelPage::onSucceed(tag, reply);
        case msg::ClassicRoleClientJoinResult:
            takeJoinAnswer(*reply);
            return PanelPage::onSucceed(tag, reply);
        case msg::BattleReport:
            takeReport(reply);
            return PanelPage::onSucceed(tag, reply);
        default:
            return PanelPage::onSucceed(tag, reply);
    }
}

engine::Ref<Dictionary> EliteMatchPanel::takeCard(const Dictionary& card) const {
    auto shown = shallowCopy(card);
    // The static row is merged last, so it wins over the notice for a shared key. takeBoss works
    // the other way round.
    mergeRow(*shown, "classic_card_info", card.intValue("cardId"));
    return shown;
}

// The boss's static row with its picture's number; the row is copied, not changed.
engine::Ref<Dictionary> EliteMatchPanel::takeBoss(const Dictionary& boss) {
    auto row = Dictionary::create();
    const int id = boss.intValue("bossId");
    mergeRow(*row, "boss_info", id);
    // The second remainder keeps the number within 0 to 23 even for a negative id: 25 gives 1, 24
    // gives 0, and -1 gives 23.
    row->setText("bossico", std::to_string(((id % kBossIcons) + kBossIcons) % kBossIcons));
    // The push is laid over the static row, so its live values win.
    ui::appendOrUpdateDict(row, &boss);
    return row;
}

void EliteMatchPanel::takeTeamInfo(const Dictionary& info) {
    Dictionary* root = ensureRoot();
    // The team's place picks the reward row: place 3 merges row "3" of the table into the root,
    // from which takeActivityEnd reads its amounts.
    mergeRow(*root, "bossReward_1", info.intValue("ranking"));
    root->set(kTeamRanking, engine::Ref<engine::Object>(info.object("ranking")));
}

// The rows in the order received, each with its place from 1.
engine::Ref<Dictionary> EliteMatchPanel::numbered(const Dictionary& ranking) const {
    auto copy = shallowCopy(ranking);
    const engine::Array* rows = ranking.array("rankList");
    if (!rows) return copy;
    auto placed = engine::Array::create();
    int place = 0;
    for (const Dictionary& row : engine::dictionariesOf(rows)) {
        // Each row is copied before its place is written, because the rows still belong to the
        // reply.
        auto shown = shallowCopy(row);
        // The place is raised before it is written, so the first row gets "1" and the third "3",
        // replacing any "ranking" the row came with.
        shown->setText("ranking", std::to_string(++place));
        placed->add(shown);
    }
    copy->set("rankList", placed);
    return copy;
}

void EliteMatchPanel::takeCardUsed() {
    Dictionary* root = ensureRoot();
    // The card is marked as spent at once, without waiting for a new card notice. An open detail
    // panel is redrawn from the same root so that the two agree.
    root->setText("cardAvailable", "0");
    reloadControls(root);
    if (ui::Panel* detail = detailPanel(); detail && detail->getPage())
        detail->getPage()->reloadControls(root);
}

void EliteMatchPanel::takeCardEffect(const Dictionary& effect) {
    auto shown = shallowCopy(effect);
    mergeRow(*shown, "classic_card_info", effect.intValue("cardId"));
    // The effect sits under its own key, so its card fields do not overwrite those of the player's
    // card at the top level of the root.
    ensureRoot()->set("effect", shown);
    scheduleOnce(&EliteMatchPanel::updateLogs, kLogDelay);
}

// The final notice names the own team's place, not the player's own.
bool EliteMatchPanel::takeActivityEnd(const Dictionary& activity) {
    // Any other state returns false, which tells onSucceed to treat the notice as an ordinary
    // update.
    if (activity.intValue("state") != kEventOver) return false;
    const Dictionary* root = ensureRoot();
    // The figures come from what earlier notices left in the root, not from this one, so the text
    // must be built before the page closes.
    const std::string text = engine::format(
        "今日精英赛场比赛结束，您的队伍最终排名为%d，您获得%d球队资金，经理体力卡%d点，"
        "指导卡%d张的奖励。奖励稍后通过系统邮件的方式发送给您！",
        root->intValue(kTeamRanking), root->intValue("bossMoney"), root->intValue("bossStamina"),
        root->intValue("bossCard"));
    if (auto notice = ui::AlertPanel::create(text)) notice->show();
    // The page closes even if the notice could not be created.
    close(false);
    return true;
}

}  // namespace game

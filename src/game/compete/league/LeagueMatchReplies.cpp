// The war page's replies and pushes, in the order the page takes them: the war's end, its
// state, a fight report, the leagues' flags, the war data, a fresh card, and the log of
// fights and cards.
#include <string>
#include <utility>

#include "engine/core/Array.h"
#include "engine/core/Format.h"
#include "game/compete/league/GuildWarSums.h"
#include "game/compete/league/LeagueMatchPanel.h"
#include "game/data/DataDmc.h"
#include "game/data/JsonData.h"
#include "game/data/StaticGameData.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/guild_craft.h"
#include "ui/config/DictionaryHelpers.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kCardTable = "leagueMatch_card_info";
constexpr int kWon = 1;

// Rows are keyed by the card's number as text. The result is null when either the table or the row
// is missing, and it belongs to the table, so callers copy or merge it and do not change it.
const Dictionary* cardRow(int cardId) {
    const Dictionary* cards = JsonData::curDataJson()->dictionary(kCardTable);
    return cards ? cards->dict(std::to_string(cardId)) : nullptr;
}

// "result" is told from the challenger's side: 1 here means that the other player won and this one
// lost the place.
std::string challengedText(const Dictionary& fight) {
    const char* name = fight.text("challengerName").c_str();
    return fight.intValue("result") == kWon
               ? engine::format("%s 挑战了您，您的排名下降了，此仇不报非君子！", name)
               : engine::format("%s 不自量力的挑战了您，结果失败了,您的排名不变！", name);
}

// Here the player is the challenger, so the same 1 means a win. The winning text names the
// opponent twice and therefore passes the name twice.
std::string challengeText(const Dictionary& fight) {
    const char* name = fight.text("opponetName").c_str();
    return fight.intValue("result") == kWon
               ? engine::format("您挑战了 %s，挑战胜利，成功的抢夺了 %s 的排名！", name, name)
               : engine::format("您挑战了 %s，结果失败了,您的排名不变！", name);
}

// A card the table does not know is still logged, under a name that says so.
std::string cardText(const Dictionary& effect) {
    const Dictionary* card = cardRow(effect.intValue("cardId"));
    const std::string cardName = card ? card->text("cardName") : std::string("未知");
    const char* target = effect.text("targetName").c_str();
    return engine::format("%s 对 %s 使用了 %s 卡片 ，%s%s", effect.text("hostName").c_str(), target,
                          cardName.c_str(), target, cardName.c_str());
}

}  // namespace

// Each matching step may replace "shown" with an enriched copy, and the base page receives the
// last one. The reply's own dictionary is not what the steps add their keys to. The order matters:
// the side list is built before the flags that are loaded into it, and logs and timers are in the
// root before the base call reloads the controls.
void LeagueMatchPanel::onSucceed(int tag, Dictionary* reply) {
    // Holds the page until the method returns, even if closing it drops the last other reference.
    const Ref<LeagueMatchPanel> keep(this);
    if (tag == msg::GuildCraftActivityNotify) return close(false);
    Ref<Dictionary> shown(reply);
    if (tag == msg::GuildCraftCheck && reply) shown = takeCheck(*reply);
    if (tag == msg::BattleReport && reply) takeReport(*reply);
    if (!siderList_) buildSiderList();
    if (tag == msg::GuildCraftGroupTopRankingNotify && reply) shown = takeTopRanking(*reply);
    if (tag == msg::GuildCraftJoin && reply) shown = reloadControlsWithPageData(*reply);
    // A false result ends the whole reply here, so neither the timers nor the controls are
    // touched.
    if (tag == msg::GuildCraftCardFreshNotify && reply && !takeCardRefresh(shown)) return;
    if (tag == msg::GuildCraftFightNotify && reply) addLog(challengedText(*reply));
    if (tag == msg::GuildCraftFight && reply) addLog(challengeText(*reply));
    if (tag == msg::GuildCraftCardEffectNotify && reply) {
        addLog(cardText(*reply));
        // A played card changes the war, so the state and the war data are both requested again;
        // the log line is already in the root by then.
        loadPageData();
    }
    ensureRoot();
    updateTimers();
    PanelPage::onSucceed(tag, shown);
}

Ref<Dictionary> LeagueMatchPanel::takeCheck(const Dictionary& check) const {
    // Puts the player's own name and icon beside the state. controlAction writes the opponent's
    // pair, "iconright" and "opponetName", straight to the root. Without role info the two keys
    // are left as the reply had them.
    Ref<Dictionary> shown = check.shallowCopy();
    if (const Dictionary* role = DataDmc::curDataDmc()->getRoleInfo()) {
        shown->setText("managerName", role->text("teamName"));
        shown->setText("iconleft", role->text("icon"));
    }
    return shown;
}

void LeagueMatchPanel::takeReport(const Dictionary& report) {
    match::ManagerMatchPanel* view = matchView();
    // Without the match view the report is dropped, and the reply still goes on to the base page.
    if (!view) return;
    view->initData(report.text("report"));
    view->play();
}

Ref<Dictionary> LeagueMatchPanel::takeTopRanking(const Dictionary& ranking) {
    Ref<Dictionary> shown = ranking.shallowCopy();
    // The leagues come from war data loaded earlier. If that has not arrived, the rows go without
    // "groupDetail" until nameRankedLeagues fills it in.
    const Array* leagues = ensureRoot()->array("gList");
    auto rows = Array::create();
    int place = 0;
    for (const Dictionary& league : engine::dictionariesOf(ranking.array("rankList"))) {
        Ref<Dictionary> row = league.shallowCopy();
        row->setInt("rank", ++place);
        fillGroupDetail(*row, leagues);
        rows->add(row);
    }
    // Set even when the push has no list, so the side list then gets an empty one.
    shown->set("rankList", rows);
    if (siderList_) siderList_->reloadData(shown);
    return shown;
}

Ref<Dictionary> LeagueMatchPanel::reloadControlsWithPageData(const Dictionary& war) {
    Dictionary* root = ensureRoot();
    Ref<Dictionary> shown = war.shallowCopy();
    // Taken from this reply and not from the root, which the base page has yet to update with it.
    const Array* leagues = war.array("gList");
    // The current card was put in the root by takeCardRefresh. Merging it into each row below
    // keeps it on the fighters when fresh war data replaces them.
    const Dictionary* card = root->dict("card");
    const Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    auto fighters = Array::create();
    int place = 0;
    for (const Dictionary& fighter : engine::dictionariesOf(war.array("roleList"))) {
        Ref<Dictionary> row = fighter.shallowCopy();
        // The rank must be set while the rows are in the server's order. pathOrder then moves
        // cells: the sixth fighter keeps rank 6 but ends up at index 9, the far end of the second
        // row.
        row->setInt("rank", ++place);
        fillGroupDetail(*row, leagues);
        ui::appendOrUpdateDict(row, card);
        // The player's own row is known by the manager's id, and its stamina is put in the root as
        // well, apart from the path.
        if (manager && row->text("managerId") == manager->text("managerId"))
            root->set("selfstamina", Ref<engine::Object>(row->object("stamina")));
        fighters->add(row);
    }
    // Only a reply that brings fighters replaces the list; otherwise the padding would turn a
    // missing list into ten empty cells.
    if (war.array("roleList")) shown->set("roleList", guild_war::pathOrder(fighters));
    nameRankedLeagues(leagues);
    return shown;
}

// The leagues' flags may come before the leagues themselves: their rows learn the names now.
void LeagueMatchPanel::nameRankedLeagues(const Array* leagues) {
    Dictionary* root = getRootDict();
    // Either half may be missing: no leagues to name the rows with, or no ranking yet to be named.
    if (!leagues || !root || !root->array("rankList")) return;
    // These rows are changed in place in the root, since no new ranking reply is on its way to
    // carry the names.
    for (Dictionary& row : engine::dictionariesOf(root->array("rankList")))
        fillGroupDetail(row, leagues);
    if (siderList_) siderList_->reloadData(root);
}

// The card's row joins the notice, the root and every fighter on the path; a refresh that
// brings no card yet changes nothing.
bool LeagueMatchPanel::takeCardRefresh(Ref<Dictionary>& refresh) {
    if (refresh->intValue("freshCD") < 1) return false;
    const Dictionary* row = cardRow(refresh->intValue("cardId"));
    // A card the table does not know still counts as a refresh: the notice goes on unchanged, and
    // the root keeps its earlier card.
    if (!row) return true;
    // From here the caller's "shown" is a copy, so the card's keys do not reach the pushed
    // dictionary.
    refresh = refresh->shallowCopy();
    if (!getRootDict()) setRootDict(refresh);
    ui::appendOrUpdateDict(refresh, row);
    Dictionary* root = getRootDict();
    // The root gets its own copy, so later changes to it leave the card table alone.
    root->set("card", row->shallowCopy());
    for (Dictionary& fighter : engine::dictionariesOf(root->array("roleList")))
        ui::appendOrUpdateDict(&fighter, row);
    return true;
}

// A log line is bounded as the old fixed buffer was, but cut between characters.
void LeagueMatchPanel::addLog(std::string text) {
    Dictionary* root = ensureRoot();
    // The list is made with the first line, and later lines are added at its end, so the oldest
    // stays first.
    if (!root->array("logs")) root->set("logs", Array::create());
    auto line = Dictionary::create();
    line->setText("log", guild_war::boundedLog(std::move(text)));
    root->array("logs")->add(line);
}

}  // namespace game

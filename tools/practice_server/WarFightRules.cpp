// The guild war's fights: anyone of the player's level or below is beaten, and a beaten
// fighter above him gives up his place; the fight's compact report follows the answer.
#include <algorithm>
#include <string>

#include "EliteRules.h"
#include "LeagueWorld.h"
#include "WarWorld.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/guild_craft.h"

namespace practice::war {

namespace {

// The report type is fixed, so the page tells a won fight from a lost one by the reply's "result"
// and the report's own score.
constexpr int kWarReport = 501;

// The first report whose final score agrees with the fight's result.
std::string reportFor(const Exchange& e, int opponent, bool won) {
    // The seeds 0 to 9 are tried in order, so the same fight at the same time asks for its reports
    // in the same order.
    for (int seed = 0; seed < 10; ++seed) {
        std::string text = compactReport(e.now, opponent, seed);
        const Ref<Dictionary> report = engine::JsonReader::parseDictionary(text);
        const Array* quarters = report ? report->array("Report") : nullptr;
        const Dictionary* last = quarters ? quarters->dictAt(quarters->count() - 2) : nullptr;
        const Array* steps = last ? last->array("data") : nullptr;
        const Dictionary* final = steps ? steps->dictAt(steps->count() - 2) : nullptr;
        // A tie counts as a loss, since A must be greater than B for a win: 90 to 88 fits only
        // won, 88 to 88 only lost. A report without the expected arrays is passed over.
        if (final && (final->intValue("A") > final->intValue("B")) == won) return text;
    }
    // When none of the ten seeds fits, the report of seed 0 is sent, and its score need not agree
    // with the result.
    return compactReport(e.now, opponent, 0);
}

}  // namespace

void fight(Exchange& e) {
    Dictionary* war = warOf(e);
    if (!war) return void(e.result = kNoLeague);
    Array& path = *war->array("path");
    // Rankings count from 1 and places from 0. A ranking of 0 wraps round to the largest index, so
    // the one upper bound below refuses it too.
    const auto target = static_cast<std::size_t>(e.request.intValue("ranking")) - 1;
    const std::size_t self = placeOf(path, league::playerId(e));
    if (target >= path.count() || self == Array::npos) return void(e.result = kNoSuchFighter);
    if (target == self) return void(e.result = kNotYourself);
    const Ref<Dictionary> opponent(path.dictAt(target));
    // The reference keeps the player's row alive while it is off the path between removeAt and
    // insert.
    const Ref<Dictionary> me(path.dictAt(self));
    const bool won = opponent->intValue("level") <= me->intValue("level");
    // A fight costs one point of stamina whether it is won or lost, and the figure stops at 0; the
    // opponent's stays as it was.
    me->setInt("stamina", std::max(0, me->intValue("stamina") - 1));
    if (won) {
        // Each win earns a flag, also one against a fighter further down the path, which moves
        // nobody.
        war->setInt("flags", war->int64Value("flags") + 1);
        // Removing the later place first leaves the target's index valid. With the path A, B, C,
        // me and target 1 it becomes A, me, B, C: the beaten fighter and those between move down
        // one, so the rankings must be numbered again.
        if (target < self) path.removeAt(self), path.insert(target, me);
        numberPath(path);
    }
    e.reply->setInt("result", won ? 1 : 0);
    e.reply->setInt("opponetId", opponent->int64Value("managerId"));
    e.reply->setInt("opStamina", opponent->int64Value("stamina"));
    e.reply->setText("opponetName", opponent->text("managerName"));
    e.reply->setText("reportURL", "");
    auto report = Dictionary::create();
    report->setInt("reportType", kWarReport);
    report->setText("report", reportFor(e, opponent->intValue("managerId"), won));
    e.after.push_back({msg::BattleReport, report});
    e.after.push_back({msg::GuildCraftGroupTopRankingNotify, flagsOf(e, *war)});
}

}  // namespace practice::war

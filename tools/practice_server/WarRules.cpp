#include "WarRules.h"

#include <algorithm>
#include <string>

#include "EliteRules.h"
#include "LeagueWorld.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

constexpr int kWarRunning = 5;
constexpr int kWarReport = 501;
constexpr int kCards = 3;
constexpr int kStamina = 10;
constexpr uint16_t kNoLeague = 10403, kNotYourself = 10819, kNoSuchFighter = 2;

std::string keyOf(const Dictionary& league) {
    return std::to_string(league.int64Value("groupId"));
}

// The war of one league: "path" (its fighters in ranking order) and "flags".
Dictionary* warOf(Exchange& e) {
    Dictionary* league = league::myLeague(e);
    if (!league) return nullptr;
    return e.state.kept("war").dict(keyOf(*league));
}

Ref<Dictionary> playerFighter(Exchange& e, const Dictionary& league) {
    const Ref<Dictionary> data = league::fileReply(e, msg::PlayerGameData);
    const Ref<Dictionary> member = league::playerRow(e, league::kMember);
    auto row = Dictionary::create();
    row->setInt("managerId", league::playerId(e));
    row->setInt("groupId", league.int64Value("groupId"));
    row->setText("managerName", member->text("managerName"));
    row->setText("icon", data->text("icon").empty() ? "1" : data->text("icon"));
    row->setInt("level", data->int64Value("level"));
    row->setInt("stamina", kStamina);
    row->setInt("state", 1);
    return row;
}

void numberPath(Array& path) {
    int place = 0;
    for (Dictionary& fighter : engine::dictionariesOf(&path)) fighter.setInt("ranking", ++place);
}

void signUp(Exchange& e) {
    Dictionary* league = league::myLeague(e);
    if (!league) return void(e.result = kNoLeague);
    if (warOf(e)) return;
    auto war = Dictionary::create();
    auto path = Array::create();
    const Ref<Dictionary> file = league::fileReply(e, msg::GuildCraftJoin);
    for (const Dictionary& fighter : engine::dictionariesOf(file->array("roleList")))
        path->add(fighter.shallowCopy());
    path->add(playerFighter(e, *league));
    numberPath(*path);
    war->set("path", path);
    war->setInt("flags", 0);
    war->setInt("card", 1);
    e.state.kept("war").set(keyOf(*league), war);
}

void check(Exchange& e) {
    if (warOf(e)) e.reply->setInt("state", kWarRunning);
}

// The leagues' flags, the player's own among the files' others, most first.
Ref<Dictionary> flagsOf(Exchange& e, const Dictionary& war) {
    auto rows = Array::create();
    const Ref<Dictionary> file = league::fileReply(e, msg::GuildCraftGroupTopRankingNotify);
    for (const Dictionary& row : engine::dictionariesOf(file->array("rankList")))
        rows->add(row.shallowCopy());
    auto mine = Dictionary::create();
    mine->setInt("groupId", league::myLeague(e)->int64Value("groupId"));
    mine->setInt("flagCount", war.int64Value("flags"));
    rows->add(mine);
    rows->sort([](engine::Object* a, engine::Object* b) {
        return static_cast<Dictionary*>(a)->intValue("flagCount") >
               static_cast<Dictionary*>(b)->intValue("flagCount");
    });
    auto push = Dictionary::create();
    push->set("rankList", rows);
    return push;
}

Ref<Dictionary> cardPush(int cardId) {
    auto card = Dictionary::create();
    card->setInt("cardId", cardId);
    card->setInt("freshCD", 600);
    return card;
}

// Before the league signs up it has no section to fight in.
void join(Exchange& e) {
    Dictionary* war = warOf(e);
    if (!war) return void(e.reply->setInt("sectId", 0));
    e.reply->set("roleList", Ref<engine::Object>(war->array("path")));
    const Dictionary* league = league::myLeague(e);
    auto leagues = Array::create();
    auto own = Dictionary::create();
    own->setInt("groupId", league->int64Value("groupId"));
    own->setInt("level", league->int64Value("groupLevel"));
    own->setText("groupName", league->text("groupName"));
    own->setText("groupShort", league->text("groupShort"));
    leagues->add(own);
    for (Dictionary& other : engine::dictionariesOf(e.reply->array("gList")))
        leagues->add(Ref<Dictionary>(&other));
    e.reply->set("gList", leagues);
    e.after.push_back({msg::GuildCraftGroupTopRankingNotify, flagsOf(e, *war)});
    e.after.push_back({msg::GuildCraftCardFreshNotify, cardPush(war->intValue("card"))});
}

std::size_t placeOf(const Array& path, int64_t managerId) {
    for (std::size_t i = 0; i < path.count(); ++i)
        if (path.dictAt(i)->int64Value("managerId") == managerId) return i;
    return Array::npos;
}

// The first report whose final score agrees with the fight's result.
std::string reportFor(const Exchange& e, int opponent, bool won) {
    for (int seed = 0; seed < 10; ++seed) {
        std::string text = compactReport(e.now, opponent, seed);
        const Ref<Dictionary> report = engine::JsonReader::parseDictionary(text);
        const Array* quarters = report ? report->array("Report") : nullptr;
        const Dictionary* last = quarters ? quarters->dictAt(quarters->count() - 2) : nullptr;
        const Array* steps = last ? last->array("data") : nullptr;
        const Dictionary* final = steps ? steps->dictAt(steps->count() - 2) : nullptr;
        if (final && (final->intValue("A") > final->intValue("B")) == won) return text;
    }
    return compactReport(e.now, opponent, 0);
}

void fight(Exchange& e) {
    Dictionary* war = warOf(e);
    if (!war) return void(e.result = kNoLeague);
    Array& path = *war->array("path");
    const auto target = static_cast<std::size_t>(e.request.intValue("ranking")) - 1;
    const std::size_t self = placeOf(path, league::playerId(e));
    if (target >= path.count() || self == Array::npos) return void(e.result = kNoSuchFighter);
    if (target == self) return void(e.result = kNotYourself);
    const Ref<Dictionary> opponent(path.dictAt(target));
    const Ref<Dictionary> me(path.dictAt(self));
    const bool won = opponent->intValue("level") <= me->intValue("level");
    me->setInt("stamina", std::max(0, me->intValue("stamina") - 1));
    if (won) {
        war->setInt("flags", war->int64Value("flags") + 1);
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

void useCard(Exchange& e) {
    Dictionary* war = warOf(e);
    if (!war) return void(e.result = kNoLeague);
    const Array& path = *war->array("path");
    const Dictionary* target =
        path.dictAt(static_cast<std::size_t>(e.request.intValue("ranking")) - 1);
    const Dictionary* me = path.dictAt(placeOf(path, league::playerId(e)));
    if (!target || !me) return void(e.result = kNoSuchFighter);
    auto effect = Dictionary::create();
    effect->setInt("hostId", me->int64Value("managerId"));
    effect->setText("hostName", me->text("managerName"));
    effect->setInt("groupId", me->int64Value("groupId"));
    effect->setInt("targetId", target->int64Value("managerId"));
    effect->setText("targetName", target->text("managerName"));
    effect->setInt("targetGroup", target->int64Value("groupId"));
    effect->setInt("cardId", war->intValue("card"));
    war->setInt("card", war->intValue("card") % kCards + 1);
    e.after.push_back({msg::GuildCraftCardEffectNotify, effect});
    e.after.push_back({msg::GuildCraftCardFreshNotify, cardPush(war->intValue("card"))});
}

}  // namespace

void addWarRules(RuleTable& rules) {
    rules[msg::GuildCraftCheck] = check;
    rules[msg::GuildCraftReg] = signUp;
    rules[msg::GuildCraftJoin] = join;
    rules[msg::GuildCraftFight] = fight;
    rules[msg::GuildCraftUseCard] = useCard;
}

}  // namespace practice

/*
 * Answers the guild war's messages from one record per league, which holds the path of fighters,
 * the flags and the current card. signUp creates that record and has to come first: until then
 * warOf finds nothing, so check leaves its reply alone, join answers section 0, and fights and
 * cards are refused. Once it exists, the other handlers read or change it in place. What the
 * client must hear besides the answer is queued in e.after, in the order it is to be sent.
 */
#include "WarRules.h"

#include <string>

#include "LeagueWorld.h"
#include "WarWorld.h"
#include "engine/core/Array.h"
#include "protocol/ids/guild_craft.h"
#include "protocol/ids/login.h"

namespace practice {

namespace {

constexpr int kWarRunning = 5;
constexpr int kCards = 3;
constexpr int kStamina = 10;
using war::flagsOf;
using war::kNoLeague;
using war::kNoSuchFighter;
using war::numberPath;
using war::placeOf;
using war::warOf;

// Builds the player's row in the form of the data file's fighters, with the name from the league's
// member row and icon and level from the game data. Its managerId must be the one league::playerId
// gives, because placeOf finds the player by it later.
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

// A fresh card, to be played after its waiting time.
Ref<Dictionary> cardPush(int cardId) {
    auto card = Dictionary::create();
    card->setInt("cardId", cardId);
    card->setInt("freshCD", 600);
    return card;
}

void signUp(Exchange& e) {
    Dictionary* league = league::myLeague(e);
    if (!league) return void(e.result = kNoLeague);
    // Signing up again is accepted but changes nothing, so the flags, places and stamina already
    // won or spent are kept.
    if (warOf(e)) return;
    auto war = Dictionary::create();
    auto path = Array::create();
    const Ref<Dictionary> file = league::fileReply(e, msg::GuildCraftJoin);
    // The rows are copied because rankings are written into them, and the war should hold rows of
    // its own rather than those of the loaded reply.
    for (const Dictionary& fighter : engine::dictionariesOf(file->array("roleList")))
        path->add(fighter.shallowCopy());
    // The player joins last and so starts at the bottom: behind five fighters from the file he
    // gets ranking 6.
    path->add(playerFighter(e, *league));
    numberPath(*path);
    war->set("path", path);
    war->setInt("flags", 0);
    war->setInt("card", 1);
    // warOf looks the war up by this same groupId, so the two keys must stay alike.
    e.state.world().wars[league->int64Value("groupId")] = war;
}

void check(Exchange& e) {
    if (warOf(e)) e.reply->setInt("state", kWarRunning);
}

// Before the league signs up it has no section to fight in.
void join(Exchange& e) {
    Dictionary* war = warOf(e);
    if (!war) return void(e.reply->setInt("sectId", 0));
    e.reply->set("roleList", Ref<engine::Object>(war->array("path")));
    // No null check is needed, since warOf finds a war only for a player who has a league.
    const Dictionary* league = league::myLeague(e);
    auto leagues = Array::create();
    auto own = Dictionary::create();
    own->setInt("groupId", league->int64Value("groupId"));
    own->setInt("level", league->int64Value("groupLevel"));
    own->setText("groupName", league->text("groupName"));
    own->setText("groupShort", league->text("groupShort"));
    leagues->add(own);
    // The player's league is put first and the reply's own list is read behind it, so the new list
    // may replace "gList" only after this loop.
    for (Dictionary& other : engine::dictionariesOf(e.reply->array("gList")))
        leagues->add(Ref<Dictionary>(&other));
    e.reply->set("gList", leagues);
    e.after.push_back({msg::GuildCraftGroupTopRankingNotify, flagsOf(e, *war)});
    // Joining shows the current card without dealing the next, so coming back does not change it.
    e.after.push_back({msg::GuildCraftCardFreshNotify, cardPush(war->intValue("card"))});
}

void useCard(Exchange& e) {
    Dictionary* war = warOf(e);
    if (!war) return void(e.result = kNoLeague);
    const Array& path = *war->array("path");
    // A ranking of 0 wraps to the largest index and a player who is not on the path gives npos, so
    // both lookups count on dictAt answering null outside the path.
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
    // The effect has already taken the played card's number, so the next one can be dealt now. The
    // numbers go round 1, 2, 3, 1: after card 3, 3 % 3 + 1 gives 1 again.
    war->setInt("card", war->intValue("card") % kCards + 1);
    e.after.push_back({msg::GuildCraftCardEffectNotify, effect});
    e.after.push_back({msg::GuildCraftCardFreshNotify, cardPush(war->intValue("card"))});
}

}  // namespace

void addWarRules(RuleTable& rules) {
    rules[msg::GuildCraftCheck] = check;
    rules[msg::GuildCraftReg] = signUp;
    rules[msg::GuildCraftJoin] = join;
    rules[msg::GuildCraftFight] = war::fight;
    rules[msg::GuildCraftUseCard] = useCard;
}

}  // namespace practice

/*
 * Works out excitation figures and writes growth replies into player dictionaries. Roster copies
 * are shallow, so a page can replace a player's fields freely, but nested dictionaries stay shared
 * with the source and must be replaced, not edited. The upper-bounds view edits nested skills and
 * therefore starts from a deep copy.
 */
#include "game/team/players/GrowthRules.h"

#include <algorithm>
#include <string>

#include "engine/core/Array.h"
#include "game/data/PlayerDetail.h"
#include "game/team/players/RosterRules.h"
#include "ui/config/DictionaryHelpers.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kDayCounters[] = {"dayDoFreeNumsUse", "dayDoFreeNumsAll", "nextExciteTicket"};
constexpr const char* kSkillSlots[] = {"skill1", "skill2", "skill3", "skill4"};
constexpr const char* kHiddenAtTheLimit[] = {"buffs", "additions", "comprehensive"};

// Returns a pointer into the roster, so writing through it changes the roster itself; null when no
// player has the id.
Dictionary* playerWithId(const Dictionary& roster, const std::string& playerId) {
    for (Dictionary& player : engine::dictionariesOf(roster.array("players")))
        if (player.text("playerId") == playerId) return &player;
    return nullptr;
}

}  // namespace

void writeExcitationSteps(Dictionary& player, int64_t exciting) {
    const int64_t most = player.intValue("maxComprehensive");  // any 32 bits a reply may carry
    // Both divisions drop the remainder: with maxComprehensive 1250 and exciting 40, increase is
    // 12 and before is 500 - 12 = 488. Below 100 the increase is 0.
    const int64_t increase = most / 100;
    player.setInt("increase", increase);
    player.setInt("exciting", exciting);
    player.setInt("before", most * exciting / 100 - increase);
}

Ref<Dictionary> rosterCopy(const Dictionary& roster) {
    Ref<Dictionary> copy = roster.shallowCopy();
    auto players = engine::Array::create();
    for (const auto& item : engine::itemsOf(roster.array("players"))) {
        const auto* player = dynamic_cast<const Dictionary*>(item.get());
        // An item that is not a dictionary is kept as it is, so count and order match the source.
        players->add(player ? Ref<engine::Object>(player->shallowCopy()) : item);
    }
    copy->set("players", players);
    return copy;
}

bool applyExcitation(Dictionary& roster, const Dictionary& reply) {
    const engine::Array* list = reply.array("playerInfo");
    const Dictionary* first = list && !list->empty() ? list->dictAt(0) : nullptr;
    Dictionary* player = first ? playerWithId(roster, first->text("playerId")) : nullptr;
    // Nothing has been written up to here, which keeps the roster unchanged on false.
    if (!player) return false;
    writeExcitationSteps(*player, first->intValue("exciting"));
    Ref<Dictionary> info = first->shallowCopy();
    // Widened before multiplying, since the product can exceed 32 bits; 1250 at 40 gives 500.
    info->setInt("limit_comprehensive",
                 int64_t{info->intValue("maxComprehensive")} * info->intValue("exciting") / 100);
    ui::appendOrUpdateDict(player, info);
    player->setText("nextExciteTicket", reply.text("nextExciteTicket"));
    return true;
}

void copyDayCounters(Dictionary& to, const Dictionary& from) {
    for (const char* key : kDayCounters) to.setText(key, from.text(key));
}

Ref<Dictionary> upperBoundsOf(const Dictionary& player) {
    Ref<Dictionary> copy = deepCopy(player);
    for (const char* slot : kSkillSlots)
        if (Dictionary* skill = copy->dict(slot)) skill->setText("enabled", "1");
    if (Dictionary* max = copy->dict("max")) {
        const Ref<Dictionary> limits(max);
        // Values in "max" replace the player's fields of the same name, while "max" and
        // "current_max" end up as one shared dictionary.
        ui::appendOrUpdateDict(copy, limits);
        copy->set("current_max", limits);
    }
    // Removed after the merge, so a value that "max" brought in under these keys goes too.
    for (const char* key : kHiddenAtTheLimit) copy->remove(key);
    return copy;
}

void applyStarUp(Dictionary& player, const Dictionary& reply) {
    player.setText("starPoint", reply.text("starPoint"));
    player.setText("starLevel", reply.text("starLevel"));
    if (Dictionary* cards = player.dict("cardinfo"); cards && reply.intValue("starLevel") > 1) {
        // The cached star information is never written in place.
        Ref<Dictionary> fewer = cards->shallowCopy();
        // Three cards become two, and a count of zero stays zero.
        fewer->setInt("nums", std::max<int64_t>(0, int64_t{cards->intValue("nums")} - 1));
        player.set("cardinfo", fewer);
    }
    // Runs once level, points and cards are updated, so both helpers receive the player in his new
    // state.
    addSkillItems(player, reply.text("skill"));
    addStarFields(player);
}

}  // namespace game

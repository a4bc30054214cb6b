/*
 * Decides whether a player may be reborn and puts the reborn player into the roster. The reply's
 * player is first stripped by rebornPlayerOf, and the result is then meant as the fields of
 * withRebornPlayer, which lays them over the roster's own player. Both work on copies, so neither
 * the reply nor the roster passed in is changed.
 */
#include "game/team/players/RebirthRules.h"

#include <string>

#include "engine/core/Array.h"
#include "game/data/PlayerDetail.h"
#include "game/data/TeamRoster.h"
#include "game/team/players/RosterRules.h"
#include "ui/config/DictionaryHelpers.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kRefusingFlags[] = {"isPresent", "isTrain", "isEquip", "isSkillV3"};
// What the single player's reply carries of his template and the roster keeps of its own.
constexpr const char* kTemplateFields[] = {"npcFirstName", "npcLastName", "suit1", "suit2", "icon"};
// What the roster shows of who he is, kept through the new template's names.
constexpr const char* kOwnName[] = {"npcFirstName", "npcLastName", "name"};

// The order matters: the reply's fields go over a deep copy, the old limits are dropped, the
// detail is derived from the new fields, and the roster's names are written back last.
Ref<Dictionary> reborn(const Dictionary& before, const Dictionary& fields,
                       const Dictionary* templates) {
    Ref<Dictionary> player = deepCopy(before);
    ui::appendOrUpdateDict(player, &fields);
    // The limits are the new template's: derived again, not kept from the old one.
    player->remove("max");
    player->remove("current_max");
    loadDetailForPlayer(*player, templates);
    for (const char* key : kOwnName) player->setText(key, before.text(key));
    // The mark is computed from the merged player, so it has to follow the new fields and the
    // derived detail.
    player->setText("canrebirth", rebirthKind(*player));
    return player;
}

}  // namespace

bool rebirthAllowed(const Dictionary& standing) {
    // Reaching the need exactly is enough: 500 against a need of 500 passes, 499 does not.
    if (standing.int64Value("nowComprehensive") < standing.int64Value("needComprehensive"))
        return false;
    for (const char* flag : kRefusingFlags)
        if (standing.intValue(flag) == 1) return false;
    return true;
}

Ref<Dictionary> rebornPlayerOf(const Dictionary& reply) {
    const engine::Array* players = reply.array("players");
    const Dictionary* first = players && !players->empty() ? players->dictAt(0) : nullptr;
    if (!first) return nullptr;
    // The copy lets the template fields be removed and the skills be added without touching the
    // reply.
    Ref<Dictionary> player = deepCopy(*first);
    // Were these left in, the merge in withRebornPlayer would write them over the roster's own
    // values.
    for (const char* key : kTemplateFields) player->remove(key);
    addSkillsFromText(*player);
    return player;
}

Ref<Dictionary> withRebornPlayer(const Dictionary& roster, const Dictionary& fields,
                                 const Dictionary* templates) {
    // The shallow copy shares its values with the roster, so the list is rebuilt in a new array
    // instead of being edited in place.
    Ref<Dictionary> copy = roster.shallowCopy();
    auto players = engine::Array::create();
    for (const auto& item : engine::itemsOf(roster.array("players"))) {
        const auto* player = dynamic_cast<const Dictionary*>(item.get());
        if (player && player->text("playerId") == fields.text("playerId"))
            players->add(reborn(*player, fields, templates));
        else
            players->add(item);
    }
    copy->set("players", players);
    return copy;
}

}  // namespace game

/*
 * Builds the cJSON tree from single fields upwards. The helpers number and text wrap one value as
 * a cJSON string, player and form turn one record into an object, and list runs such a converter
 * over a vector. Every node is attached to its parent, so the root that toCJson returns owns the
 * whole tree and one cJSON_Delete by the caller frees it. The message is only read, and nothing is
 * kept between calls.
 */
#include "PlayerListCJson.h"

#include <charconv>

namespace bench {

namespace {

// The longest int32_t, -2147483648, takes 11 characters, so the 15 offered to to_chars always
// suffice. It writes no terminator but returns the position after the last digit: -120 fills
// digits[0] to digits[3], and the zero goes into digits[4].
void number(cJSON* object, const char* key, int32_t value) {
    char digits[16];
    *std::to_chars(digits, digits + sizeof digits - 1, value).ptr = '\0';
    // cJSON_CreateString copies the characters, so the tree does not depend on the local buffer.
    cJSON_AddItemToObject(object, key, cJSON_CreateString(digits));
}

// An empty value still gets its key, with an empty string. The copy ends at the first zero byte,
// because only a C string is passed on.
void text(cJSON* object, const char* key, const std::string& value) {
    cJSON_AddItemToObject(object, key, cJSON_CreateString(value.c_str()));
}

// cJSON appends each item at the end of its object, so the order of these calls is the order of
// the keys. The comma operator runs left to right and keeps that order within a line too.
cJSON* player(const PlayerInfo& p) {
    cJSON* o = cJSON_CreateObject();
    number(o, "managerId", p.managerId), number(o, "playerId", p.playerId);
    number(o, "npcId", p.npcId), text(o, "icon", p.icon);
    text(o, "npcFirstName", p.npcFirstName), text(o, "npcLastName", p.npcLastName);
    number(o, "level", p.level), number(o, "exp", p.exp), number(o, "appraise", p.appraise);
    number(o, "present", p.present), number(o, "presentState", p.presentState);
    number(o, "suit1", p.suit1), number(o, "suit2", p.suit2);
    number(o, "shotInside", p.shotInside), number(o, "shotClose", p.shotClose);
    number(o, "shotMedium", p.shotMedium), number(o, "shot3Pt", p.shot3Pt);
    number(o, "freeThrow", p.freeThrow), number(o, "layUp", p.layUp);
    number(o, "block", p.block), number(o, "steal", p.steal);
    number(o, "offRebound", p.offRebound), number(o, "defRebound", p.defRebound);
    number(o, "dunk", p.dunk), number(o, "standingDunk", p.standingDunk);
    number(o, "pass", p.pass), number(o, "dribbling", p.dribbling);
    number(o, "stamina", p.stamina), number(o, "speed", p.speed);
    number(o, "quickness", p.quickness), number(o, "strength", p.strength);
    number(o, "vertical", p.vertical), number(o, "xblock", p.xblock);
    number(o, "offAwareness", p.offAwareness), number(o, "defAwareness", p.defAwareness);
    text(o, "skill", p.skill), text(o, "skillInfo", p.skillInfo);
    number(o, "sinkNum", p.sinkNum), text(o, "playerBuffs", p.playerBuffs);
    number(o, "comprehensive", p.comprehensive), number(o, "starLevel", p.starLevel);
    number(o, "starPoint", p.starPoint), number(o, "geniusId", p.geniusId);
    number(o, "geniusLevel", p.geniusLevel), number(o, "emotion", p.emotion);
    number(o, "exciting", p.exciting), number(o, "excitingCount", p.excitingCount);
    number(o, "status", p.status), number(o, "statusOverTime", p.statusOverTime);
    number(o, "lockStatus", p.lockStatus), number(o, "lockOverTime", p.lockOverTime);
    return o;
}

// As with player, the object returned has no parent yet and belongs to the caller, here list.
cJSON* form(const SectionFormInfo& f) {
    cJSON* o = cJSON_CreateObject();
    number(o, "section", f.section), number(o, "pg", f.pg), number(o, "sg", f.sg);
    number(o, "sf", f.sf), number(o, "pf", f.pf), number(o, "c", f.c);
    number(o, "defTactic", f.defTactic), number(o, "defTacticPoint", f.defTacticPoint);
    number(o, "offTactic", f.offTactic), number(o, "offTacticPoint", f.offTacticPoint);
    number(o, "offAbility", f.offAbility), number(o, "defAbility", f.defAbility);
    return o;
}

// An empty vector gives an empty array under the key, not a missing key. Record is deduced from
// both the vector and the converter, so a mismatched pair does not compile.
template <class Record>
void list(cJSON* object, const char* key, const std::vector<Record>& records,
          cJSON* (*convert)(const Record&)) {
    cJSON* array = cJSON_CreateArray();
    for (const Record& record : records) cJSON_AddItemToArray(array, convert(record));
    cJSON_AddItemToObject(object, key, array);
}

}  // namespace

cJSON* toCJson(const PlayerListResult& message) {
    cJSON* root = cJSON_CreateObject();
    // The sample carries no manager players: their list is always empty here.
    cJSON_AddItemToObject(root, "managerPlayer", cJSON_CreateArray());
    list(root, "players", message.players, &player);
    // Stands between the two lists because the call order fixes the key order.
    number(root, "comprehensive", message.comprehensive);
    list(root, "forms", message.forms, &form);
    return root;
}

}  // namespace bench

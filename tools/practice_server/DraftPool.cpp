/*
 * Loads the NPC template table once and serves three things from it: a template by id, a pool
 * drawn for a refresh number, and a club player built from a template. drawnPool picks a grade
 * first and then a player among that grade's ids, with a small generator seeded from the refresh
 * number. No state is kept between calls except the table, so a pool can be drawn again instead of
 * stored.
 */
#include "DraftPool.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "engine/io/PropertyList.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

constexpr const char* kTrained[] = {
    "shotInside", "shotClose",    "shotMedium", "shot3Pt",   "freeThrow", "layUp",
    "dunk",       "standingDunk", "dribbling",  "pass",      "block",     "steal",
    "offRebound", "defRebound",   "speed",      "quickness", "strength",  "vertical"};
constexpr int64_t kRookieShare = 80;  // per cent of the template's attributes
// Out of a hundred draws, how many bring each grade (1 to 8).
constexpr std::array<int, 8> kGradeOdds = {14, 18, 24, 20, 12, 7, 4, 1};

struct Table {
    Ref<Dictionary> templates;
    std::map<int, std::vector<int64_t>> idsByGrade;
};

// Read on first use; every look-up key is read once here, so that the servers' threads
// only read the table afterwards.
const Table& table() {
    // A function's static is initialised once even when several threads arrive together; the
    // others wait until the table is complete.
    static const Table loaded = [] {
        Table t;
        t.templates = engine::PropertyList::readDictionary(std::string(TIPOFF_PRACTICE_DATA) +
                                                           "/../tables/player_npc_info.plist");
        // If the file cannot be read, an empty table takes its place: look-ups find no template
        // and pools come out empty.
        if (!t.templates) t.templates = Dictionary::create();
        t.templates->has("1");
        for (const auto& entry : *t.templates)
            if (auto* npc = dynamic_cast<Dictionary*>(entry.value.get()))
                t.idsByGrade[npc->intValue("appraise")].push_back(npc->int64Value("npcId"));
        return t;
    }();
    return loaded;
}

uint32_t nextRandom(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short periods, so the lowest eight are dropped
    // before the remainder is taken.
    return state >> 8;
}

int drawGrade(uint32_t& state) {
    // The odds are subtracted in turn until the roll falls below 0. A roll of 40 goes to 26, 8 and
    // then -16, which gives grade 3. The odds must add up to 100, as they do now, for each to be a
    // percentage.
    int roll = static_cast<int>(nextRandom(state) % 100);
    for (std::size_t grade = 0; grade < kGradeOdds.size(); ++grade)
        if ((roll -= kGradeOdds[grade]) < 0) return static_cast<int>(grade) + 1;
    return 1;
}

// The template's "n:icon" items as a player's "n:icon:1", each skill on.
std::string ownedSkills(const std::string& skills) {
    // "3:a,5:b" becomes "3:a:1,5:b:1"; an empty text stays empty.
    std::string owned;
    for (std::size_t start = 0; start < skills.size();) {
        std::size_t end = skills.find(',', start);
        if (end == std::string::npos) end = skills.size();
        owned += (owned.empty() ? "" : ",") + skills.substr(start, end - start) + ":1";
        start = end + 1;
    }
    return owned;
}

}  // namespace

const Dictionary* npcTemplate(int64_t npcId) {
    return table().templates->dict(std::to_string(npcId));
}

std::vector<int64_t> drawnPool(int64_t refresh) {
    uint32_t state = static_cast<uint32_t>(refresh) * 2654435761u + 7u;
    std::vector<int64_t> pool;
    // A grade without players or a repeated player uses up a try. The limit of 100 ends the loop
    // when the table has too few players, and the pool is then shorter than kPoolSize.
    for (int tries = 0; pool.size() < kPoolSize && tries < 100; ++tries) {
        const auto found = table().idsByGrade.find(drawGrade(state));
        if (found == table().idsByGrade.end() || found->second.empty()) continue;
        // The order of the ids within a grade decides who is drawn, so a changed table can change
        // the pool of a given number.
        const int64_t id = found->second[nextRandom(state) % found->second.size()];
        if (std::find(pool.begin(), pool.end(), id) == pool.end()) pool.push_back(id);
    }
    return pool;
}

Ref<Dictionary> signedPlayer(const Dictionary& npc, int64_t playerId, int64_t managerId) {
    auto player = Dictionary::create();
    player->setInt("managerId", managerId);
    player->setInt("playerId", playerId);
    for (const char* key :
         {"npcId", "icon", "npcFirstName", "npcLastName", "appraise", "suit1", "suit2", "level"})
        player->setText(key, npc.text(key));
    // Multiplying before the integer division keeps the precision; the rest is cut off, so 57
    // becomes 45.
    for (const char* key : kTrained) player->setInt(key, npc.int64Value(key) * kRookieShare / 100);
    player->setText("skill", ownedSkills(npc.text("skill")));
    player->setInt("comprehensive", npc.int64Value("maxComprehensive") * kRookieShare / 100);
    player->setInt("exciting", kRookieShare);
    player->setInt("present", 0);
    return player;
}

}  // namespace practice

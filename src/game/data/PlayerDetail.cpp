#include "game/data/PlayerDetail.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"
#include "engine/core/TextNumber.h"
#include "ui/config/ConfigStrings.h"
#include "ui/config/DictionaryHelpers.h"

namespace game {

namespace {

// The NPC table marks rows it could not fill with this in the last name.
constexpr const char* kBrokenRowMark = "系统错误";
constexpr int kStarsPerSign = 9;
// The star points that each star level takes up.
constexpr int64_t kPointsPerStarLevel = 100;

// Tables hold texts, but a row written with numbers reads the same.
std::string textOf(const engine::Dictionary& row, const char* key) {
    const engine::Object* value = row.object(key);
    if (auto* number = dynamic_cast<const engine::Number*>(value)) return number->text();
    return row.text(key);
}

void copyText(engine::Dictionary& player, const engine::Dictionary& row, const char* key) {
    player.setText(key, textOf(row, key));
}

void addSkills(engine::Dictionary& player) {
    const std::string skills = player.text("skill");
    addSkillItems(player, skills);
}

void addMaxExciting(engine::Dictionary& player) {
    const int64_t level = player.intValue("level");  // any 32 bits a reply may carry
    player.setInt("maxExciting", std::min<int64_t>(100, level / 5 * 5 + 35));
}

// The limit the excitation opens: multiplied, then divided, in single precision, and written
// to the nearest whole number as "%.0f" writes it (a half goes to the even side).
std::string currentLimit(int64_t limit, float exciting) {
    const float now = static_cast<float>(limit) * exciting / 100.0f + 0.0f;  // no "-0"
    return engine::format("%.0f", static_cast<double>(now));
}

// Every screen reads a player's limits from here, so they are worked out once: "max" the
// row's value of each attribute, "current_max" that share of it the excitation opens.
void addLimits(engine::Dictionary& player, const engine::Dictionary& row) {
    const auto exciting = static_cast<float>(player.intValue("exciting"));
    auto max = engine::Dictionary::create(), now = engine::Dictionary::create();
    for (const char* attribute : kTrainedAttributes) {
        const int64_t limit = engine::parseInt(textOf(row, attribute));
        max->setInt(attribute, limit);
        now->setText(attribute, currentLimit(limit, exciting));
    }
    if (!player.dict("max")) player.set("max", max);
    if (!player.dict("current_max")) player.set("current_max", now);
}

void addRowFields(engine::Dictionary& player, engine::Dictionary& row) {
    copyText(player, row, "playerDesc");
    copyText(player, row, "maxComprehensive");
    player.set("limit", engine::Ref<engine::Object>(&row));
    const bool broken = row.text("npcLastName").find(kBrokenRowMark) != std::string::npos;
    if (!broken && player.intValue("ismanager") == 0) {
        copyText(player, row, "npcFirstName");
        copyText(player, row, "npcLastName");
    }
    if (player.dict("max") && player.dict("current_max")) return;
    addLimits(player, row);
    const int64_t cap = engine::parseInt(textOf(row, "maxComprehensive"));
    player.setInt("limit_comprehensive", cap * player.intValue("exciting") / 100);
}

void addName(engine::Dictionary& player) {
    const std::string& first = player.text("npcFirstName");
    const std::string& last = player.text("npcLastName");
    player.setText("name", first + (first.empty() || last.empty() ? "" : "•") + last);
}

void addGeniusStars(engine::Dictionary& player) {
    const TalentStanding standing = talentStanding(player.int64Value("geniusLevel"));
    player.setInt("_num", standing.level);
    player.setInt("_sign", talentSign(standing));
}

}  // namespace

void addSkillsFromText(engine::Dictionary& player) {
    addSkills(player);
}

TalentStanding talentStanding(int64_t geniusLevel) {
    const auto level = static_cast<int>(geniusLevel % kStarsPerSign);
    // Held one short of the largest int, so that the sign counted from 1 still is one.
    const auto grade = static_cast<int>(std::clamp<int64_t>(geniusLevel / kStarsPerSign,
                                                            std::numeric_limits<int>::min(),
                                                            std::numeric_limits<int>::max() - 1));
    if (level == 0 && grade > 0) return {grade - 1, kStarsPerSign};
    return {grade, level};
}

int talentSign(TalentStanding standing) {
    return standing.grade == 0 && standing.level == 0 ? 0 : standing.grade + 1;
}

void loadDetailForPlayer(engine::Dictionary& player, const engine::Dictionary* npcTable) {
    addSkills(player);
    addMaxExciting(player);
    auto* row = npcTable ? npcTable->dict(player.text("npcId")) : nullptr;
    if (row) addRowFields(player, *row);
    player.set("buffs", ui::dictFromConfigString(player.text("playerBuffs")));
    addName(player);
    const int64_t price = row ? engine::parseInt(textOf(*row, "npcPrice")) : 0;
    player.setInt("npcPriceW", price / 10000);
    addGeniusStars(player);
    addStarFields(player);
}

void addStarFields(engine::Dictionary& player) {
    const int64_t level = player.intValue("starLevel");  // any 32 bits a reply may carry
    player.setInt("nextStarLevel", level + 1);
    const int64_t beyond = player.intValue("starPoint") - kPointsPerStarLevel * level;
    player.setInt("current", std::max<int64_t>(0, beyond));
}

void addStarInfo(engine::Dictionary& player, const engine::Dictionary& starInfo) {
    player.set("cardinfo", starInfo.shallowCopy());
    for (const char* key : {"starLevel", "starPoint"})
        if (starInfo.has(key)) player.setInt(key, starInfo.int64Value(key));
    addStarFields(player);
}

void addSkillItems(engine::Dictionary& player, std::string_view skills) {
    if (skills.empty()) return;
    for (auto item : ui::splitText(skills, ",")) {
        const auto parts = ui::splitText(item, ":");
        if (parts.size() != 3) continue;
        auto skill = engine::Dictionary::create();
        skill->setText("icon", std::string(parts[1]));
        skill->setText("enabled", std::string(parts[2]));
        player.set("skill" + std::string(parts[0]), skill);
    }
}

bool loadLimitsForPlayer(engine::Dictionary& player, const engine::Dictionary* npcTable) {
    auto* row = npcTable ? npcTable->dict(player.text("npcId")) : nullptr;
    if (!row) return false;
    player.remove("max");
    player.remove("current_max");
    addRowFields(player, *row);
    return true;
}

}  // namespace game

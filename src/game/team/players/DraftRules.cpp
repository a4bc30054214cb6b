/*
 * Turns raw replies and the NPC templates into the dictionaries that the draft, the player
 * database and the scout exchange show. The three builders, draftPool, databaseTabs and
 * scoutOffers, share the helpers for names and skills, and each sorts its lists before handing
 * them over. They write into copies or new dictionaries, so replies and templates stay as they
 * were. The remaining functions answer small questions for the pages: what to ask before signing,
 * whether the pool holds a top grade, and which tab a level area belongs to.
 */
#include "game/team/players/DraftRules.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Array.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"
#include "engine/core/TextNumber.h"
#include "ui/config/ConfigStrings.h"
#include "ui/config/DictionaryHelpers.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

const char* const kRefreshQuestion = "本次选秀结果中含有SS或X级球员，是否确认继续刷新球员？ ";

namespace {

constexpr int64_t kPriceUnit = 10000;  // prices are asked in units of ten thousand ("w")

// Tables hold texts, but a row written with numbers reads the same.
std::string textOf(const Dictionary& row, const char* key) {
    // The number check comes first, so a numeric field is read through its own text() and not
    // through the row's.
    if (auto* number = dynamic_cast<const engine::Number*>(row.object(key))) return number->text();
    return row.text(key);
}

// Every entry a copy of the template's fields, so the table itself is never written.
Ref<Dictionary> copyOfTemplate(const Dictionary& npc) {
    auto copy = Dictionary::create();
    ui::appendOrUpdateDict(copy, &npc);
    return copy;
}

// Compares the key as a 64-bit number, so 100 ranks above 20 where a text comparison would not. An
// element that is not a dictionary counts as 0.
void sortBy(Array& players, const char* key, bool highestFirst) {
    players.sort([key, highestFirst](engine::Object* a, engine::Object* b) {
        auto* left = dynamic_cast<Dictionary*>(a);
        auto* right = dynamic_cast<Dictionary*>(b);
        const int64_t x = left ? left->int64Value(key) : 0, y = right ? right->int64Value(key) : 0;
        return highestFirst ? x > y : x < y;
    });
}

bool owns(const std::vector<int32_t>& owned, int64_t npcId) {
    // The 32-bit ids are widened for the comparison; npcId is not cut down, so a large id cannot
    // match a small one by accident.
    return std::find(owned.begin(), owned.end(), npcId) != owned.end();
}

}  // namespace

std::string npcDisplayName(const Dictionary& npc) {
    const std::string first = textOf(npc, "npcFirstName"), last = textOf(npc, "npcLastName");
    // The dot appears only between two names; a player with one name gets it alone.
    return first + (!first.empty() && !last.empty() ? "•" : "") + last;
}

// Reads a list such as "3:a,4:b" into "skill3" with icon "a" and "skill4" with icon "b". An item
// without a colon is skipped. For "3:a:b" the kind decides: exactlyTwo skips it, while
// twoOrMoreEnabled takes "a" as the icon and ignores the rest. If an id comes twice, the later
// item replaces the earlier.
void addSkillEntries(Dictionary& target, const std::string& skills, SkillItems kind) {
    if (skills.empty()) return;
    for (auto item : ui::splitText(skills, ",")) {
        const auto parts = ui::splitText(item, ":");
        const bool counts = kind == SkillItems::exactlyTwo ? parts.size() == 2 : parts.size() >= 2;
        if (!counts) continue;
        auto skill = Dictionary::create();
        skill->setText("icon", std::string(parts[1]));
        if (kind == SkillItems::twoOrMoreEnabled) skill->setText("enabled", "1");
        target.set("skill" + std::string(parts[0]), skill);
    }
}

int64_t maxExcitingFor(int64_t level) {
    // The integer division comes first and rounds the level down to a multiple of 5: level 47
    // gives 45 + 35 = 80. From level 65 on the result is 100.
    return std::min<int64_t>(100, level / 5 * 5 + 35);
}

Ref<Dictionary> draftEntry(const Dictionary& npc) {
    auto entry = Dictionary::create();
    int position = 0;
    const Ref<Dictionary> items = ui::dictFromConfigString(textOf(npc, "missionItem"));
    // Only the keys of "missionItem" are used, numbered from 0 as "item0", "item1" and so on.
    for (const auto& item : *items)
        entry->setText("item" + std::to_string(position++), item.key.text);
    ui::appendOrUpdateDict(entry, &npc);
    // The composed keys come after the template's fields, so the full name stands even if the
    // template has a "name" of its own.
    entry->setText("name", npcDisplayName(npc));
    addSkillEntries(*entry, textOf(npc, "skill"), SkillItems::exactlyTwo);
    entry->setInt("maxExciting", maxExcitingFor(engine::parseInt(textOf(npc, "level"))));
    entry->setText("appraise2", textOf(npc, "appraise"));
    // Whole units only, the rest is dropped: 1250000 gives 125 and 19999 gives 1.
    entry->setInt("npcPriceW", engine::parseInt(textOf(npc, "npcPrice")) / kPriceUnit);
    return entry;
}

Ref<Dictionary> draftPool(const Dictionary& reply, const Dictionary* templates) {
    Ref<Dictionary> pool = reply.shallowCopy();
    const Array* ids = reply.array("players");
    // Judged by the ids of the reply, not by the templates found, so a pool of unknown players is
    // not called empty.
    pool->setText("empty", ids && !ids->empty() ? "0" : "1");
    auto players = Array::create();
    for (const auto& id : engine::itemsOf(ids)) {
        auto* text = dynamic_cast<engine::String*>(id.get());
        const Dictionary* npc = text && templates ? templates->dict(text->text()) : nullptr;
        // An id without a template still gets an empty entry, so the pool has as many entries as
        // the reply has ids.
        players->add(npc ? draftEntry(*npc) : Dictionary::create());
    }
    sortBy(*players, "appraise", true);
    pool->set("players", players);
    return pool;
}

bool poolHoldsTopGrade(const Dictionary* pool) {
    for (const Dictionary& player : engine::dictionariesOf(pool ? pool->array("players") : nullptr))
        if (player.intValue("appraise") > kTopDraftGrade) return true;
    return false;
}

std::string signQuestion(const Dictionary& player, const std::vector<int32_t>& owned) {
    // Narrowed to int to match the %d below.
    const auto price = static_cast<int>(player.int64Value("npcPrice") / kPriceUnit);
    char text[128];
    std::snprintf(text, sizeof text,
                  owns(owned, player.int64Value("npcId"))
                      ? "您已经拥有该球员，是否花费%dw转为球星卡?"
                      : "是否花费%dw签约该球员?",
                  price);
    return text;
}

// Up to 30 is tab 0, 31 to 40 tab 1, 41 to 50 tab 2, 51 to 70 tab 3 and 71 to 199 tab 4; 200 and
// above go to tab 3. addToTabs uses the result as an index without a check, so it must stay below
// kDatabaseTabs.
int databaseTab(int64_t levelArea) {
    if (levelArea >= 71 && levelArea <= 199) return 4;
    if (levelArea > 50) return 3;
    if (levelArea > 40) return 2;
    return levelArea > 30 ? 1 : 0;
}

namespace {

// Each template's copy with its name and skills, in the tab of its level area.
void addToTabs(std::vector<Ref<Array>>& tabs, const Dictionary* templates) {
    if (!templates) return;
    for (const auto& entry : *templates) {
        auto* npc = dynamic_cast<const Dictionary*>(entry.value.get());
        // Values in the table that are not dictionaries are passed over.
        if (!npc) continue;
        Ref<Dictionary> player = copyOfTemplate(*npc);
        player->setText("name", npcDisplayName(*npc));
        addSkillEntries(*player, textOf(*npc, "skill"), SkillItems::twoOrMoreEnabled);
        const int tab = databaseTab(engine::parseInt(textOf(*npc, "levelArea")));
        tabs[static_cast<std::size_t>(tab)]->add(player);
    }
}

}  // namespace

Ref<Dictionary> databaseTabs(const Dictionary* templates) {
    std::vector<Ref<Array>> tabs;
    // All the tabs are made before any player is filed, so a tab without players, or a missing
    // table, still gives a page with an empty list.
    for (int tab = 0; tab < kDatabaseTabs; ++tab) tabs.push_back(Array::create());
    addToTabs(tabs, templates);
    auto byTab = Dictionary::create();
    for (int tab = 0; tab < kDatabaseTabs; ++tab) {
        sortBy(*tabs[static_cast<std::size_t>(tab)], "levelArea", false);
        auto page = Dictionary::create();
        page->set("players", tabs[static_cast<std::size_t>(tab)]);
        byTab->set(tab, page);
    }
    return byTab;
}

Ref<Dictionary> scoutOffers(const Dictionary& data, const Dictionary* templates,
                            const std::vector<int32_t>& owned, int64_t managerLevel) {
    Ref<Dictionary> shown = data.shallowCopy();
    auto offers = Array::create();
    for (const Dictionary& record : engine::dictionariesOf(data.array("scoutPlayerNpcInfo"))) {
        Ref<Dictionary> offer = record.shallowCopy();
        // The manager's level matters only while "scoutStatus" is 0: with "scoutLevel" 12 and a
        // manager at 10 the offer is locked, but with status 1 it is open.
        const bool locked =
            record.intValue("scoutStatus") == 0 && managerLevel < record.int64Value("scoutLevel");
        offer->setText("locked", locked ? "1" : "0");
        offer->setText("has", owns(owned, record.int64Value("npcId")) ? "1" : "0");
        // A record without a template stays in the list with its own fields and the two flags, but
        // gets no composed name or skills.
        if (const Dictionary* npc = templates ? templates->dict(record.text("npcId")) : nullptr) {
            ui::appendOrUpdateDict(offer, npc);
            offer->setText("name", npcDisplayName(*npc));
            addSkillEntries(*offer, textOf(*npc, "skill"), SkillItems::exactlyTwo);
        }
        offers->add(offer);
    }
    sortBy(*offers, "scoutLevel", false);
    // Replaces the raw records under the same key in the copy, so readers of "scoutPlayerNpcInfo"
    // get the finished offers, lowest "scoutLevel" first.
    shown->set("scoutPlayerNpcInfo", offers);
    return shown;
}

}  // namespace game

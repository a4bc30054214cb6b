/*
 * Holds the roster's rules as functions over dictionaries, with no state between calls. Each
 * function that returns a roster or player works on a copy: deepCopy where nested values will be
 * edited, a shallow copy with a new list where only the list changes. rebirthPreview is the
 * longest path: it copies the player, raises him to his limits, evens out his bonuses and finally
 * lays the next grade's template over him.
 */
#include "game/team/players/RosterRules.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/Array.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/text/CBaseHtmlParser.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// Indexed by grade minus one: grade 1 takes the first row and shows as "#31b943", grade 7 the
// last.
constexpr std::array<std::array<int, 3>, 7> kGradeColours = {{{0x31, 0xb9, 0x43},
                                                              {0x17, 0x90, 0xc4},
                                                              {0x8b, 0x55, 0xc9},
                                                              {0xc3, 0x5b, 0x84},
                                                              {0xea, 0x74, 0x0e},
                                                              {0xb3, 0xa4, 0x0e},
                                                              {0x85, 0x84, 0x1e}}};
// Grades without a colour of their own (the top grade among them).
constexpr std::array<int, 3> kOtherGrade = {0x93, 0xa4, 0xbf};
// What the rebirth page shows every bonus at.
constexpr const char* kRebornBonus = "20";
// Template fields that stay the player's own in the preview.
constexpr const char* kOwnFields[] = {"npcFirstName", "npcLastName", "suit1", "suit2", "icon"};

// Declared ahead because the copying is recursive: copyOf calls copyOfArray for arrays, which
// calls copyOf again for each item.
Ref<engine::Object> copyOf(engine::Object* value);

Ref<engine::Array> copyOfArray(const engine::Array& source) {
    auto copy = engine::Array::create();
    for (const auto& item : source) copy->add(copyOf(item.get()));
    return copy;
}

// A null value fails both casts and comes back as a null reference. Any other type is shared
// between source and copy, so a new mutable type stored in dictionaries would need its own branch
// here.
Ref<engine::Object> copyOf(engine::Object* value) {
    if (auto* dict = dynamic_cast<Dictionary*>(value)) return deepCopy(*dict);
    if (auto* array = dynamic_cast<engine::Array*>(value)) return copyOfArray(*array);
    return Ref<engine::Object>(value);  // texts and numbers are never changed in place
}

// Integer keys stay integers. Copying by text alone would turn a number key into a text key, and
// lookups by number would then miss it.
engine::DictKey keyOf(const Dictionary::Key& key) {
    return key.integer ? engine::DictKey(key.number) : engine::DictKey(key.text);
}

bool ownField(const std::string& key) {
    return std::any_of(std::begin(kOwnFields), std::end(kOwnFields),
                       [&](const char* own) { return key == own; });
}

// The template of that type for the grade, first in key order, or null.
const Dictionary* templateFor(const Dictionary* templates, int type, int grade) {
    if (!templates) return nullptr;
    for (const auto& [key, value] : *templates) {
        const auto* row = dynamic_cast<const Dictionary*>(value.get());
        // Both type and grade must match; rows that are not dictionaries are skipped.
        if (row && row->intValue("type") == type && row->intValue("appraise") == grade) return row;
    }
    return nullptr;
}

// The row's values are set as they are, without deepCopy, so nested ones should not be edited
// through the preview.
void takeTemplate(Dictionary& preview, const Dictionary& row) {
    // Read before the loop, because the row may overwrite the field. With 800 before and 950 in
    // the row, "added_comprehensive" becomes 150; a row without the field gives 0.
    const int64_t before = preview.int64Value("maxComprehensive");
    for (const auto& [key, value] : row)
        if (!ownField(key.text)) preview.set(keyOf(key), value);
    preview.setInt("added_comprehensive", preview.int64Value("maxComprehensive") - before);
}

}  // namespace

std::string gradeColour(int appraise) {
    // The range is checked before the index is formed, so grade 0, negative grades and the top
    // grade 8 fall to the other colour instead of reading outside the table.
    const auto& rgb = appraise >= 1 && appraise <= 7 ? kGradeColours[appraise - 1] : kOtherGrade;
    // Exactly enough for "#", six hex digits and the terminator; each colour part is at most 0xff
    // and so takes two digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    return text;
}

std::string shareText(const Dictionary& player) {
    // A local copy, since the parser's function rewrites the text it is given.
    std::string name = player.text("name");
    CBaseHtmlParser::AbsoluteURL2Relativity(name);
    return "展示了球员<a href='event:[" + player.text("managerId") + "," + player.text("playerId") +
           "]'><u><font color='" + gradeColour(player.intValue("appraise")) + "'>" + name +
           "</font></u></a>,等级:LV." + player.text("level") + ",能力" +
           player.text("comprehensive");
}

Ref<Dictionary> deepCopy(const Dictionary& source) {
    auto copy = Dictionary::create();
    for (const auto& [key, value] : source) copy->set(keyOf(key), copyOf(value.get()));
    return copy;
}

Ref<Dictionary> withoutPlayer(const Dictionary& roster, const std::string& playerId) {
    Ref<Dictionary> copy = roster.shallowCopy();
    auto players = engine::Array::create();
    bool removed = false;
    for (const auto& item : engine::itemsOf(roster.array("players"))) {
        const auto* player = dynamic_cast<const Dictionary*>(item.get());
        // The flag stops the search after one match: with ids 7, 9, 7 and playerId 7, the result
        // holds 9 and 7. An unknown id leaves the list's content unchanged.
        if (!removed && player && player->text("playerId") == playerId) {
            removed = true;
            continue;
        }
        players->add(item);
    }
    copy->set("players", players);
    return copy;
}

Ref<Dictionary> rebirthPreview(const Dictionary& player, const Dictionary* templates) {
    // Deep, because the bonuses below are overwritten inside a nested dictionary that would
    // otherwise still belong to the roster's player.
    Ref<Dictionary> preview = deepCopy(player);
    Dictionary* max = preview->dict("max");
    ui::appendOrUpdateDict(preview, max);
    // "max" and "current_max" now refer to one dictionary, so a change through either name shows
    // in both.
    if (max) preview->set("current_max", Ref<Dictionary>(max));
    preview->setText("comprehensive", preview->text("maxComprehensive"));
    const int grade = preview->intValue("appraise");
    // Grade 3 gives 4, and grade 8 stays at 8.
    const int next = std::min(grade + 1, kTopGrade);
    preview->setInt("cur_appraise", grade);
    preview->setInt("next_appraise", next);
    Ref<Dictionary> addition = Dictionary::create();
    if (Dictionary* buffs = preview->dict("buffs")) {
        // Walks the list from keys() rather than the dictionary itself, since the loop writes to
        // that dictionary. Bonuses whose key contains "comprehensive" keep their value.
        for (const Dictionary::Key& key : buffs->keys())
            if (key.text.find("comprehensive") == std::string::npos)
                buffs->setText(keyOf(key), kRebornBonus);
        // The preview's "buffs" and "addition" are the same dictionary from here on; without
        // buffs, "addition" is an empty one, so the key is present either way.
        addition = buffs;
    }
    preview->set("addition", addition);
    // The type is read out before a template is applied, as the row may replace "limit". A player
    // without limits gets type 0 and takes no template.
    const Dictionary* limit = preview->dict("limit");
    const int type = limit ? limit->intValue("type") : 0;
    if (type > 0 && next < kTopGrade)
        if (const Dictionary* row = templateFor(templates, type, next))
            takeTemplate(*preview, *row);
    return preview;
}

}  // namespace game

/*
 * Converts a report's statistics in two stages. resultDetail writes each team's rows as
 * dictionaries of numbers, closed by an empty element. detailPage later takes such a dictionary,
 * copies the rows as texts without that last element, adds percentages, rebounds and points to
 * each copy, and puts a totals row beside them. Both stages share the key names, so a key renamed
 * in rowOf must also change in the total and percentage tables.
 */
#include "game/match/MatchStatistics.h"

#include <array>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"

namespace game::match {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

// Both key arrays are indexed by Side: the manager's team first, then the opponent's.
constexpr const char* kStatsKey[2] = {"managerStats", "opponentStats"};
constexpr const char* kTotalKey[2] = {"total1", "total2"};

constexpr std::array<std::string_view, 18> kTotalKeys{"shot1PointCount",
                                                      "shot1PointHit",
                                                      "shot2PointCount",
                                                      "shot2PointHit",
                                                      "shot3PointCount",
                                                      "shot3PointHit",
                                                      "assist",
                                                      "steal",
                                                      "block",
                                                      "foul",
                                                      "fault",
                                                      "offenceRebound",
                                                      "defenceRebound",
                                                      "p1",
                                                      "p2",
                                                      "p3",
                                                      "t1",
                                                      "t2"};
// Identity and per-player values that have no meaning as a team sum.
constexpr std::array<std::string_view, 4> kUntotalled{"playerId", "name", "mvp", "playTime"};
// Shooting percentage keys with the hit and attempt keys they come from.
struct Percent {
    const char *key, *hits, *attempts;
};
constexpr Percent kPercents[3] = {{"p1", "shot1PointHit", "shot1PointCount"},
                                  {"p2", "shot2PointHit", "shot2PointCount"},
                                  {"p3", "shot3PointHit", "shot3PointCount"}};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& keys, std::string_view key) {
    for (auto k : keys)
        if (k == key) return true;
    return false;
}

Ref<Dictionary> rowOf(const StatRow& row) {
    auto dict = Dictionary::create();
    const auto put = [&](const char* key, int value) {
        dict->set(key, engine::Number::createInteger(value));
    };
    put("playerId", row.playerId), put("mvp", row.mvp), put("playTime", row.playTime);
    put("shot1PointHit", row.shot1Hit), put("shot1PointCount", row.shot1Count);
    put("shot2PointHit", row.shot2Hit), put("shot2PointCount", row.shot2Count);
    put("shot3PointHit", row.shot3Hit), put("shot3PointCount", row.shot3Count);
    put("offenceRebound", row.offenceRebound), put("defenceRebound", row.defenceRebound);
    put("assist", row.assist), put("steal", row.steal), put("block", row.block);
    put("foul", row.foul), put("fault", row.fault);
    dict->setText("name", row.name);
    return dict;
}

// A cached row as texts: numbers in decimal, anything else as it stands.
Ref<Dictionary> textRowOf(const Dictionary& row) {
    // A new dictionary is filled, so the texts and the keys added later do not end up in the
    // cached row.
    auto copy = Dictionary::create();
    for (const auto& [key, value] : row) {
        if (const auto* number = dynamic_cast<const engine::Number*>(value.get()))
            copy->setInt(key.text, number->intValue());
        else
            copy->set(key.text, value);
    }
    return copy;
}

Ref<Array> textRowsOf(const Array* cached) {
    auto rows = Array::create();
    // The last element is the closing one and is left out: three elements give two rows. The check
    // for an empty list keeps count() - 1 from wrapping around.
    const std::size_t count = cached && cached->count() > 0 ? cached->count() - 1 : 0;
    for (std::size_t i = 0; i < count; ++i)
        if (const Dictionary* row = cached->dictAt(i)) rows->add(textRowOf(*row));
    return rows;
}

// Adds the derived values to the row itself: p1 to p3 as percentages, t1 as all rebounds, t2 as
// points.
void completeRow(Dictionary& row) {
    for (const Percent& p : kPercents)
        row.setText(p.key, row.intValue(p.hits) != 0
                               ? MatchStatistics::percentText(row.doubleValue(p.hits),
                                                              row.doubleValue(p.attempts))
                               : "0");
    row.setInt("t1", row.int64Value("offenceRebound") + row.int64Value("defenceRebound"));
    // Three free throws, four two-pointers and two three-pointers give 3 + 8 + 6 = 17 points.
    row.setInt("t2", row.int64Value("shot1PointHit") + 2 * row.int64Value("shot2PointHit") +
                         3 * row.int64Value("shot3PointHit"));
}

// Percentages add up as their whole parts; each counts the rows above 0.
void addToTotals(Dictionary& totals, const Dictionary& row, std::array<int, 3>& counted) {
    for (const auto& [key, value] : row) {
        if (among(kUntotalled, key.text) || !among(kTotalKeys, key.text)) continue;
        const int64_t v = row.int64Value(key.text);
        // Counts the players with a percentage above 0, which completeRows later divides by; a
        // player without a hit does not pull the average down.
        for (std::size_t p = 0; p < 3; ++p)
            if (v > 0 && key.text == kPercents[p].key) ++counted[p];
        totals.setInt(key.text, totals.int64Value(key.text) + v);
    }
}

}  // namespace

std::string MatchStatistics::percentText(double hits, double attempts) {
    // Keeps a row without attempts from dividing by zero, and writes a plain "0" rather than
    // "0.0".
    if (hits == 0 || attempts == 0) return "0";
    // 5 hits in 11 attempts give "45.5".
    return engine::format("%1.1f", hits / attempts * 100);
}

Ref<Dictionary> MatchStatistics::resultDetail(const MatchReport& report) {
    auto detail = Dictionary::create();
    for (Side side : {kLeft, kRight}) {
        auto rows = Array::create();
        for (const StatRow& row : report.teams[side].stats) rows->add(rowOf(row));
        // The empty element closes the list as the reading side expects; without it textRowsOf
        // would drop the last player.
        rows->add(Dictionary::create());
        detail->set(kStatsKey[side], rows);
    }
    return detail;
}

// Changes the rows it is given as well as returning their totals, so the caller passes copies if
// the originals must stay as they are.
Ref<Dictionary> MatchStatistics::completeRows(const Array& rows) {
    auto totals = Dictionary::create();
    // Every total starts as "0", so a team without rows still shows a full totals row.
    for (auto key : kTotalKeys) totals->setText(key, "0");
    std::array<int, 3> counted{};
    for (std::size_t i = 0; i < rows.count(); ++i) {
        Dictionary* row = rows.dictAt(i);
        if (!row) continue;
        // Must run before the totals are added, because p1 to p3, t1 and t2 exist in the row only
        // after it.
        completeRow(*row);
        addToTotals(*totals, *row, counted);
    }
    // Replaces the summed percentages by their average over the counted rows, not by the team's
    // hits over its attempts. Rows of "50.0", "33.3" and "0" sum to 50 + 33 = 83 with two counted,
    // which gives "41.5".
    for (std::size_t p = 0; p < 3; ++p) {
        const int64_t sum = totals->int64Value(kPercents[p].key);
        totals->setText(
            kPercents[p].key,
            counted[p] > 0 ? engine::format("%1.1f", static_cast<double>(sum) / counted[p]) : "0");
    }
    return totals;
}

Ref<Dictionary> MatchStatistics::detailPage(const Dictionary* resultDetail) {
    auto page = Dictionary::create();
    for (Side side : {kLeft, kRight}) {
        // Without a cached dictionary the list is empty, and the page still gets both teams' keys
        // with totals of 0.
        auto rows = textRowsOf(resultDetail ? resultDetail->array(kStatsKey[side]) : nullptr);
        auto totals = Array::create();
        // completeRows fills in the same row objects that go into the page below, so the page
        // shows the derived values too.
        totals->add(completeRows(*rows));
        page->set(kStatsKey[side], rows);
        page->set(kTotalKey[side], totals);
    }
    return page;
}

}  // namespace game::match

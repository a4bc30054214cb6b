/*
 * Writes display fields onto a mascot's entry, in place, from the gem stock and two config tables.
 * The three functions don't depend on each other and can run in any order. A missing table or row
 * is no error: each function has a fallback for it.
 */
#include "game/compete/escort/MascotExperience.h"

#include <string>

namespace game {

namespace {

// The gem is the key looked up in the stock; the need stays text because it goes into the entry
// unchanged.
struct Feeding {
    const char* gem;
    const char* need;
};

// By mascot id, from 1.
constexpr Feeding kFeedings[] = {
    {"blueGem", "100"}, {"purpleGem", "100"}, {"redGem", "50"}, {"diamond", "20"}};
// A level's progress covers 34 steps on top of a first one, so the scale runs from 1 with no
// experience to 35 at the full amount.
constexpr int kBarSteps = 34;
constexpr const char* kTopLevel = "99999";
// The bar of a mascot at the top level runs past its end, as the game has always drawn it.
constexpr const char* kTopLevelScale = "41.8";

}  // namespace

void writeFeedingCost(engine::Dictionary& entry, const engine::Dictionary& stock) {
    const int mascot = entry.intValue("mascotId");
    // Guards the index below: ids count from 1 and the array from 0, so mascot 3 reads
    // kFeedings[2], 50 red gems.
    if (mascot < 1 || mascot > static_cast<int>(std::size(kFeedings))) {
        entry.remove("moneyHave");
        return;
    }
    const Feeding& feeding = kFeedings[mascot - 1];
    entry.setText("moneyNeed", feeding.need);
    entry.setText("moneyHave", stock.text(feeding.gem));
}

void writeOpening(engine::Dictionary& entry, const engine::Dictionary* mascotCons) {
    // Rows are found by the id as text. Without a row all three keys become empty strings, so no
    // older values stay on the entry.
    const engine::Dictionary* row = mascotCons ? mascotCons->dict(entry.text("mascotId")) : nullptr;
    for (const char* key : {"getRes", "miniLevel", "quantity"})
        entry.setText(key, row ? row->text(key) : std::string());
}

void writeExperience(engine::Dictionary& entry, const engine::Dictionary* mascotExp) {
    // The row of the next level holds the experience to reach: a mascot at level 4 reads row "5".
    const std::string next = std::to_string(static_cast<int64_t>(entry.intValue("level")) + 1);
    const engine::Dictionary* row = mascotExp ? mascotExp->dict(next) : nullptr;
    const int64_t needed = row ? row->intValue("exp") : 0;
    // Takes in a missing row as well as a zero, which would otherwise be the divisor below.
    if (needed <= 0) {
        entry.setText("_exp", kTopLevel);
        entry.setText("maxExp", kTopLevel);
        entry.setText("scale", kTopLevelScale);
        return;
    }
    const int64_t exp = entry.intValue("exp");
    entry.setText("_exp", entry.text("exp"));
    entry.setText("maxExp", row->text("exp"));
    // Whole-number division in 64 bits: 50 of 200 gives 50 * 34 / 200 = 8, plus 1 is 9.
    entry.setText("scale", std::to_string(exp * kBarSteps / needed + 1));
}

}  // namespace game

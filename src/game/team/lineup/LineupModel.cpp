/*
 * Keeps the line-up data in one root dictionary and derives from it what the views show for a
 * quarter. Data enters through setRoot or takeFormList; loadQuarter then writes starters to
 * "players1", reserves to "players2" and bench to "players3", beside the names and flags. Drops
 * edit the form and the bench in place, after keepUndo has recorded both. lastPage_ links the two:
 * it decides whether a load keeps the edited bench or puts in a newly sorted one.
 */
#include "game/team/lineup/LineupModel.h"

#include <algorithm>
#include <iterator>

#include "engine/core/TextNumber.h"
#include "ui/config/DictionaryHelpers.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

// A starter outside both natural positions plays at 30% below his rating.
constexpr int64_t kOutOfPositionTenths = 3;
// Bench sizes below the full seven leave the last slots ("pos5" to "pos7") empty.
constexpr std::size_t kFullBench = 7, kFewestFlagged = 4;

}  // namespace

// The reference is to the root's own array, so what callers add or remove shows in the root at
// once.
Array& arrayAt(Dictionary& root, std::string_view key) {
    if (!root.array(key)) root.set(key, Array::create());
    return *root.array(key);
}

// Ids are compared as text, and the first match wins. Entries that are not dictionaries are passed
// over.
std::size_t indexOfPlayer(const Array& list, std::string_view id) {
    for (std::size_t i = 0; i < list.count(); ++i)
        if (const auto* player = list.dictAt(i); player && player->text("playerId") == id) return i;
    return Array::npos;
}

int formatPos(std::string_view name) {
    // "sf" is found at index 2 and gives 3.
    const auto* found = std::find(std::begin(kCourtPositions), std::end(kCourtPositions), name);
    return found == std::end(kCourtPositions)
               ? -1
               : static_cast<int>(std::distance(std::begin(kCourtPositions), found)) + 1;
}

bool isBenchSuit(std::string_view suit) {
    // The first character decides: "0" and "12" are bench suits, "pg" and an empty text are not.
    return !suit.empty() && suit.front() >= '0' && suit.front() <= '9';
}

void LineupModel::takeFormList(Dictionary* reply, Dictionary* roster) {
    // A new root has no "players1", so the next loadQuarter replaces bench and reserves even on
    // the same tab.
    auto root = Dictionary::create();
    const Ref<Array> forms = ui::arrayForKey(reply, "forms");
    root->set("forms", forms ? forms : Array::create());
    for (const char* key : {"managerPlayer", "players"}) {
        const Ref<Array> list = ui::arrayForKey(roster, key);
        // Missing lists are stored as empty ones, so the keys exist after this call.
        root->set(key, list ? list : Array::create());
    }
    root->setText("comprehensive", roster ? roster->text("comprehensive") : std::string());
    setRoot(root);
}

Dictionary* LineupModel::shownForm() const {
    const Ref<Array> forms = root_ ? ui::arrayForKey(root_, "forms") : nullptr;
    if (!forms || tab_ < 0 || static_cast<std::size_t>(tab_) >= forms->count()) return nullptr;
    return forms->dictAt(static_cast<std::size_t>(tab_));
}

void LineupModel::loadQuarter(int tab, Dictionary* tactics, const std::string& presentNums) {
    if (!root_) return;
    tab_ = tab;
    root_->setText("curSection", std::to_string(tab));
    Array& players = arrayAt(*root_, "players");
    const Ref<Array> managers = ui::arrayForKey(root_, "managerPlayer");
    // The manager joins the players once; the id check keeps a repeated load from adding him
    // again.
    if (Dictionary* manager = managers && !managers->empty() ? managers->dictAt(0) : nullptr)
        if (indexOfPlayer(players, std::to_string(manager->intValue("playerId"))) == Array::npos)
            players.add(Ref<Dictionary>(manager));

    // A quarter the server left out stands empty rather than showing another's players.
    Ref<Dictionary> form = shownForm();
    if (!form) form = Dictionary::create();
    auto starters = Array::create(), bench = Array::create(), reserves = Array::create();
    // Order matters from here. The split resets "red", which reloadPlayerInfo may then set, and
    // the tactic names must be in the forms before they are copied to the root.
    splitPlayers(players, *form, *starters, *bench, *reserves);
    nameTactics(tactics);
    root_->setText("defname", form->text("defname"));
    root_->setText("offname", form->text("offname"));
    for (const char* position : {"pf", "c", "sg", "sf", "pg"}) reloadPlayerInfo(players, position);
    showBoughtPlayerLast(*bench);
    flagEmptySlots(bench->count());
    root_->setText("presentNums", presentNums);
    // A reload of the same tab keeps the bench and reserves as drops have left them. They are
    // replaced on the first load, after a change of tab, or when undo has set lastPage_ to -1.
    if (!root_->has("players1") || lastPage_ != tab) {
        root_->set("players3", bench);
        root_->set("players2", reserves);
        lastPage_ = tab;
    }
    // The bought player is moved to the end for one load only.
    boughtPlayerId_ = 0;
    // Written after the test above, which takes a missing "players1" as the sign of a first load.
    root_->set("players1", starters);
}

void LineupModel::splitPlayers(Array& players, Dictionary& form, Array& starters, Array& bench,
                               Array& reserves) const {
    for (const auto& item : players) {
        auto* player = dynamic_cast<Dictionary*>(item.get());
        if (!player) continue;
        player->setText("red", "0");
        const std::string& id = player->text("playerId");
        const bool starts = std::any_of(std::begin(kCourtPositions), std::end(kCourtPositions),
                                        [&](std::string_view at) { return form.text(at) == id; });
        // A "present" of 3 outranks the line-up: such a player goes to the reserves even if the
        // form names him as a starter.
        Array& into = player->intValue("present") == 3 ? reserves : starts ? starters : bench;
        if (!into.contains(player)) into.add(Ref<Dictionary>(player));
    }
}

// Every quarter gets its names, so the tactics page can show all five.
void LineupModel::nameTactics(Dictionary* tactics) const {
    const Ref<Array> forms = ui::arrayForKey(root_, "forms");
    if (!forms) return;
    const auto nameOf = [&](const std::string& id) {
        const Dictionary* entry = tactics ? tactics->dict(id) : nullptr;
        // An unknown id, or no tactics at all, gives an empty name, which overwrites the old one.
        return entry ? entry->text("nameCn") : std::string();
    };
    for (const auto& item : *forms)
        if (auto* form = dynamic_cast<Dictionary*>(item.get())) {
            form->setText("defname", nameOf(form->text("defTactic")));
            form->setText("offname", nameOf(form->text("offTactic")));
        }
}

void LineupModel::reloadPlayerInfo(Array& players, std::string_view position) {
    const Dictionary* form = shownForm();
    const std::string id = form ? form->text(position) : std::string();
    const int number = formatPos(position);
    // Removed first, so that an unfilled position does not go on showing the previous quarter's
    // player.
    root_->remove(position);
    for (const auto& item : players) {
        auto* player = dynamic_cast<Dictionary*>(item.get());
        if (!player || id.empty() || player->text("playerId") != id) continue;
        root_->set(position, Ref<Dictionary>(player));
        // The amount is cut to a whole number: a rating of 85 gives 85 * 3 / 10 = 25. Matching
        // either "suit1" or "suit2" leaves "red" at the "0" set by the split.
        if (player->intValue("suit1") != number && player->intValue("suit2") != number)
            player->setInt("red", player->int64Value("comprehensive") * kOutOfPositionTenths / 10);
    }
}

void LineupModel::showBoughtPlayerLast(Array& bench) {
    if (boughtPlayerId_ == 0) return;
    const std::size_t at = indexOfPlayer(bench, std::to_string(boughtPlayerId_));
    if (at == Array::npos) return;
    // The bench then holds a shallow copy, so a text later set on the entry in "players" does not
    // reach it.
    const Ref<Dictionary> copy = bench.dictAt(at)->shallowCopy();
    bench.removeAt(at);
    bench.add(copy);
}

void LineupModel::flagEmptySlots(std::size_t benchCount) {
    if (benchCount < kFewestFlagged || benchCount >= kFullBench) return;
    // Slots are named from 1: a bench of five flags "pos6" and "pos7". Fewer than four players, or
    // seven and more, flag nothing.
    for (std::size_t slot = benchCount; slot < kFullBench; ++slot)
        root_->setText("pos" + std::to_string(slot + 1), "1");
}

bool LineupModel::updateMascotIcon(int tab) {
    Dictionary* list = root_ ? root_->dict("mascotList") : nullptr;
    if (!list) return false;
    const Ref<Array> mascots = ui::arrayForKey(list, "mascotBaseInfo");
    // Stays "icon" when no mascot is assigned to the quarter. Sections count from 1, so tab 0
    // looks for section 1.
    std::string icon = "icon";
    for (const auto& item : engine::itemsOf(mascots))
        if (auto* mascot = dynamic_cast<Dictionary*>(item.get());
            mascot && mascot->intValue("section") == tab + 1) {
            icon = mascot->text("mascotId");
            break;
        }
    root_->setText("mascot_icon", icon);
    return true;
}

// Searches the full player list, so starters, bench and reserves are found alike; null when the id
// is unknown.
Dictionary* LineupModel::playerWithId(std::string_view id) const {
    Array* players = root_ ? root_->array("players") : nullptr;
    const std::size_t at = players ? indexOfPlayer(*players, id) : Array::npos;
    return at == Array::npos ? nullptr : players->dictAt(at);
}

LineupModel::Undo LineupModel::keepUndo(Dictionary& form) {
    // The bench is recorded twice: the array itself, to tell later whether it is still shown, and
    // its players one by one, because drops edit that array in place.
    Undo undo{Ref<Dictionary>(&form), {}, Ref<Array>(&arrayAt(*root_, "players3")), {}};
    for (std::string_view position : kCourtPositions) undo.positions.push_back(form.text(position));
    for (const auto& item : *undo.bench) undo.benchPlayers.push_back(item);
    return undo;
}

// The quarter goes back in any case. The bench goes back only while it is still the list
// shown: after a switch of tabs the shown bench belongs to another quarter, and is worked out
// afresh from the restored line-ups at the next load.
void LineupModel::undo(const Undo& undo) {
    // The texts were stored in the order of kCourtPositions, so the index pairs them up again.
    for (std::size_t i = 0; i < undo.positions.size(); ++i)
        undo.form->setText(kCourtPositions[i], undo.positions[i]);
    if (!root_ || root_->array("players3") != undo.bench.get()) {
        // No tab has the number -1, so the next loadQuarter puts in a freshly sorted bench.
        lastPage_ = -1;
        return;
    }
    // The same array is refilled, not exchanged for a new one: undos of other open drops compare
    // against this very object.
    undo.bench->clear();
    for (const auto& player : undo.benchPlayers) undo.bench->add(player);
}

}  // namespace game

// The line-up model's drops: what a card dropped on another changes before the server
// answers, and what the answer to a reserve's registration moves between the lists.
#include "engine/core/TextNumber.h"
#include "game/team/lineup/LineupModel.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/players.h"
#include "ui/config/DictionaryHelpers.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

// The registration request carries its players as lists, even for a single id.
Ref<Array> oneId(const std::string& id) {
    auto list = Array::create();
    list->addText(id);
    return list;
}

// A missing or empty list reads as an empty id.
std::string firstText(Dictionary* reply, std::string_view key) {
    const Ref<Array> list = ui::arrayForKey(reply, key);
    return list && !list->empty() ? list->textAt(0) : std::string();
}

std::string idOf(const Dictionary* player) {
    return player ? player->text("playerId") : std::string();
}

// The section counts from 1. The undo stays empty here; dropCard fills it in.
LineupRequest exchange(int section, const std::string& playerId, int position) {
    auto fields = Dictionary::create();
    fields->setInt("section", section);
    fields->setText("playerId", playerId);
    fields->setInt("pos", position);
    return {msg::FormExchangePlayer, fields, {}};
}

// A player already in the list is not added twice. The index is capped at the end of the list:
// index 6 on a bench of four inserts at 4.
void putBack(Array& bench, std::size_t index, Dictionary* player) {
    if (!player || bench.contains(player)) return;
    bench.insert(std::min(index, bench.count()), Ref<Dictionary>(player));
}

}  // namespace

std::optional<LineupRequest> LineupModel::dropCard(std::string_view fromSuit, Dictionary* dragged,
                                                   std::string_view toSuit, Dictionary* target) {
    Dictionary* form = shownForm();
    if (!form || (isBenchSuit(fromSuit) && isBenchSuit(toSuit))) return std::nullopt;
    // Taken before moveCard writes, since it copies the line-up and the bench as they are. Its
    // references also keep a player alive who is removed from the bench while his id is still
    // needed for the request.
    Undo before = keepUndo(*form);
    LineupRequest made = moveCard(*form, fromSuit, dragged, toSuit, target);
    made.undo = [this, before = std::move(before)] { undo(before); };
    return made;
}

// Writes the expected line-up and returns the matching request. A swap on court touches the form
// alone; a move between court and bench also replaces one bench row, so the order of the others
// stays. The request names the player who was dragged on court or who comes off the bench, and the
// position he takes.
LineupRequest LineupModel::moveCard(Dictionary& form, std::string_view fromSuit,
                                    Dictionary* dragged, std::string_view toSuit,
                                    Dictionary* target) {
    const bool fromBench = isBenchSuit(fromSuit);
    const int section = tab_ + 1;
    Array& bench = arrayAt(*root_, "players3");
    if (!fromBench && !isBenchSuit(toSuit)) {
        // Both ids are copied before either slot is written. With "12" at "pg" dropped on "7" at
        // "c", "c" gets "12", "pg" gets "7", and the request is player "12" to position 5.
        const std::string atFrom = form.text(fromSuit), atTo = form.text(toSuit);
        form.setText(toSuit, atFrom);
        form.setText(fromSuit, atTo);
        return exchange(section, atFrom, formatPos(toSuit));
    }
    if (fromBench) {
        // The starter is looked up before his slot is overwritten; afterwards his id would be gone
        // from the form.
        Dictionary* displaced = playerWithId(form.text(toSuit));
        form.setText(toSuit, idOf(dragged));
        // The bench suit is the row itself: "2" dropped on "sg" frees row 2, and the former
        // starter goes in there.
        const auto index = static_cast<std::size_t>(engine::parseInt(fromSuit));
        if (index < bench.count()) bench.removeAt(index);
        putBack(bench, index, displaced);
        return exchange(section, idOf(dragged), formatPos(toSuit));
    }
    // The mirror case: the court card was dragged, but the bench player is the one who takes the
    // position, so he is named in the request.
    Dictionary* displaced = playerWithId(form.text(fromSuit));
    form.setText(fromSuit, idOf(target));
    const auto index = static_cast<std::size_t>(engine::parseInt(toSuit));
    if (index < bench.count()) bench.removeAt(index);
    // The dragged card stands in when the form's id matches no entry in "players".
    putBack(bench, index, displaced ? displaced : dragged);
    return exchange(section, idOf(target), formatPos(fromSuit));
}

// Nothing is changed locally, so the undo is empty; the lists move in applyRegistration. Position
// 0 stands for a bench target, while "c" is sent as 5.
LineupRequest LineupModel::dropReserve(Dictionary* reserve, std::string_view toSuit,
                                       Dictionary* target) const {
    auto fields = Dictionary::create();
    fields->set("presentPlayers", oneId(idOf(reserve)));
    fields->set("clearPlayers", oneId(idOf(target)));
    fields->setInt("section", tab_ + 1);
    fields->setInt("pos", isBenchSuit(toSuit) ? 0 : formatPos(toSuit));
    return {msg::SavePresentsDrag, fields, {}};
}

// Who moved is read from the reply's ids, never from the row of the last drop: a second
// drop made before this answer would have overwritten it.
void LineupModel::applyRegistration(Dictionary* reply) {
    if (!root_ || !reply) return;
    const std::string presented = firstText(reply, "presentPlayers");
    const std::string cleared = firstText(reply, "clearPlayers");
    Array& reserves = arrayAt(*root_, "players2");
    Array& bench = arrayAt(*root_, "players3");
    // The row is kept after the removal because the leaver takes it further down.
    std::size_t reserveRow = indexOfPlayer(reserves, presented);
    if (reserveRow != Array::npos) reserves.removeAt(reserveRow);
    const std::size_t benchRow = indexOfPlayer(bench, cleared);
    // Both are looked up in "players", not in the list just shortened, so the newcomer is still
    // found.
    Dictionary* newcomer = playerWithId(presented);
    Dictionary* leaver = playerWithId(cleared);
    if (newcomer) newcomer->setText("present", "1");
    // "3" is the value by which splitPlayers sorts a player into the reserves, so the next load
    // agrees with this move.
    if (leaver) leaver->setText("present", "3");
    // A leaver who was not on the bench leaves no row to fill, and the newcomer is then not added
    // to it.
    if (benchRow != Array::npos) {
        bench.removeAt(benchRow);
        putBack(bench, benchRow, newcomer);
    }
    if (reserveRow == Array::npos) reserveRow = reserves.count();
    putBack(reserves, reserveRow, leaver);
    const Ref<Array> forms = ui::arrayForKey(reply, "forms");
    // A reply without forms keeps the line-ups already held.
    if (forms && !forms->empty()) root_->set("forms", forms);
}

}  // namespace game

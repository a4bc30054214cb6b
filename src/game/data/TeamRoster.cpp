/*
 * Turns a player list into the order the screens show, working inside the list it is given. The
 * players are marked first, then each dictionary is inserted into one of two sorted lists, lent or
 * not, and both are written back into the same array one after the other. The manager's players
 * being in front beforehand only decides ties: the sort ranks them like the others.
 */
#include "game/data/TeamRoster.h"

#include "engine/core/Ref.h"

namespace game {

namespace {

// Strict, so equal players give false both ways. Grade 6 with 500 goes before grade 5 with 900.
bool goesBefore(const engine::Dictionary& player, const engine::Dictionary& other) {
    const int grade = player.intValue("appraise"), otherGrade = other.intValue("appraise");
    if (otherGrade != grade) return otherGrade < grade;
    return other.intValue("comprehensive") < player.intValue("comprehensive");
}

engine::Array* playersOf(engine::Dictionary& playerList) {
    if (auto* players = playerList.array("players")) return players;
    // The list is looked up again after storing, so the pointer returned belongs to the
    // dictionary's own entry.
    playerList.set("players", engine::Array::create());
    return playerList.array("players");
}

// A club player is marked "ismanager" 0, so that the screens' conditions can tell him from
// the manager's own players, which are marked 1.
void markClubPlayers(engine::Array& players) {
    for (auto& item : players)
        if (auto* player = dynamic_cast<engine::Dictionary*>(item.get())) {
            // Set before rebirthKind, which reads it.
            player->setText("ismanager", "0");
            player->setText("canrebirth", rebirthKind(*player));
        }
}

// The manager's own players lead, in their own order; a single value that is no list leads
// as it is.
void putManagerPlayersInFront(engine::Dictionary& playerList, engine::Array& players) {
    engine::Object* value = playerList.object("managerPlayer");
    auto* managers = dynamic_cast<engine::Array*>(value);
    if (!managers) {
        if (value) players.insert(0, engine::Ref<engine::Object>(value));
        return;
    }
    // Walks backwards because each one goes to index 0: of A, B first B is inserted, then A, which
    // leaves A in front.
    for (std::size_t i = managers->count(); i-- > 0;) {
        auto* player = managers->dictAt(i);
        if (!player) continue;
        player->setText("ismanager", "1");
        player->setText("canrebirth", rebirthKind(*player));
        players.insert(0, engine::Ref<engine::Object>(player));
    }
}

}  // namespace

// "ismanager" must be set already. Grade 7 gives a club player "2" and a manager's player "1"; at
// grade 6 they get "0" and "1", at grade 8 both get "0".
const char* rebirthKind(const engine::Dictionary& player) {
    const int grade = player.intValue("appraise");
    if (player.intValue("ismanager") == 1) return grade <= kRebirthGrade ? "1" : "0";
    return grade == kRebirthGrade ? "2" : "0";
}

void insertPlayerIntoSortedArray(engine::Dictionary* player, engine::Array* list) {
    if (!player || !list || list->contains(player)) return;
    for (std::size_t i = 0; i < list->count(); ++i) {
        // A player of 5/300 (grade/comprehensive) meeting 6/200, 5/300, 4/900 lands third, behind
        // its equal.
        const auto* other = list->dictAt(i);
        if (other && goesBefore(*player, *other)) return list->insert(i, player);
    }
    list->add(player);
}

engine::Array* arrangeRoster(engine::Dictionary& playerList) {
    engine::Array* players = playersOf(playerList);
    markClubPlayers(*players);
    // Runs after the club marks, so a player object found in both lists ends with "ismanager" 1;
    // the sorted insert then keeps it once.
    putManagerPlayersInFront(playerList, *players);

    auto playing = engine::Array::create(), onLoan = engine::Array::create();
    for (auto& item : *players) {
        auto* player = dynamic_cast<engine::Dictionary*>(item.get());
        if (!player) continue;
        const bool lent = player->intValue("present") == kPresentOnLoan;
        insertPlayerIntoSortedArray(player, lent ? onLoan : playing);
    }
    const std::size_t lentCount = onLoan->count();
    // Emptied only now, when the two sorted lists hold the players; they are put back from there.
    players->clear();
    for (auto& item : *playing) players->add(item);
    for (auto& item : *onLoan) players->add(item);
    playerList.setInt("taken_seat", static_cast<int64_t>(lentCount));
    return players;
}

}  // namespace game

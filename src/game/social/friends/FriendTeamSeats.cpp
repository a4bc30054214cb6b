/*
 * Copies the reply's members into seats, marks each with what the player may do, and fills up with
 * empty seats to kSeats. The member count and the leadership are settled before the filling, so
 * empty seats never count as members. Only the reply's two result keys are written.
 */
#include "game/social/friends/FriendTeamSeats.h"

#include <string>

namespace game::friends {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

const char* flag(bool on) {
    return on ? "1" : "0";
}

// The members as seats, each a copy.
Ref<Array> memberSeats(const Dictionary& reply) {
    auto seats = Array::create();
    for (const Dictionary& member : engine::dictionariesOf(reply.array("teamList")))
        seats->add(member.shallowCopy());
    return seats;
}

// The player alone, from a copy: the cached manager information itself stays as it is.
Ref<Array> playerAlone(const Dictionary* managerInfo) {
    Ref<Dictionary> self = managerInfo ? managerInfo->shallowCopy() : Dictionary::create();
    // A nonzero teamId makes the page treat this seat as taken, even when there is no manager
    // information to copy.
    self->setText("teamId", "1");
    auto seats = Array::create();
    seats->add(self);
    return seats;
}

// The first seat with the player's id decides; a list without him means he does not lead.
bool playerLeads(const Array& seats, const std::string& self) {
    for (const Dictionary& seat : engine::dictionariesOf(&seats))
        if (seat.text("managerId") == self) return seat.intValue("isTeamLeader") == 1;
    return false;
}

Ref<Dictionary> emptySeat(bool leads) {
    auto seat = Dictionary::create();
    for (const char* key : {"teamId", "isSelf", "canLeave", "can_turn"}) seat->setText(key, "0");
    seat->setText("can_add", flag(leads));
    return seat;
}

}  // namespace

void fillSeats(Dictionary& reply, const Dictionary* managerInfo) {
    const std::string self = managerInfo ? managerInfo->text("managerId") : std::string();
    Ref<Array> seats = memberSeats(reply);
    // A single listed member is no team either: his seat is replaced by one made from the manager
    // information.
    const bool alone = seats->count() < 2;
    if (alone) seats = playerAlone(managerInfo);
    const std::size_t members = seats->count();
    const bool leads = alone || playerLeads(*seats, self);
    for (Dictionary& seat : engine::dictionariesOf(seats.get())) {
        const bool isSelf = alone || seat.text("managerId") == self;
        seat.setText("isSelf", flag(isSelf));
        // With two members and the player leading, his own seat gets can_turn 0 and canLeave 1,
        // the other member's gets can_turn 1 and canLeave 0, and the third, empty seat gets
        // can_add 1.
        seat.setText("can_turn", flag(!isSelf && leads));
        seat.setText("canLeave", flag(isSelf && members != 1));
        seat.setText("selfLeader", flag(leads));
    }
    while (seats->count() < kSeats) seats->add(emptySeat(leads));
    reply.set("teamList2", seats);
    reply.setText("selfLeader", flag(leads));
}

}  // namespace game::friends

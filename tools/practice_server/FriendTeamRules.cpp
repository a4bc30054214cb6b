/*
 * Runs the friend team as an array of members in the account, where an empty array means no team
 * and isTeamLeader marks who leads. Handing over and removing both go through otherMember, which
 * checks the request and sets the refusal, so they act only on a member it returns. Handing over
 * and inviting also queue a second message in e.after besides the reply.
 */
#include "FriendRules.h"

#include "ChatRules.h"
#include "FriendAccount.h"
#include "ManagerInfoRules.h"
#include "engine/core/Array.h"
#include "protocol/ids/friends.h"

namespace practice {

namespace {

using namespace friends;

constexpr uint16_t kNoSuchRole = 13001, kOnlyTheLeader = 13004, kTeamFull = 13005,
                   kAlreadyInTeam = 13008, kNotInTeam = 13011, kSelf = 13016;
constexpr std::size_t kSeats = 3;
constexpr int kTeamId = 31;

void team(Exchange& e) {
    auto shown = Array::create();
    for (const Dictionary& member : engine::dictionariesOf(&listOf(e, "team")))
        shown->add(member.shallowCopy());
    e.reply->set("teamList", shown);
}

bool playerLeads(Exchange& e) {
    const Dictionary* self = find(listOf(e, "team"), "managerId", kPracticeManagerId);
    return self && self->intValue("isTeamLeader") == 1;
}

// A team command on another member: only the leader may, and not on himself.
Dictionary* otherMember(Exchange& e) {
    const int id = e.request.intValue("roleId");
    // The comma sets the refusal code and then yields the null the callers test for.
    if (id == kPracticeManagerId) return e.result = kSelf, nullptr;
    if (!playerLeads(e)) return e.result = kOnlyTheLeader, nullptr;
    Dictionary* member = find(listOf(e, "team"), "managerId", id);
    if (!member) e.result = kNotInTeam;
    return member;
}

void handOver(Exchange& e) {
    Dictionary* member = otherMember(e);
    if (!member) return;
    // find cannot give null here: otherMember passed playerLeads, which found this same entry. The
    // member is a different one, as the player's own id was refused, so the two writes do not undo
    // each other.
    find(listOf(e, "team"), "managerId", kPracticeManagerId)->setInt("isTeamLeader", 0);
    member->setInt("isTeamLeader", 1);
    e.reply->setInt("roleId", member->intValue("managerId"));
    auto notice = Dictionary::create();
    notice->setInt("leaderId", member->intValue("managerId"));
    e.after.push_back({msg::TeamExchangeLeaderNotify, notice});
}

void removeMember(Exchange& e) {
    const Dictionary* member = otherMember(e);
    if (!member) return;
    // Read before removeFrom, which replaces the array's items and may leave member pointing at
    // nothing.
    const int id = member->intValue("managerId");
    removeFrom(listOf(e, "team"), "managerId", id);
    e.reply->setInt("roleId", id);
}

// The player leaves: the others keep their team, and he is alone again.
void leave(Exchange& e) {
    if (listOf(e, "team").count() < 2) return void(e.result = kNotInTeam);
    // Clearing leaves an empty array, not a null one, so listOf does not bring the file's team
    // back.
    listOf(e, "team").clear();
}

void invite(Exchange& e) {
    const int id = e.request.intValue("roleId");
    const PracticeManager* other = practiceManager(id);
    Array& members = listOf(e, "team");
    if (!other) return void(e.result = kNoSuchRole);
    // Below two members there is no lead to ask for, so a player without a team may invite; from
    // two on only the leader may, and that refusal comes before the full team's.
    if (members.count() >= 2 && !playerLeads(e)) return void(e.result = kOnlyTheLeader);
    if (members.count() >= kSeats) return void(e.result = kTeamFull);
    if (find(members, "managerId", id)) return void(e.result = kAlreadyInTeam);
    auto seat = [&](int managerId, std::string name, int leads) {
        auto member = Dictionary::create();
        member->setInt("teamId", kTeamId);
        member->setInt("managerId", managerId);
        member->setText("managerName", std::move(name));
        member->setInt("isOnline", 1);
        member->setInt("isTeamLeader", leads);
        members.add(member);
    };
    // The first invitation makes the team: the player is seated first, as leader, so the count
    // goes from 0 to 2.
    if (members.count() == 0) seat(kPracticeManagerId, playerManagerName(e), 1);
    seat(id, std::string(other->name), 0);
    e.reply->setInt("roleId", id);
    e.reply->setText("roleName", std::string(other->name));
    auto joined = Dictionary::create();
    joined->setInt("roleId", id);
    joined->setText("roleName", std::string(other->name));
    e.after.push_back({msg::PushAgreeFriendTeamInvite, joined});
}

}  // namespace

void addFriendTeamRules(RuleTable& rules) {
    rules[msg::FriendTeam] = team;
    rules[msg::ChangeFriendTeamLeader] = handOver;
    rules[msg::DelFriendTeam] = removeMember;
    rules[msg::FriendTeamQuit] = leave;
    rules[msg::InviteFriendTeam] = invite;
}

}  // namespace practice

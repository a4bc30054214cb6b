/*
 * Answers the requests to list, add and delete friends, working on the one array that listOf keeps
 * for the account. Friends and blacklisted managers share that array, so the type on an entry
 * decides in which list it shows. Each refusal sets e.result and returns before the array is
 * touched.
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

constexpr uint16_t kNoSuchRole = 13001, kNotOnline = 13012, kAlreadyFriend = 13015,
                   kAlreadyBlocked = 13018, kAddSelf = 13021;

void friendList(Exchange& e) {
    startTalking(e);
    const int type = e.request.intValue("type");
    auto shown = Array::create();
    for (const Dictionary& item : engine::dictionariesOf(&listOf(e, "friends")))
        if (item.intValue("type") == type) shown->add(item.shallowCopy());
    e.reply->set("friends", shown);
    e.reply->setInt("type", type);
}

// By id (a manager who asked to be a friend) or by the name typed.
void addFriend(Exchange& e) {
    const int roleId = e.request.intValue("roleId");
    const std::string typed = e.request.text("roleName");
    const int type = e.request.intValue("type");
    // A non-zero id wins over the typed name, so the name is compared only when no id came.
    if (roleId == kPracticeManagerId || (!roleId && typed == playerManagerName(e)))
        return void(e.result = kAddSelf);
    const PracticeManager* other = roleId ? practiceManager(roleId) : practiceManagerNamed(typed);
    // An id that belongs to no practice manager is still accepted and gets the typed name and
    // level 1; an unknown name without an id leaves 0 and ends as kNotOnline.
    const int id = other ? other->id : roleId;
    if (!id) return void(e.result = kNotOnline);
    Array& friends = listOf(e, "friends");
    // An entry of the other type refuses as well: a friend must be deleted before he can be
    // blacklisted, and the code returned tells which list holds him.
    if (const Dictionary* known = find(friends, "friendId", id))
        return void(e.result = known->intValue("type") == 1 ? kAlreadyBlocked : kAlreadyFriend);
    const std::string name = other ? std::string(other->name) : typed;
    auto added = Dictionary::create();
    added->setInt("friendId", id);
    added->setText("friendName", name);
    added->setInt("friendLevel", other ? other->level : 1);
    added->setInt("isOnline", 1);
    added->setInt("type", type);
    friends.add(added);
    e.reply->setInt("roleId", id);
    e.reply->setText("roleName", name);
    e.reply->setInt("type", type);
}

void deleteFriend(Exchange& e) {
    const int id = e.request.intValue("roleId");
    Array& friends = listOf(e, "friends");
    if (!find(friends, "friendId", id)) return void(e.result = kNoSuchRole);
    removeFrom(friends, "friendId", id);
    e.reply->setInt("roleId", id);
    e.reply->setInt("type", e.request.intValue("type"));
}

}  // namespace

void addFriendRules(RuleTable& rules) {
    rules[msg::FriendList] = friendList;
    rules[msg::AddFriend] = addFriend;
    rules[msg::DelFriend] = deleteFriend;
    addFriendTeamRules(rules);
}

}  // namespace practice

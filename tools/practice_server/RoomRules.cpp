/*
 * Lists the manager rooms by page, sells extra matches, picks a room for quick join and works out
 * how many matches an account has left. Rooms are not stored: each is computed from its type and
 * index, so the same page always shows the same rooms. The matches left are derived on every call
 * from the data's allowance, the purchases and the account's fights and auto battles, so a rule
 * that changes any of these must do so before showing the number.
 */
#include "RoomRules.h"

#include <algorithm>
#include <array>
#include <string>

#include "Account.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/consume.h"
#include "protocol/ids/match_room.h"

namespace practice {

namespace {

constexpr int kRoomsPerPage = 12;
constexpr int kMostBought = 25;
constexpr int kBuyLimitReached = 10309;  // the matches would pass their cap
// The tutorial's rooms, which only quick join reaches.
constexpr int kTutorialType = 3;

struct RoomType {
    int type;
    int rooms;
    int firstId;
};
// Normal rooms (a boss room every fifth), coach rooms.
constexpr std::array<RoomType, 2> kTypes{{{1, 30, 1001}, {2, 12, 2001}}};

constexpr std::array<const char*, 10> kNames{"星火", "疾风", "铁壁", "流云", "惊雷",
                                             "赤焰", "苍穹", "寒霜", "破晓", "远航"};

// Null for a type without a list, the tutorial's among them: matchList then shows no rooms and
// quickJoin picks a fixed id.
const RoomType* typeOf(int type) {
    for (const RoomType& known : kTypes)
        if (known.type == type) return &known;
    return nullptr;
}

int bought(const Exchange& e) {
    return competeOf(e).room.bought;
}

// The index counts from 0 within the type, and a boss room takes its id from another range: in
// type 1, index 4 is boss room 8005 and index 5 is room 1006. The fights inside a room tell a boss
// room by that 8000 range when they name it.
engine::Ref<Dictionary> room(const RoomType& type, int index) {
    const bool boss = type.type == 1 && index % 5 == 4;
    auto made = Dictionary::create();
    made->setInt("roomId", boss ? 8001 + index : type.firstId + index);
    made->setText("roomName", std::string(kNames[index % kNames.size()]) +
                                  (boss ? "首领房" : "房") + std::to_string(index + 1));
    made->setInt("roomType", type.type);
    made->setInt("roomStatus", index % 3 == 1 ? 1 : 0);
    made->setInt("roomManagerNum", 1 + index % 4);
    made->setInt("roomManagerNumMax", 5);
    made->setText("roomProcess", std::to_string(index % 6) + "/6");
    return made;
}

}  // namespace

int roomMatchesLeft(Exchange& e) {
    const std::string* fields = e.data ? e.data->fields(msg::MatchList) : nullptr;
    // Missing or unreadable fields count as an allowance of 0, which leaves only the bought
    // matches.
    const auto list = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    const Account* account = accountOf(e);
    const int fought = account ? static_cast<int>(account->roomFights.size()) : 0;
    // An auto battle under way holds the matches it was given, or those it came to if stopped.
    const RoomPart& room = competeOf(e).room;
    const int held = room.autoStart < 0      ? 0
                     : room.autoStopped >= 0 ? room.autoStopped
                                             : room.autoMatches;
    const int played = fought + room.autoPlayed + held;
    // With 20 allowed, 5 bought, 3 fought, 2 from finished auto battles and 4 held, 25 - 9 = 16
    // are left. The result never goes below 0.
    return std::max(0, (list ? list->intValue("matchNums") : 0) + bought(e) - played);
}

void showRoomMatches(Exchange& e) {
    e.reply->setInt("matchNums", roomMatchesLeft(e));
}

namespace {

void matchList(Exchange& e) {
    const RoomType* type = typeOf(e.request.intValue("roomType"));
    const int page = std::max(1, e.request.intValue("page"));
    auto rooms = engine::Array::create();
    const int total = type ? type->rooms : 0;
    // Of 30 rooms, page 3 shows indexes 24 to 29. Page 4 would start at 36, past the end, so its
    // list is empty; an unknown type has a total of 0 and the loop never reads its null pointer.
    for (int i = (page - 1) * kRoomsPerPage; i < std::min(total, page * kRoomsPerPage); ++i)
        rooms->add(room(*type, i));
    e.reply->set("rooms", rooms);
    e.reply->setInt("page", page);
    // Rounds up: 30 rooms make (30 + 11) / 12 = 3 pages, and no rooms make 0.
    e.reply->setInt("totalPage", (total + kRoomsPerPage - 1) / kRoomsPerPage);
    e.reply->setInt("totalRoom", total);
    showRoomMatches(e);
    // Adds to the number the reply already has from the data, where matchNums above is replaced
    // outright.
    e.reply->setInt("buyMatchNums", e.reply->intValue("buyMatchNums") + bought(e));
}

void buyMatches(Exchange& e) {
    const int wanted = e.request.intValue("num");
    const int already = bought(e);
    // A purchase is taken whole or refused whole: with 20 bought, 5 more pass and 6 are refused,
    // leaving the count at 20.
    if (wanted < 1 || already + wanted > kMostBought) return void(e.result = kBuyLimitReached);
    competeOf(e).room.bought = already + wanted;
}

void quickJoin(Exchange& e) {
    const int type = e.request.intValue("roomType");
    const RoomType* known = typeOf(type);
    // A type that is not known gets the first normal room, though the reply still echoes the type
    // asked for.
    e.reply->setInt("roomId", type == kTutorialType ? 9001 : known ? known->firstId : 1001);
    e.reply->setInt("roomType", type);
    showRoomMatches(e);
}

}  // namespace

// The auto battle's part (RoomAutoRules.cpp) and the fights inside a room (RoomFightRules.cpp).
void addRoomAutoRules(RuleTable& rules);
void addRoomFightRules(RuleTable& rules);

void addRoomRules(RuleTable& rules) {
    rules[msg::MatchList] = matchList;
    rules[msg::ConsumeBuyMatchNum] = buyMatches;
    rules[msg::MatchRoomIntoQuick] = quickJoin;
    // The hub's rows show the same matches left as the rooms do.
    rules[msg::AutoMatchInfo] = showRoomMatches;
    rules[msg::AutoManagerAllLoginInfo] = showRoomMatches;
    addRoomAutoRules(rules);
    addRoomFightRules(rules);
}

}  // namespace practice

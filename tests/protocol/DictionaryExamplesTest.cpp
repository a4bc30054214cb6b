// The message dictionary: what SetDictionary writes and what LoadDictionary reads back.
#include <gtest/gtest.h>

#include <limits>

#include "MessageText.h"
#include "engine/core/Number.h"
#include "protocol/messages/battle_report.h"
#include "protocol/messages/classic_boss.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/formation.h"
#include "protocol/messages/friends.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mascot_escort.h"
#include "protocol/messages/players.h"
#include "protocol/messages/role.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;
using engine::String;
using testing_bytes::dictionaryOf;

Ref<Dictionary> texts(std::initializer_list<std::pair<const char*, const char*>> entries) {
    auto dictionary = Dictionary::create();
    for (const auto& [key, text] : entries) dictionary->setText(key, text);
    return dictionary;
}

Ref<Array> arrayOf(std::initializer_list<Ref<engine::Object>> items) {
    auto array = Array::create();
    for (const auto& item : items) array->add(item);
    return array;
}

TEST(DictionaryExamples, EveryFieldHasItsKeyAndItsDecimalText) {
    ShipEventNT event;
    // The id is the largest 32-bit value and would come out as -1 if it were formatted as signed.
    // The percent sign in the name must pass through as plain text, not as a format.
    event.managerId = 4294967295u, event.state = -1, event.managerName = "50%s 中文";
    EXPECT_EQ(dictionaryOf(event),
              R"({managerId:"4294967295",opponentId:"0",managerName:"50%s 中文",opponentName:"",)"
              R"(state:"-1",blueGem:"0",purpleGem:"0",redGem:"0",diamond:"0",reportUrl:""})");

    ClassicManagerCardNotify card;
    // A character field is written as the number of its unsigned byte, so 0xff gives "255" and not
    // "-1".
    card.cardRefreshCD = -1, card.cardAvailable = static_cast<char>(0xff);
    EXPECT_EQ(dictionaryOf(card), R"({cardId:"0",cardRefreshCD:"-1",cardAvailable:"255"})");

    GroupContributeResult contribute;
    contribute.contributeflagNums = std::numeric_limits<int64_t>::min();
    contribute.starLev = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(dictionaryOf(contribute),
              R"({contributeflagNums:"-9223372036854775808",groupLev:"0",)"
              R"(starLev:"9223372036854775807"})");
}

TEST(DictionaryExamples, ListsAreArraysEvenWhenEmpty) {
    PlayerDraftListResult draft;
    // 4294967301 is 2^32 + 5, so a scoutPoint cut to 32 bits would show up as "5".
    draft.players = {7, 4294967295u}, draft.scoutPoint = 4294967301u;
    EXPECT_EQ(dictionaryOf(draft),
              R"({players:["7","4294967295"],money:"0",scoutPoint:"4294967301"})");

    FriendListResult friends;
    friends.type = 255;
    EXPECT_EQ(dictionaryOf(friends), R"({friends:[],type:"255"})");
    friends.friends.resize(1);
    friends.friends[0].friendName = "ab";
    EXPECT_EQ(dictionaryOf(friends),
              R"({friends:[{friendId:"0",friendName:"ab",friendLevel:"0",isTessol:"0",)"
              R"(isNBA:"0",isVip:"0",isOnline:"0",type:"0"}],type:"255"})");
}

TEST(DictionaryExamples, SetDictionaryAddsToWhatIsThereAndOwnsEverything) {
    // The count is taken before the inner block and compared after it, when the dictionary and the
    // message are gone. An array, record or text that kept an extra reference would leave the
    // count higher.
    const std::size_t before = engine::Object::liveObjects();
    {
        auto dictionary = texts({{"type", "old"}, {"other", "stays"}});
        FriendListResult friends;
        friends.friends.resize(3);
        friends.SetDictionary(*dictionary);
        EXPECT_EQ(dictionary->text("type"), "0");
        EXPECT_EQ(dictionary->text("other"), "stays");
        EXPECT_EQ(dictionary->array("friends")->count(), 3u);
    }
    EXPECT_EQ(engine::Object::liveObjects(), before);
}

TEST(DictionaryExamples, NumbersLoadAsTheirLowBits) {
    FriendListRequest request;
    const struct {
        const char* text;
        uint8_t type;
    } narrow[] = {{"300", 44}, {"-1", 255}, {"letters", 0}, {" 7x", 7}, {"", 0}};
    // The number is read first and then cut to eight bits: 300 - 256 = 44, and -1 becomes 255.
    // Leading blanks and trailing letters are ignored, and a text without digits gives 0. The same
    // request is reused, so each load must overwrite the last value.
    for (const auto& c : narrow) {
        EXPECT_EQ(request.LoadDictionary(*texts({{"type", c.text}})), 1);
        EXPECT_EQ(request.type, c.type) << c.text;
    }

    BattleReportRequest report;
    report.LoadDictionary(*texts({{"fresh", "70000"}, {"reportType", "-2"}}));
    // 70000 - 65536 = 4464, the low 16 bits.
    EXPECT_EQ(report.fresh, 4464);
    EXPECT_EQ(report.reportType, -2);

    // Beyond 2147483647 a 32-bit field keeps the value's low bits, on phones as on desktops.
    PlayerTrainingPlayerRequest training;
    training.LoadDictionary(*texts({{"playerId", "4294967295"}}));
    EXPECT_EQ(training.playerId, 4294967295u);
    training.LoadDictionary(*texts({{"playerId", "3000000000"}}));
    EXPECT_EQ(training.playerId, 3000000000u);
    training.LoadDictionary(*texts({{"playerId", " 42abc"}}));
    EXPECT_EQ(training.playerId, 42u);

    ClassicManagerCardNotify card;
    card.LoadDictionary(*texts({{"cardAvailable", "1"}}));
    EXPECT_EQ(card.cardAvailable, 49) << "a character field takes the text's first byte";
}

TEST(DictionaryExamples, OnlyTextsCount) {
    auto dictionary = Dictionary::create();
    // Both keys are present but hold number objects, which are not converted: the fields come out
    // as if the keys were missing.
    dictionary->set("type", engine::Number::createInteger(5));
    dictionary->set("roleName", engine::Number::createInteger(5));
    AddFriendRequest request;
    request.LoadDictionary(*dictionary);
    EXPECT_EQ(request.type, 0);
    EXPECT_EQ(request.roleName, "");

    request.LoadDictionary(*texts({{"Type", "3"}, {"unknown", "1"}}));
    EXPECT_EQ(request.type, 0) << "keys match with their case";
}

TEST(DictionaryExamples, ABlankSixtyFourBitTextStopsTheLoad) {
    // A 64-bit field has three outcomes. A missing or blank text stops the load with 0, leading
    // digits are taken ("12x" gives 12), and a text with no number leaves the field alone but
    // still returns 1. Narrower fields differ: there, "letters" stores 0.
    GroupContributeRequest contribute;
    EXPECT_EQ(contribute.LoadDictionary(*Dictionary::create()), 0);
    EXPECT_EQ(contribute.LoadDictionary(*texts({{"contributeflagNums", "12x"}})), 1);
    EXPECT_EQ(contribute.contributeflagNums, 12);
    EXPECT_EQ(contribute.LoadDictionary(*texts({{"contributeflagNums", "x12"}})), 1);
    EXPECT_EQ(contribute.contributeflagNums, 12) << "no number leaves the field as it was";
    EXPECT_EQ(contribute.LoadDictionary(*texts({{"contributeflagNums", " \t"}})), 0);

    RoleInfoResult role;
    // managerId is given as 5 but stays 0, because an earlier field has no text and ends the load
    // before managerId is reached.
    EXPECT_EQ(role.LoadDictionary(*texts({{"managerId", "5"}})), 0);
    EXPECT_EQ(role.managerId, 0) << "the first field stopped the load";

    MyGroupInfoResult group;
    // What was loaded before the stop is kept: groupName and groupLevel are set, while leaderId
    // comes after the missing field and its 9 is never read. A return of 0 therefore means a
    // partly filled message, not an untouched one.
    EXPECT_EQ(
        group.LoadDictionary(*texts({{"groupName", "g"}, {"groupLevel", "3"}, {"leaderId", "9"}})),
        0);
    EXPECT_EQ(group.groupName, "g");
    EXPECT_EQ(group.groupLevel, 3);
    EXPECT_EQ(group.leaderId, 0);

    PlayerDraftListResult draft;
    // A minus sign is accepted for an unsigned 64-bit field, and the value wraps around to the
    // maximum.
    EXPECT_EQ(draft.LoadDictionary(*texts({{"scoutPoint", "-1"}})), 1);
    EXPECT_EQ(draft.scoutPoint, std::numeric_limits<uint64_t>::max());
}

TEST(DictionaryExamples, ListsLoadEveryItemInOrder) {
    SavePresentsRequest presents;
    auto dictionary = Dictionary::create();
    // The last item is a dictionary among texts. It becomes 0 and is not skipped, so the list
    // keeps its length and the other items their positions.
    dictionary->set("clearPlayers",
                    arrayOf({String::create("12"), String::create(" 7"), String::create("9x"),
                             String::create("-1"), Dictionary::create()}));
    presents.LoadDictionary(*dictionary);
    EXPECT_EQ(presents.clearPlayers, (std::vector<uint32_t>{12, 7, 9, 4294967295u, 0}))
        << "an item of the wrong kind reads as empty";
    EXPECT_TRUE(presents.presentPlayers.empty());
    // Five items are already there and five more are added, so a message that is reused for
    // loading needs its lists emptied first.
    presents.LoadDictionary(*dictionary);
    EXPECT_EQ(presents.clearPlayers.size(), 10u) << "loading again appends";

    FormAddTaticePointRequest points;
    auto withItems = Dictionary::create();
    // The second record has no point and the third item is no record at all. Both still produce an
    // element, with 0 in whatever could not be read.
    withItems->set("addInfos", arrayOf({texts({{"type", "1"}, {"point", "2"}}),
                                        texts({{"type", "3"}}), String::create("not a record")}));
    points.LoadDictionary(*withItems);
    ASSERT_EQ(points.addInfos.size(), 3u);
    EXPECT_EQ(points.addInfos[1].type, 3);
    EXPECT_EQ(points.addInfos[1].point, 0);
    EXPECT_EQ(points.addInfos[2].type, 0);

    // A text where a list belongs leaves the list empty without stopping the load, and eid is
    // still read.
    EquipRemakeRequest remake;
    remake.LoadDictionary(*texts({{"eid", "4"}, {"lockListInfos", "not an array"}}));
    EXPECT_EQ(remake.eid, 4);
    EXPECT_TRUE(remake.lockListInfos.empty());
}

TEST(DictionaryExamples, AnElementThatStopsIsStillAppended) {
    PlayerGetMailListRes list;
    auto dictionary = texts({{"nowPage", "2"}});
    // The second mail has no senderId, which stops that element after its status, so its title is
    // lost. The stop stays inside the element: the outer load appends it, goes on to nowPage and
    // returns 1.
    dictionary->set(
        "mails",
        arrayOf({texts({{"status", "1"}, {"senderId", "5"}, {"senderLevel", "6"}, {"title", "t"}}),
                 texts({{"status", "2"}, {"title", "lost"}})}));
    EXPECT_EQ(list.LoadDictionary(*dictionary), 1);
    ASSERT_EQ(list.mails.size(), 2u);
    EXPECT_EQ(list.mails[0].title, "t");
    EXPECT_EQ(list.mails[1].status, 2);
    EXPECT_EQ(list.mails[1].title, "") << "stopped at senderId";
    EXPECT_EQ(list.nowPage, 2);
}

TEST(DictionaryExamples, ARequestSurvivesTheRoundTrip) {
    EquipRemakeRequest request;
    request.eid = 7, request.type = -3;
    request.lockListInfos.resize(2);
    // Only the second element gets a value, so a swapped or dropped element would change the
    // encoded bytes.
    request.lockListInfos[1].pos = 5;
    auto dictionary = Dictionary::create();
    request.SetDictionary(*dictionary);
    EquipRemakeRequest copy;
    EXPECT_EQ(copy.LoadDictionary(*dictionary), 1);
    // Comparing the encoded forms covers whatever goes over the wire, list elements included,
    // without naming each field.
    EXPECT_EQ(testing_bytes::encoded(copy), testing_bytes::encoded(request));
}

}  // namespace

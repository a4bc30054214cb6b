// The worked bodies of the protocol, byte for byte, and the decoder's refusals.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "MessageText.h"
#include "protocol/messages/battle_report.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/classic_boss.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/friends.h"
#include "protocol/messages/general_manager.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/guild_craft.h"
#include "protocol/messages/invites.h"
#include "protocol/messages/login.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mascot_escort.h"
#include "protocol/messages/match_room.h"
#include "protocol/messages/players.h"
#include "protocol/messages/rankings.h"
#include "protocol/messages/role.h"
#include "protocol/messages/system.h"

namespace {

using testing_bytes::bytes;
using testing_bytes::encoded;
using testing_bytes::hex;

// One worked case. make(true) gives the message with its fields set and make(false) a fresh one to
// decode into; body holds the raw bytes both directions must agree on.
struct Example {
    std::string what;
    std::function<std::unique_ptr<AcProtocol>(bool filled)> make;
    std::string body;
};

// Message cannot be deduced from a lambda, so each entry names its class, and that also fixes the
// type of the lambda's auto parameter. The body is written as hexadecimal text and converted to
// raw bytes here.
template <class Message>
Example example(std::string what, std::string_view body, std::function<void(Message&)> fill) {
    return {std::move(what),
            [fill](bool filled) {
                // A new object is made on every call, so a test can take a filled and a fresh
                // message from one example without their sharing state.
                auto message = std::make_unique<Message>();
                if (filled) fill(*message);
                return std::unique_ptr<AcProtocol>(std::move(message));
            },
            bytes(body)};
}

// The flags go, in order, to isTessol, isNBA, isVip, isOnline and type. An encoded record takes 15
// bytes plus the name: 4 for the id, 2 for the name's length, 4 for the level and 5 for the flags.
FriendData friendData(int32_t id, std::string name, int32_t level, std::array<uint8_t, 5> flags) {
    FriendData data;
    data.friendId = id;
    data.friendName = std::move(name);
    data.friendLevel = level;
    data.isTessol = flags[0];
    data.isNBA = flags[1];
    data.isVip = flags[2];
    data.isOnline = flags[3];
    data.type = flags[4];
    return data;
}

// Built on the first call and kept, so the returned reference stays valid. In the bodies numbers
// are little-endian, and strings and lists start with a 16-bit length or count: 02 00 61 62 is the
// string ab.
const std::vector<Example>& examples() {
    static const std::vector<Example> all = {
        example<GroupRankRequest>("a string and an int32", "02 00 61 62 03 00 00 00",
                                  [](auto& m) { m.groupName = "ab", m.pageNum = 3; }),
        example<BattleReportRequest>("int16 -1 and an empty string", "01 00 00 00 ff ff 00 00",
                                     [](auto& m) { m.reportType = 1, m.fresh = -1; }),
        example<BattleReportRequest>(
            "negative int32 and int16", "fe ff ff ff 34 12 03 00 78 79 7a",
            [](auto& m) { m.reportType = -2, m.fresh = 0x1234, m.reportName = "xyz"; }),
        example<GroupContributeRequest>("int64 1", "01 00 00 00 00 00 00 00",
                                        [](auto& m) { m.contributeflagNums = 1; }),
        example<GroupContributeRequest>("int64 -1", "ff ff ff ff ff ff ff ff",
                                        [](auto& m) { m.contributeflagNums = -1; }),
        example<GroupContributeRequest>(
            "int64 smallest", "00 00 00 00 00 00 00 80",
            [](auto& m) { m.contributeflagNums = std::numeric_limits<int64_t>::min(); }),
        example<GroupContributeRequest>(
            "int64 largest", "ff ff ff ff ff ff ff 7f",
            [](auto& m) { m.contributeflagNums = std::numeric_limits<int64_t>::max(); }),
        example<FriendListRequest>("one uint8", "02", [](auto& m) { m.type = 2; }),
        example<AddFriendRequest>("uint8 after a string", "07 00 00 00 00 00 01",
                                  [](auto& m) { m.roleId = 7, m.type = 1; }),
        example<PlayerChatRequest>("uint8 first", "04 00 00 02 00 68 69",
                                   [](auto& m) { m.channel = 4, m.content = "hi"; }),
        example<SavePresentsRequest>("two uint32 lists", "01 00 05 00 00 00 00 00",
                                     [](auto& m) { m.clearPlayers = {5}; }),
        example<SavePresentsRequest>("list order kept", "02 00 05 00 00 00 06 00 00 00 00 00",
                                     [](auto& m) {
                                         m.clearPlayers = {5, 6};
                                     }),
        example<SavePresentsDragRequest>(
            "lists before numbers", "02 00 01 00 00 00 02 00 00 00 00 00 03 00 00 00 ff ff ff ff",
            [](auto& m) {
                // Only the first of the two lists is set. Its count and two numbers take 10 bytes,
                // the empty list adds 00 00, then come section and pos, with -1 as ff ff ff ff.
                m.presentPlayers = {1, 2}, m.section = 3, m.pos = -1;
            }),
        example<FriendListResult>(
            "a record list, then uint8",
            "01 00 07 00 00 00 02 00 61 62 03 00 00 00 01 00 01 01 02 01",
            [](auto& m) {
                // A record in a list has no length of its own: after the count 01 00 its fields
                // follow directly, and the last 01 is the type of the reply, not of the friend.
                m.friends = {friendData(7, "ab", 3, {1, 0, 1, 1, 2})}, m.type = 1;
            }),
        example<FriendListResult>("two records back to back",
                                  "02 00 07 00 00 00 02 00 61 62 03 00 00 00 01 00 01 00 02"
                                  "      07 00 00 00 02 00 61 62 03 00 00 00 01 00 01 00 02 01",
                                  [](auto& m) {
                                      // Nothing separates the two records, so the second is found
                                      // only by reading the first to its exact end.
                                      m.friends.assign(2, friendData(7, "ab", 3, {1, 0, 1, 0, 2}));
                                      m.type = 1;
                                  }),
        example<FriendListResult>("no friends", "00 00 01", [](auto& m) { m.type = 1; }),
        example<FriendData>("a record alone", "07 00 00 00 02 00 61 62 03 00 00 00 01 00 01 00 02",
                            [](auto& m) {
                                m = friendData(7, "ab", 3, {1, 0, 1, 0, 2});
                            }),
        example<FriendData>("a flag of 255", "00 00 00 00 00 00 00 00 00 00 ff 00 00 00 00",
                            [](auto& m) { m.isTessol = 255; }),
        example<AnnouncementInfo>("uint64 then strings",
                                  "01 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00",
                                  [](auto& m) { m.id = 1, m.addTime = 2; }),
        example<LockListInfo>("two int32", "02 00 00 00 01 00 00 00",
                              [](auto& m) { m.pos = 2, m.islock = 1; }),
        example<DayListInfo>("the smallest record", "00 00", [](auto&) {}),
        example<PlayerDraftListResult>(
            "uint32 list, uint32, uint64",
            "02 00 07 00 00 00 09 00 00 00 64 00 00 00 02 01 00 00 00 00 00 00",
            [](auto& m) {
                // 258 is 0x0102, so its low byte 02 comes first and 01 second, followed by six
                // zero bytes to fill the uint64.
                m.players = {7, 9}, m.money = 100, m.scoutPoint = 258;
            }),
        example<PushChenmiIsOut>("a push", "01 00 00 00 2c 01 00 00 02 00 6f 6b",
                                 [](auto& m) { m.type = 1, m.time = 300, m.msg = "ok"; }),
        example<ClassicManagerCardNotify>(
            "int16 and char", "05 00 00 00 ff ff 01",
            [](auto& m) { m.cardId = 5, m.cardRefreshCD = -1, m.cardAvailable = 1; }),
        example<InviteAwardListResult>("a record list, then a string",
                                       "01 00 03 00 00 00 0a 00 00 00 01 00 78 00 00",
                                       [](auto& m) {
                                           // The final 00 00 of the body is the reply's own
                                           // string, left empty; the award ends with 01 00 78, its
                                           // one-letter itemStruct.
                                           InviteAwardInfo award;
                                           award.rewardId = 3, award.inviteNum = 10;
                                           award.itemStruct = "x";
                                           m.rewardList = {award};
                                       }),
        example<GuildCraftActivityNotify>("int64 -2", "02 00 00 00 fe ff ff ff ff ff ff ff",
                                          [](auto& m) { m.state = 2, m.timstamp = -2; }),
        example<EquipStrengthenRemoveCdInfoResult>("an empty list last",
                                                   "1e 00 00 00 05 00 00 00 00 00",
                                                   [](auto& m) { m.minute = 30, m.ticket = 5; }),
        example<PlayerGetMailListRes>("a fresh reply with a list",
                                      "00 00 00 00 00 00 00 00 00 00 00 00 00 00", [](auto&) {}),
        example<PlayerLoginRqueset>("the login token", "05 00 74 6f 6b 65 6e",
                                    [](auto& m) { m.token = "token"; }),
        example<SysHeartBeatReq>("no fields", "", [](auto&) {}),
    };
    return all;
}

// Tests both directions against the same bytes. A matching pair of mistakes in Encode and Decode
// would survive a plain round trip but not the comparison with a written body.
TEST(WireExamples, EncodeToTheWorkedBytesAndDecodeBackToThem) {
    for (const Example& e : examples()) {
        SCOPED_TRACE(e.what);
        const auto message = e.make(true);
        // Compared as hexadecimal so that a failure prints readable bytes.
        EXPECT_EQ(hex(encoded(*message)), hex(e.body));
        EXPECT_EQ(message->GetLen(), e.body.size());

        const auto fresh = e.make(false);
        ASSERT_EQ(fresh->Decode(e.body.data(), static_cast<uint32_t>(e.body.size())), 1);
        // Encoding the decoded message again checks every field at once, without a comparison
        // written for each class.
        EXPECT_EQ(hex(encoded(*fresh)), hex(e.body));
    }
}

TEST(WireExamples, EncodeRefusesABodyBeyondItsCapacity) {
    GroupRankRequest request;
    request.groupName = "ab";
    // The string takes 2 + 2 bytes and pageNum 4, so 8 is the smallest capacity that works.
    EXPECT_EQ(encoded(request, 8).size(), 8u);
    EXPECT_EQ(encoded(request, 7), "refused");

    char out[8];
    // On a refusal the length is set to 0, so the caller does not mistake the capacity it passed
    // in for a number of written bytes.
    uint32_t length = 7;
    EXPECT_EQ(request.Encode(out, length), 0);
    EXPECT_EQ(length, 0u);

    PlayerLoginRqueset login;
    // 65535 is the largest length a 16-bit prefix can hold. With the 2 bytes of the prefix the
    // body is 65537 bytes.
    login.token.assign(65535, 'a');
    EXPECT_EQ(encoded(login, 65537).size(), 65537u);
    login.token.push_back('a');
    // The capacity of 1048576 bytes is ample, so only the length prefix can be the reason for the
    // refusal.
    EXPECT_EQ(encoded(login, 1 << 20), "refused") << "a length beyond 16 bits";

    SavePresentsRequest presents;
    // These numbers need about 262 KB, well within the capacity used below, which leaves the
    // 16-bit count as the limit that is hit.
    presents.clearPlayers.assign(65536, 1);
    EXPECT_EQ(encoded(presents, 1 << 20), "refused") << "a count beyond 16 bits";
}

// An element has a size limit of its own, separate from the capacity of the whole body, and that
// limit differs between record types.
TEST(WireExamples, ListElementsMustFitTheirCapacity) {
    FriendListResult friends;
    // 15 bytes are the record's fixed part, so this name brings the element to exactly 4096. The
    // empty braces set all five flags to zero.
    friends.friends.push_back(friendData(1, std::string(4096 - 15, 'n'), 1, {}));
    EXPECT_NE(encoded(friends), "refused") << "an element of exactly 4096 bytes";
    friends.friends.back().friendName += 'n';
    EXPECT_EQ(encoded(friends), "refused") << "an element of 4097 bytes";

    RoleBattleReportResult reports;
    ReportInfo row;
    // Far above the 4096 bytes allowed for a friend, yet within the default capacity of encoded.
    row.reportUrl.assign(10000, 'u');
    reports.reportInfo = {row};
    EXPECT_NE(encoded(reports), "refused") << "report rows may be longer";
}

// Decode first compares the body with the minimum length, here 8 for the ids, 6 for three empty
// strings and 20 for the numbers, 34 in all. After that it checks each field as it reads, so a
// body may pass the first check and still be refused.
TEST(WireExamples, DecodeChecksEveryFieldAgainstTheBytesLeft) {
    // managerId, opponentId, managerName (2), opponentName (0), five int32, reportUrl.
    const std::string full = bytes("01 00 00 00 02 00 00 00 02 00 61 62 00 00") +
                             std::string(20, '\x01') + bytes("03 00 75 72 6c");
    ShipEventNT cut;
    // 35 bytes pass the minimum but leave a single byte for the two of reportUrl's length. The
    // fields read before that point keep their values, so after a refusal the message may be
    // partly filled.
    EXPECT_EQ(cut.Decode(full.data(), 35), 0) << "reportUrl's length does not fit";
    EXPECT_EQ(cut.managerName, "ab");
    // The five numbers were filled with bytes of 01, hence this value.
    EXPECT_EQ(cut.diamond, 0x01010101);
    EXPECT_EQ(cut.reportUrl, "");

    ShipEventNT gate;
    gate.managerId = 9;
    EXPECT_EQ(gate.Decode(full.data(), 33), 0) << "below the minimum of 34";
    EXPECT_EQ(gate.managerId, 9u) << "nothing read at the gate";

    ShipEventNT tooShort;
    // One byte short of the full 39: the length 3 is read, but only two characters remain.
    EXPECT_EQ(tooShort.Decode(full.data(), static_cast<uint32_t>(full.size()) - 1), 0);
    EXPECT_EQ(tooShort.reportUrl, "") << "a string that passes the end is left alone";

    ShipEventNT whole;
    const std::string extra = full + "trailing";
    // Bytes after the last field are ignored and do not cause a refusal.
    EXPECT_EQ(whole.Decode(extra.data(), static_cast<uint32_t>(extra.size())), 1);
    EXPECT_EQ(whole.reportUrl, "url");

    ShipEventNT empty;
    EXPECT_EQ(empty.Decode(nullptr, 0), 1) << "an empty body keeps the defaults";
}

TEST(WireExamples, StringsStopAtTheCapAndAtAZeroByte) {
    // Writes two ids, the given name length in little-endian order, the name, and 24 zero bytes:
    // an empty opponentName (2), five numbers (20) and an empty reportUrl (2).
    auto shipEvent = [](uint16_t nameLength, std::string name) {
        std::string body = bytes("01 00 00 00 02 00 00 00");
        body += static_cast<char>(nameLength & 0xff);
        body += static_cast<char>(nameLength >> 8);
        return body + name + std::string(24, '\0');
    };
    ShipEventNT longest;
    // 4095 is the longest name accepted here.
    const std::string at = shipEvent(4095, std::string(4095, 'n'));
    EXPECT_EQ(longest.Decode(at.data(), static_cast<uint32_t>(at.size())), 1);
    EXPECT_EQ(longest.managerName.size(), 4095u);

    ShipEventNT over;
    // All 4096 characters are present in the body, so the cap causes the refusal and not missing
    // bytes. The opponentId before the name has already been stored.
    const std::string past = shipEvent(4096, std::string(4096, 'n'));
    EXPECT_EQ(over.Decode(past.data(), static_cast<uint32_t>(past.size())), 0);
    EXPECT_EQ(over.opponentId, 2u);

    ShipEventNT zero;
    // The explicit size keeps the zero byte, at which a string built from the bare literal would
    // end.
    const std::string cutAtZero = shipEvent(3, std::string("a\0b", 3));
    EXPECT_EQ(zero.Decode(cutAtZero.data(), static_cast<uint32_t>(cutAtZero.size())), 1);
    EXPECT_EQ(zero.managerName, "a");
    // The body carried three name bytes but only the a was kept, so encoding the message again
    // would give 2 bytes fewer.
    EXPECT_EQ(zero.GetLen(), cutAtZero.size() - 2);

    // Six zero bytes for the fields before the text, then its 16-bit length and that many
    // characters.
    auto report = [](uint16_t length) {
        std::string body = bytes("00 00 00 00 00 00");
        body += static_cast<char>(length & 0xff);
        body += static_cast<char>(length >> 8);
        return body + std::string(length, 'r');
    };
    // The cap depends on the field: this one takes 4096, which managerName refuses, and goes up to
    // 65499. The next length, 65500, is refused below.
    for (uint16_t length : {4096, 65499}) {
        BattleReportResult result;
        const std::string body = report(length);
        EXPECT_EQ(result.Decode(body.data(), static_cast<uint32_t>(body.size())), 1) << length;
    }
    BattleReportResult tooLong;
    const std::string body = report(65500);
    EXPECT_EQ(tooLong.Decode(body.data(), static_cast<uint32_t>(body.size())), 0);
}

TEST(WireExamples, ListsAreReadElementByElement) {
    SavePresentsRequest presents;
    const std::string numbers = bytes("02 00 05 00 00 00");
    // The count promises two numbers but the body holds one. Six bytes exceed the 4 that two empty
    // lists need, so the failure comes from the missing element, and the one already read stays in
    // the list.
    EXPECT_EQ(presents.Decode(numbers.data(), 6), 0);
    EXPECT_EQ(presents.clearPlayers, std::vector<uint32_t>{5});

    FriendListResult friends;
    const std::string oneShort = bytes("02 00 07 00 00 00 00 00 03 00 00 00 01 00 01 01 02");
    // The 17 bytes are the count and one record of 15 with an empty name. The reply's own type
    // comes after the list and is never reached, so it keeps its default.
    EXPECT_EQ(friends.Decode(oneShort.data(), 17), 0) << "a second element with no bytes left";
    ASSERT_EQ(friends.friends.size(), 1u);
    EXPECT_EQ(friends.type, 0);

    PlayerGetMailListRes mail;
    // The type (4) and count (2) are followed by one mail of 46 zero bytes, then nowPage 1 and
    // allPage 3, 60 bytes in all.
    const std::string mailBody =
        bytes("00 00 00 00 01 00") + std::string(46, '\0') + bytes("01 00 00 00 03 00 00 00");
    // Cutting at 58 leaves two of the four bytes of allPage, so nowPage is stored and allPage is
    // not.
    EXPECT_EQ(mail.Decode(mailBody.data(), 58), 0);
    EXPECT_EQ(mail.nowPage, 1);
    EXPECT_EQ(mail.allPage, 0);

    PlayerGetMailListRes badMail;
    std::string badElement = mailBody;
    // 6 is where the first mail starts and 29 is the offset of the high byte of the attachment's
    // length, so 10 there makes the length 0x1000.
    badElement[6 + 29] = '\x10';  // the mail's attachment claims 4096 bytes
    EXPECT_EQ(badMail.Decode(badElement.data(), static_cast<uint32_t>(badElement.size())), 0);
    EXPECT_TRUE(badMail.mails.empty()) << "a refused element is never kept";
}

// The first name has length 3 and the bytes 61 00 62. It is stored as a, but the reader must move
// past all three bytes; moving by the stored length would read the friend's level and every later
// field from the wrong place.
TEST(WireExamples, AZeroByteInsideARecordDoesNotShiftTheNextElement) {
    const std::string body = bytes(
        "02 00"
        "07 00 00 00 03 00 61 00 62 03 00 00 00 01 00 01 01 02"
        "08 00 00 00 02 00 63 64 04 00 00 00 00 01 00 01 05"
        "09");
    FriendListResult result;
    ASSERT_EQ(result.Decode(body.data(), static_cast<uint32_t>(body.size())), 1);
    ASSERT_EQ(result.friends.size(), 2u);
    EXPECT_EQ(result.friends[0].friendName, "a");
    EXPECT_EQ(result.friends[0].type, 2);
    EXPECT_EQ(result.friends[1].friendId, 8);
    EXPECT_EQ(result.friends[1].friendName, "cd");
    EXPECT_EQ(result.friends[1].type, 5);
    // The last byte of the body is read correctly only if both records were consumed to their
    // exact ends.
    EXPECT_EQ(result.type, 9);
}

TEST(WireExamples, AHugeCountInAShortBodyReservesOnlyWhatTheBodyHolds) {
    RoleDefaultPlayerList players;
    // The count is 65535 but only 8 bytes follow, enough for two numbers.
    const std::string numbers = bytes("ff ff 01 00 00 00 02 00 00 00");
    EXPECT_EQ(players.Decode(numbers.data(), static_cast<uint32_t>(numbers.size())), 0);
    EXPECT_EQ(players.players.size(), 2u);
    // Memory must be reserved from the bytes that remain and not from the count alone, or a tiny
    // body could force a large allocation before the decoder notices that elements are missing.
    EXPECT_LE(players.players.capacity(), 2u);

    PlayerListResult list;
    const std::string records = bytes("ff ff") + std::string(400, '\0');
    EXPECT_EQ(list.Decode(records.data(), static_cast<uint32_t>(records.size())), 0);
    // Records vary in size, so the bound divides the 400 remaining bytes by the smallest size a
    // record can have.
    EXPECT_LE(list.managerPlayer.capacity(), 400u / ManagerPlayerInfo::kMinLength);
}

// With no fields to read, the whole body counts as trailing bytes, and none of it is kept in the
// message.
TEST(WireExamples, AFieldlessClassAcceptsAnyBody) {
    const std::string body = "anything at all";
    SysHeartBeatRes reply;
    EXPECT_EQ(reply.Decode(body.data(), static_cast<uint32_t>(body.size())), 1);
    EXPECT_EQ(reply.GetLen(), 0u);
}

}  // namespace

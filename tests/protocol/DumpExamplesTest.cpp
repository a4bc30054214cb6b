// The text dump, byte for byte, for each kind of field.
#include <gtest/gtest.h>

#include <limits>

#include "protocol/messages/auto_manager.h"
#include "protocol/messages/classic_boss.h"
#include "protocol/messages/elite.h"
#include "protocol/messages/friends.h"
#include "protocol/messages/general_manager.h"
#include "protocol/messages/login.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mascot_escort.h"
#include "protocol/messages/players.h"
#include "protocol/messages/system.h"

namespace {

// DebugString appends to the text it is given, so starting from an empty string leaves the dump of
// this one message and nothing else.
std::string dumpOf(const AcProtocol& message) {
    std::string text;
    message.DebugString(text);
    return text;
}

// Each field prints as a space, its name, a colon, its value and a line break, between a header
// that itself opens with a line break and a closing brace.
TEST(DumpExamples, NumbersAndStrings) {
    GameSysNotify notice;
    notice.type = 2, notice.showWay = 1, notice.infoId = 1005, notice.msg = "Welcome";
    EXPECT_EQ(dumpOf(notice),
              "\nstruct GameSysNotify\n{\n type:2\n showWay:1\n infoId:1005\n msg:Welcome\n}\n");

    ClassicManagerCardNotify card;
    card.cardId = 12, card.cardRefreshCD = -30, card.cardAvailable = 1;
    EXPECT_EQ(dumpOf(card),
              "\nstruct ClassicManagerCardNotify\n{\n cardId:12\n cardRefreshCD:-30\n"
              " cardAvailable:1\n}\n");
    // Where char is signed, this stores -56. The dump must still show 200, so a char field prints
    // as an unsigned number, neither as a negative one nor as a character.
    card.cardAvailable = static_cast<char>(200);
    EXPECT_NE(dumpOf(card).find(" cardAvailable:200\n"), std::string::npos);

    // A message without fields still prints its header and both braces.
    RobResponse nothing;
    EXPECT_EQ(dumpOf(nothing), "\nstruct RobResponse\n{\n}\n");
}

TEST(DumpExamples, ExtremesPrintInFull) {
    FriendData data;
    data.friendId = std::numeric_limits<int32_t>::min();
    data.friendName = "中文";
    // The largest one-byte value must come out as the digits 255, not as a raw character in the
    // text.
    data.type = 255;
    EXPECT_EQ(dumpOf(data),
              "\nstruct FriendData\n{\n friendId:-2147483648\n friendName:中文\n friendLevel:0\n"
              " isTessol:0\n isNBA:0\n isVip:0\n isOnline:0\n type:255\n}\n");

    AutoManagerInfoResult info;
    // All 64 bits are set here, so formatting the value as a signed number would print -1.
    info.money = std::numeric_limits<uint64_t>::max();
    EXPECT_NE(dumpOf(info).find(" money:18446744073709551615\n"), std::string::npos);

    ClassicRoleClientJoinResult join;
    // The smallest int64 has no positive counterpart, so a printer that negates the value before
    // writing its digits would go wrong on it.
    join.state = -1, join.beginTime = std::numeric_limits<int64_t>::min();
    EXPECT_NE(dumpOf(join).find(" beginTime:-9223372036854775808\n"), std::string::npos);
    EXPECT_NE(dumpOf(join).find(" state:-1\n"), std::string::npos);
}

// Each number in a list is followed by two spaces and the list adds no line break, so whatever
// comes next continues on the same line.
TEST(DumpExamples, NumberListsEndWithoutALineBreak) {
    ClassicBossHPNotify hp;
    hp.bossId = 7, hp.hp = {1200, 800};
    EXPECT_EQ(dumpOf(hp), "\nstruct ClassicBossHPNotify\n{\n bossId:7\n hp:1200  800  }\n");
    hp.hp.clear();
    EXPECT_EQ(dumpOf(hp), "\nstruct ClassicBossHPNotify\n{\n bossId:7\n hp:}\n");

    EliteTrainResult train;
    train.eliteTrainIds = {7, 8}, train.eliteId = 3;
    // The three spaces before eliteId are the two that follow the 8 and the one that opens every
    // field line.
    EXPECT_EQ(dumpOf(train), "\nstruct EliteTrainResult\n{\n eliteTrainIds:7  8   eliteId:3\n}\n");

    SavePresentsRequest presents;
    // With both lists empty only their names remain, run together on one line up to the closing
    // brace.
    EXPECT_EQ(dumpOf(presents),
              "\nstruct SavePresentsRequest\n{\n clearPlayers: presentPlayers:}\n");
}

// An element's own dump starts and ends with a line break and the list adds one more after its
// elements, which gives the blank line before nowPage. An empty list prints its name and that
// single line break.
TEST(DumpExamples, RecordListsEmbedEachElementAndEndWithALineBreak) {
    PlayerGetMailListRes list;
    list.nowPage = 1, list.allPage = 3;
    MailInfo mail;
    mail.status = 1, mail.type = 2, mail.mailId = 3001, mail.senderId = 1207, mail.senderLevel = 35;
    mail.senderName = "System", mail.receiverName = "Rookie", mail.title = "Welcome";
    mail.content = "See you on court", mail.addTime = "2013-05-01 10:00";
    list.mails = {mail};
    EXPECT_EQ(dumpOf(list),
              "\nstruct PlayerGetMailListRes\n{\n type:0\n mails:\n"
              "struct MailInfo\n{\n status:1\n type:2\n mailId:3001\n senderId:1207\n"
              " senderLevel:35\n attachment:\n senderName:System\n receiverName:Rookie\n"
              " title:Welcome\n mark:0\n content:See you on court\n link:\n"
              " addTime:2013-05-01 10:00\n}\n\n nowPage:1\n allPage:3\n}\n");

    ListSeasonBattleStepInfoResult steps;
    EXPECT_EQ(dumpOf(steps),
              "\nstruct ListSeasonBattleStepInfoResult\n{\n battleStepList_1:\n battleStepList_2:\n"
              " battleStepList_3:\n battleStepList_4:\n battleStepList_5:\n}\n");
}

// The field name stays in the dump but its value is left blank even when the token is set, which
// keeps the credential out of any text built from DebugString.
TEST(DumpExamples, TheLoginTokenNeverReachesTheText) {
    PlayerLoginRqueset login;
    login.token = "secret-token";
    EXPECT_EQ(dumpOf(login), "\nstruct PlayerLoginRqueset\n{\n token:\n}\n");
}

TEST(DumpExamples, MessagesAppendAndTheBaseEmpties) {
    SysHeartBeatReq heartBeat;
    std::string text = "kept";
    heartBeat.DebugString(text);
    heartBeat.DebugString(text);
    EXPECT_EQ(text, "kept\nstruct SysHeartBeatReq\n{\n}\n\nstruct SysHeartBeatReq\n{\n}\n");
    // The qualified name bypasses virtual dispatch and runs the base version, which clears the
    // text instead of appending to it.
    heartBeat.AcProtocol::DebugString(text);
    EXPECT_EQ(text, "");
}

}  // namespace

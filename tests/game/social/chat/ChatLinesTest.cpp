// Lines pushed to the chat: where each channel's lines go, how a line reads, the blacklist,
// and the hub's chat line and loudspeaker strip.
#include <gtest/gtest.h>

#include "game/social/chat/ChatFixture.h"
#include "game/social/chat/ChatLoudSpeaker.h"
#include "game/social/chat/QuickChatLabel.h"
#include "protocol/ids/chat.h"
#include "protocol/ids/friends.h"

namespace chat_test {
namespace {

using game::chat::kAll;

// Name and content go into the JSON without escaping, so they must not contain quotes or
// backslashes.
std::string worldLine(int sender, std::string_view name, std::string_view content,
                      int channel = 1) {
    return "{\"senderId\": " + std::to_string(sender) +
           ", \"channel\": " + std::to_string(channel) + ", \"nickname\": \"" + std::string(name) +
           "\", \"content\": \"" + std::string(content) + "\"}";
}

TEST_F(ChatTest, EachChannelKeepsItsLinesAndTheAllListKeepsEveryStoredLine) {
    for (const int channel : {1, 3, 4, 5, 6, 7, 10, 11})
        server->push(msg::PlayerChat,
                     worldLine(9001, "赤岩猛犸", "线" + std::to_string(channel), channel));
    // The marker is pushed last, so once it is stored the lines of channels 10 and 11 have been
    // handled as well, and their absence from the count is certain.
    pushMarker();
    EXPECT_EQ(stored(kAll), 7u) << "channels 1, 3 to 7 and the marker; 10 and 11 are not stored";
    for (const int tab : {3, 4, 5, 6}) {
        EXPECT_EQ(stored(tab), 1u) << tab;
        // The all list keeps the order of pushing: channels 1, 3, 4, 5, 6, 7 have indexes 0 to 5.
        // Tab 3 therefore matches index 1 and tab 6 matches index 4, which is the tab minus 2.
        EXPECT_EQ(lineText(tab), lineText(kAll, tab - 2)) << "one cell in both lists";
    }
    // The marker is a world line too, so this tab holds it next to the first pushed line.
    EXPECT_EQ(stored(1), 2u);
    EXPECT_EQ(lineText(kAll, 5), "赤岩猛犸: 线7") << "an unknown channel has no tag";
    EXPECT_EQ(chat->getLoudSpeaker()->shown().text->laidOutText(), "[喇叭]线10");
}

TEST_F(ChatTest, ALineReadsTagNameAndTextWithTheNamesAsWritten) {
    struct Case {
        uint16_t id;
        std::string fields;
        std::string reads;
    };
    // Sender 1 is the player, shown as 我 whatever nickname comes with the line. A name of one byte
    // is left out together with its colon. Entities in a name stay as written, while those in the
    // content are decoded, so "a&lt;b&gt;&nbsp;c" reads "a<b> c".
    const Case cases[] = {
        {msg::PlayerChat, worldLine(9001, "赤岩猛犸", "今晚打一场？"),
         "[世界]赤岩猛犸: 今晚打一场？"},
        {msg::PlayerChat, worldLine(1, "林远", "好啊", 3), "[联盟]我: 好啊"},
        {msg::PlayerChat, worldLine(9002, "x", "一个字节的名字"), "[世界]一个字节的名字"},
        {msg::PlayerChat, worldLine(9003, "<u>&amp;猫", "a&lt;b&gt;&nbsp;c"),
         "[世界]<u>&amp;猫: a<b> c"},
        {msg::PlayerPrivateChat,
         R"({"playerId": 9004, "recverId": 1, "senderNickname": "金沙旋风", "recverNickname": "林远", "content": "在吗"})",
         "[私聊]金沙旋风对我: 在吗"},
    };
    for (const Case& c : cases) {
        // Waiting for each line keeps the all list in step with the cases, so the indexes 0, 1 and
        // 3 used below are positions in the array.
        pushLine(c.id, c.fields);
        EXPECT_EQ(lineText(kAll), c.reads);
    }
    EXPECT_TRUE(button(lineLabel(kAll, 0), "赤岩猛犸")) << "another manager's name is a button";
    EXPECT_TRUE(button(lineLabel(kAll, 3), "<u>&amp;猫")) << "a name is never markup";
    EXPECT_FALSE(button(lineLabel(kAll, 1), "我"));
}

TEST_F(ChatTest, LinesOfBlacklistedManagersShowNowhere) {
    ASSERT_FALSE(server->received(msg::FriendList).empty());
    EXPECT_EQ(server->received(msg::FriendList).front().fields->text("type"), "1")
        << "the chat asks for the blacklist as it is made";
    // Pushed directly and not through pushLine, which would wait for a line that is never stored.
    // The three cover a world line, a loudspeaker line and a private one; the marker shows when
    // they have been dealt with.
    server->push(msg::PlayerChat, worldLine(kBlacklisted, "刷屏王", "便宜金币"));
    server->push(msg::PlayerChat, worldLine(kBlacklisted, "刷屏王", "喇叭广告", 10));
    server->push(
        msg::PlayerPrivateChat,
        R"({"playerId": 77, "recverId": 1, "senderNickname": "刷屏王", "content": "私聊广告"})");
    pushMarker();
    EXPECT_EQ(stored(kAll), 1u);
    EXPECT_FALSE(chat->getLoudSpeaker()->isVisible());
    EXPECT_EQ(chat->getQuickChat()->label()->laidOutText(), "[世界]记号: 记号1");

    // Type 1 concerns the blacklist and type 0 the friends, so 9001 becomes blacklisted, 9002 does
    // not, and 77 is let off.
    server->push(msg::AddFriend, R"({"roleId": 9001, "type": 1})");
    server->push(msg::AddFriend, R"({"roleId": 9002, "type": 0})");
    server->push(msg::DelFriend, R"({"roleId": 77, "type": 1})");
    pushMarker();
    EXPECT_TRUE(chat->isBlacklisted(9001));
    EXPECT_FALSE(chat->isBlacklisted(9002)) << "a friend is no blacklisted manager";
    // The two markers and this line make 3: lines refused earlier do not come back when their
    // sender is let off.
    EXPECT_EQ(pushLine(msg::PlayerChat, worldLine(kBlacklisted, "刷屏王", "我改了")), 3u);
}

TEST_F(ChatTest, TheHubLineShowsTheNewestLineForFiveSecondsFromItsArrival) {
    game::QuickChatLabel* line = chat->getQuickChat();
    // The line sits in the hub's bottom bar and not in the chat page, so it can be seen while the
    // chat is hidden.
    ASSERT_TRUE(line && line->parent() == hub->getChildByTag(game::MainPanel::kBottomBar));
    pushLine(msg::PlayerChat, worldLine(9001, "赤岩猛犸", "第一句"));
    EXPECT_TRUE(line->isVisible());
    wait(3);
    pushLine(msg::PlayerChat, worldLine(9002, "银湾海燕", "第二句"));
    EXPECT_EQ(line->label()->laidOutText(), "[世界]银湾海燕: 第二句");
    // The second line came at about 3 s and lasts until about 8 s. At 7.5 s it must still show,
    // though the first line's time ended at 5 s; at 8.5 s it is gone.
    wait(4.5f);
    EXPECT_TRUE(line->isVisible()) << "the second line's five seconds have not passed";
    wait(1);
    EXPECT_FALSE(line->isVisible());
}

TEST_F(ChatTest, LoudspeakerLinesPlayOneAfterAnotherSixSecondsEach) {
    game::ChatLoudSpeaker* strip = chat->getLoudSpeaker();
    for (const char* text : {"一号喇叭", "二号喇叭", "三号喇叭"})
        server->push(msg::PlayerChat, worldLine(9001, "赤岩猛犸", text, 10));
    // All three lines are queued by the time the marker is stored, and little game time has passed
    // since the first one appeared.
    pushMarker();
    ASSERT_TRUE(strip->isVisible()) << "shown at once";
    EXPECT_EQ(strip->shown().name->laidOutText(), "赤岩猛犸: ");
    for (const char* text : {"[喇叭]一号喇叭", "[喇叭]二号喇叭", "[喇叭]三号喇叭"}) {
        EXPECT_EQ(strip->shown().text->laidOutText(), text);
        // Each wait is 6.1 s in steps, slightly over a line's six seconds, so the next check falls
        // just after the change. After three waits, 18.3 s have passed and the strip is hidden.
        wait(6.05f);
    }
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(stored(kAll), 1u) << "only the marker: loudspeaker lines are not stored";
}

}  // namespace
}  // namespace chat_test

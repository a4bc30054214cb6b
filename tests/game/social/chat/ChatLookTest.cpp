// The chat as the player sees it, at the design size and on a wide screen, written under
// the build folder for a look: the window with lines of several channels, the name menu,
// and the hub with its chat line and loudspeaker strip.
#include <gtest/gtest.h>

#include "game/social/chat/ChatFixture.h"
#include "game/social/chat/ChatLoudSpeaker.h"
#include "game/social/chat/ChatPopMenu.h"
#include "game/social/chat/ChattingPanel.h"
#include "game/social/chat/QuickChatLabel.h"
#include "protocol/ids/chat.h"

namespace chat_test {
namespace {

// One window size to run the look at; openChatAt takes both numbers.
struct Screen {
    int width, height;
};

// Each TEST_P body below runs once for each Screen in the suite's list, and SetUp opens the chat
// at that size before the body starts.
class ChatLook : public ChatTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { openChatAt(GetParam().width, GetParam().height); }
    // Puts the size into the picture's name, so the second run does not overwrite the first:
    // "chat_hub" at 960 by 640 becomes "chat_hub_960x640".
    std::string name(std::string_view what) const {
        return std::string(what) + "_" + std::to_string(GetParam().width) + "x" +
               std::to_string(GetParam().height);
    }
    // Fills the lists with a line from each of several channels: world lines, a system notice
    // without a sender, a long line that has to wrap, and links both to a manager and to a player.
    // The body looks one of them up by its index, so their order matters.
    void talk() {
        const char* lines[] = {
            R"({"senderId": 9001, "channel": 1, "nickname": "赤岩猛犸", "content": "今晚竞技场谁来切磋？我的首发刚练满级，欢迎来挑战，输了请喝奶茶。"})",
            R"({"senderId": 0, "channel": 5, "nickname": "", "content": "服务器将于周四凌晨 4:00 例行维护，预计 30 分钟。"})",
            R"({"senderId": 9003, "channel": 3, "nickname": "墨谷山猫", "content": "联盟赛今晚八点开打，大家记得上线签到！"})",
            R"({"senderId": 1, "channel": 1, "nickname": "林远", "content": "我来！八点见"})",
            R"({"senderId": 9002, "channel": 4, "nickname": "银湾海燕", "content": "组队副本还差一个，来个后卫"})",
            R"({"senderId": 0, "channel": 6, "nickname": "", "content": "<a href=\"event:9004||金沙旋风\">金沙旋风</a>在竞技场取得十连胜！"})",
            R"({"senderId": 9004, "channel": 1, "nickname": "金沙旋风", "content": "新秀<a href=\"event:[9004,301]\">林远川</a>三分太准了"})",
        };
        for (const char* line : lines) pushLine(msg::PlayerChat, line);
        pushLine(
            msg::PlayerPrivateChat,
            R"({"playerId": 9002, "recverId": 1, "senderNickname": "银湾海燕", "recverNickname": "林远", "content": "周末一起打联赛吗？"})");
    }
};

TEST_P(ChatLook, TheChatItsMenuAndTheHubsChatParts) {
    talk();
    // The line on channel 10 is what the loudspeaker strip has to show; without it the visibility
    // check below would have nothing to stand on.
    server->push(
        msg::PlayerChat,
        R"({"senderId": 9002, "channel": 10, "nickname": "银湾海燕", "content": "银湾海燕的球队招募队友，一起冲击联赛冠军！"})");
    pushMarker();
    frames(2);
    EXPECT_TRUE(chat->getLoudSpeaker()->isVisible());
    EXPECT_TRUE(chat->getQuickChat()->isVisible());
    std::printf("shot: %s\n", shot(name("chat_hub")).c_str());

    // The hub is pictured before this, since from here on the chat window is open over it.
    game::ChattingPanel::ToggleVisible();
    frames(2);
    ASSERT_TRUE(window("chat"));
    std::printf("shot: %s\n", shot(name("chat_all")).c_str());

    // Index 4 has to land on a line by 银湾海燕. When lines are added to talk() or moved, adjust it,
    // or the name is not found and the run stops here.
    engine::Node* someone = button(lineLabel(game::chat::kAll, 4), "银湾海燕");
    ASSERT_TRUE(someone);
    dynamic_cast<engine::Control*>(someone)->sendActionsForControlEvents(
        engine::ControlEvent::touchDown);
    frames(2);
    ASSERT_TRUE(window("chat_lv3"));
    std::printf("shot: %s\n", shot(name("chat_menu")).c_str());
    // The menu is closed before the private tab is pictured, so that it does not cover the chat.
    game::OpenPopMenu::panel()->close(false);

    pressTab(game::chat::kPrivate);
    chat->setPrivateTarget(9002, "银湾海燕");
    pressTab(game::chat::kPrivate);
    // The text is typed but not sent, so the picture shows a filled input field next to its
    // recipient.
    type("好的，周六晚上");
    frames(2);
    std::printf("shot: %s\n", shot(name("chat_private")).c_str());
}

INSTANTIATE_TEST_SUITE_P(Screens, ChatLook, testing::Values(Screen{960, 640}, Screen{2400, 1080}),
                         [](const auto& info) {
                             // Names the runs 960x640 and 2400x1080 in place of gtest's plain
                             // indices. A name may hold only letters, digits and underscores, and
                             // no two may be equal.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace chat_test

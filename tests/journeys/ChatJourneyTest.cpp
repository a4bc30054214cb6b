// The chat as a player meets it: the talk already going on when the hub comes up, a line
// said to everyone, a private word with another manager through the name menu, and all of
// it still there when the chat is opened again.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "game/hub/MainPanel.h"
#include "game/social/chat/ChatLoudSpeaker.h"
#include "game/social/chat/ChatPanel.h"
#include "game/social/chat/ChattingPanel.h"
#include "protocol/ids/chat.h"
#include "protocol/ids/login.h"
#include "ui/config/ControlConfigure.h"

namespace journeys {
namespace {

constexpr const char* kServer = "练习一区 星光球馆";

class ChatJourney : public ClientJourney {
  protected:
    game::MainPanel* hub() const { return game::MainPanel::curMainPanel(); }
    game::ChatPanel* chat() const { return game::ChattingPanel::page(); }
    bool chatShown() const {
        game::ChattingPanel* window = game::ChattingPanel::Instance();
        return window && window->parent();
    }
    void startAtTheHub() {
        server->addRole("qelmor10001", "老经理");
        start();
        ASSERT_TRUE(tap("选择服务器"));
        ASSERT_TRUE(tap(kServer));
        ASSERT_TRUE(until([&] { return shows(kServer); }));
        ASSERT_TRUE(tap("开始游戏"));
        ASSERT_TRUE(until([&] { return hub() != nullptr && shows("386W"); }));
        ASSERT_TRUE(closeTheSignIn());
        play(3);  // the first start's toast has gone
    }
    // Opens the chat from the hub's dock. A failed check ends only this helper: callers wrap it
    // (and startAtTheHub) in ASSERT_NO_FATAL_FAILURE, so that no test goes on without them.
    void openChat() {
        ASSERT_NE(hub(), nullptr) << "the chat opens from the hub, which is not up";
        engine::Node* dock = hub()->getChildByTag(game::MainPanel::kBottomBar);
        ASSERT_TRUE(
            tap(hub()->getControlByName("chat", dock ? dock->getChildByTag(103) : nullptr)));
        ASSERT_TRUE(until([&] { return chatShown(); }));
        ASSERT_NE(chat(), nullptr) << "the chat window shows its page";
    }
    bool says(std::string_view words) {
        return until([&] { return findContaining(words); });
    }
    std::string input() const {
        auto* field = ui::configureOf(chat()->getChildByTag(game::ChatPanel::kInput));
        return field && field->getStringValue() ? *field->getStringValue() : std::string();
    }
    // The private tab with 赤岩猛犸, through his name in the opening talk.
    void talkPrivatelyToTheMammoth() {
        ASSERT_TRUE(says("今晚竞技场谁来切磋"));
        ASSERT_TRUE(tap("赤岩猛犸"));
        ASSERT_TRUE(tap("私 聊"));
        ASSERT_TRUE(says("[赤岩猛犸]"));
    }
    std::size_t linesShown(int tab) const { return chat()->history().list(tab)->size(); }
};

// As a new player writes: the line typed, then straight to the button, no return key.
TEST_F(ChatJourney, ALineTypedAndSentWithoutAReturnGoesAsTyped) {
    ASSERT_NO_FATAL_FAILURE(startAtTheHub());
    ASSERT_NO_FATAL_FAILURE(openChat());
    ASSERT_TRUE(tap(chat()->getChildByTag(game::ChatPanel::kInput)));
    typeOnly("周末联赛约吗");
    ASSERT_TRUE(tap("发 送"));
    ASSERT_TRUE(until([&] { return server->count(msg::PlayerChat) == 1; }));
    EXPECT_EQ(server->received(msg::PlayerChat).back().fields->text("content"), "周末联赛约吗");
    EXPECT_EQ(input(), "");
}

// With the connection gone, the private line is not drawn as said and the field keeps it;
// sent again once the player has reconnected, it goes.
TEST_F(ChatJourney, APrivateLineWithTheConnectionGoneStaysInTheFieldAndSaysSo) {
    ASSERT_NO_FATAL_FAILURE(startAtTheHub());
    ASSERT_NO_FATAL_FAILURE(openChat());
    ASSERT_NO_FATAL_FAILURE(talkPrivatelyToTheMammoth());
    const std::size_t before = linesShown(2);
    server->disconnectAll();
    ASSERT_TRUE(tap("取 消")) << "the reconnect is offered; the player says no for now";
    ASSERT_TRUE(tap(chat()->getChildByTag(game::ChatPanel::kInput)));
    typeOnly("还在吗");
    ASSERT_TRUE(tap("发 送"));
    EXPECT_TRUE(until([&] { return shows("发送失败, 请稍后再试."); }));
    shot("chat_line_not_sent");
    EXPECT_EQ(input(), "还在吗") << "the field keeps the line";
    EXPECT_EQ(linesShown(2), before) << "no line drawn as said";

    ASSERT_TRUE(tap("确 定")) << "the send offers the reconnect again";
    ASSERT_TRUE(until([&] { return server->count(msg::PlayerLogin) == 2; }));
    settle(1);
    EXPECT_EQ(server->count(msg::PlayerPrivateChat), 0u) << "nothing went behind his back";
    play(3);  // the rate limit lets the next line go
    ASSERT_TRUE(tap("发 送"));
    ASSERT_TRUE(until([&] { return server->count(msg::PlayerPrivateChat) == 1; }));
    EXPECT_EQ(lastField(msg::PlayerPrivateChat, "content"), "还在吗");
    EXPECT_EQ(input(), "");
    EXPECT_TRUE(says("还在吗"));
}

TEST_F(ChatJourney, ThePlayerJoinsTheTalkAndHasAPrivateWord) {
    ASSERT_NO_FATAL_FAILURE(startAtTheHub());
    ASSERT_TRUE(until([&] {
        game::ChatLoudSpeaker* strip = chat() ? chat()->getLoudSpeaker() : nullptr;
        return strip && strip->isVisible() && strip->shown().text &&
               strip->shown().text->laidOutText() ==
                   "[喇叭]银湾海燕的球队招募队友，一起冲击联赛冠军！";
    })) << "a loudspeaker message on the hub";
    shot("chat_hub_strip");

    ASSERT_NO_FATAL_FAILURE(openChat());
    ASSERT_TRUE(says("今晚竞技场谁来切磋"));
    EXPECT_TRUE(findContaining("联盟赛今晚八点开打"));
    EXPECT_FALSE(findContaining("低价出售金币")) << "the blacklisted manager's line";
    shot("chat_opening_talk");

    ASSERT_TRUE(tap(chat()->getChildByTag(game::ChatPanel::kInput)));
    type("八点竞技场见");
    ASSERT_TRUE(tap("发 送"));
    ASSERT_TRUE(until([&] { return server->count(msg::PlayerChat) == 1; }));
    EXPECT_EQ(server->received(msg::PlayerChat).back().fields->text("content"), "八点竞技场见");
    ASSERT_TRUE(says("八点竞技场见")) << "the line comes back and shows";

    ASSERT_TRUE(tap("赤岩猛犸"));
    ASSERT_TRUE(says("查看资料"));
    shot("chat_name_menu");
    ASSERT_TRUE(tap("私 聊"));
    ASSERT_TRUE(says("[赤岩猛犸]"));
    ASSERT_TRUE(tap(chat()->getChildByTag(game::ChatPanel::kInput)));
    type("来一场？");
    ASSERT_TRUE(tap("发 送"));
    ASSERT_TRUE(says("来一场？"));
    ASSERT_TRUE(says("收到！打完这场比赛就回你。"));
    EXPECT_EQ(server->received(msg::PlayerPrivateChat).back().fields->text("recverId"), "9001");
    shot("chat_private_word");

    ASSERT_TRUE(tap(chat()->getControlByName("close")));
    ASSERT_TRUE(until([&] { return !chatShown(); }));
    ASSERT_NO_FATAL_FAILURE(openChat());
    ASSERT_TRUE(tap("综合"));
    EXPECT_TRUE(says("八点竞技场见")) << "still there when opened again";
    EXPECT_TRUE(findContaining("今晚竞技场谁来切磋"));
}

}  // namespace
}  // namespace journeys

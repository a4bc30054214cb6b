// Writing in the chat: what goes out for each tab, the echo that shows it, the private
// line's own echo, the rate limit, and the loudspeaker's two copies.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/scene/Label.h"
#include "game/social/chat/ChatFixture.h"
#include "game/social/chat/ChatLoudSpeaker.h"
#include "protocol/ids/chat.h"
#include "ui/widgets/TextField.h"

namespace chat_test {
namespace {

using game::chat::kAll;

// Reads back what the input field holds and what the server received, so that each test can
// compare both ends of a send.
class ChatSend : public ChatTest {
  protected:
    // A missing field and one without a value both read as an empty string.
    std::string input() const {
        auto* field = dynamic_cast<ui::TextField*>(chat->getChildByTag(game::ChatPanel::kInput));
        return field && field->getStringValue() ? *field->getStringValue() : std::string();
    }
    // The fields of the newest request with this id, or null when there was none. The pointer is
    // good until the next call, which replaces what kept_ holds.
    engine::Dictionary* lastReceived(uint16_t id) {
        const auto all = server->received(id);
        if (all.empty()) return nullptr;
        kept_ = all.back().fields;
        return kept_;
    }
    // Keeps the last returned dictionary alive after the local list of requests is gone.
    engine::Ref<engine::Dictionary> kept_;
};

TEST_F(ChatSend, AWorldLineGoesOutEscapedAndShowsWhenItComesBack) {
    type("来 <b>一场</b> & 走");
    pressSend();
    ASSERT_TRUE(arrived(msg::PlayerChat));
    engine::Dictionary* sent = lastReceived(msg::PlayerChat);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->text("channel"), "1") << "the all tab writes to the world";
    // Spaces, angle brackets and ampersands each become an entity: " <b>" goes out as
    // "&nbsp;&lt;b&gt;". The ampersands of the entities themselves must not be escaped again.
    EXPECT_EQ(sent->text("content"), "来&nbsp;&lt;b&gt;一场&lt;/b&gt;&nbsp;&amp;&nbsp;走");
    EXPECT_EQ(input(), "");
    // A world line is stored when the server sends it back, not at the press, hence the wait.
    ASSERT_TRUE(until([&] { return stored(kAll) == 1; }));
    EXPECT_EQ(lineText(kAll), "[世界]我: 来 <b>一场</b> & 走") << "markup typed stays text";
}

TEST_F(ChatSend, TabsWithoutARecipientSendNothingAndKeepTheText) {
    // Tabs 5 and 6 take no lines at all; tab 2 is the private one and has no partner yet.
    for (const int tab : {5, 6, 2}) {
        pressTab(tab);
        type("没人收");
        pressSend();
        EXPECT_EQ(input(), "没人收") << tab;
    }
    auto* send = dynamic_cast<engine::Control*>(chat->getChildByTag(game::ChatPanel::kSendButton));
    pressTab(5);
    EXPECT_FALSE(send->isEnabled()) << "the system tab takes no lines";
    pressTab(3);
    EXPECT_TRUE(send->isEnabled());
    // Gives a request sent by mistake time to arrive, as a count of zero right after the press
    // would prove little.
    frames(10);
    EXPECT_EQ(server->count(msg::PlayerChat) + server->count(msg::PlayerPrivateChat), 0u);
}

TEST_F(ChatSend, APrivateLineShowsAtOnceAndTheAnswerFollows) {
    auto target = engine::Dictionary::create();
    // The partner is handed over as a dictionary with these two keys, playerId and playerName.
    target->setInt("playerId", 9001);
    target->setText("playerName", "赤岩猛犸");
    chat->OpenPrivateChat(target);
    EXPECT_EQ(chat->selectedTab(), 2);
    auto* recipient =
        dynamic_cast<engine::Label*>(chat->getChildByTag(game::ChatPanel::kTargetName));
    ASSERT_TRUE(recipient);
    EXPECT_TRUE(recipient->isVisible());
    EXPECT_EQ(recipient->string(), "[赤岩猛犸]");
    type("约吗");
    pressSend();
    // No wait before this check: the client adds the private line itself at the press.
    EXPECT_EQ(lineText(2), "[私聊]我对赤岩猛犸: 约吗") << "shown before the server answers";
    ASSERT_TRUE(arrived(msg::PlayerPrivateChat));
    engine::Dictionary* sent = lastReceived(msg::PlayerPrivateChat);
    EXPECT_EQ(sent->text("recverId"), "9001");
    // Two lines: the player's own echo and the partner's reply.
    ASSERT_TRUE(until([&] { return stored(2) == 2; }));
    EXPECT_EQ(lineText(2), "[私聊]赤岩猛犸对我: 收到！打完这场比赛就回你。");
    pressTab(1);
    EXPECT_FALSE(recipient->isVisible()) << "other tabs have no recipient";
}

TEST_F(ChatSend, TheFifthQuickLineIsRefusedAndKeepsItsText) {
    // With the clock frozen, the five presses lie exactly one second apart, however slow the run
    // is. Until release() below, use EXPECT and not ASSERT here, because an early return would
    // leave the clock frozen.
    engine::testclock::freeze(engine::wallClock());
    for (int i = 0; i < 5; ++i) {
        type("刷" + std::to_string(i));
        pressSend();
        engine::testclock::advance(std::chrono::seconds(1));
    }
    EXPECT_TRUE(shows("您发言太频繁, 休息下吧."));
    EXPECT_EQ(input(), "刷4");
    // The fifth press was refused at second 4 and the loop moved on to 5, so this makes it 12,
    // eight seconds after the refusal and past the block.
    engine::testclock::advance(std::chrono::seconds(7));
    pressSend();
    engine::testclock::release();
    // Five lines in all: the first four and the refused one, sent at last from the text that
    // stayed in the field.
    EXPECT_TRUE(arrived(msg::PlayerChat, 5));
    EXPECT_EQ(input(), "");
}

TEST_F(ChatSend, ALoudspeakerMessageGoesOutAsAWorldLineAndALoudspeakerLine) {
    // One call makes two requests, and both are awaited, as this test does not rely on their
    // order.
    ASSERT_TRUE(chat->ChatSendHorn("全服 喇叭"));
    ASSERT_TRUE(arrived(msg::PhpChat));
    ASSERT_TRUE(arrived(msg::PlayerChat));
    EXPECT_EQ(lastReceived(msg::PlayerChat)->text("content"), "全服&nbsp;喇叭");
    // Both copies come from one text; escaping the second from the first would give "&amp;nbsp;".
    EXPECT_EQ(lastReceived(msg::PhpChat)->text("content"), "全服&nbsp;喇叭") << "escaped once";
    EXPECT_EQ(lastReceived(msg::PhpChat)->text("channel"), "10");
    ASSERT_TRUE(until([&] { return chat->getLoudSpeaker()->isVisible(); }));
}

// A chat whose lines the client cannot send, as when the connector proxy refuses them.
class UnsentChatPanel : public game::ChatPanel {
  public:
    // Adopts the new page, so the reference owns it, and gives null when init fails.
    static engine::Ref<UnsentChatPanel> create() {
        auto page = engine::Ref<UnsentChatPanel>::adopt(new UnsentChatPanel);
        return page->init() ? page : nullptr;
    }

  protected:
    // A negative result tells the callers that nothing was sent.
    int sendRequest(int, engine::Dictionary*) override { return -1; }
};

TEST_F(ChatSend, ALineTheClientCouldNotSendKeepsItsTextAndSaysSo) {
    auto page = UnsentChatPanel::create();
    ASSERT_TRUE(page);
    // The page is made without a layout, so the input field is added by hand, under the tag by
    // which the panel looks it up.
    auto field = ui::TextField::create("tongyong/ty_input_bg.png");
    page->addChild(field, 0, game::ChatPanel::kInput);
    field->setText("发不出去");
    // With a partner set, the private send gets as far as the request and fails there, not for
    // want of a recipient.
    page->setPrivateTarget(9001, "赤岩猛犸");
    for (const int channel : {1, 2}) {
        auto parameters = engine::Dictionary::create();
        parameters->setInt("channel", channel);
        parameters->setText("content", "发不出去");
        EXPECT_FALSE(page->ChatSend(parameters, true)) << channel;
    }
    EXPECT_EQ(*field->getStringValue(), "发不出去");
    EXPECT_TRUE(shows("发送失败, 请稍后再试."));
    // The echo may be added only after the request went out, or the player would see a line that
    // nobody received.
    EXPECT_EQ(page->history().list(2)->size(), 0u) << "no private echo of a line not sent";
}

}  // namespace
}  // namespace chat_test

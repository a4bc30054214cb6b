/*
 * Opens the chat at the hub and gives the tests their means to work it. Lines go in through the
 * practice server, typing and presses go through the chat's own controls, and results are read
 * back from the stored lines and their labels. Pushed lines arrive with a delay, so the helpers
 * wait for a visible effect instead of assuming one. openChatAt has to succeed first, because the
 * other helpers use the chat pointer it sets.
 */
#include "game/social/chat/ChatFixture.h"

#include "engine/controls/Control.h"
#include "engine/controls/EditBox.h"
#include "engine/scene/Director.h"
#include "game/social/chat/ChatLoaders.h"
#include "game/social/chat/ChattingPanel.h"
#include "protocol/ids/chat.h"
#include "protocol/ids/friends.h"
#include "support/SceneSearch.h"
#include "ui/page/SegmentButton.h"
#include "ui/widgets/TextField.h"

namespace chat_test {

void ChatTest::openChatAt(int width, int height) {
    start(width, height);
    game::registerChatLoaders();
    // The reply must be ready before the hub opens, since the chat asks for the blacklist as it is
    // made. The wait at the end makes sure the answer has been taken in before a test pushes
    // lines.
    server->reply(msg::FriendList,
                  R"({"type": 1, "friends": [{"friendId": 77, "friendName": "刷屏王"}]})");
    ASSERT_TRUE(openHub());
    chat = game::ChattingPanel::page();
    ASSERT_TRUE(chat);
    ASSERT_TRUE(until([&] { return chat->isBlacklisted(kBlacklisted); }));
}

void ChatTest::TearDown() {
    // The chat page is destroyed before the base fixture takes down the rest, so the next test
    // starts with a new one.
    game::ChattingPanel::Destroy();
    HubTest::TearDown();
}

// Waits for the all list to grow, so it suits only lines that get stored. A loudspeaker line or
// one from a blacklisted manager would use up the whole wait and fail.
std::size_t ChatTest::pushLine(uint16_t id, const std::string& fields) {
    EXPECT_EQ(server->push(id, fields), 1);
    const std::size_t before = stored(0);
    // A loaded machine can take a while to deliver it; the line's own time starts on arrival.
    EXPECT_TRUE(until([&] { return stored(0) > before; }, 5000)) << "the pushed line arrives";
    return stored(0);
}

void ChatTest::pushMarker() {
    // The running number makes each marker's text different, so an earlier marker cannot end the
    // wait too soon.
    const std::string marker = "记号" + std::to_string(++markers_);
    server->push(
        msg::PlayerChat,
        R"({"senderId": 5000, "channel": 1, "nickname": "记号", "content": ")" + marker + "\"}");
    ASSERT_TRUE(until([&] { return lineText(0) == "[世界]记号: " + marker; }));
}

std::size_t ChatTest::stored(int tab) const {
    const game::chat::LineList* lines = chat->history().list(tab);
    return lines ? lines->size() : 0;
}

ui::ChatLabel* ChatTest::lineLabel(int tab, int index) const {
    const game::chat::LineList* lines = chat->history().list(tab);
    if (!lines || lines->empty()) return nullptr;
    // A negative index means the newest line: with three lines, -1 gives 2 and 0 gives the oldest.
    // The empty list is turned away above because its size minus one would wrap around to a huge
    // number.
    const std::size_t at = index < 0 ? lines->size() - 1 : static_cast<std::size_t>(index);
    return at < lines->size() && (*lines)[at].cell ? (*lines)[at].cell->label() : nullptr;
}

std::string ChatTest::lineText(int tab, int index) const {
    ui::ChatLabel* label = lineLabel(tab, index);
    return label ? label->laidOutText() : std::string();
}

engine::Node* ChatTest::button(ui::ChatLabel* label, std::string_view text) const {
    if (!label) return nullptr;
    // Looks at direct children and skips those that are not controls, so plain text with the same
    // words does not pass for a link.
    for (const auto& child : label->children())
        if (dynamic_cast<engine::Control*>(child.get()) && support::showsText(child.get(), text))
            return child.get();
    return nullptr;
}

void ChatTest::pressTab(int tab) {
    // The tag alone may also match other children, so the control must be a segment button with a
    // name too. The loop is left with the press, so it does not go on over children the press may
    // have changed.
    for (const auto& child : chat->children())
        if (auto* control = dynamic_cast<engine::Control*>(child.get());
            control && control->tag() == tab && dynamic_cast<ui::SegmentButton*>(control) &&
            !dynamic_cast<ui::SegmentButton*>(control)->getSegmentName().empty())
            return control->sendActionsForControlEvents(engine::ControlEvent::touchDown);
    ADD_FAILURE() << "no tab " << tab;
}

void ChatTest::type(std::string_view text) {
    auto* input = dynamic_cast<ui::TextField*>(chat->getChildByTag(game::ChatPanel::kInput));
    ASSERT_TRUE(input && input->getEditBox());
    input->getEditBox()->setText(text);
    input->editBoxReturn(input->getEditBox());
}

void ChatTest::pressSend() {
    auto* send = dynamic_cast<engine::Control*>(chat->getChildByTag(game::ChatPanel::kSendButton));
    ASSERT_TRUE(send);
    send->sendActionsForControlEvents(engine::ControlEvent::touchUpInside);
}

void ChatTest::wait(float seconds) {
    // The margin keeps rounding in the running sum from adding a step, so 3 s takes 30 steps.
    // Times between tenths are rounded up: 6.05 s takes 61 steps, or 6.1 s.
    for (float passed = 0; passed < seconds - 0.001f; passed += 0.1f)
        engine::Director::instance().stepFrame(0.1f, false);
}

}  // namespace chat_test

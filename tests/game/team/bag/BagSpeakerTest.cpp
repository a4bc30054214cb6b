// The loudspeaker page, reached from the bag's loudspeaker: a line sent goes out as one world
// line and one loudspeaker line and closes the page; an empty one sends nothing, and a line
// the chat cannot send stays typed.
#include <gtest/gtest.h>

#include "BagFixture.h"
#include "game/social/chat/ChatTextField.h"
#include "game/social/chat/ChattingPanel.h"
#include "game/team/bag/InventorySpeaker.h"
#include "protocol/ids/chat.h"

namespace bag_test {
namespace {

// More than a window's closing slide takes.
constexpr int kClosingFrames = 60;

// Reaches the loudspeaker page by the player's own path, and looks the page up anew at each call,
// since several tests end with it closed and a kept pointer would dangle.
class SpeakerTest : public BagTest {
  protected:
    // Gives null when the bag, the chat window or the item's page is missing. The wait's result is
    // not checked, because speaker() itself is null if the window never came.
    game::InventorySpeaker* openSpeaker() {
        if (!openBag() || !game::ChattingPanel::Instance()) return nullptr;
        if (!tapItem("60000010")) return nullptr;
        tap(findText("去使用"));
        until([&] { return speaker() != nullptr; });
        frames(2);
        return speaker();
    }
    // Null both when the window is not open and when its page is of another type, which lets the
    // tests wait for the page to close.
    game::InventorySpeaker* speaker() const {
        ui::Panel* panel = window("inventory_lv3_loudspeaker");
        return panel ? dynamic_cast<game::InventorySpeaker*>(panel->getPage()) : nullptr;
    }
    // Needs the page open, as speaker() is used here without a null check.
    game::ChatTextField* content() const {
        return speaker()->controlNamed<game::ChatTextField>("content");
    }
    void typeLine(std::string_view text) {
        engine::EditBox* box = content()->getEditBox();
        box->openKeyboard();
        box->insertText(text);
        box->finishInput();
        frames(1);
    }
    // Counts both kinds of line together: one line that goes out adds two, one as PlayerChat and
    // one as PhpChat.
    std::size_t linesSent() const {
        return server->count(msg::PlayerChat) + server->count(msg::PhpChat);
    }
};

TEST_F(SpeakerTest, TheKeyboardOpensWithThePage) {
    ASSERT_TRUE(openSpeaker());
    ASSERT_TRUE(content());
    EXPECT_TRUE(content()->getEditBox()->isEditing());
}

TEST_F(SpeakerTest, AnEmptyLineSendsNothingAndThePageStays) {
    ASSERT_TRUE(openSpeaker());
    const std::size_t before = linesSent();
    tap(findText("发 送"));
    // Waiting out the closing slide matters here: a page that had wrongly begun to close would
    // still be found right after the tap.
    frames(kClosingFrames);
    EXPECT_EQ(linesSent(), before);
    EXPECT_TRUE(speaker());
}

TEST_F(SpeakerTest, ALineGoesOutOnTheWorldAndTheLoudspeakerAndThePageCloses) {
    ASSERT_TRUE(openSpeaker());
    const std::size_t before = linesSent();
    typeLine("今晚八点 主场见");
    tap(findText("发 送"));
    // Both lines are awaited before the close is checked, and the content is read only once the
    // server has them.
    ASSERT_TRUE(until([&] { return linesSent() >= before + 2; }));
    EXPECT_TRUE(until([&] { return speaker() == nullptr; }));
    // The typed space goes out as a non-breaking space entity, so the text received differs from
    // the text typed.
    EXPECT_EQ(server->received(msg::PlayerChat).back().fields->text("content"),
              "今晚八点&nbsp;主场见");
    EXPECT_EQ(server->received(msg::PlayerChat).back().fields->text("channel"), "1");
}

TEST_F(SpeakerTest, ALineStillBeingTypedIsSentAsTyped) {
    ASSERT_TRUE(openSpeaker());
    const std::size_t before = server->count(msg::PlayerChat);
    // The keyboard is already open with the page, so the text goes straight in, and finishInput()
    // is left out on purpose: the send has to read the box as it stands.
    content()->getEditBox()->insertText("不按回车");
    tap(findText("发 送"));
    ASSERT_TRUE(arrived(msg::PlayerChat, before + 1));
    EXPECT_EQ(server->received(msg::PlayerChat).back().fields->text("content"), "不按回车");
    EXPECT_TRUE(until([&] { return speaker() == nullptr; }));
}

// Without the hub there is no chat window to carry the line.
TEST_F(SpeakerTest, ALineTheChatCannotSendStaysTyped) {
    ui::Panel* panel = showFeatureWindow("inventory_lv3_loudspeaker");
    ASSERT_TRUE(panel && speaker());
    // No bag opened this page, so it is given empty data by hand before the line is typed.
    speaker()->reloadControls(engine::Dictionary::create());
    const std::size_t before = linesSent();
    typeLine("稍后再发");
    tap(findText("发 送"));
    frames(kClosingFrames);
    EXPECT_EQ(linesSent(), before);
    ASSERT_TRUE(speaker()) << "the page stays open";
    ASSERT_TRUE(content()->getStringValue());
    EXPECT_EQ(*content()->getStringValue(), "稍后再发");
}

}  // namespace
}  // namespace bag_test

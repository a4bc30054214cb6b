// The quick friend picker by taps: from the chat's friend button to the private target,
// from the mail writer to the recipient, and its failures, which are only logged.
#include <gtest/gtest.h>

#include "FriendsFixture.h"
#include "game/social/chat/ChatPanel.h"
#include "game/social/chat/ChattingPanel.h"
#include "game/social/friends/QuickFriendMenu.h"
#include "protocol/ids/friends.h"
#include "support/SceneSearch.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/GridCell.h"
#include "ui/widgets/CcbButton.h"

namespace friends_test {
namespace {

using game::QuickFriendMenu;

class Picker : public FriendsTest {
  protected:
    // Null both when no such window is open and when its page is of another class, which lets the
    // tests poll it to see the picker close.
    QuickFriendMenu* picker() const {
        return dynamic_cast<QuickFriendMenu*>(pageOf(QuickFriendMenu::kLayout));
    }
    // The chat's own friend button: the hub's dock has one of that title too.
    void openFromChat() {
        // The chat is shown first, because the button is searched for inside its page only.
        game::ChattingPanel::ToggleVisible();
        chat = game::ChattingPanel::page();
        ASSERT_TRUE(chat);
        // Taken just before the tap, so the wait below is for the picker's request and not for a
        // friend list asked for earlier.
        const std::size_t asked = server->count(msg::FriendList);
        tap(support::findFirst(chat, [](engine::Node* node) {
            auto* button = dynamic_cast<ui::CcbButton*>(node);
            return button && button->titleForState(engine::ControlState::normal) == "好友";
        }));
        ASSERT_TRUE(picker());
        ASSERT_TRUE(arrived(msg::FriendList, asked + 1));
    }
    // The picker's cell of the friend, once his list came.
    engine::Node* cellOf(std::string_view id) {
        // The id is compared as text, against the cell's data and not its label. The search
        // repeats until the cell exists; if the wait ends without one the result is null.
        engine::Node* found = nullptr;
        until([&] {
            found = findFirst([&](engine::Node* node) {
                auto* cell = dynamic_cast<ui::GridCell*>(node);
                return cell && cell->getDictValue() && cell->getDictValue()->text("friendId") == id;
            });
            return found != nullptr;
        });
        return found;
    }
    // Set by openFromChat and not owned here; it stays null in a test that reaches the picker only
    // through the mail writer.
    game::ChatPanel* chat = nullptr;
};

TEST_F(Picker, TheChatsPickerMakesThePickedFriendThePrivateTarget) {
    // An ASSERT that fails in openFromChat leaves that helper alone, so the test has to stop here
    // itself; otherwise it would go on with a chat or a picker that is null.
    ASSERT_NO_FATAL_FAILURE(openFromChat());
    EXPECT_EQ(lastBody(msg::FriendList)->text("type"), "0");
    EXPECT_EQ(picker()->getIsPrivateChat(), 1);
    ASSERT_TRUE(cellOf("9002"));
    shot("common_quickpick");
    tap(cellOf("9002"));
    frames(2);
    EXPECT_EQ(chat->getPrivateTargetId(), 9002);
    EXPECT_EQ(chat->getPrivateTargetName(), "银湾海燕");
    EXPECT_EQ(chat->selectedTab(), 2);
    EXPECT_TRUE(until([&] { return picker() == nullptr; })) << "the picker closes";
}

// More friends than the picker holds at once: it opens on the first of them, from the chat
// and from the mail writer, whose picker shows before its list has come.
TEST_F(Picker, ALongListOpensAtItsFirstFriend) {
    std::string friends;
    // Twelve friends, ids 9101 to 9112 and names 好友1 to 好友12; the comma goes before each but the
    // first, as JSON wants.
    for (int i = 0; i < 12; ++i)
        friends += (i ? ", " : "") + std::string(R"({"friendId": )") + std::to_string(9101 + i) +
                   R"(, "friendName": "好友)" + std::to_string(i + 1) + R"(", "type": 0})";
    server->reply(msg::FriendList, R"({"type": 0, "friends": [)" + friends + "]}");
    // Whether the friend's whole cell lies within the grid's height, both measured in world
    // coordinates, with one unit of slack for rounding. For a grid from y 100 to 300, a cell from
    // 99.5 to 150 is inside, and one from 80 to 130 is not, since 80 is below 99. The horizontal
    // position is not compared.
    const auto inside = [&](std::string_view id) {
        engine::Node* grid = picker()->getControlByName("grid");
        engine::Node* cell = findFirst([&](engine::Node* node) {
            auto* shown = dynamic_cast<ui::GridCell*>(node);
            return shown && shown->getDictValue() && shown->getDictValue()->text("friendId") == id;
        });
        if (!cell) return false;  // its row is not laid out
        const engine::Size size = cell->contentSize();
        const engine::Vec2 low = grid->convertToWorldSpace({0, 0});
        const engine::Vec2 high =
            grid->convertToWorldSpace({grid->contentSize().width, grid->contentSize().height});
        const engine::Vec2 top = cell->convertToWorldSpace({size.width / 2, size.height});
        const engine::Vec2 bottom = cell->convertToWorldSpace({size.width / 2, 0});
        return bottom.y >= low.y - 1 && top.y <= high.y + 1;
    };
    // Both ways run in one test, so each pass has to leave the hub as the next one needs it.
    for (const bool fromChat : {true, false}) {
        SCOPED_TRACE(fromChat ? "chat" : "mail");
        if (fromChat) {
            ASSERT_NO_FATAL_FAILURE(openFromChat());
        } else {
            ASSERT_TRUE(openMail());
            ASSERT_TRUE(tapText("写邮件"));
            ASSERT_TRUE(tapText("选择好友"));
            ASSERT_TRUE(picker());
        }
        ASSERT_TRUE(cellOf("9101"));
        // The cell exists by now; the two frames let the grid settle before its position is
        // measured.
        frames(2);
        EXPECT_TRUE(inside("9101")) << "the first friend";
        EXPECT_TRUE(inside("9102"));
        // False in either case: the last row has no cell yet, or its cell lies outside the grid.
        EXPECT_FALSE(inside("9112")) << "the last one is further down";
        if (!fromChat) shot("common_quickpick_long");
        picker()->close(false);
        // The old picker must be gone before the next pass, or picker() could find it in place of
        // the new one.
        ASSERT_TRUE(until([&] { return picker() == nullptr; }));
        // The second toggle hides the chat that openFromChat showed, so the mail pass starts
        // without it.
        if (fromChat) game::ChattingPanel::ToggleVisible();
    }
}

TEST_F(Picker, AFriendWithoutAnIdClosesThePickerAndLeavesTheChatAsItWas) {
    server->reply(msg::FriendList,
                  R"({"type": 0, "friends": [{"friendId": 0, "friendName": "无号", "type": 0}]})");
    ASSERT_NO_FATAL_FAILURE(openFromChat());
    // Remembered before the tap and compared afterwards, so the test does not depend on which
    // target the chat starts with.
    const int before = chat->getPrivateTargetId();
    tap(cellOf("0"));
    EXPECT_TRUE(until([&] { return picker() == nullptr; }));
    EXPECT_EQ(chat->getPrivateTargetId(), before);
}

TEST_F(Picker, TheMailWritersPickerFillsTheRecipientAndKeepsTheTitle) {
    ASSERT_TRUE(openMail());
    ASSERT_TRUE(tapText("写邮件"));
    ui::PanelPage* writer = pageOf("mail_part_wrtie");
    ASSERT_TRUE(writer);
    // Typed before the picker opens, so that a picker which reset the writer's fields would be
    // noticed.
    ASSERT_TRUE(typeInto("send_title", "约战"));
    ASSERT_TRUE(tapText("选择好友"));
    ASSERT_TRUE(picker());
    tap(cellOf("9003"));
    EXPECT_TRUE(until([&] { return picker() == nullptr; }));
    const auto* name = ui::configureOf(writer->getControlByName("send_name"));
    EXPECT_EQ(name->getStringValue(), std::optional<std::string>("墨谷山猫"));
    EXPECT_EQ(ui::configureOf(writer->getControlByName("send_title"))->getStringValue(),
              std::optional<std::string>("约战"));
    // The pick has to reach both the name field and the writer's own data, which holds the
    // friend's id.
    EXPECT_EQ(writer->getRootDict()->text("friendId"), "9003");
}

// From the mail writer: the chat, which listens for every friend list, toasts its failures.
TEST_F(Picker, AFailedListIsOnlyLogged) {
    ASSERT_TRUE(openMail());
    ASSERT_TRUE(tapText("写邮件"));
    // Scripted before the picker opens, since opening it is what sends the request.
    server->reply(msg::FriendList, "{}", 13002);
    // The capture starts before the tap, so that the picker's error line cannot be written ahead
    // of it.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(tapText("选择好友"));
    // Settled once the picker's own request of the list is no longer in flight.
    const bool answered =
        arrived(msg::FriendList) &&
        until([&] { return picker() && !picker()->requestsInFlight().busy(msg::FriendList); });
    const std::string said = testing::internal::GetCapturedStderr();
    // Checked only after the capture has ended: an ASSERT returning earlier would leave stderr
    // captured for the tests that follow.
    ASSERT_TRUE(answered);
    EXPECT_NE(said.find("[ERROR|jni/../../Classes/QuickFriendMenu:30>Callback()<<"
                        "\"msg:0x1001,error code:13002\"]"),
              std::string::npos)
        << said;
    ASSERT_TRUE(picker()) << "the picker stays";
    // The page's data must not gain a list from the failed answer, whose body is empty.
    EXPECT_FALSE(picker()->getRootDict()->has("friends")) << "its list as it was";
}

}  // namespace
}  // namespace friends_test

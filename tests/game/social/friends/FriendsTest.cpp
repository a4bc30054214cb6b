// The friends window by taps from the player's profile: the friends and the blacklist, the
// friend menu's private chat, mail and profile, deleting after a question that names the
// friend, and adding by name with the server's refusals.
#include <gtest/gtest.h>

#include "FriendsFixture.h"
#include "engine/controls/EditBox.h"
#include "game/social/chat/ChatPanel.h"
#include "game/social/chat/ChatRecordCell.h"
#include "game/social/chat/ChattingPanel.h"
#include "game/social/friends/FriendMenuPanel.h"
#include "protocol/ids/chat.h"
#include "protocol/ids/friends.h"
#include "protocol/ids/role.h"
#include "support/SceneSearch.h"
#include "ui/config/ControlConfigure.h"
#include "ui/widgets/TextField.h"

namespace friends_test {
namespace {

class FriendList : public FriendsTest {
  protected:
    bool openFriends() { return openFromProfile("好友", msg::FriendList); }
    // Reads the rows' data, not the labels, so a name shown elsewhere on the screen cannot answer
    // for the list. The page is looked up on each call and the result follows a change of tab.
    bool listed(std::string_view name) const {
        const engine::Dictionary* root = tabPage() ? tabPage()->getRootDict() : nullptr;
        for (const engine::Dictionary& row :
             engine::dictionariesOf(root ? root->array("friends") : nullptr))
            if (row.text("friendName") == name) return true;
        return false;
    }
    // Taps the menu's button of that title: the profile below has some of the same.
    void tapInMenu(std::string_view title) {
        ui::PanelPage* menu = pageOf(game::FriendMenuPanel::kLayout);
        // A failed ASSERT returns from this helper only; the calling test goes on to its next
        // line.
        ASSERT_TRUE(menu);
        tap(support::findFirst(
            menu, [&](engine::Node* node) { return support::showsText(node, title); }));
        frames(2);
    }
    // Taps a friend's row of the list (the hub's chat line may show his name too): the menu
    // opens on him.
    ui::PanelPage* menuOn(std::string_view name) {
        engine::Node* row = nullptr;
        until([&] {
            // Searched again on each poll, because the labels may be laid out some frames after
            // the list's data has come. Hidden nodes are skipped, so the tap goes to a row the
            // player can see.
            row = support::findFirst(
                tabPage(), [&](engine::Node* node) { return support::showsText(node, name); },
                support::Hidden::skipped);
            return row != nullptr;
        });
        // Null makes the caller's ASSERT_TRUE stop the test where the friend was not found.
        if (!row) return nullptr;
        tap(row);
        frames(2);
        return pageOf(game::FriendMenuPanel::kLayout);
    }
};

TEST_F(FriendList, TheProfileOpensTheFriendsAndTheBlacklistTabAsksForTypeOne) {
    ASSERT_TRUE(openFriends());
    EXPECT_EQ(lastBody(msg::FriendList)->text("type"), "0");
    EXPECT_TRUE(until([&] { return shows("赤岩猛犸") && shows("墨谷山猫"); }));
    EXPECT_FALSE(listed("翠岭角鹿")) << "the blacklisted manager is not a friend";
    shot("friend_main_1");

    // Both tabs ask with the same message id, so the request of the second tab is told from the
    // first by its count and then by its type: "0" for friends, "1" for the blacklist.
    const std::size_t asked = server->count(msg::FriendList);
    ASSERT_TRUE(friendsWindow()->selectTab(game::FriendsTabPanel::kBlacklistTab));
    ASSERT_TRUE(arrived(msg::FriendList, asked + 1));
    EXPECT_EQ(lastBody(msg::FriendList)->text("type"), "1");
    // Waits for the blacklisted name before checking that the friend is gone; until the new rows
    // arrive the old list could still be there.
    ASSERT_TRUE(until([&] { return listed("翠岭角鹿"); }));
    EXPECT_FALSE(listed("赤岩猛犸"));
    EXPECT_TRUE(shows("移出"));
    shot("friend_main_2");
}

TEST_F(FriendList, TheMenusPrivateChatMakesTheFriendTheTargetAndTheLineEchoes) {
    ASSERT_TRUE(openFriends());
    ASSERT_TRUE(menuOn("赤岩猛犸"));
    shot("friend_lv3_menu");
    tapInMenu("私 聊");
    EXPECT_FALSE(pageOf(game::FriendMenuPanel::kLayout)) << "the menu closes";
    game::ChatPanel* chat = game::ChattingPanel::page();
    ASSERT_TRUE(chat && game::ChattingPanel::Instance()->parent()) << "the chat shows";
    EXPECT_EQ(chat->getPrivateTargetId(), 9001);
    EXPECT_EQ(chat->getPrivateTargetName(), "赤岩猛犸");
    EXPECT_EQ(chat->selectedTab(), 2);

    auto* input = dynamic_cast<ui::TextField*>(chat->getChildByTag(game::ChatPanel::kInput));
    ASSERT_TRUE(input && input->getEditBox());
    input->getEditBox()->setText("晚上打一场？");
    // The return callback is called by hand, in the place of the keyboard's, before the send
    // button is tapped.
    input->editBoxReturn(input->getEditBox());
    tap(chat->getChildByTag(game::ChatPanel::kSendButton));
    ASSERT_TRUE(arrived(msg::PlayerPrivateChat));
    EXPECT_EQ(lastBody(msg::PlayerPrivateChat)->text("recverId"), "9001");
    // Gives the text of the last line in list 2, the number of the tab checked above. With no
    // list, no line or no cell yet it gives an empty string, so it can be polled from the first
    // frame.
    auto newest = [&] {
        const game::chat::LineList* lines = chat->history().list(2);
        const bool any = lines && !lines->empty() && lines->back().cell;
        return any ? lines->back().cell->label()->laidOutText() : std::string();
    };
    // The line waited for is the friend's answer, which comes after the player's own; newest() is
    // printed on failure to show which line was last instead.
    EXPECT_TRUE(until([&] { return newest() == "[私聊]赤岩猛犸对我: 收到！打完这场比赛就回你。"; }))
        << newest();
}

TEST_F(FriendList, TheMenuWritesToTheFriendAndShowsHisProfile) {
    ASSERT_TRUE(openFriends());
    ASSERT_TRUE(menuOn("银湾海燕"));
    tapInMenu("写邮件");
    ui::PanelPage* writer = pageOf("mail_part_wrtie");
    ASSERT_TRUE(writer);
    EXPECT_EQ(ui::configureOf(writer->getControlByName("send_name"))->getStringValue(),
              std::optional<std::string>("银湾海燕"));
    EXPECT_FALSE(pageOf(game::FriendMenuPanel::kLayout));
    writer->close(false);

    // The way to the friends leads through the profile, which may have asked for this message
    // already, so the menu's own request is counted from here.
    const std::size_t asked = server->count(msg::RoleInfo);
    ASSERT_TRUE(menuOn("墨谷山猫"));
    tapInMenu("查看资料");
    ASSERT_TRUE(arrived(msg::RoleInfo, asked + 1));
    EXPECT_EQ(lastBody(msg::RoleInfo)->text("roleId"), "9003");
    EXPECT_TRUE(until([&] { return shows("墨谷山猫队"); }));
    EXPECT_FALSE(tabPage()->getRootDict()->array("friends")->dictAt(0)->has("managerId"))
        << "the list's rows stay as the server gave them";
}

TEST_F(FriendList, DeletingAsksWithTheNameEscapedThenTheListIsAskedForAgain) {
    // Replaces the practice server's list by one friend whose name holds markup. The question must
    // show it escaped: <b> becomes &lt;b&gt;, while the characters between the tags stay as they
    // are.
    server->reply(msg::FriendList, R"({"type": 0, "friends": [{"friendId": 9004,
        "friendName": "<b>金沙</b>", "friendLevel": 63, "isOnline": 1, "type": 0}]})");
    ASSERT_TRUE(openFriends());
    engine::Node* remove = nullptr;
    // The assignment inside the condition keeps the button that ended the wait, so it need not be
    // searched for again.
    ASSERT_TRUE(until([&] { return (remove = buttonFor("friendId", "9004", "删除")); }));
    tap(remove);
    EXPECT_EQ(ui::configureOf(remove)->getAlertText(), "确定要删除好友&lt;b&gt;金沙&lt;/b&gt;吗？");
    EXPECT_EQ(server->count(msg::DelFriend), 0u) << "not before the player agrees";
    // Drops the scripted list, so that the reload after the deletion brings the practice server's
    // own friends. The count is taken after this call and so holds whatever forgetting does to it.
    server->forget(msg::FriendList);
    const std::size_t asked = server->count(msg::FriendList);
    ASSERT_TRUE(accept());
    ASSERT_TRUE(arrived(msg::DelFriend));
    EXPECT_EQ(lastBody(msg::DelFriend)->text("roleId"), "9004");
    EXPECT_EQ(lastBody(msg::DelFriend)->text("type"), "0");
    EXPECT_TRUE(arrived(msg::FriendList, asked + 1)) << "the list reloads";

    ASSERT_TRUE(until([&] { return listed("墨谷山猫"); }));
    tap(buttonFor("friendId", "9003", "删除"));
    ASSERT_TRUE(accept());
    // Two deletions in all: the scripted friend's above and this one.
    ASSERT_TRUE(arrived(msg::DelFriend, 2));
    // The other friend must still be listed, or an empty or missing list would pass for a
    // deletion.
    EXPECT_TRUE(until([&] { return !listed("墨谷山猫") && listed("赤岩猛犸"); }));
}

TEST_F(FriendList, AddingByNameTakesAPracticeManagerAndRefusesOthersWithTheirReason) {
    ASSERT_TRUE(openFriends());
    struct Case {
        const char* name;
        const char* refusal;  // none: he joins the list
    } cases[] = {
        {"无名之辈", "该经理不在线或不存在，请重新输入"},
        {"翠岭角鹿", "该经理已经在您的黑名单列表中了"},
        {"赤岩猛犸", "该经理已经在您的好友列表中了"},
        {"金沙旋风", nullptr},
    };
    // Goes up by one for each name, 1 to 4, so that each name, refused or not, is seen to reach
    // the server: the refusals are its answers and not a check made before sending.
    std::size_t sent = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(typeInto("add_name", c.name));
        ASSERT_TRUE(tapText("添加好友"));
        ASSERT_TRUE(arrived(msg::AddFriend, ++sent));
        EXPECT_EQ(lastBody(msg::AddFriend)->text("roleName"), c.name);
        EXPECT_EQ(lastBody(msg::AddFriend)->text("type"), "0");
        // The three refusals have different words, so a toast left from the name before cannot
        // satisfy this one.
        if (c.refusal)
            EXPECT_TRUE(until([&] { return toastSays(c.refusal); })) << c.name;
        else
            EXPECT_TRUE(until([&] { return listed(c.name); })) << c.name;
    }
}

}  // namespace
}  // namespace friends_test

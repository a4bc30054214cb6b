// Taps on names and links in chat lines: whom the name menu is for, its actions, its
// refusals, and that closing the chat closes it.
#include <gtest/gtest.h>

#include "game/social/chat/ChatFixture.h"
#include "game/social/chat/ChatPopMenu.h"
#include "game/social/chat/ChattingPanel.h"
#include "game/social/profile/ManagerInfoLoaders.h"
#include "game/team/players/PlayersLoaders.h"
#include "game/team/players/TeamDetailPanel.h"
#include "protocol/ids/chat.h"
#include "protocol/ids/friends.h"
#include "protocol/ids/players.h"
#include "protocol/ids/role.h"

namespace chat_test {
namespace {

using game::OpenPopMenu;
using game::chat::kAll;

// Helpers to tap a name and work the menu it opens. The menu is looked up anew on each call, so no
// pointer to it outlives its closing.
class ChatNames : public ChatTest {
  protected:
    // Null when no menu is open, and also when the open panel's page is of another type.
    game::ChatPopMenu* menu() const {
        ui::Panel* open = OpenPopMenu::panel();
        return open ? dynamic_cast<game::ChatPopMenu*>(open->getPage()) : nullptr;
    }
    // Taps the name in the newest line of the all list.
    void tapName(std::string_view name) {
        engine::Node* found = button(lineLabel(kAll), name);
        // A failed ASSERT leaves only this helper, not the test that called it, so the tests check
        // menu() themselves where they go on to use it.
        ASSERT_TRUE(found) << name;
        // Names in a line answer to the touch going down, while the menu's own buttons answer to
        // its release inside them.
        dynamic_cast<engine::Control*>(found)->sendActionsForControlEvents(
            engine::ControlEvent::touchDown);
    }
    // Needs an open menu, since menu() is used here without a null check.
    void pressAction(int tag) {
        auto* action = dynamic_cast<engine::Control*>(menu()->getChildByTag(tag));
        ASSERT_TRUE(action);
        action->sendActionsForControlEvents(engine::ControlEvent::touchUpInside);
    }
    // Does nothing when no menu is open.
    void closeMenu() {
        if (ui::Panel* open = OpenPopMenu::panel()) open->close(false);
    }
};

TEST_F(ChatNames, ANameOpensTheMenuForThePlayerItStandsFor) {
    struct Case {
        uint16_t id;
        std::string line, name;
        // Whom the menu has to be for. On a private line that is the other party, whichever side
        // wrote it: with playerId 9002 and recverId 1 it is the sender 9002, with playerId 1 and
        // recverId 9003 the receiver 9003, as the player himself is 1.
        int target;
    };
    const Case cases[] = {
        {msg::PlayerChat,
         R"({"senderId": 9001, "channel": 1, "nickname": "赤岩猛犸", "content": "嗨"})", "赤岩猛犸",
         9001},
        {msg::PlayerPrivateChat,
         R"({"playerId": 9002, "recverId": 1, "senderNickname": "银湾海燕", "recverNickname": "林远", "content": "嗨"})",
         "银湾海燕", 9002},
        {msg::PlayerPrivateChat,
         R"({"playerId": 1, "recverId": 9003, "senderNickname": "林远", "recverNickname": "墨谷山猫", "content": "嗨"})",
         "墨谷山猫", 9003},
    };
    for (const Case& c : cases) {
        pushLine(c.id, c.line);
        tapName(c.name);
        ASSERT_TRUE(menu()) << c.name;
        EXPECT_EQ(menu()->getTargetId(), c.target);
        EXPECT_EQ(menu()->getTargetName(), c.name);
        EXPECT_TRUE(shows(c.name));
        // Each case has to open a menu of its own; one left open would let the next case's check
        // for a menu pass on the old one.
        closeMenu();
        EXPECT_FALSE(OpenPopMenu::isOpen());
    }
    // The sender id is a real manager's, so the refusal has to come from the channel, not from a
    // missing id.
    pushLine(msg::PlayerChat,
             R"({"senderId": 9004, "channel": 5, "nickname": "系统", "content": "维护"})");
    tapName("系统");
    EXPECT_FALSE(OpenPopMenu::isOpen()) << "a system line's name opens nothing";
}

TEST_F(ChatNames, BlacklistingAsksFirstAndItsAnswerClosesTheMenu) {
    pushLine(msg::PlayerChat,
             R"({"senderId": 9001, "channel": 1, "nickname": "赤岩猛犸", "content": "嗨"})");
    tapName("赤岩猛犸");
    ASSERT_TRUE(menu());
    // The answer is set up before the action is pressed, so it is ready when the request comes.
    server->reply(msg::AddFriend, R"({"roleId": 9001, "roleName": "赤岩猛犸", "type": 1})");
    pressAction(game::ChatPopMenu::kBlacklist);
    ASSERT_TRUE(shows("是否把[赤岩猛犸]放入黑名单"));
    // The request goes out only after this confirmation; the action alone just brings up the
    // question.
    tap(findText("确 定"));
    ASSERT_TRUE(arrived(msg::AddFriend));
    const auto sent = server->received(msg::AddFriend).back().fields;
    EXPECT_EQ(sent->text("roleId"), "9001");
    EXPECT_EQ(sent->text("type"), "1");
    // The menu closes with the answer, not with the tap, so this has to wait for it.
    ASSERT_TRUE(until([&] { return !OpenPopMenu::isOpen(); }));
    EXPECT_TRUE(chat->isBlacklisted(9001));
    EXPECT_FALSE(window("chat_lv3"));
}

// The questions are markup: a name that looks like markup shows as it was written.
TEST_F(ChatNames, ANameInAQuestionShowsAsItWasWritten) {
    pushLine(msg::PlayerChat,
             R"({"senderId": 9005, "channel": 1, "nickname": "<u>&amp;猫", "content": "嗨"})");
    tapName("<u>&amp;猫");
    ASSERT_TRUE(menu());
    EXPECT_EQ(menu()->getTargetName(), "<u>&amp;猫");
    // Both questions put the name into markup, so each has to escape it. Unescaped, the tag would
    // vanish and "&amp;" would show as "&".
    for (const int action : {game::ChatPopMenu::kAddFriend, game::ChatPopMenu::kBlacklist}) {
        pressAction(action);
        ASSERT_TRUE(until([&] { return findText("取 消"); }));
        EXPECT_TRUE(shows(action == game::ChatPopMenu::kAddFriend
                              ? "是否加[<u>&amp;猫]为好友"
                              : "是否把[<u>&amp;猫]放入黑名单"));
        tap(findText("取 消"));
        frames(2);
    }
    // Both questions were cancelled, so no request may have gone out for either.
    EXPECT_EQ(server->count(msg::AddFriend), 0u);
}

TEST_F(ChatNames, ARefusedActionShowsWhyAndTheMenuStays) {
    pushLine(msg::PlayerChat,
             R"({"senderId": 9001, "channel": 1, "nickname": "赤岩猛犸", "content": "嗨"})");
    tapName("赤岩猛犸");
    // The answer carries an error code and an empty body, so the reason shown below is not text
    // that the server sent.
    server->reply(msg::InviteFriendTeam, "", 13017);
    pressAction(game::ChatPopMenu::kTeam);
    tap(findText("确 定"));
    ASSERT_TRUE(until([&] { return shows("经理不在线"); }));
    // Unlike an accepted blacklisting, a refusal leaves the menu up, and the player can choose
    // another action.
    EXPECT_TRUE(OpenPopMenu::isOpen());
    EXPECT_TRUE(window("chat_lv3"));
}

TEST_F(ChatNames, TheMenusPrivateChatOpensThePrivateTabAndClosingTheChatClosesTheMenu) {
    pushLine(msg::PlayerChat,
             R"({"senderId": 9001, "channel": 1, "nickname": "赤岩猛犸", "content": "嗨"})");
    tapName("赤岩猛犸");
    pressAction(game::ChatPopMenu::kPrivateChat);
    // Checked without waiting: the action closes the menu, sets the partner and changes the tab
    // within the same press.
    EXPECT_FALSE(OpenPopMenu::isOpen());
    EXPECT_EQ(chat->getPrivateTargetId(), 9001);
    EXPECT_EQ(chat->selectedTab(), 2);
    EXPECT_TRUE(window("chat")) << "the chat shows";

    // Tapping a name works on the newest line of the all list, so that tab is brought back first.
    pressTab(kAll);
    tapName("赤岩猛犸");
    ASSERT_TRUE(window("chat_lv3"));
    // The chat has been showing since the private chat action, so this toggle closes it.
    game::ChattingPanel::ToggleVisible();
    EXPECT_FALSE(window("chat"));
    EXPECT_FALSE(window("chat_lv3")) << "the menu went with the chat";
    EXPECT_FALSE(OpenPopMenu::isOpen());
}

// Over the private tab, while it has a partner, his card: the chat asks for him and shows
// the answer itself.
TEST_F(ChatNames, ThePrivatePartnersCardOpensFromThePrivateTabWithHisRoleData) {
    game::registerManagerInfoLoaders();
    auto* card = dynamic_cast<engine::Control*>(chat->getChildByTag(game::ChatPanel::kTargetCard));
    ASSERT_TRUE(card);
    pressTab(game::chat::kPrivate);
    // Being on the private tab is not enough for the card to show; it needs a partner too.
    EXPECT_FALSE(card->isVisible()) << "no partner yet";
    pushLine(msg::PlayerChat,
             R"({"senderId": 9001, "channel": 1, "nickname": "赤岩猛犸", "content": "嗨"})");
    pressTab(kAll);
    tapName("赤岩猛犸");
    // Sets the partner and opens the private tab in one step, which meets both conditions for the
    // card.
    pressAction(game::ChatPopMenu::kPrivateChat);
    ASSERT_TRUE(card->isVisible());
    card->sendActionsForControlEvents(engine::ControlEvent::touchUpInside);
    ASSERT_TRUE(arrived(msg::RoleInfo));
    EXPECT_EQ(server->received(msg::RoleInfo).back().fields->text("roleId"), "9001");
    // This has to be checked before the wait below, as the answer enables the button again. While
    // it is disabled, a second press cannot ask twice.
    EXPECT_FALSE(card->isEnabled()) << "the button waits for the answer";
    ASSERT_TRUE(until([&] { return window("managerinfo2") != nullptr; }));
    EXPECT_TRUE(shows("赤岩猛犸的球队，欢迎切磋。")) << "the practice server's answer for him";
    EXPECT_TRUE(card->isEnabled());
    pressTab(kAll);
    EXPECT_FALSE(card->isVisible()) << "only over the private tab";
}

TEST_F(ChatNames, LinksInALineOpenTheirPlayerAndManager) {
    game::registerPlayersLoaders();
    // The two link forms lead to different places: "[9004,301]" is a manager id and a player id
    // and opens the player, "9004||金沙旋风" is a manager id and a name and opens the manager.
    pushLine(
        msg::PlayerChat,
        R"({"senderId": 9004, "channel": 6, "nickname": "新闻", "content": "<a href=\"event:[9004,301]\">林远川</a>和<a href=\"event:9004||金沙旋风\">金沙旋风</a>"})");
    // Both links are found before either is tapped; the manager's is pressed only after the
    // player's detail has opened, so the line has to live until then.
    engine::Node* player = button(lineLabel(kAll), "林远川");
    engine::Node* manager = button(lineLabel(kAll), "金沙旋风");
    ASSERT_TRUE(player && manager);
    dynamic_cast<engine::Control*>(player)->sendActionsForControlEvents(
        engine::ControlEvent::touchDown);
    // The player's detail asks for him itself, as another club's player.
    ASSERT_TRUE(arrived(msg::PlayerSingle));
    const auto asked = server->received(msg::PlayerSingle).back().fields;
    // The pair from the link arrives split: 9004 as the manager, 301 as his player.
    EXPECT_EQ(asked->text("managerId"), "9004");
    EXPECT_EQ(asked->text("playerId"), "301");
    auto* detail = window("team_detail")
                       ? dynamic_cast<game::TeamDetailPanel*>(window("team_detail")->getPage())
                       : nullptr;
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->showsOtherClub());
    // The manager's profile asks for him by his id.
    game::registerManagerInfoLoaders();
    dynamic_cast<engine::Control*>(manager)->sendActionsForControlEvents(
        engine::ControlEvent::touchDown);
    ASSERT_TRUE(arrived(msg::RoleInfo));
    EXPECT_EQ(server->received(msg::RoleInfo).back().fields->text("roleId"), "9004");
    EXPECT_EQ(chat->history().list(kAll)->back().cell->line()->text("manager_id"), "9004");
}

}  // namespace
}  // namespace chat_test

// The mail and the manager profile as a player meets them: the mail from the hub, an unread
// mail read and its items taken, a letter written to another manager and her answer, a fight
// invitation accepted and played; the items still taken after logging in again; his own
// profile from the hub's portrait, with his players, and its way to a mail; and another
// manager's profile from his name in the chat.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "game/hub/MainPanel.h"
#include "game/match/views/MatchScene.h"
#include "game/social/chat/ChattingPanel.h"
#include "protocol/ids/mail.h"
#include "protocol/ids/role.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"

namespace journeys {
namespace {

class MailJourney : public ClientJourney {
  protected:
    void startAtTheHub() {
        server->addRole("qelmor10001", "老经理");
        start();
        chooseThePracticeZone();
        logIn();
        ASSERT_TRUE(closeTheSignIn());
        play(3);
    }
    void openMail() {
        ASSERT_TRUE(tap(named("mail")));
        ASSERT_TRUE(until([&] { return shows("赛季中期奖励"); }));
    }
    bool says(std::string_view words) {
        return until([&] { return findContaining(words); });
    }
    // Taps the close button of the open window of that layout.
    void closeWindow(std::string_view layout) {
        ui::Panel* open = window(layout);
        ASSERT_TRUE(open) << layout;
        ASSERT_TRUE(tap(open->getChildByTag(ui::kCloseButtonTag))) << layout;
        ASSERT_TRUE(until([&] { return window(layout) == nullptr; })) << layout;
    }
    // Taps the named field and types into it.
    void typeInto(std::string_view field, const std::string& text) {
        ASSERT_TRUE(tap(named(field)));
        type(text);
    }
};

TEST_F(MailJourney, ThePlayerReadsTakesWritesAndAnswersHisMail) {
    startAtTheHub();
    openMail();
    shot("mail_list");
    ASSERT_TRUE(tap("赛季中期奖励"));
    ASSERT_TRUE(until([&] { return server->count(msg::PlayerOpenMail) == 1; }));
    ASSERT_TRUE(says("恭喜你的球队在本赛季中期排名前十"));
    ASSERT_TRUE(tap("领取附件"));
    ASSERT_TRUE(says("恭喜您获得 喇叭,中级训练卡"));
    EXPECT_EQ(lastField(msg::PlayerGetMailItem, "mailId"), "1001");
    closeWindow("mail_info");

    ASSERT_TRUE(tap("写邮件"));
    typeInto("send_name", "银湾海燕");
    typeInto("send_title", "周末联赛");
    typeInto("send_content", "算我一个！");
    ASSERT_TRUE(tap("发送"));
    ASSERT_TRUE(until([&] { return server->count(msg::PlayerSendMail) == 1; }));
    EXPECT_EQ(lastField(msg::PlayerSendMail, "title"), "周末联赛");
    EXPECT_EQ(lastField(msg::PlayerSendMail, "content"), "算我一个！");
    ASSERT_TRUE(says("[回复]周末联赛")) << "her answer lands in the box";
    ASSERT_TRUE(tap("[回复]周末联赛"));
    ASSERT_TRUE(says("来信收到，下次竞技场见！"));
    closeWindow("mail_info");

    ASSERT_TRUE(tap("约战邀请"));
    ASSERT_TRUE(tap("接受约战"));
    ASSERT_TRUE(until([&] { return server->count(msg::PlayerMailFightAccept) == 1; }));
    EXPECT_EQ(lastField(msg::PlayerMailFightAccept, "isFight"), "1");
    ASSERT_TRUE(until([] { return game::match::MatchScene::curMatchScene() != nullptr; }))
        << "the accepted match plays";
    shot("mail_fight_match");
}

// A friend picked in the quick picker goes with his id; a recipient edited after the pick
// goes by the name typed, never with the id of the friend picked before.
TEST_F(MailJourney, APickedFriendsIdGoesOnlyWithTheNameItWasPickedWith) {
    startAtTheHub();
    openMail();
    auto writeToAPickedFriend = [&](const std::string& typedInstead) {
        ASSERT_TRUE(tap("写邮件"));
        ASSERT_TRUE(tap("选择好友"));
        ASSERT_TRUE(tap("赤岩猛犸"));
        ASSERT_TRUE(until([&] { return window("common_quickpick") == nullptr; }));
        if (!typedInstead.empty()) {
            ASSERT_TRUE(tap(named("send_name")));
            erase(20);
            typeOnly(typedInstead);
        }
        ASSERT_TRUE(tap(named("send_title")));
        typeOnly("周末联赛");
        ASSERT_TRUE(tap("发送"));
    };
    writeToAPickedFriend("");
    ASSERT_TRUE(until([&] { return server->count(msg::PlayerSendMail) == 1; }));
    EXPECT_EQ(lastField(msg::PlayerSendMail, "receiverName"), "赤岩猛犸");
    EXPECT_EQ(lastField(msg::PlayerSendMail, "receiverId"), "9001");
    ASSERT_TRUE(until([&] { return window("mail_part_wrtie") == nullptr; }));

    writeToAPickedFriend("银湾海燕");
    ASSERT_TRUE(until([&] { return server->count(msg::PlayerSendMail) == 2; }));
    EXPECT_EQ(lastField(msg::PlayerSendMail, "receiverName"), "银湾海燕");
    EXPECT_EQ(lastField(msg::PlayerSendMail, "receiverId"), "0") << "not the mammoth's id";
}

TEST_F(MailJourney, TakenItemsStayTakenAfterLoggingInAgain) {
    startAtTheHub();
    openMail();
    ASSERT_TRUE(tap("赛季中期奖励"));
    ASSERT_TRUE(tap("领取附件"));
    ASSERT_TRUE(says("恭喜您获得"));
    closeWindow("mail_info");
    closeWindow("mail_main");
    logOut();
    logIn();
    ASSERT_TRUE(closeTheSignIn());
    play(3);
    openMail();
    ASSERT_TRUE(tap("赛季中期奖励"));
    ASSERT_TRUE(says("恭喜你的球队在本赛季中期排名前十"));
    EXPECT_FALSE(shows("领取附件"));
    EXPECT_TRUE(tap("删除"));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(says("抱歉，系统邮件无法手动删除")) << "a refusal says why";
}

TEST_F(MailJourney, ProfilesShowTheManagerAndLeadToAMail) {
    startAtTheHub();
    ASSERT_TRUE(tap(named("profile")));
    ASSERT_TRUE(until([&] { return server->count(msg::RoleInfo) == 1; }));
    EXPECT_EQ(lastField(msg::RoleInfo, "roleId"), "1");
    ASSERT_TRUE(says("这是你自己"));
    ASSERT_TRUE(tap("球员阵容"));
    ASSERT_TRUE(says("陈子航"));
    shot("managerinfo_players");
    ASSERT_TRUE(tap("写邮件"));
    ASSERT_TRUE(until([&] { return window("mail_part_wrtie") != nullptr; }));
    const auto* recipient = ui::configureOf(named("send_name"));
    ASSERT_TRUE(recipient && recipient->getStringValue());
    EXPECT_EQ(*recipient->getStringValue(), "老经理");
    closeWindow("mail_part_wrtie");
    closeWindow("managerinfo");

    engine::Node* dock = hub()->getChildByTag(game::MainPanel::kBottomBar);
    ASSERT_TRUE(tap(hub()->getControlByName("chat", dock ? dock->getChildByTag(103) : nullptr)));
    ASSERT_TRUE(tap("赤岩猛犸"));
    ASSERT_TRUE(tap("查看资料"));
    ASSERT_TRUE(until([&] { return lastField(msg::RoleInfo, "roleId") == "9001"; }));
    ASSERT_TRUE(says("赤岩猛犸队"));
    EXPECT_FALSE(findContaining("这是你自己"));
    shot("managerinfo_other");
}

}  // namespace
}  // namespace journeys

// At the hub: logging out and in as someone else, a connection lost and found again, and
// the invitations other players send.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ClientJourney.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/hub/MainPanel.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/friends.h"
#include "protocol/ids/gifts.h"
#include "protocol/ids/guild.h"
#include "protocol/ids/login.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace journeys {
namespace {

// Tapped in the server list, then awaited on the pre-login screen by logIn, so both places must
// write the name exactly like this.
constexpr const char* kServer = "练习一区 星光球馆";

// The helpers build on one another: startAtTheHub picks the server and calls logIn, and a test
// that switches accounts calls logIn again by itself. This logIn stands in for the one inherited
// from ClientJourney. A failed ASSERT in a void helper ends only that helper, so each test follows
// startAtTheHub with an asserted wait of its own, which stops it if the hub never came.
class HubJourney : public ClientJourney {
  protected:
    // Passes as soon as the server holds at least count messages of this id, earlier ones
    // included. A test that means a new message has to call clearReceived first.
    bool received(uint16_t id, std::size_t count = 1) {
        return until([&] { return server->count(id) >= count; });
    }
    // Every visible text in drawing order, run together, as wrapped lines read.
    std::string screenText() const {
        std::string all;
        // A node's own text comes before its children's, and a hidden node drops its whole
        // subtree. Nothing is put between the pieces, so a sentence wrapped over several labels
        // can still be found with one search. The std::function lets the lambda call itself.
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (!node.isVisible()) return;
            engine::NodeReport report;
            node.report(report);
            if (report.text) all += *report.text;
            for (const auto& child : node.children()) walk(*child);
        };
        walk(*engine::Director::instance().runningScene());
        return all;
    }
    game::MainPanel* hub() const { return game::MainPanel::curMainPanel(); }
    bool atTheHub() {
        // 386W is the sum the hub shows when no test has scripted another one; while the first
        // test's replies are in force it reads 123W, and this wait would fail.
        return until([&] { return hub() && shows("386W"); });
    }
    // From the pre-login screen, once it names the chosen server.
    void logIn() {
        ASSERT_TRUE(until([&] { return shows(kServer); })) << "the server list has come";
        ASSERT_TRUE(tap("开始游戏"));
        ASSERT_TRUE(until([&] { return hub() != nullptr; })) << screenText();
        settle();
        ASSERT_TRUE(closeTheSignIn()) << "the day's sign-in comes up with the hub";
    }
    void startAtTheHub() {
        server->addRole("qelmor10001", "老经理");
        start();
        ASSERT_TRUE(tap("选择服务器"));
        ASSERT_TRUE(tap(kServer));
        logIn();
        play(3);  // the first start's toast (no server chosen yet) has gone
    }
    engine::Node* settingsButton() const {
        // Looks the button up in two steps, corner then button, and gives null at either step if
        // there is no hub or no such child.
        engine::Node* corner = hub() ? hub()->getChildByTag(game::MainPanel::kTopRight) : nullptr;
        return corner ? corner->getChildByTag(game::MainPanel::kOpenSettings) : nullptr;
    }
    engine::Node* logoutButton() const {
        // The settings list hangs on the screen's root layer, not under the hub. The result is
        // null until the list is open and has its page, which is why the test waits for it before
        // tapping.
        auto* list = dynamic_cast<ui::Panel*>(
            ui::ScreenHost::current().rootLayer()->getChildByTag(game::MainPanel::kSettingsList));
        return list && list->getPage() ? list->getPage()->getChildByTag(10006) : nullptr;
    }
};

TEST_F(HubJourney, LogoutAndAnotherAccountShowsNothingOfTheFirst) {
    // Scripted before startAtTheHub so that the first login already gets it.
    server->reply(msg::PlayerGameData, R"({"userId": 10001, "managerId": 1, "level": 62,
        "money": 1230000, "gold": 777, "ticket": 55, "managerName": "甲经理",
        "teamName": "甲城猛虎", "isNewHand": 0})");
    // Repeats the level, money, gold and ticket of the reply above, so the two messages cannot
    // disagree: 1230000 is shown as 123W whichever of them the hub draws from.
    server->reply(msg::AutoManagerInfo, R"({"level": 62, "money": 1230000, "gold": 777,
        "ticket": 55})");
    startAtTheHub();
    ASSERT_TRUE(until([&] { return shows("甲城猛虎") && shows("123W"); })) << screenText();

    ASSERT_TRUE(tap(settingsButton()));
    ASSERT_TRUE(until([&] { return logoutButton() != nullptr; }));
    ASSERT_TRUE(tap(logoutButton()));
    ASSERT_TRUE(until([&] { return shows("开始游戏"); })) << "logout returns to the start";
    EXPECT_EQ(hub(), nullptr);

    // Both scripted replies have to go before the second login, or the second account would be
    // answered with the first one's team and money.
    server->forget(msg::PlayerGameData);
    server->forget(msg::AutoManagerInfo);
    server->addRole("qelmor20002", "乙经理");
    // Empties the record so that entry 0 of the PlayerLogin messages, read below, is the second
    // account's login and not the first's.
    server->clearReceived();
    signInAs("20002");
    logIn();
    ASSERT_TRUE(atTheHub()) << "the second account's club";
    EXPECT_EQ(server->received(msg::PlayerLogin).at(0).fields->text("token"), "qelmor20002");
    // These absence checks mean something only because atTheHub has already seen the new hub
    // drawn; on an empty screen they would pass too. Searching for a part also catches a name
    // inside a longer text.
    for (const char* first : {"甲城猛虎", "经理 甲经理", "123W", "777"})
        EXPECT_FALSE(findContaining(first)) << first;
    EXPECT_TRUE(shows("江城飞龙"));
    EXPECT_TRUE(shows("经理 乙经理")) << "the second account's own manager";
    shot("hub_second_account");
}

TEST_F(HubJourney, ALostConnectionAtTheHubPromptsAndTheHubsRequestGoesOn) {
    startAtTheHub();
    ASSERT_TRUE(atTheHub());
    server->disconnectAll();
    ASSERT_TRUE(until([&] { return shows("与服务器断开连接, 是否重新连接?"); }))
        << "the lost connection asks by itself";
    shot("reconnect_prompt");
    // The login made by startAtTheHub is on record as well; without this the wait for PlayerLogin
    // would pass before OK had done anything.
    server->clearReceived();
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(received(msg::PlayerLogin)) << "OK logs in again";
    settle();
    EXPECT_FALSE(shows("与服务器断开连接, 是否重新连接?"));
    ASSERT_TRUE(
        tap(hub()->getControlByName("gift", hub()->getChildByTag(game::MainPanel::kTopRight))));
    ASSERT_TRUE(received(msg::GiftOnlineGet)) << "the hub's next request goes";
    EXPECT_TRUE(received(msg::GiftOnlineShow)) << "and its answer reaches the hub";
    settle();
    EXPECT_FALSE(shows("与服务器断开连接, 是否重新连接?")) << "no second prompt";
    EXPECT_TRUE(shows("386W"));
}

// Escape, the desktop's back key, does what a phone's does: the window on top closes, one
// at a time, a question as answered no; the hub itself stays.
TEST_F(HubJourney, TheBackKeyClosesTheWindowOnTopAndNeverTheHub) {
    startAtTheHub();
    ASSERT_TRUE(atTheHub());
    ASSERT_TRUE(tap(named("mail")));
    ASSERT_TRUE(until([&] { return window("mail_main") != nullptr; }));
    ASSERT_TRUE(tap("写邮件"));
    ASSERT_TRUE(until([&] { return window("mail_part_wrtie") != nullptr; }));

    back();
    EXPECT_EQ(window("mail_part_wrtie"), nullptr) << "the window on top";
    EXPECT_NE(window("mail_main"), nullptr) << "and only that one";
    back();
    EXPECT_EQ(window("mail_main"), nullptr);
    back();
    EXPECT_TRUE(atTheHub()) << "the hub stays";
    // The log line shows that the third press was handled and found nothing to close, which an
    // unchanged hub alone could not tell from a press that was lost.
    EXPECT_TRUE(log.contains("the back key has nothing to close here"));

    server->disconnectAll();
    ASSERT_TRUE(until([&] { return shows("与服务器断开连接, 是否重新连接?"); }));
    // Cleared so that the zero below counts logins since the question came up; settle leaves time
    // for a wrongly sent one to arrive.
    server->clearReceived();
    back();
    settle();
    EXPECT_FALSE(shows("与服务器断开连接, 是否重新连接?"));
    EXPECT_EQ(server->count(msg::PlayerLogin), 0u) << "the question answered no";
}

// One pushed message and the alert expected from it. withCancel tells a question, which has both
// buttons and is refused with cancel, from a notice, which has only OK.
struct Invitation {
    uint16_t id;
    const char* fields;  // the name goes where %s stands
    const char* shown;   // the same for the alert's words
    bool withCancel;
};

TEST_F(HubJourney, EachInvitationShowsItsAlertWithTheNameAsWritten) {
    // The alert must show the tags and the ampersand as plain characters, neither read as markup
    // nor dropped. The single quotes inside keep the name valid within a JSON string.
    const std::string name = R"(<font color='#ff0000'>林&海</font>)";
    const Invitation invitations[] = {
        {msg::PushGroupInvite, R"({"inviterId": 7, "inviterName": "%s"})",
         "亲，%s邀请你加入联盟，同意吗？", true},
        {msg::PushFriendTeamInvite, R"({"inviterId": 7, "inviterName": "%s"})",
         "亲，%s邀请你加入队伍，同意吗？", true},
        {msg::PushAddFriend, R"({"managerId": 7, "managerName": "%s"})",
         "亲，%s把你加为好友，你也要加他为好友吗？", true},
        {msg::NotifyGroupInviteAgree, R"({"roleId": 7, "roleName": "%s", "type": 0})",
         "%s拒绝了您的加入联盟的邀请。", false},
        {msg::PushAgreeFriendTeamInvite, R"({"roleId": 7, "roleName": "%s", "type": 0})",
         "%s拒绝了您的组队请求。", false},
    };
    // Replaces the first %s only. Each pattern needs one: without it find returns npos and replace
    // throws std::out_of_range.
    const auto filled = [](std::string pattern, const std::string& with) {
        pattern.replace(pattern.find("%s"), 2, with);
        return pattern;
    };
    startAtTheHub();
    ASSERT_TRUE(atTheHub());
    for (const auto& invitation : invitations) {
        ASSERT_EQ(server->push(invitation.id, filled(invitation.fields, name)), 1);
        const std::string words = filled(invitation.shown, name);
        // Searches the joined text because a long sentence may be spread over several labels, none
        // of which holds it whole.
        ASSERT_TRUE(until([&] { return screenText().find(words) != std::string::npos; }))
            << screenText();
        EXPECT_EQ(shows("取 消"), invitation.withCancel) << words;
        if (invitation.id == msg::PushGroupInvite) shot("invitation_alert");
        ASSERT_TRUE(tap(invitation.withCancel ? "取 消" : "确 定"));
        settle();
        // Each alert has to be gone before the next push, or the next round's button check and tap
        // could meet the old one.
        EXPECT_EQ(screenText().find(words), std::string::npos) << "the alert closes";
    }
    // One answer each, although two more alerts about leagues and teams were shown: those are
    // notices, and closing them sends nothing of these kinds.
    EXPECT_EQ(server->count(msg::GroupInviteAgree), 1u) << "refusing the league answers it";
    EXPECT_EQ(server->count(msg::AgreeFriendTeamInvite), 1u) << "and the team too";
}

TEST_F(HubJourney, AnAcceptedInvitationAnswersWithType1) {
    startAtTheHub();
    ASSERT_TRUE(atTheHub());
    server->push(msg::PushGroupInvite, R"({"inviterId": 7, "inviterName": "林海"})");
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(received(msg::GroupInviteAgree));
    // Kept in a local because answer below is a reference reached through it.
    const auto answers = server->received(msg::GroupInviteAgree);
    const auto& answer = *answers.at(0).fields;
    EXPECT_EQ(answer.intValue("type"), 1);
    // The 7 pushed as inviterId comes back in the answer, so the server can tell which invitation
    // was accepted.
    EXPECT_EQ(answer.intValue("inviterId"), 7);
}

}  // namespace
}  // namespace journeys

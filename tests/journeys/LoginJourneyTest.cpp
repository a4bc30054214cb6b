// From the logo to the hub: server choice, the platform login, role creation, the stored
// last server, a server list that is down, slow or garbage, and the two upgrade verdicts.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "ClientJourney.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"
#include "game/hub/MainPanel.h"
#include "game/login/PreLoginPanel.h"
#include "game/match/views/MatchScene.h"
#include "game/shell/MainScene.h"
#include "game/shell/PlatformManager.h"
#include "game/tutorial/GuideManager.h"
#include "network/AcModuleManager.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/login.h"
#include "protocol/ids/system.h"
#include "support/HeldPort.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

constexpr const char* kFirstServer = "练习一区 星光球馆";
// The zone named before anything is chosen. Its id is 2, as the simple chooser's journey checks.
constexpr const char* kRecommended = "练习二区 晨曦球馆";
// Only the opening words of each alert are kept here, so look for these two with showsStart or
// findStarting, not as whole texts. A list with match 2 brings this one, match 3 the next.
constexpr const char* kRequiredUpgrade = "客户端版本过低";
constexpr const char* kOfferedUpgrade = "新的客户端版本已经发布";

class LoginJourney : public ClientJourney {
  protected:
    // Waits for at least that many requests, counted since the server started or was last cleared.
    // It cannot prove "exactly once": for that the tests settle and then compare server->count.
    bool received(uint16_t id, std::size_t count = 1) {
        return until([&] { return server->count(id) >= count; });
    }
    // The server has had that many heartbeats, waited for in real time only.
    bool heartbeats(std::size_t count) {
        return server->waitFor(msg::SysHeartBeat, count, std::chrono::seconds(10));
    }
    // A text the screen shows that begins with these words (alerts wrap whole sentences).
    bool showsStart(std::string_view words) {
        return until([&] { return findStarting(words); });
    }
    // Looks at the screen once, without waiting, and leaves the matching to findContaining. A test
    // that expects the words to be absent has to settle first, or it may look before an alert has
    // had time to open.
    bool findStarting(std::string_view words) const { return findContaining(words); }

    // Chooses the first server and logs in with an account that has its role.
    void logInToTheHub() {
        // The role has to be there before the login, otherwise the account counts as new and gets
        // the role page. The ASSERT_ checks below end only this helper, so after a failure the
        // calling test still runs on.
        server->addRole("qelmor10001", "老经理");
        start();
        ASSERT_TRUE(tap("选择服务器"));
        ASSERT_TRUE(tap(kFirstServer));
        ASSERT_TRUE(tap("账号登录"));
        ASSERT_TRUE(received(msg::ManagerPlayerList));
    }
    // Replaces the practice server's own answer for the server list. Call it before start(),
    // because the client asks for the list as it starts; delayMs holds the answer back.
    void serveList(int status, std::string body, int delayMs = 0) {
        server->serveHttp("/ws/gslist.php", {status, std::move(body), delayMs});
    }
    // Builds a list with one zone that leads to the running practice server, so a player who is
    // let in can really log in. match is the verdict: 1 lets him in, 2 requires an upgrade, 3
    // offers one. The url goes into the JSON as it is, so it must hold no quote or backslash.
    std::string listWithVerdict(int match, std::string url) {
        return R"({"match": )" + std::to_string(match) + R"(, "url": ")" + url +
               R"(", "allserver": [{"id": "1", "name": "练习一区 星光球馆", "type": "1",
               "url": "http://127.0.0.1", "port": ")" +
               std::to_string(server->gamePort()) + R"("}]})";
    }
};

TEST_F(LoginJourney, FirstStartChoosesAServerCreatesTheRoleAndAsksForTheHub) {
    // No role is added first, so the account is new and the login has to lead through role
    // creation.
    start();
    ASSERT_TRUE(until([&] { return shows(kRecommended); })) << "the recommended server is named";
    shot("prelogin");

    ASSERT_TRUE(tap("选择服务器"));
    ASSERT_TRUE(until([&] { return shows(kFirstServer); }));
    shot("server_choice");
    ASSERT_TRUE(tap(kFirstServer));
    // Gives the choice time to reach the disk before the file is read back.
    settle();
    auto stored = engine::PropertyList::readDictionary(writableFile("_last.plist"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text("id"), "1");

    ASSERT_TRUE(tap("开始游戏"));
    ASSERT_TRUE(received(msg::PlayerLogin));
    // The same account name that other tests hand to addRole, so a role added under it belongs to
    // this player.
    EXPECT_EQ(server->received(msg::PlayerLogin).at(0).fields->text("token"), "qelmor10001");
    ASSERT_TRUE(until([&] { return shows("创建经理"); })) << "a new account makes its role";
    settle();
    shot("role_creation");

    ASSERT_TRUE(tap("创建角色"));
    ASSERT_TRUE(received(msg::CreateRole));
    // Nothing was typed, so the name sent is the one the page proposed. Its wording may differ,
    // and only its presence is checked.
    EXPECT_FALSE(server->received(msg::CreateRole).at(0).fields->text("managerName").empty());
    // The record holds the server list request as well. The role check is the latest HTTP request
    // by now, which is why back() is the one examined.
    const auto forms = server->httpReceived();
    ASSERT_FALSE(forms.empty());
    EXPECT_EQ(forms.back().path, "/ajax.php");
    EXPECT_EQ(forms.back().form.at("token"), "qelmor10001");
    EXPECT_EQ(forms.back().form.at("openid"), "qelmor10001");

    ASSERT_TRUE(received(msg::ManagerOffline));
    ASSERT_TRUE(received(msg::ManagerPlayerList));
    // The top bar counts money in ten thousands, so 386W stands for about 3,860,000.
    EXPECT_TRUE(until([&] { return game::MainPanel::curMainPanel() && shows("386W"); }))
        << "the hub shows the club's money";
    EXPECT_EQ(server->count(msg::ManagerOffline), 1u) << "the hub is entered once";
    settle();
    EXPECT_FALSE(shows("创建经理"));
    EXPECT_FALSE(shows("开始游戏")) << "the pre-login screen has gone";
    EXPECT_TRUE(until([] { return game::GuideManager::sharedInstance()->isRunning(); }))
        << "a new role starts the tutorial";
    EXPECT_EQ(game::GuideManager::sharedInstance()->getGuideStatus(), 9000);
    EXPECT_FALSE(shows("每日签到")) << "no side panels, nor the sign-in, during the tutorial";
    shot("hub");
}

TEST_F(LoginJourney, TheHeartbeatGoesEveryTenSecondsAfterTheLogin) {
    logInToTheHub();
    EXPECT_FALSE(shows("创建经理")) << "an account with a role goes straight on";
    game::MainScene::currentScene()->showMainPanel();  // a second hub keeps one beat
    // Each hub sends a beat of its own as it shows: both are in before the timer's are
    // counted. The waits take real time only, so no game time moves the timer meanwhile.
    ASSERT_TRUE(heartbeats(2)) << "one beat from each hub as it shows";
    server->clearReceived();
    // With a beat each ten seconds, 10.5 s brings the first and 20.5 s the second, the half second
    // being slack. If each hub ran a timer of its own, four would arrive, and the exact count
    // after settle() would show it.
    play(10.5);
    ASSERT_TRUE(heartbeats(1));
    play(10);
    ASSERT_TRUE(heartbeats(2));
    settle();
    EXPECT_EQ(server->count(msg::SysHeartBeat), 2u) << "one beat each ten seconds";
}

TEST_F(LoginJourney, ALostConnectionAsksToReconnectAndPlayGoesOn) {
    logInToTheHub();
    // The current-page pointer must be cleared when the page goes, since other code may ask for it
    // while the hub is up.
    EXPECT_EQ(game::PreLoginPanel::curPreLoginPanel(), nullptr) << "no pointer to a page gone";
    server->disconnectAll();
    settle();
    // Sent straight through the connector, with no body, to stand for a request made after the
    // connection has dropped.
    ConnectorProxy::Instance()->SendCommand(nullptr, msg::ManagerOffline, nullptr, 0);
    ASSERT_TRUE(tap("确 定")) << "the prompt asks first";
    // Nothing has been cleared since logInToTheHub, so the first login and the first hub request
    // still count. Two means one more of each.
    EXPECT_TRUE(received(msg::PlayerLogin, 2)) << "OK logs in again";
    EXPECT_TRUE(received(msg::ManagerOffline, 2)) << "and the request goes after all";
}

TEST_F(LoginJourney, BackToTheStartViewUncoversThePreLoginAndASecondLoginProceeds) {
    server->addRole("qelmor10001", "老经理");
    start();
    ASSERT_TRUE(tap("选择服务器"));
    ASSERT_TRUE(tap(kFirstServer));
    // Without an answer the login cannot go on to the hub, which keeps the platform login page
    // open long enough to go back from it.
    server->answer(msg::PlayerLogin, practice::Answer::silence());  // the login page stays
    ASSERT_TRUE(tap("开始游戏"));
    ASSERT_TRUE(until([&] { return shows("平台登录"); }));
    shot("platform_login");
    game::PlatformManager::sharedInstance()->platformManagerBackToStartView();
    settle();
    EXPECT_FALSE(shows("平台登录"));
    // Lifts the silence before the second attempt. The account has a role, so this login should
    // lead straight to the hub request.
    server->forget(msg::PlayerLogin);
    ASSERT_TRUE(tap("开始游戏"));
    EXPECT_TRUE(received(msg::ManagerOffline)) << "the second login page hears its login";
}

TEST_F(LoginJourney, TheRolePageOutlivesItsLoginPageAndStillLeadsToTheHub) {
    start();
    ASSERT_TRUE(tap("选择服务器"));
    ASSERT_TRUE(tap(kFirstServer));
    ASSERT_TRUE(tap("开始游戏"));
    ASSERT_TRUE(until([&] { return shows("创建经理"); }));
    // Closes the login page underneath while the role page stays open, so the role page can no
    // longer rely on it to open the hub.
    game::PlatformManager::sharedInstance()->platformManagerBackToStartView();
    settle();
    EXPECT_FALSE(shows("平台登录"));
    ASSERT_TRUE(tap("创建角色"));
    ASSERT_TRUE(received(msg::CreateRole));
    EXPECT_TRUE(received(msg::ManagerOffline)) << "the role page opens the hub itself";
    settle();
    // Counted after settling, so a second hub request from the closed login page would be caught
    // too.
    EXPECT_EQ(server->count(msg::ManagerOffline), 1u);
    EXPECT_FALSE(shows("创建经理"));
}

// The role page of a new account, the server chosen and the platform signed in.
class RoleJourney : public LoginJourney {
  protected:
    // Leaves the account without a role, which is what brings the page up. Tests that change the
    // role check's answer do so before calling this.
    void openTheRolePage() {
        start();
        ASSERT_TRUE(tap("选择服务器"));
        ASSERT_TRUE(tap(kFirstServer));
        ASSERT_TRUE(tap("开始游戏"));
        ASSERT_TRUE(until([&] { return shows("创建经理"); }));
        settle();
    }
    // Taps the name field, takes the proposed name away and types, without a return.
    void typeTheName(const std::string& name) {
        ASSERT_TRUE(tap(named("managerName")));
        // Twenty is meant to exceed the length of a proposed name, so the field is empty
        // afterwards. With an empty argument it stays that way.
        erase(20);
        if (!name.empty()) typeOnly(name);
    }
    // Counts only the role checks, as server list requests are in the same record. Each comparison
    // adds 1 or 0.
    std::size_t roleChecks() const {
        std::size_t checks = 0;
        for (const auto& form : server->httpReceived()) checks += form.path == "/ajax.php";
        return checks;
    }
    // The role check answers only after a while, as on a slow network.
    void slowRoleCheck() { server->serveHttp("/ajax.php", {200, "{}", 1500}); }
};

// As a new player does it: the name typed, then straight to the button, no return key.
TEST_F(RoleJourney, TheNameTypedIsTheNameTheRoleIsMadeWith) {
    openTheRolePage();
    typeTheName("银湾海燕");
    // The tap itself has to commit the text still being edited; otherwise the role would be made
    // with the old name.
    ASSERT_TRUE(tap("创建角色"));
    ASSERT_TRUE(received(msg::CreateRole));
    EXPECT_EQ(lastField(msg::CreateRole, "managerName"), "银湾海燕");
}

TEST_F(RoleJourney, ASecondTapWhileTheRoleIsCheckedMakesOneRole) {
    slowRoleCheck();
    openTheRolePage();
    ASSERT_TRUE(tap("创建角色"));
    // Lands while the first check is still held back for 1.5 s, so the page has to ignore it. The
    // counts below cover each stage: one check, one role, one hub.
    ASSERT_TRUE(tap("创建角色"));
    ASSERT_TRUE(received(msg::CreateRole));
    ASSERT_TRUE(received(msg::ManagerOffline));
    settle(1);
    EXPECT_EQ(roleChecks(), 1u);
    EXPECT_EQ(server->count(msg::CreateRole), 1u);
    EXPECT_EQ(server->count(msg::ManagerOffline), 1u) << "the hub is entered once";
}

TEST_F(RoleJourney, GoingBackDuringTheCheckMakesNoRoleAndEntersNoHub) {
    slowRoleCheck();
    openTheRolePage();
    ASSERT_TRUE(tap("创建角色"));
    ASSERT_TRUE(tap("返 回"));
    // Makes sure the check really went out before the player's retreat is judged. Without it, the
    // zero counts below would also pass if the button had done nothing.
    ASSERT_TRUE(until([&] { return roleChecks() == 1; }));
    // The answer is held for 1.5 s, so this leaves about a second for a late reaction to it.
    settle(2.5);  // the check's answer has come and gone
    EXPECT_EQ(server->count(msg::CreateRole), 0u) << "the player backed out";
    EXPECT_EQ(server->count(msg::ManagerOffline), 0u);
    EXPECT_EQ(game::MainPanel::curMainPanel(), nullptr);
    EXPECT_FALSE(shows("创建经理"));
}

TEST_F(RoleJourney, AnEmptyNameIsNotSent) {
    openTheRolePage();
    typeTheName("");
    ASSERT_TRUE(tap("创建角色"));
    EXPECT_TRUE(until([&] { return shows("请填写经理名字"); }));
    shot("role_creation_no_name");
    // Time for a wrongly sent request to arrive before the zeros are checked. Not even the role
    // check may go out, and the page stays open for another try.
    settle(1);
    EXPECT_EQ(roleChecks(), 0u);
    EXPECT_EQ(server->count(msg::CreateRole), 0u);
    EXPECT_TRUE(shows("创建经理"));
}

TEST_F(LoginJourney, FormValuesAreEncodedSoAUserIdAddsNoField) {
    // Sent unencoded, token=qelmor7&openid=x would be read as the token qelmor7 and a separate
    // openid x. Encoded, both fields arrive whole, as checked at the end.
    start({.user = "7&openid=x"});
    ASSERT_TRUE(tap("选择服务器"));
    ASSERT_TRUE(tap(kFirstServer));
    ASSERT_TRUE(tap("开始游戏"));
    ASSERT_TRUE(tap("创建角色"));
    ASSERT_TRUE(received(msg::CreateRole));
    const auto forms = server->httpReceived();
    EXPECT_EQ(forms.back().form.at("token"), "qelmor7&openid=x");
    EXPECT_EQ(forms.back().form.at("openid"), "qelmor7&openid=x");
}

TEST_F(LoginJourney, ABadServerEntryIsRefusedAndKeepsTheStoredOne) {
    // The first entry is good and carries the running server's port. The second has a port above
    // 65535, the highest there is, and the third puts a user name before its host.
    serveList(200, R"({"match": 1, "allserver": [
        {"id": "1", "name": "练习一区 星光球馆", "url": "http://127.0.0.1", "port": ")" +
                       std::to_string(server->gamePort()) + R"("},
        {"id": "5", "name": "坏端口", "url": "http://127.0.0.1", "port": "70000"},
        {"id": "6", "name": "坏主机", "url": "http://user@evil", "port": "80"}]})");
    start();
    ASSERT_TRUE(tap("选择服务器"));
    // The good entry is chosen first so that _last.plist holds something a refused one could
    // overwrite.
    ASSERT_TRUE(tap(kFirstServer));
    for (const char* bad : {"坏端口", "坏主机"}) {
        ASSERT_TRUE(tap("选择服务器"));
        ASSERT_TRUE(tap(bad));
        EXPECT_TRUE(showsStart("操作失败")) << bad;
        settle();
    }
    auto stored = engine::PropertyList::readDictionary(writableFile("_last.plist"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text("id"), "1") << "a refused entry does not replace the good one";
}

TEST_F(LoginJourney, TheBackKeyGoesToTheHostAndABrokenReportShowsNoCourt) {
    start();
    play(0.1);
    back();
    EXPECT_TRUE(log.contains("back key")) << "the host decides what the back key does";
    auto* scene = game::MainScene::currentScene();
    ASSERT_TRUE(scene);
    // A null report is dropped without a log line. It has to be tried before the empty one, whose
    // line also contains "match report" and would stay in the log.
    scene->showWolrdClgReport(nullptr, 0);
    EXPECT_FALSE(log.contains("match report"));
    scene->showWolrdClgReport(engine::String::create(R"({"report": []})"), 0);
    EXPECT_TRUE(log.contains("match report refused"));
    EXPECT_EQ(game::match::MatchScene::curMatchScene(), nullptr);
}

TEST_F(LoginJourney, TheSimplerChooserHandsTheNewServerToThePlatformAndTheConnection) {
    start();
    auto* platform = game::PlatformManager::sharedInstance();
    // A recognisable old value, so the check below proves that the choice replaced it.
    platform->setWebURL("old.example");
    ui::Panel::create("choose_serve2")->show();
    // The start has already fetched the list once; the second request is the chooser's own.
    ASSERT_TRUE(until([&] { return server->httpReceived().size() >= 2; }));
    settle();
    shot("simple_chooser");
    ASSERT_TRUE(tap(kRecommended));
    settle();
    EXPECT_EQ(platform->getServerId(), "2");
    EXPECT_EQ(platform->getWebURL(), "127.0.0.1") << "the new host, not the one before";
    auto* connector = AcModuleManager::InstancePtr()->GetConnector();
    EXPECT_EQ(connector->GetHost(), "127.0.0.1");
    EXPECT_EQ(connector->GetPort(), server->gamePort());
}

TEST_F(LoginJourney, ASecondStartTakesTheRememberedServerWithoutATap) {
    // Written before start(), in the form of a list entry with each value as text. The port is
    // that of the server now running, so the login can reach it.
    auto entry = engine::Dictionary::create();
    entry->setText("id", "1");
    entry->setText("name", kFirstServer);
    entry->setText("type", "0");
    entry->setText("url", "http://127.0.0.1");
    entry->setText("port", std::to_string(server->gamePort()));
    ASSERT_TRUE(engine::PropertyList::writeFile(writableFile("_last.plist"), *entry));
    server->addRole("qelmor10001", "老经理");

    start();
    ASSERT_TRUE(until([&] { return shows(kFirstServer); }));
    ASSERT_TRUE(tap("开始游戏"));
    ASSERT_TRUE(received(msg::ManagerOffline));
    EXPECT_FALSE(shows("创建经理"));
}

// Runs of the practice server in turn, as each start of the game makes one: the zone picked
// in the first is still matched in the list of the next, so 开始游戏 alone enters. The test
// keeps both ports from the rest of the machine between the runs.
TEST_F(LoginJourney, TheZonePickedInOneRunIsTheZoneOfTheNext) {
    const support::HeldPort gamePort, httpPort;  // this test's own, in place of the game's
    practice::PracticeServer::Options playing;
    playing.gamePort = gamePort.port();
    playing.httpPort = httpPort.port();
    // A taken port would then quietly become another one, which is why each run checks both ports
    // after starting.
    playing.anyPortIfTaken = true;
    const auto runOfTheServer = [&] {
        // The old server must be gone before the new one starts, because both listen on the same
        // two ports.
        server.reset();
        server = practice::PracticeServer::start(playing);
        ASSERT_TRUE(server);
        ASSERT_EQ(server->gamePort(), playing.gamePort) << "each run listens where the last did";
        ASSERT_EQ(server->httpPort(), playing.httpPort);
        // Each run is a new server, so the role is added again; without it the second login would
        // stop at role creation.
        server->addRole("qelmor10001", "老经理");
    };
    runOfTheServer();
    start();
    chooseThePracticeZone();
    logIn();
    ASSERT_TRUE(closeTheSignIn());
    play(3);  // the first start's toast (no server chosen yet) goes
    ASSERT_TRUE(until([&] { return !toastShown(); }));
    settle(1);  // the hub's start-up requests have been answered
    logOut();

    runOfTheServer();
    logIn();
    ASSERT_TRUE(closeTheSignIn());
    ASSERT_TRUE(until([&] { return !toastShown(); }));
    settle(1);  // the hub's start-up requests have been answered
    logOut();   // a login page made afresh, with the new run's list and no server set yet
    // Drops the second run's first login from the record, so the single PlayerLogin at the end is
    // the one made by 开始游戏.
    server->clearReceived();
    ASSERT_TRUE(until([&] { return shows(kFirstServer); })) << "the zone is named again";
    EXPECT_FALSE(shows("未选中服务器"));
    ASSERT_TRUE(tap("开始游戏"));
    ASSERT_TRUE(until([&] { return hub() != nullptr; })) << "开始游戏 alone enters";
    EXPECT_EQ(server->count(msg::PlayerLogin), 1u);
}

TEST_F(LoginJourney, ABrokenLastServerFileIsNoLastServer) {
    // The folder may not exist before the first start, and an ofstream does not create it. The
    // block below closes the file, so its text is on disk when the game reads it.
    std::filesystem::create_directories(data.path());
    { std::ofstream(writableFile("_last.plist")) << "<plist><dict><key>id"; }
    start();
    // As on a first start, the recommended zone is named but not chosen, so 开始游戏 sends no login.
    ASSERT_TRUE(until([&] { return shows(kRecommended); }));
    ASSERT_TRUE(tap("开始游戏"));
    settle();
    EXPECT_EQ(server->count(msg::PlayerLogin), 0u) << "no server was chosen";
}

TEST_F(LoginJourney, AServerListThatIsDownSaysSoAndLetsNobodyIn) {
    // Port 1 on this machine stands for a list server that does not answer.
    start({.serverList = "http://127.0.0.1:1"});
    EXPECT_TRUE(showsStart("连接服务器失败，请检查网络后重试。"));
    ASSERT_TRUE(tap("开始游戏"));
    EXPECT_TRUE(showsStart("未选择服务器"));
    EXPECT_EQ(server->count(msg::PlayerLogin), 0u);
}

TEST_F(LoginJourney, AServerListThatIsNoJsonIsAFailedRequestNotAnUpgrade) {
    // The HTTP status is a success and only the body is unreadable, so the alert names code 200.
    // With no verdict to read, neither upgrade alert may appear.
    serveList(200, "<html>busy</html>");
    start();
    EXPECT_TRUE(showsStart("网络请求发生错误(代码: 200)，请检查网络后重试。"));
    settle();
    EXPECT_FALSE(findStarting(kOfferedUpgrade));
    EXPECT_FALSE(findStarting(kRequiredUpgrade));
}

TEST_F(LoginJourney, ASlowServerListStillArrives) {
    // Held for 1.5 s with the verdict that lets players in. The zone's name on the screen shows
    // that the late list was still used.
    serveList(200, listWithVerdict(1, ""), 1500);
    start();
    EXPECT_TRUE(until([&] { return shows(kFirstServer); }));
}

TEST_F(LoginJourney, ARequiredUpgradeKeepsThePlayerOut) {
    serveList(200, listWithVerdict(2, "http://127.0.0.1/new.apk"));
    start();
    ASSERT_TRUE(showsStart(kRequiredUpgrade));
    EXPECT_TRUE(shows("取 消")) << "the required upgrade may be put off";
    shot("upgrade_required");
    ASSERT_TRUE(tap("取 消"));
    ASSERT_TRUE(tap("选择服务器"));
    ASSERT_TRUE(tap(kFirstServer));
    ASSERT_TRUE(tap("开始游戏"));
    // Putting the upgrade off closes the alert but not the verdict: a server can be chosen, yet
    // 开始游戏 brings the alert back instead of logging in.
    EXPECT_TRUE(showsStart(kRequiredUpgrade)) << "start only asks again";
    settle();
    EXPECT_EQ(server->count(msg::PlayerLogin), 0u);
    // Pressed only after the login count is checked. The upgrade address is then looked for in the
    // log, where opening it leaves a trace.
    ASSERT_TRUE(tap("确 定"));
    EXPECT_TRUE(until([&] { return log.contains("http://127.0.0.1/new.apk"); }));
}

TEST_F(LoginJourney, AnOfferedUpgradeHasOnlyOkAndOpensNoStrangeAddress) {
    // The verdict is a mere offer, and the address has a scheme other than the web's. OK must
    // close the alert without opening it.
    serveList(200, listWithVerdict(3, "javascript:alert(1)"));
    start();
    ASSERT_TRUE(showsStart(kOfferedUpgrade));
    settle();
    EXPECT_FALSE(shows("取 消"));
    ASSERT_TRUE(tap("确 定"));
    // Leaves time for an attempt to open the address to reach the log before its absence is
    // checked.
    settle();
    EXPECT_FALSE(log.contains("javascript:")) << "only web addresses are opened";
    ASSERT_TRUE(tap("选择服务器"));
    ASSERT_TRUE(tap(kFirstServer));
    ASSERT_TRUE(tap("开始游戏"));
    ASSERT_TRUE(received(msg::PlayerLogin)) << "an offered upgrade lets the player in";
}

}  // namespace
}  // namespace journeys

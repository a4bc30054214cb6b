/*
 * Starts a practice server for each test and posts forms to its HTTP port as a client would. The
 * tests check the answers and, through httpReceived, the forms the server recorded. Answers
 * replaced with serveHttp belong to that one server, so they do not carry over to the next test.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "PracticeServer.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"

namespace {

using practice::HttpAnswer;
using practice::PracticeServer;

class HttpSideTest : public testing::Test {
  protected:
    void SetUp() override {
        server = PracticeServer::start({});
        // A fatal failure in SetUp keeps the test body from running, so the tests may use server
        // without checking it.
        ASSERT_TRUE(server);
    }
    // Makes a client for each call, so it can also be used from a second thread. The result is
    // empty when no answer came.
    httplib::Result post(const std::string& path, const std::string& form) {
        httplib::Client client("127.0.0.1", server->httpPort());
        return client.Post(path, form, "application/x-www-form-urlencoded");
    }

    std::unique_ptr<PracticeServer> server;
};

TEST_F(HttpSideTest, TheServerListPointsEveryServerAtThePracticeGamePort) {
    EXPECT_EQ(server->serverListBase(), "http://127.0.0.1:" + std::to_string(server->httpPort()));
    const auto answer = post("/ws/gslist.php", "mixflag=hrx&device=android&ver=1.0.3");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    const auto list = engine::JsonReader::parseDictionary(answer->body);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->intValue("match"), 1);
    const engine::Array* servers = list->array("allserver");
    ASSERT_TRUE(servers && servers->count() >= 1);
    for (const auto& item : *servers) {
        const auto* entry = dynamic_cast<engine::Dictionary*>(item.get());
        EXPECT_EQ(entry->text("url"), "http://127.0.0.1");
        EXPECT_EQ(entry->text("port"), std::to_string(server->gamePort()));
        EXPECT_FALSE(entry->text("name").empty());
        EXPECT_NE(entry->text("id"), "");
    }
    const auto forms = server->httpReceived();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0].path, "/ws/gslist.php");
    EXPECT_EQ(forms[0].form.at("ver"), "1.0.3");
}

TEST_F(HttpSideTest, TheRoleCheckPassesAFormWithItsActionAndAToken) {
    EXPECT_EQ(server->roleCheckUrl(), server->serverListBase() + "/ajax.php");
    // %2B is an encoded plus sign, while a bare + in a form stands for a space. Reading back
    // qelmor+1 shows that the value was decoded exactly once.
    EXPECT_EQ(post("/ajax.php", "ajax=checkRole&token=qelmor%2B1&openid=qelmor%2B1")->status, 200);
    EXPECT_EQ(server->httpReceived().at(0).form.at("token"), "qelmor+1");
    // In turn: an empty form, no token, another action, and a token that is there but empty.
    for (const char* form : {"", "ajax=checkRole", "ajax=other&token=t", "ajax=checkRole&token="})
        EXPECT_EQ(post("/ajax.php", form)->status, 400) << form;
}

TEST_F(HttpSideTest, ATestCanReplaceAnAnswerAndSlowItDown) {
    server->serveHttp("/ws/gslist.php", HttpAnswer{200, "不是JSON", 0});
    EXPECT_EQ(post("/ws/gslist.php", "mixflag=hrx")->body, "不是JSON");
    // The form posted next would pass the role check, so the 500 can only come from the replaced
    // answer.
    server->serveHttp("/ajax.php", HttpAnswer{500, "", 0});
    EXPECT_EQ(post("/ajax.php", "ajax=checkRole&token=t")->status, 500);

    // The last number delays the answer by that many milliseconds.
    server->serveHttp("/ws/gslist.php", HttpAnswer{200, "{}", 150});
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(post("/ws/gslist.php", "mixflag=hrx")->body, "{}");
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(150));

    // Forgetting the replacement brings the usual answer back.
    server->forgetHttp("/ws/gslist.php");
    EXPECT_EQ(post("/ws/gslist.php", "mixflag=hrx")->status, 200);
}

TEST_F(HttpSideTest, StoppingEndsASlowAnswerEarly) {
    server->serveHttp("/ws/gslist.php", HttpAnswer{200, "{}", 60'000});
    std::thread asking([&] { EXPECT_EQ(post("/ws/gslist.php", "mixflag=hrx")->status, 503); });
    // The stop must come after the request has arrived; otherwise the post could fail to connect
    // and never get its 503. The 60 second delay leaves ample time for that.
    while (server->httpReceived().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    server->stop();
    // The thread uses the fixture, so it has to end before the test does.
    asking.join();
}

}  // namespace

// The server list's rules without a screen: which server is the last-used and which the
// recommended one, how a server's address becomes host and port, and which answers count
// as failed requests.
#include "game/login/ServerList.h"

#include <gtest/gtest.h>

#include "engine/core/Array.h"
#include "game/login/FormEncoding.h"
#include "game/login/ServerAddress.h"

namespace {

using game::HostRule;

// Every field is stored as text, the port included, because the tests compare ids and ports as
// strings.
engine::Ref<engine::Dictionary> entry(std::string id, std::string name, std::string type,
                                      std::string port = "8000") {
    auto d = engine::Dictionary::create();
    d->setText("id", std::move(id));
    d->setText("name", std::move(name));
    d->setText("type", std::move(type));
    d->setText("port", std::move(port));
    return d;
}

// Builds a reply holding "allserver" alone; "lastList" is left out because choose() adds it to the
// reply itself.
engine::Ref<engine::Dictionary> listOf(std::initializer_list<engine::Ref<engine::Dictionary>> all) {
    auto servers = engine::Array::create();
    for (const auto& e : all) servers->add(e);
    auto reply = engine::Dictionary::create();
    reply->set("allserver", servers);
    return reply;
}

TEST(ServerChoice, TheLastRecommendedServerWinsAndTheStoredOneLeadsTheShortList) {
    auto reply =
        listOf({entry("1", "一区", "1"), entry("2", "二区", "0"), entry("3", "三区", "1")});
    // A separate object with the same texts as the second server, so it can only be matched by its
    // values, not by its pointer.
    const auto stored = entry("2", "二区", "0");
    const auto choice = game::ServerList::choose(*reply, stored);
    ASSERT_TRUE(choice.pick && choice.last);
    // Servers 1 and 3 both carry type "1" and the later one in the list is picked, while the match
    // for the stored server comes back separately as last.
    EXPECT_EQ(choice.pick->text("id"), "3");
    EXPECT_EQ(choice.last->text("id"), "2");
    // choose() writes the short list into the reply it was given: the stored server at index 0,
    // the recommended one at index 1.
    auto* shortList = reply->array("lastList");
    ASSERT_EQ(shortList->count(), 2u);
    EXPECT_EQ(shortList->at<engine::Dictionary>(0)->text("id"), "2");
    EXPECT_EQ(shortList->at<engine::Dictionary>(1)->text("id"), "3");
}

TEST(ServerChoice, AStoredServerIsKnownOnlyByItsIdNameAndPort) {
    struct Case {
        engine::Ref<engine::Dictionary> stored;
        bool known;
    } cases[] = {
        {entry("2", "二区", "0"), true},
        {entry("2", "二区（合服）", "0"), false},
        {entry("2", "二区", "0", "9000"), false},
        {entry("0", "二区", "0"), false},
        {nullptr, false},
    };
    for (const auto& c : cases) {
        // Built anew for each case, since choose() leaves a "lastList" behind in the reply.
        auto reply = listOf({entry("1", "一区", "0"), entry("2", "二区", "0")});
        const auto choice = game::ServerList::choose(*reply, c.stored);
        EXPECT_EQ(choice.last != nullptr, c.known);
        // Without a recommended server the pick is the short list's first entry.
        ASSERT_TRUE(choice.pick);
        // No server here has type "1". With a known stored server the pick is server 2; otherwise
        // the pick still exists, but its id reads as empty text, so callers cannot take a non-null
        // pick for a real server.
        EXPECT_EQ(choice.pick->text("id"), c.known ? "2" : "");
    }
}

// Without "allserver" the pick is null and the reply is left without a "lastList", so code that
// reads the short list has to allow for its absence.
TEST(ServerChoice, NoServerListGivesNoChoice) {
    auto reply = engine::Dictionary::create();
    EXPECT_FALSE(game::ServerList::choose(*reply, nullptr).pick);
    EXPECT_FALSE(reply->has("lastList"));
}

TEST(ServerAddressRules, HostsAndPortsFromTheList) {
    struct Case {
        const char* url;
        const char* port;
        HostRule rule;
        const char* host;  // null: refused
        int number;
    } cases[] = {
        {"http://game.example", "8000", HostRule::afterScheme, "game.example", 8000},
        {"http://game.example/", "1", HostRule::afterScheme, "game.example", 1},
        {"http://game.example//", "65535", HostRule::afterScheme, "game.example/", 65535},
        {"game.example", "8000", HostRule::afterScheme, nullptr, 0},
        {"game.example/", "8000", HostRule::schemeOptional, "game.example/", 8000},
        {"http://", "8000", HostRule::afterScheme, nullptr, 0},
        {"http://a@b", "8000", HostRule::afterScheme, nullptr, 0},
        {"http://a?b", "8000", HostRule::afterScheme, nullptr, 0},
        {"http://a#b", "8000", HostRule::afterScheme, nullptr, 0},
        {"http://a b", "8000", HostRule::afterScheme, nullptr, 0},
        {"http://a\nb", "8000", HostRule::afterScheme, nullptr, 0},
        {"http://a", "0", HostRule::afterScheme, nullptr, 0},
        {"http://a", "65536", HostRule::afterScheme, nullptr, 0},
        {"http://a", "80x", HostRule::afterScheme, nullptr, 0},
        {"http://a", "", HostRule::afterScheme, nullptr, 0},
    };
    for (const auto& c : cases) {
        const auto address = game::parseServerAddress(c.url, c.port, c.rule);
        // Stops the test on a mismatch, because the lines below read the address; refused rows
        // then leave through the continue.
        ASSERT_EQ(address.has_value(), c.host != nullptr) << c.url << " " << c.port;
        if (!address) continue;
        EXPECT_EQ(address->host, c.host);
        EXPECT_EQ(address->port, c.number);
    }
}

// An unfinished transfer outranks its status: 200 with completed false gives the connection
// message, not the one with a code. A finished answer is refused with its code in the message when
// the status is 503, or when the body is empty, not JSON, or a JSON array.
TEST(ServerListAnswers, OnlyACompleteJsonObjectIsAnAnswer) {
    struct Case {
        int status;
        bool completed;
        const char* body;
        const char* failure;  // empty: an answer
    } cases[] = {
        {200, true, R"({"match": 1})", ""},
        {200, true, "<html>busy</html>", "网络请求发生错误(代码: 200)，请检查网络后重试。"},
        {200, true, "[1, 2]", "网络请求发生错误(代码: 200)，请检查网络后重试。"},
        {200, true, "", "网络请求发生错误(代码: 200)，请检查网络后重试。"},
        {200, false, R"({"match": 1})", "连接服务器失败，请检查网络后重试。"},
        {503, true, R"({"match": 1})", "网络请求发生错误(代码: 503)，请检查网络后重试。"},
        {-1, false, "", "连接服务器失败，请检查网络后重试。"},
    };
    for (const auto& c : cases) {
        engine::HttpResponse response;
        response.status = c.status;
        response.completed = c.completed;
        response.body = c.body;
        const auto answer = game::ServerList::read(response);
        EXPECT_EQ(answer.failure, c.failure) << c.status << " " << c.body;
        // Exactly one of the two is set: a reply with an empty failure text, or a failure text
        // with no reply.
        EXPECT_EQ(answer.reply != nullptr, std::string_view(c.failure).empty());
    }
}

TEST(FormBodies, ValuesArePercentEncoded) {
    // The "&" and "=" inside the token become %26 and %3D, so the value cannot start a field of
    // its own. A space becomes %20 rather than "+", and 测 is written as its three UTF-8 bytes.
    EXPECT_EQ(game::formBody({{"token", "qelmor1&openid=2"}, {"ver", "1.0 测"}}),
              "token=qelmor1%26openid%3D2&ver=1.0%20%E6%B5%8B");
}

}  // namespace

/*
 * Runs HttpClient against a real server on the loopback address. A request goes out through send,
 * the transfer proceeds away from the caller, and its handler runs when the test calls
 * dispatchFinished, which stands in for the game's frame loop. LoopbackServer supplies the pages
 * and records what it was sent, ClosedPort supplies an address that refuses connections, and fetch
 * joins send and dispatch into one waiting call. The later tests check the threading rules: where
 * handlers run, that they may send again, and what closing the client does to a transfer under
 * way.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/io/HttpClient.h"
#include "support/LogCapture.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

// A loopback server whose slow page answers only when released (or after ten seconds), and
// which tells whether it has been asked for that page and whether it has answered.
class LoopbackServer {
  public:
    LoopbackServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("你好", "text/plain; charset=utf-8");
        });
        // The page handlers run on the server's threads while the test reads the recorded values
        // from its own, so both sides take the mutex.
        server_.Post("/ws/gslist.php", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            lastBody_ = req.body;
            lastType_ = req.get_header_value("Content-Type");
            lastHost_ = req.get_header_value("Host");
            res.set_content(R"({"match":1})", "application/json");
        });
        server_.Get("/missing",
                    [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // wait_for gives the mutex up while it waits, so slowAsked and slowAnswered can be
            // called while the page is held back. The predicate also covers a release that came
            // before the wait began.
            std::unique_lock lock(mutex_);
            slowAsked_ = true;
            asked_.notify_all();
            released_.wait_for(lock, 10s, [this] { return release_; });
            res.set_content("late", "text/plain");
            slowAnswered_ = true;
        });
        // Binding happens before the thread starts, so the port number is known and url() can be
        // used as soon as the constructor returns. The system picks a free port, which lets
        // several servers run side by side.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LoopbackServer() {
        {
            // The order matters: the slow page is let go first, because stopping and joining would
            // otherwise wait for its handler, up to ten seconds. The flag is set under the mutex
            // so that a handler about to wait cannot miss it. The join comes last, before the
            // members the thread uses are destroyed.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string url(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::string lastBody() {
        std::lock_guard lock(mutex_);
        return lastBody_;
    }
    std::string lastType() {
        std::lock_guard lock(mutex_);
        return lastType_;
    }
    std::string lastHost() {
        std::lock_guard lock(mutex_);
        return lastHost_;
    }
    // Waits until the slow page has been asked for; false when it is not within 20 s.
    bool slowAsked() {
        std::unique_lock lock(mutex_);
        return asked_.wait_for(lock, 20s, [this] { return slowAsked_; });
    }
    bool slowAnswered() {
        std::lock_guard lock(mutex_);
        return slowAnswered_;
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    std::condition_variable asked_;
    bool release_ = false;
    bool slowAsked_ = false;
    bool slowAnswered_ = false;
    std::string lastBody_, lastType_, lastHost_;
};

// A loopback port that nothing listens on while it lives: bound and never listening, so a
// connect is refused, and no other socket on the machine (another test's server) can be
// given the number meanwhile.
class ClosedPort {
  public:
    ClosedPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The zeroed address leaves the port at 0, which asks the system for a free one;
        // getsockname then reads back the number that was given.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~ClosedPort() { ::close(fd_); }
    // A copy would close the same descriptor a second time.
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    int port() const { return port_; }

  private:
    int fd_;
    int port_ = 0;
};

// Calls dispatchFinished as the director would, frame by frame, until the answer is in.
std::optional<HttpResponse> fetch(HttpClient& client, HttpRequest request) {
    // The handler runs inside dispatchFinished on this thread, so the loop can test the answer
    // without a lock. After 20 s without one the result is empty, which the callers catch with
    // ASSERT_TRUE before they look inside.
    std::optional<HttpResponse> answer;
    client.send(std::move(request), [&](const HttpResponse& response) { answer = response; });
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!answer && std::chrono::steady_clock::now() < giveUp) {
        client.dispatchFinished();
        std::this_thread::sleep_for(2ms);
    }
    return answer;
}

TEST(HttpClient, GetsAPage) {
    LoopbackServer server;
    HttpClient client;
    const auto answer = fetch(client, {.url = server.url("/hello")});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_TRUE(answer->completed);
    EXPECT_EQ(answer->body, "你好");
    // A request counts as pending until its handler has been called, so nothing is left once fetch
    // has returned an answer.
    EXPECT_EQ(client.pending(), 0u);
}

TEST(HttpClient, PostsAFormBodyWithExtraHeaders) {
    LoopbackServer server;
    HttpClient client;
    const auto answer = fetch(client, {.method = HttpRequest::Method::Post,
                                       .url = server.url("/ws/gslist.php"),
                                       .body = "mixflag=hrx&device=android&ver=1.0",
                                       .headers = {"host: games.example"}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, R"({"match":1})");
    EXPECT_EQ(server.lastBody(), "mixflag=hrx&device=android&ver=1.0");
    EXPECT_EQ(server.lastType(), "application/x-www-form-urlencoded");
    EXPECT_EQ(server.lastHost(), "games.example");
}

TEST(HttpClient, AnErrorStatusIsACompletedTransfer) {
    LoopbackServer server;
    HttpClient client;
    const auto answer = fetch(client, {.url = server.url("/missing")});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 404);
    // completed tells whether an HTTP answer arrived, not whether it was a good one: a 404 is
    // completed, whereas a refused connection or a time-out is not and has status -1.
    EXPECT_TRUE(answer->completed);
}

TEST(HttpClient, NoConnectionGivesMinusOne) {
    HttpClient client;
    // It has to live until fetch returns, since the port is kept from other sockets just as long
    // as the object exists.
    const ClosedPort closed;
    const auto answer =
        fetch(client, {.url = "http://127.0.0.1:" + std::to_string(closed.port()) + "/"});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, -1);
    EXPECT_FALSE(answer->completed);
    EXPECT_FALSE(answer->error.empty());
}

TEST(HttpClient, ASilentServerRunsIntoTheTimeOut) {
    LoopbackServer server;
    HttpClient client;
    // The page would hold its answer for ten seconds, so the 300 ms time-out ends the transfer
    // first.
    const auto answer = fetch(client, {.url = server.url("/slow"), .timeout = 300ms});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, -1);
    EXPECT_FALSE(answer->completed);
}

TEST(HttpClient, OnlyHttpAndHttpsAreFetched) {
    HttpClient client;
    // Three other schemes, an address with no scheme, and line breaks in a URL and in a header. A
    // line break passed on as it is would start a further header line in the request.
    const HttpRequest refused[] = {
        {.url = "file:///etc/passwd"},
        {.url = "ftp://127.0.0.1/x"},
        {.url = "gopher://127.0.0.1/"},
        {.url = "/ws/gslist.php"},
        {.url = "http://127.0.0.1/\r\nInjected: 1"},
        {.url = "http://127.0.0.1/", .headers = {"host: a\r\nInjected: 1"}},
    };
    for (const auto& request : refused) {
        support::LogCapture log;
        // A refused request is still answered through its handler, so a caller needs no second
        // path for it. fetch takes the request by value, hence the array stays unchanged.
        const auto answer = fetch(client, request);
        ASSERT_TRUE(answer) << request.url;
        EXPECT_EQ(answer->status, -1) << request.url;
        EXPECT_FALSE(answer->error.empty()) << request.url;
        EXPECT_TRUE(log.contains("refused")) << request.url;
    }
}

TEST(HttpClient, AnswersWaitForTheMainThread) {
    LoopbackServer server;
    HttpClient client;
    // The counter is atomic so that a handler called on the wrong thread would show up as a failed
    // check and not as a data race.
    std::atomic<int> calls = 0;
    std::thread::id caller;
    client.send({.url = server.url("/hello")}, [&](const HttpResponse&) {
        ++calls;
        caller = std::this_thread::get_id();
    });
    // A refused address needs no transfer, yet its handler must not run from within send either;
    // it waits for dispatchFinished like the other.
    client.send({.url = "ftp://refused"}, [&](const HttpResponse&) { ++calls; });
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    // unanswered falls to 0 when the results are in, while pending stays at 2 until the handlers
    // have run. The loop deliberately does not dispatch, so a call made by then would have come
    // from elsewhere.
    while (client.unanswered() > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(2ms);
    ASSERT_EQ(client.unanswered(), 0u) << "both answers have come";
    EXPECT_EQ(calls, 0) << "nothing runs outside dispatchFinished";
    EXPECT_EQ(client.pending(), 2u);
    // The loop does not rely on one dispatch delivering both answers.
    while (calls < 2) {
        client.dispatchFinished();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(caller, std::this_thread::get_id());
    // With both handlers done there is nothing more to deliver, and the result is 0.
    EXPECT_EQ(client.dispatchFinished(), 0);
}

TEST(HttpClient, AHandlerMaySendTheNextRequest) {
    LoopbackServer server;
    HttpClient client;
    std::optional<HttpResponse> second;
    // The inner send happens while dispatchFinished is running this handler, so the client must
    // accept a new request in the middle of a dispatch. The second answer arrives in a later turn
    // of the loop.
    client.send({.url = server.url("/missing")}, [&](const HttpResponse&) {
        client.send({.url = server.url("/hello")}, [&](const HttpResponse& r) { second = r; });
    });
    while (!second) {
        client.dispatchFinished();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(second->body, "你好");
}

// The slow page answers only once released, and the transfer's own time-out is longer than
// that: a close that waited for the transfer could only end after the answer had gone out.
TEST(HttpClient, ClosingWithATransferInFlightNeitherWaitsForItNorCallsBack) {
    // The server and the flag are declared outside the block, so they outlive the client and can
    // be examined after it has closed.
    LoopbackServer server;
    bool called = false;
    {
        HttpClient client;
        client.send({.url = server.url("/slow"), .timeout = 60s},
                    [&](const HttpResponse&) { called = true; });
        // Without this wait the client might close before the transfer had reached the server, and
        // the test would not cover a transfer in flight.
        ASSERT_TRUE(server.slowAsked()) << "the transfer is under way";
    }
    // A close that waited for the transfer would last until the page's ten seconds were over, and
    // slowAnswered would then be true.
    EXPECT_FALSE(server.slowAnswered()) << "the close waited for the answer";
    EXPECT_FALSE(called);
}

}  // namespace

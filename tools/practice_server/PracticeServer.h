// A stand-in for the game server and its two web services, for playing and testing the
// client without them: it listens on 127.0.0.1 (at free ports, or at the playing ports),
// speaks the game protocol through the message classes, and answers from the JSON files of
// its data folder (assets/practice/). A request without an entry gets its reply with every field at
// its default. Each account's figures (Account.h) are kept for the server's run, nothing beyond.
//
//     auto server = practice::PracticeServer::start({});
//     server->reply(msg::ArenaLogin, R"({"buffers": [{"overTime": 61}]})");
//     server->push(msg::PushAddFriend, R"({"managerName": "林海"})");
//     server->waitFor(msg::ArenaRemovecd);
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Answer.h"
#include "Received.h"
#include "ServerState.h"

namespace practice {

class GameLoop;
class HttpSide;
class PracticeData;
class RequestHandler;

class PracticeServer {
  public:
    struct Options {
        std::string dataDirectory = defaultDataDirectory();
        uint16_t gamePort = 0;  // 0: a free port
        uint16_t httpPort = 0;
        // A port that is taken gives way to a free one, in place of not starting.
        bool anyPortIfTaken = false;
    };
    // The ports a player's game uses, the same at every start as long as nothing else holds
    // them: the client remembers its zone by the game port among other things.
    static constexpr uint16_t kPlayingGamePort = 17320, kPlayingHttpPort = 17321;
    static Options playing();
    // The project's assets/practice folder.
    static std::string defaultDataDirectory();

    // A running server, or null (with a log line) when a port cannot be had. Problems in
    // the data files are logged and the rest of the files is used.
    static std::unique_ptr<PracticeServer> start(Options options);
    ~PracticeServer();
    // Closes every connection and ends both sides; the destructor does it too.
    void stop();

    uint16_t gamePort() const;
    uint16_t httpPort() const;
    // What the client's two address settings take: the server list's base address (before
    // "/ws/gslist.php") and the role check's whole address.
    std::string serverListBase() const;
    std::string roleCheckUrl() const;

    // Answers that replace the files' for an id until forgotten (see Answer.h); fields is
    // a JSON object, empty for the reply's defaults.
    void reply(uint16_t id, std::string fields, uint16_t result = 0);
    void answer(uint16_t id, Answer answer);
    void forget(uint16_t id);
    // Every answer put in place, and the responder.
    void forgetAll();
    // Asked first for every request, on the server's thread; may call push().
    void setResponder(Responder responder);
    // An account that already has a role, as if it had been created before.
    void addRole(const std::string& token, std::string managerName);
    // What the accounts have changed (days signed in, rewards taken, their figures) is
    // forgotten.
    void forgetAccounts();
    // The days of this month that every account signed in on before the server ran, in place
    // of every earlier day but each fourth; days from today on do not count.
    void setSignedBefore(std::set<int64_t> days);

    // Sends a reply or push built from a JSON object to every connection that has logged
    // in; answers how many it reached, or -1 when the id has no reply or push.
    int push(uint16_t id, const std::string& fields, uint16_t result = 0);
    // Closes every client connection, as a lost network would.
    void disconnectAll();

    // Every frame received, in order, the start frame included, with each request's
    // message dictionary made on the calling thread.
    std::vector<ReceivedRequest> received() const;
    std::vector<ReceivedRequest> received(uint16_t id) const;
    std::size_t count(uint16_t id) const;
    // Until `count` requests of the id have arrived; false when the time ran out.
    bool waitFor(uint16_t id, std::size_t count = 1,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    void clearReceived();

    // What has crossed the game port since the start, for a client driven frame by frame
    // to wait until nothing is in flight.
    struct Traffic {
        std::size_t framesIn = 0, framesOut = 0, connectionsClosed = 0;
    };
    Traffic traffic() const;

    // The web services: an answer that replaces the usual one of a path, and the forms
    // that arrived.
    void serveHttp(const std::string& path, HttpAnswer answer);
    void forgetHttp(const std::string& path);
    std::vector<HttpReceived> httpReceived() const;

  private:
    PracticeServer();

    std::unique_ptr<ServerState> state_;
    std::unique_ptr<PracticeData> data_;
    std::unique_ptr<RequestHandler> handler_;
    std::unique_ptr<GameLoop> game_;
    std::unique_ptr<HttpSide> http_;
};

}  // namespace practice

// The game-server side of the practice server: a listening socket on 127.0.0.1 and its
// connections, served by one thread with poll(). Other threads hand it pushes and
// disconnections through a queue and an eventfd that wakes it.
#pragma once

#include <poll.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Frames.h"
#include "RequestHandler.h"

namespace practice {

class GameLoop {
  public:
    // Listens on 127.0.0.1 at the port (0: a free one); check listening() afterwards.
    GameLoop(RequestHandler& handler, uint16_t port);
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    bool listening() const { return listenFd_ >= 0; }
    uint16_t port() const { return port_; }
    void start();
    // Closes every connection and the listener and joins the thread; idempotent.
    void stop();

    // The frame goes to every connection that has logged in; answers how many there were.
    std::size_t pushToLoggedIn(const Frame& frame);
    // Closes every open connection, as a server that lost them would.
    void disconnectAll();

    // Frames answered (each once its answers are queued), frames queued for clients and
    // connections closed, since the start.
    std::size_t framesIn() const { return framesIn_; }
    std::size_t framesOut() const { return framesOut_; }
    std::size_t connectionsClosed() const { return connectionsClosed_; }

    static constexpr std::size_t kMaxConnections = 64;
    // A client that stops reading while this much waits for it is dropped.
    static constexpr std::size_t kMaxPending = 16 * 1024 * 1024;

  private:
    struct Connection {
        Session session;
        FrameReader reader;
        std::string out;
        bool closing = false;
    };
    using Command = std::function<void()>;

    void run();
    void pollOnce();
    void appendConnections(std::vector<pollfd>& fds) const;
    void serve(const std::vector<pollfd>& fds, std::size_t first);
    void reapGone();
    // False when the loop has stopped: the command then never runs.
    bool post(Command command);
    void runCommands();
    void accept();
    void readFrom(int fd, Connection& connection);
    void answer(Connection& connection);
    void writeTo(int fd, Connection& connection);
    void closeConnection(int fd);
    void closeMarked();
    std::size_t sendToLoggedIn(const Frame& frame);
    // Runs the function on the loop's thread and answers its result; 0 once stopped.
    std::size_t onLoop(std::function<std::size_t()> function);

    RequestHandler& handler_;
    int listenFd_ = -1;
    int wakeFd_ = -1;
    uint16_t port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> framesIn_{0};
    std::atomic<std::size_t> framesOut_{0};
    std::atomic<std::size_t> connectionsClosed_{0};
    std::mutex commandsLock_;
    std::deque<Command> commands_;
    bool stopped_ = false;                   // under commandsLock_
    std::map<int, Connection> connections_;  // by descriptor; the loop's thread only
};

}  // namespace practice

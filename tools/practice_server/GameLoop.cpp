/*
 * Serves clients with one thread that sleeps in poll, reads bytes, has the handler answer each
 * whole frame and queues the answers in the connection's out until the socket takes them.
 * connections_ belongs to that thread, so calls from elsewhere travel as commands through onLoop
 * and post and wait for their result. A connection is not erased while it is being served: it is
 * marked closing and removed at the end of the round.
 */
#include "GameLoop.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <future>
#include <memory>

#include "engine/core/Log.h"

namespace practice {

namespace {

int listenOnLoopback(uint16_t port, uint16_t& bound) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t size = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if (fd < 0 || bind(fd, raw, size) != 0 || listen(fd, SOMAXCONN) != 0 ||
        getsockname(fd, raw, &size) != 0) {
        if (fd >= 0) close(fd);
        return -1;
    }
    bound = ntohs(address.sin_port);
    return fd;
}

// EINTR counts as well: the call is simply tried again in a later round.
bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

}  // namespace

// The handler is kept by reference and must outlive the loop.
GameLoop::GameLoop(RequestHandler& handler, uint16_t port)
    : handler_(handler), wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    listenFd_ = listenOnLoopback(port, port_);
}

GameLoop::~GameLoop() {
    stop();
    if (listenFd_ >= 0) close(listenFd_);
    if (wakeFd_ >= 0) close(wakeFd_);
}

void GameLoop::start() {
    if (listening() && wakeFd_ >= 0 && !thread_.joinable())
        thread_ = std::thread([this] { run(); });
}

void GameLoop::stop() {
    // Set before the wake-up, so the loop finds it when poll returns; the eventfd stays readable
    // even if the loop has not reached poll yet.
    stopping_ = true;
    if (wakeFd_ >= 0) eventfd_write(wakeFd_, 1);
    if (thread_.joinable()) thread_.join();
    std::deque<Command> left;
    {
        std::lock_guard guard(commandsLock_);
        // From here post refuses, and the commands taken over are still run below, since their
        // callers wait on futures that only the commands fulfil.
        stopped_ = true;
        left.swap(commands_);
    }
    for (auto& command : left) command();  // with no connection left, they only answer
}

std::size_t GameLoop::pushToLoggedIn(const Frame& frame) {
    return onLoop([this, frame] { return sendToLoggedIn(frame); });
}

void GameLoop::disconnectAll() {
    onLoop([this] {
        // Only marked: a responder may call this while a connection is being answered.
        for (auto& [fd, connection] : connections_) connection.closing = true;
        return std::size_t{0};
    });
}

std::size_t GameLoop::onLoop(std::function<std::size_t()> function) {
    // On the loop's own thread a posted command would be waited for by the one thread that can run
    // it, so the function runs directly.
    if (std::this_thread::get_id() == thread_.get_id()) return function();
    if (!thread_.joinable()) return 0;
    // Shared because std::function needs a copyable callable, and a promise cannot be copied.
    auto done = std::make_shared<std::promise<std::size_t>>();
    auto result = done->get_future();
    if (!post([function, done] { done->set_value(function()); })) return 0;
    return result.get();
}

bool GameLoop::post(Command command) {
    {
        std::lock_guard guard(commandsLock_);
        if (stopped_) return false;
        commands_.push_back(std::move(command));
    }
    eventfd_write(wakeFd_, 1);
    return true;
}

void GameLoop::runCommands() {
    eventfd_t ignored;
    // The eventfd is reset before the queue is taken: a command posted in between raises it again,
    // where the reverse order could swallow its wake-up.
    eventfd_read(wakeFd_, &ignored);
    std::deque<Command> now;
    {
        std::lock_guard guard(commandsLock_);
        now.swap(commands_);
    }
    for (auto& command : now) command();
}

void GameLoop::run() {
    while (!stopping_) pollOnce();
    for (auto& [fd, connection] : connections_) close(fd);
    connections_.clear();
}

void GameLoop::pollOnce() {
    std::vector<pollfd> fds{{wakeFd_, POLLIN, 0}, {listenFd_, POLLIN, 0}};
    appendConnections(fds);
    if (poll(fds.data(), fds.size(), -1) < 0) return;
    if (fds[0].revents) runCommands();
    if (fds[1].revents) accept();
    serve(fds, 2);
}

void GameLoop::appendConnections(std::vector<pollfd>& fds) const {
    // POLLOUT is asked for only while bytes wait: an idle socket is nearly always writable, and
    // poll would return at once without end.
    for (const auto& [fd, connection] : connections_)
        fds.push_back({fd, static_cast<short>(POLLIN | (connection.out.empty() ? 0 : POLLOUT)), 0});
}

void GameLoop::serve(const std::vector<pollfd>& fds, std::size_t first) {
    for (std::size_t i = first; i < fds.size(); ++i) {
        auto found = connections_.find(fds[i].fd);
        // accept may have reaped a connection in this round, so each descriptor is looked up
        // again.
        if (found == connections_.end() || found->second.closing) continue;
        if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) readFrom(fds[i].fd, found->second);
        if (fds[i].revents & POLLOUT) writeTo(fds[i].fd, found->second);
    }
    closeMarked();
}

// Clients that have gone but are not yet noticed still count against the limit: look at
// them at once before refusing a newcomer.
void GameLoop::reapGone() {
    std::vector<pollfd> fds;
    appendConnections(fds);
    if (poll(fds.data(), fds.size(), 0) > 0) serve(fds, 0);
}

void GameLoop::accept() {
    int fd;
    while ((fd = accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
        // With 64 held, the 65th makes the loop look for closed ones first and is refused only if
        // none was freed.
        if (connections_.size() >= kMaxConnections) reapGone();
        if (connections_.size() < kMaxConnections) {
            connections_.emplace(fd, Connection{});
            continue;
        }
        engine::log("practice server: more than %zu connections; refused", kMaxConnections);
        close(fd);
    }
}

void GameLoop::readFrom(int fd, Connection& connection) {
    char buffer[64 * 1024];
    const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    if (got < 0 && wouldBlock()) return;
    if (got <= 0) {
        connection.closing = true;
        return;
    }
    connection.reader.add(std::string_view(buffer, static_cast<std::size_t>(got)));
    answer(connection);
}

void GameLoop::answer(Connection& connection) {
    while (auto frame = connection.reader.next()) {
        const Outcome outcome = handler_.handle(connection.session, *frame);
        for (const auto& reply : outcome.frames) connection.out += frameBytes(reply);
        framesOut_ += outcome.frames.size();
        ++framesIn_;  // after its answers: who sees it counted sees them too
        if (outcome.drop) connection.closing = true;
        // disconnectAll, called from within the handler, also sets closing; the frames left in the
        // reader then go unanswered.
        if (connection.closing) return;
    }
    if (connection.reader.broken()) {
        engine::log("practice server: a frame head announced too long a body; connection closed");
        connection.closing = true;
    }
    if (connection.out.size() > kMaxPending) connection.closing = true;
}

void GameLoop::writeTo(int fd, Connection& connection) {
    // The socket may take only part: of 100000 bytes with 60000 taken, 40000 stay queued for the
    // next POLLOUT. MSG_NOSIGNAL turns a write to a gone client into an error instead of a SIGPIPE
    // that would end the process.
    const ssize_t sent = send(fd, connection.out.data(), connection.out.size(), MSG_NOSIGNAL);
    if (sent < 0 && !wouldBlock()) connection.closing = true;
    if (sent > 0) connection.out.erase(0, static_cast<std::size_t>(sent));
}

void GameLoop::closeConnection(int fd) {
    close(fd);
    ++connectionsClosed_;
    connections_.erase(fd);
}

void GameLoop::closeMarked() {
    for (auto it = connections_.begin(); it != connections_.end();) {
        // Taken first, as closeConnection erases the entry the iterator stands on.
        auto next = std::next(it);
        if (it->second.closing) closeConnection(it->first);
        it = next;
    }
}

std::size_t GameLoop::sendToLoggedIn(const Frame& frame) {
    std::size_t reached = 0;
    for (auto& [fd, connection] : connections_) {
        if (connection.session.token.empty() || connection.closing) continue;
        connection.out += frameBytes(frame);
        ++framesOut_;
        ++reached;
    }
    return reached;
}

}  // namespace practice

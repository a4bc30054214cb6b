/*
 * Talks to the practice server over one blocking TCP connection on the loopback address. Requests
 * are encoded by their message classes, framed and written at once. Everything received goes
 * through fill, which waits for bytes until a deadline and hands them to the frame reader, from
 * which read and readId take whole frames. Once the connection has ended, closed_ stays set and no
 * more bytes are awaited.
 */
#include "GameClient.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

#include "protocol/InboundMessages.h"
#include "protocol/RequestFactory.h"
#include "protocol/ids/login.h"
#include "support/TextDictionary.h"

namespace practice_test {

GameClient::GameClient(uint16_t port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot reach the practice server");
}

GameClient::~GameClient() {
    close(fd_);
}

// MSG_NOSIGNAL matters when the server has already closed: without it the write could raise
// SIGPIPE and end the whole test process.
void GameClient::sendRaw(std::string_view bytes) const {
    ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void GameClient::sendStart() const {
    sendRaw(practice::frameBytes({0, 0, std::string(122, '\0')}));
}

void GameClient::send(uint16_t id, const engine::Dictionary* fields) const {
    const std::unique_ptr<AcProtocol> request(GetProtocolResponse(id));
    if (!request) throw std::invalid_argument("no request has this id");
    if (fields) request->LoadDictionary(*fields);
    // Measured after the fields are loaded, because the length of a text field changes the size of
    // the body.
    std::string body(request->GetLen(), '\0');
    auto length = static_cast<uint32_t>(body.size());
    if (!body.empty()) request->Encode(body.data(), length);
    sendRaw(practice::frameBytes({id, 0, body}));
}

void GameClient::login(const std::string& token) const {
    sendStart();
    send(msg::PlayerLogin, support::textDictionary({{"token", token.c_str()}}));
}

std::optional<practice::Frame> GameClient::read(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // Looked at before waiting, since one receive can bring several frames. Frames already
        // buffered are still returned after the time is up or the server has closed.
        if (auto frame = reader_.next()) return frame;
        if (!fill(deadline)) return std::nullopt;
    }
}

// The limit covers the whole search: each read gets only the time that remains. Skipped frames are
// lost to later calls, so read ids in the order they arrive.
std::optional<practice::Frame> GameClient::readId(uint16_t id, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (auto frame = read(std::chrono::duration_cast<std::chrono::milliseconds>(
               deadline - std::chrono::steady_clock::now()))) {
        if (frame->id == id) return frame;
    }
    return std::nullopt;
}

// Has to keep receiving, because the close only shows after the bytes sent before it. Those bytes
// stay in the reader and can still be read as frames.
bool GameClient::closedByServer(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!closed_ && fill(deadline)) {
    }
    return closed_;
}

bool GameClient::fill(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{fd_, POLLIN, 0};
    // A negative timeout would make poll wait without end, so a deadline already passed must
    // return here.
    if (closed_ || left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
        return false;
    char buffer[65536];
    const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
    // Zero is an orderly close and a negative value an error; both count as closed.
    if (got <= 0) {
        closed_ = true;
        return false;
    }
    reader_.add(std::string_view(buffer, static_cast<std::size_t>(got)));
    return true;
}

engine::Ref<engine::Dictionary> replyFields(const practice::Frame& frame) {
    engine::Ref<engine::Dictionary> fields;
    WithInboundMessage(frame.id, [&](AcProtocol& message) {
        // Decode returns 0 on failure, and the dictionary is created only after this check, so the
        // caller gets null and not a half-filled one.
        if (message.Decode(frame.body.data(), static_cast<uint32_t>(frame.body.size())) == 0)
            return -1;
        fields = engine::Dictionary::create();
        message.SetDictionary(*fields);
        return 0;
    });
    return fields;
}

}  // namespace practice_test

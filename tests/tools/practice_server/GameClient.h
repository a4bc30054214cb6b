// A plain blocking client of the practice server's game port, for tests that check the
// server frame by frame: it sends the start frame, requests built with their classes and
// raw bytes, and reads replies with a time limit.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Frames.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace practice_test {

using namespace std::chrono_literals;

class GameClient {
  public:
    explicit GameClient(uint16_t port);
    ~GameClient();
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    void sendRaw(std::string_view bytes) const;
    void sendStart() const;
    // The request of the id filled from the dictionary (or left at its defaults).
    void send(uint16_t id, const engine::Dictionary* fields = nullptr) const;
    // The start frame and a login with the token.
    void login(const std::string& token) const;

    // The next frame, or nothing when none came in time or the server closed.
    std::optional<practice::Frame> read(std::chrono::milliseconds timeout = 3s);
    // The next frame of that id, skipping others (pushes) on the way.
    std::optional<practice::Frame> readId(uint16_t id, std::chrono::milliseconds timeout = 3s);
    // True once the server has closed the connection.
    bool closedByServer(std::chrono::milliseconds timeout = 3s);

  private:
    bool fill(std::chrono::steady_clock::time_point deadline);

    int fd_ = -1;
    practice::FrameReader reader_;
    bool closed_ = false;
};

// The reply or push of the frame as its message dictionary; null when it does not decode.
engine::Ref<engine::Dictionary> replyFields(const practice::Frame& frame);

}  // namespace practice_test

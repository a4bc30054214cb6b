// Frames as the practice server reads and writes them: a 6-byte head (body length,
// message id, result code, each 16-bit little-endian) and the body.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace practice {

struct Frame {
    uint16_t id = 0;
    uint16_t result = 0;
    std::string body;
};

// The frame's bytes on the wire.
std::string frameBytes(const Frame& frame);

// Collects the bytes of one connection and cuts them into frames.
class FrameReader {
  public:
    void add(std::string_view bytes) { pending_.append(bytes); }
    // The next whole frame, or nothing while it is still arriving.
    std::optional<Frame> next();
    // A head announced a body longer than any client sends: the stream is not ours.
    bool broken() const { return broken_; }

    // The client's encoder never sends a longer body.
    static constexpr std::size_t kMaxBody = 65500;

  private:
    std::string pending_;
    bool broken_ = false;
};

// The frame that opens every connection: id 0 with 122 zero bytes.
inline bool isStartFrame(const Frame& frame) {
    return frame.id == 0 && frame.result == 0 && frame.body == std::string(122, '\0');
}

}  // namespace practice

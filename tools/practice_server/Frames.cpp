/*
 * Turns a frame into bytes and cuts a received byte stream back into frames.
 */
#include "Frames.h"

#include "transport/ac_package.h"

namespace practice {

std::string frameBytes(const Frame& frame) {
    // The length travels in 16 bits, so a body may hold at most 65535 bytes.
    const ac_package_head head{static_cast<uint16_t>(frame.body.size()), frame.id, frame.result};
    std::string bytes(AC_PACKAGE_HEAD_SIZE, '\0');
    package_head_encode(&head, bytes.data());
    return bytes + frame.body;
}

// Takes one frame per call, so a caller repeats it until nullopt. That means either that bytes are
// still to come, with pending_ left untouched, or that a head announced more than kMaxBody;
// broken_ then stops all further reading.
std::optional<Frame> FrameReader::next() {
    if (broken_ || pending_.size() < AC_PACKAGE_HEAD_SIZE) return std::nullopt;
    ac_package_head head{};
    package_head_decode(pending_.data(), &head);
    if (head.length > kMaxBody) {
        broken_ = true;
        return std::nullopt;
    }
    const std::size_t end = AC_PACKAGE_HEAD_SIZE + head.length;
    if (pending_.size() < end) return std::nullopt;
    Frame frame{head.msg_id, head.result, pending_.substr(AC_PACKAGE_HEAD_SIZE, head.length)};
    pending_.erase(0, end);
    return frame;
}

}  // namespace practice

/*
 * Checks the buffer handling of the protocol base class through a stub whose body size is set in
 * its constructor. Encoding fills the body with 0x5a, so its last byte can be checked, and
 * decoding only records the length it was handed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "protocol/AcProtocol.h"

namespace {

// A body of a fixed size, to exercise the buffer operations of the base.
class Fixed final : public AcProtocol {
  public:
    explicit Fixed(uint32_t size) : size_(size) {}
    uint32_t GetLen() const override { return size_; }
    int Encode(char* out, uint32_t& length) const override {
        if (size_ > length) {
            length = 0;
            return 0;
        }
        std::memset(out, 0x5a, size_);
        length = size_;
        return 1;
    }
    int Decode(const char*, uint32_t length) override {
        seen = length;
        return 1;
    }
    int SetDictionary(engine::Dictionary&) const override { return 1; }
    int LoadDictionary(const engine::Dictionary&) override { return 1; }
    uint32_t seen = 0;

  private:
    uint32_t size_;
};

TEST(AcProtocol, EncodeBufferHoldsExactlyTheBody) {
    bool ok = false;
    ac_buffer* body = Fixed(65500).EncodeBuffer(ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(buffer_size(body), 65500);
    EXPECT_EQ(static_cast<unsigned char>(body->data[65499]), 0x5a);
    buffer_free(body);

    // One byte past the largest body gives null. The first call left ok true, so this also shows
    // that a failure resets it.
    EXPECT_EQ(Fixed(65501).EncodeBuffer(ok), nullptr);
    EXPECT_FALSE(ok);
}

TEST(AcProtocol, DecodeBufferPassesTheWholeContent) {
    ac_buffer* body = buffer_alloc(10);
    buffer_write(body, "abcdef", 6);
    // Three of the six bytes are marked as read, yet Decode must still be given all six.
    buffer_increase_read_index(body, 3);
    Fixed message(0);
    EXPECT_EQ(message.DecodeBuffer(body), 1);
    EXPECT_EQ(message.seen, 6u);
    buffer_free(body);

    std::string text = "kept";
    message.DebugString(text);
    EXPECT_EQ(text, "");
}

}  // namespace

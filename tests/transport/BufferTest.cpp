/*
 * Checks the byte buffer's C interface for its growth, limits, byte order and counted arrays.
 * Writes append at write_index and enlarge the capacity when needed, while reads advance
 * read_index over the same data. The tests look at these fields directly, because a failed call
 * must leave them as they were, apart from an array's count. Return values differ by call: reads
 * and writes answer 1 for success, while reset, resize and copy answer 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "transport/ac_buffer.h"

namespace {

using BufferPtr = std::unique_ptr<ac_buffer, decltype(&buffer_free)>;
// Frees the buffer even when an ASSERT leaves the test early. A null from buffer_alloc is fine, as
// unique_ptr does not call its deleter then.
BufferPtr make(int size) {
    return BufferPtr(buffer_alloc(size), &buffer_free);
}

// Copied as unsigned bytes, so values such as 0xf0 compare equal to the expected list even where
// char is signed.
std::vector<uint8_t> written(ac_buffer* b) {
    int length = 0;
    const char* data = buffer_content(b, &length);
    return std::vector<uint8_t>(data, data + length);
}

TEST(Buffer, SizeIsTheContentNotTheCapacity) {
    auto b = make(100);
    ASSERT_EQ(buffer_write(b.get(), "0123456789", 10), 1);
    EXPECT_EQ(buffer_size(b.get()), 10);
    EXPECT_EQ(b->capacity, 100);
}

// Growth is exact, not doubled: 0 becomes 4 for an int, and 12 used plus 10 written makes 22.
TEST(Buffer, WritesGrowTheBufferToFit) {
    auto empty = make(0);
    ASSERT_EQ(buffer_write_int(empty.get(), 7), 1);
    EXPECT_EQ(empty->capacity, 4);

    auto b = make(16);
    buffer_increase_write_index(b.get(), 12);
    ASSERT_EQ(buffer_write(b.get(), "abcdefghij", 10), 1);
    EXPECT_EQ(b->capacity, 22);
    EXPECT_EQ(b->write_index, 22);
}

TEST(Buffer, AWritePastTheSixteenBitLimitFailsInsteadOfWrapping) {
    auto b = make(AC_BUFFER_MAX);
    // Two bytes are left. The int needs four and must leave the index alone, so that the short can
    // still fill the buffer to the very end.
    buffer_increase_write_index(b.get(), AC_BUFFER_MAX - 2);
    EXPECT_EQ(buffer_write_int(b.get(), 1), 0);
    EXPECT_EQ(b->write_index, AC_BUFFER_MAX - 2);
    EXPECT_EQ(buffer_write_short(b.get(), 1), 1);
    EXPECT_EQ(b->write_index, AC_BUFFER_MAX);
    EXPECT_EQ(buffer_alloc(AC_BUFFER_MAX + 1), nullptr);
    EXPECT_EQ(buffer_resize(b.get(), AC_BUFFER_MAX + 1), -1);
}

TEST(Buffer, ShortReadsConsumeNothing) {
    auto b = make(8);
    buffer_write(b.get(), "abc", 3);
    char out[4];
    EXPECT_EQ(buffer_read(b.get(), out, 4), 0);
    EXPECT_EQ(b->read_index, 0);
    EXPECT_EQ(buffer_read(b.get(), out, 3), 1);
    EXPECT_EQ(b->read_index, 3);
}

TEST(Buffer, CompletenessTests) {
    auto b = make(6);
    EXPECT_EQ(is_buffer_read_complete(b.get(), 0), 1);  // read index equals write index
    buffer_increase_write_index(b.get(), 6);
    struct Case {
        int readIndex, expected;
    };
    // Given a nonzero number, the test holds the read index against it: 6 of 6 is complete, 4 of 6
    // is not.
    for (const Case c : {Case{6, 1}, Case{4, 0}}) {
        b->read_index = static_cast<uint16_t>(c.readIndex);
        EXPECT_EQ(is_buffer_read_complete(b.get(), 6), c.expected) << c.readIndex;
    }
    b->read_index = 8;  // only reachable by hand: an overrun
    EXPECT_EQ(is_buffer_read_complete(b.get(), 6), -1);

    auto w = make(6);
    buffer_increase_write_index(w.get(), 2);
    int room = 0;
    // With 2 of 6 bytes used, the free part starts at data + 2 and is 4 long. Completeness then
    // means a full buffer for 0, or the given count of written bytes otherwise.
    char* at = buffer_write_content(w.get(), &room, 0);
    EXPECT_EQ(room, 4);
    EXPECT_EQ(at, w->data + 2);
    EXPECT_EQ(is_buffer_write_complete(w.get(), 0), 0);
    EXPECT_EQ(is_buffer_write_complete(w.get(), 2), 1);
}

// The write index stops at the capacity; the read index stops at 10 as well, where both limits
// meet here.
TEST(Buffer, IndexIncrementsAreClamped) {
    auto b = make(10);
    buffer_increase_write_index(b.get(), 50);
    EXPECT_EQ(b->write_index, 10);
    buffer_increase_read_index(b.get(), 50);
    EXPECT_EQ(b->read_index, 10);
}

TEST(Buffer, CopyKeepsTheReadIndex) {
    auto b = make(4);
    buffer_write(b.get(), "ab", 2);
    buffer_increase_read_index(b.get(), 2);
    // Replaces the content instead of appending: the write index ends at 6, not 2 + 6, and the
    // capacity grows from 4 to fit.
    ASSERT_EQ(buffer_copy(b.get(), "uvwxyz", 6), 0);
    EXPECT_EQ(b->read_index, 2);
    EXPECT_EQ(b->write_index, 6);
    EXPECT_EQ(b->capacity, 6);

    BufferPtr copy(buffer_alloc_and_copy(b.get()), &buffer_free);
    EXPECT_EQ(copy->capacity, 6);
    EXPECT_EQ(copy->read_index, 0);
    EXPECT_EQ(written(copy.get()), written(b.get()));
}

TEST(Buffer, ResetClearsTheWholeCapacity) {
    auto b = make(8);
    buffer_write(b.get(), "abcdefgh", 8);
    buffer_read(b.get(), nullptr, 0);
    EXPECT_EQ(buffer_reset(b.get()), 0);
    EXPECT_EQ(b->write_index, 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(b->data[i], 0);
    // A size of 0 is refused, while a smaller one is accepted and changes nothing.
    EXPECT_EQ(buffer_resize(b.get(), 0), -1);
    EXPECT_EQ(buffer_resize(b.get(), 4), 0);
    EXPECT_EQ(b->capacity, 8);  // a buffer never shrinks
}

TEST(Buffer, ScalarsAreLittleEndian) {
    auto b = make(0);
    buffer_write_int(b.get(), 258);
    buffer_write_short(b.get(), 0x10102);  // only the low 16 bits
    buffer_write_uint64(b.get(), 0x0102030405060708ull);
    buffer_write_double(b.get(), 1.0);
    // 258 is 0x0102, so it is stored as 2 1 0 0, and 0x10102 keeps only 2 1. The double 1.0 is
    // 0x3ff0000000000000, whose two nonzero bytes come last.
    const std::vector<uint8_t> expected{2, 1, 0, 0, 2, 1, 8, 7, 6, 5,    4,
                                        3, 2, 1, 0, 0, 0, 0, 0, 0, 0xf0, 0x3f};
    EXPECT_EQ(written(b.get()), expected);

    int32_t i = 0;
    int16_t s = 0;
    uint64_t u = 0;
    double d = 0;
    ASSERT_TRUE(buffer_read_int(b.get(), &i) && buffer_read_short(b.get(), &s) &&
                buffer_read_uint64(b.get(), &u) && buffer_read_double(b.get(), &d));
    EXPECT_EQ(i, 258);
    EXPECT_EQ(s, 0x0102);
    EXPECT_EQ(u, 0x0102030405060708ull);
    EXPECT_EQ(d, 1.0);
}

TEST(Buffer, CountedArrays) {
    auto b = make(0);
    // Holds one element only because C++ has no empty arrays. Writing zero elements is refused,
    // and not even a count is stored.
    const int32_t none[1] = {0};
    EXPECT_EQ(buffer_write_int_array(b.get(), none, 0), 0);
    EXPECT_EQ(buffer_size(b.get()), 0);

    const int32_t values[5] = {1, -2, 3, 4, 5};
    ASSERT_EQ(buffer_write_int_array(b.get(), values, 5), 1);
    EXPECT_EQ(buffer_size(b.get()), 2 + 20);

    int32_t small[3];
    // Carries the room in elements going in and the number read coming out. Five stored values do
    // not fit into three, so the read fails after the count.
    int capacity = 3;
    EXPECT_EQ(buffer_read_int_array(b.get(), small, &capacity), 0);
    EXPECT_EQ(b->read_index, 2);  // the count stays consumed

    // Rewound by hand, since the failed read has already moved past the count.
    b->read_index = 0;
    int32_t all[5];
    capacity = 5;
    ASSERT_EQ(buffer_read_int_array(b.get(), all, &capacity), 1);
    EXPECT_EQ(capacity, 5);
    EXPECT_EQ(all[1], -2);

    auto zero = make(0);
    // The count is written directly because the array writer refuses zero; the reader accepts it
    // and reports 0 characters.
    buffer_write_ushort(zero.get(), 0);
    int count = 4;
    EXPECT_EQ(buffer_read_string(zero.get(), reinterpret_cast<char*>(all), &count), 1);
    EXPECT_EQ(count, 0);
}

TEST(Buffer, CountedArrayWithTooFewElementsLeavesThemUnread) {
    auto b = make(0);
    // Announces three bytes but supplies one: the read fails after the 2-byte count and the lone
    // byte stays.
    buffer_write_ushort(b.get(), 3);
    buffer_write_byte(b.get(), 9);
    uint8_t out[3];
    int count = 3;
    EXPECT_EQ(buffer_read_byte_array(b.get(), out, &count), 0);
    EXPECT_EQ(b->read_index, 2);
}

}  // namespace

// Which buffer of a frame is in progress, on the sending and on the receiving side, and
// who releases a callback's data.
#include <gtest/gtest.h>

#include "transport/ac_package.h"

namespace {

// The body buffer has the largest accepted size from the start, since the length is known only
// once the head has arrived.
ac_package* receivePackage() {
    return package_alloc(buffer_alloc(AC_PACKAGE_HEAD_SIZE),
                         buffer_alloc(AC_PACKAGE_RECV_BODY_MAX));
}

// Encodes the fields to wire form and writes them, which also moves the write index by six, so the
// head counts as received.
void writeHead(ac_buffer* head, uint16_t length, uint16_t id) {
    const ac_package_head fields{length, id, 0};
    uint8_t bytes[AC_PACKAGE_HEAD_SIZE];
    package_head_encode(&fields, bytes);
    buffer_write(head, bytes, AC_PACKAGE_HEAD_SIZE);
}

TEST(Package, AHeadOnlyFrameIsCompleteAfterItsSixBytes) {
    ac_package* package = receivePackage();
    int state = -2;
    // The answer is the buffer still to be filled. Once nothing is left to fill it is nullptr, and
    // the state says why.
    EXPECT_EQ(package_write_complete(package, &state), package->head);
    EXPECT_EQ(state, AC_PACKAGE_INCOMPLETE);
    // A length of 0 leaves no body to wait for, so the full head completes the frame.
    writeHead(package->head, 0, 897);
    EXPECT_EQ(package_write_complete(package, &state), nullptr);
    EXPECT_EQ(state, AC_PACKAGE_COMPLETE);
    package_free(package);
}

TEST(Package, TheBodyIsFilledUpToWhatTheHeadAnnounces) {
    ac_package* package = receivePackage();
    writeHead(package->head, 10, 1);
    // Only the index moves, as completeness depends on the count and not on the bytes: 4 of 10
    // here, then 6 more.
    buffer_increase_write_index(package->body, 4);
    int state = -2;
    EXPECT_EQ(package_write_complete(package, &state), package->body);
    EXPECT_EQ(state, AC_PACKAGE_INCOMPLETE);
    buffer_increase_write_index(package->body, 6);
    EXPECT_EQ(package_write_complete(package, &state), nullptr);
    EXPECT_EQ(state, AC_PACKAGE_COMPLETE);

    // The package keeps both buffers; their indexes go back to 0 for the next frame.
    package_reset(package);
    EXPECT_EQ(package->head->write_index, 0);
    EXPECT_EQ(package->body->write_index, 0);
    EXPECT_EQ(package->head->data[0], 0) << "zero-filled for the next frame";
    package_free(package);
}

TEST(Package, AHeadAnnouncingMoreThanTheBodyHoldsIsAnOverrun) {
    ac_package* package = receivePackage();
    writeHead(package->head, 65535, 1);
    int state = -2;
    testing::internal::CaptureStderr();
    // nullptr is also the answer for a complete frame, so a caller has to look at the state to
    // tell the two apart.
    EXPECT_EQ(package_write_complete(package, &state), nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(state, AC_PACKAGE_OVERRUN);
    package_free(package);
}

TEST(Package, TheSendingSideWorksThroughHeadThenBody) {
    ac_buffer* body = buffer_alloc(8);
    buffer_write(body, "12345678", 8);
    ac_package* package = package_alloc(buffer_alloc(AC_PACKAGE_HEAD_SIZE), body);
    writeHead(package->head, 8, 1);
    int state = -2;
    // Sending follows the read indexes: nothing of the head has been read out yet, so the head
    // comes first.
    EXPECT_EQ(package_read_complete(package, &state), package->head);
    buffer_increase_read_index(package->head, 6);
    // With the head's six bytes gone and 4 of the body's 8, the body is the buffer in progress.
    buffer_increase_read_index(body, 4);
    EXPECT_EQ(package_read_complete(package, &state), body);
    EXPECT_EQ(state, AC_PACKAGE_INCOMPLETE);
    buffer_increase_read_index(body, 4);
    EXPECT_EQ(package_read_complete(package, &state), nullptr);
    EXPECT_EQ(state, AC_PACKAGE_COMPLETE);
    package_free(package);

    // A package without a body buffer is how a head-only frame is sent; the 5 in its head is
    // ignored.
    ac_package* headOnly = package_alloc(buffer_alloc(AC_PACKAGE_HEAD_SIZE), nullptr);
    writeHead(headOnly->head, 5, 1);
    buffer_increase_read_index(headOnly->head, 6);
    EXPECT_EQ(package_read_complete(headOnly, &state), nullptr);
    EXPECT_EQ(state, AC_PACKAGE_COMPLETE) << "no body follows, whatever the head says";
    package_free(headOnly);
}

int released = 0;
void release(void*) {
    ++released;
}
// Adds up what it is given, so a lost argument changes the sum.
int answer(uint32_t word, uint16_t value, void* data, int result) {
    return static_cast<int>(word) + value + (data != nullptr) + result;
}

TEST(Package, ACallbacksDataIsReleasedOnceAndItsAnswerPassedOn) {
    released = 0;
    int data = 0;
    ac_package* package = package_alloc(buffer_alloc(AC_PACKAGE_HEAD_SIZE), nullptr);
    EXPECT_EQ(package_callback(package, 0), 0) << "no callback";
    package->callback = callback_alloc(answer, 10, 5, &data, release);
    // 10 + 5 + 1 for the data that is not null + 2 for the result = 18.
    EXPECT_EQ(package_callback(package, 2), 18);
    EXPECT_EQ(released, 1);
    // Freeing the package after its callback has run must not release the data a second time.
    package_free(package);
    EXPECT_EQ(released, 1);
}

TEST(Package, HeadsAreLittleEndian) {
    // Low byte first: 0x7a, 0x00 is 122 and 0x01, 0x03 is 0x0301. The last pair, 65535, shows that
    // the result is unsigned.
    const uint8_t bytes[] = {0x7a, 0x00, 0x01, 0x03, 0xff, 0xff};
    ac_package_head head;
    package_head_decode(bytes, &head);
    EXPECT_EQ(head.length, 122);
    EXPECT_EQ(head.msg_id, 0x0301);
    EXPECT_EQ(head.result, 65535);
    // The size is that of the body alone, without the head's six bytes.
    EXPECT_EQ(package_size(bytes), 122);
    void* copy = package_head_alloc_and_copy(bytes);
    // The copy keeps the six bytes in wire form, undecoded.
    EXPECT_EQ(memcmp(copy, bytes, 6), 0);
    package_head_free(copy);
}

}  // namespace

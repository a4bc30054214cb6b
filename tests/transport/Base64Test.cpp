// Base64 in slices and in one go, with the decoder's output bound, and the hexadecimal
// reading of colour tags.
#include <gtest/gtest.h>

#include <string>

#include "transport/ac_base64.h"

namespace {

// A full group of 3 bytes gives 4 characters, and the extra 4 leave room for a partial group: 5
// bytes need 8 and get 5 / 3 * 4 + 4 = 8. The reported count then trims the rest.
std::string encode(const std::string& bytes) {
    std::string out(bytes.size() / 3 * 4 + 4, '\0');
    size_t count = 0;
    base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out.data(),
                  &count);
    out.resize(count);
    return out;
}

// The answer is 1 when the whole text was decoded and 0 when the decoder stopped early; bytes then
// still holds what came before the stop.
struct Decoded {
    int answer;
    std::string bytes;
};

Decoded decode(const std::string& text, size_t capacity = 64) {
    std::string out(capacity, '\0');
    // Starts at a wrong value on purpose: a decoder that left the count unset would yield 99 bytes
    // and fail the comparison.
    size_t count = 99;
    const int answer = base64_decode(
        text.data(), text.size(), reinterpret_cast<unsigned char*>(out.data()), capacity, &count);
    out.resize(count);
    return {answer, out};
}

TEST(Base64, EncodesWithPadding) {
    // The last input gives its length because it contains a zero byte, at which a plain literal
    // would end.
    for (auto [bytes, text] : {std::pair<std::string, std::string>{"abc", "YWJj"},
                               {"ab", "YWI="},
                               {"a", "YQ=="},
                               {"", ""},
                               {std::string("\xff\x00\x10", 3), "/wAQ"}})
        EXPECT_EQ(encode(bytes), text) << bytes;
}

TEST(Base64, EncodesInSlices) {
    char out[8];
    size_t first = 0, second = 0, last = 0;
    // No state is passed in, so the library keeps the unfinished group between calls, and init
    // must come first. Each call reports only its own characters, hence the sum of three counts.
    base64_stream_encode_init();
    base64_stream_encode(reinterpret_cast<const unsigned char*>("a"), 1, out, &first);
    base64_stream_encode(reinterpret_cast<const unsigned char*>("b"), 1, out + first, &second);
    base64_stream_encode_final(out + first + second, &last);
    EXPECT_EQ(std::string(out, first + second + last), "YWI=");
}

TEST(Base64, DecodesUpToTheFirstCharacterOutsideTheAlphabet) {
    struct Case {
        std::string text;
        int answer;
        std::string bytes;
    };
    // In "YW*j" the 12 bits of YW yield one whole byte before the stop. "Y===" has only 6 bits, so
    // no byte. A newline stops decoding too, whereas missing padding at the end is accepted.
    for (const Case& c : std::initializer_list<Case>{{"YWJj", 1, "abc"},
                                                     {"YWI=", 1, "ab"},
                                                     {"YQ==", 1, "a"},
                                                     {"YW*j", 0, "a"},
                                                     {"YWJj\nYWJj", 0, "abc"},
                                                     {"Y===", 0, ""},
                                                     {"=", 0, ""},
                                                     {"YWJjYQ", 1, "abca"}}) {
        const Decoded d = decode(c.text);
        EXPECT_EQ(d.answer, c.answer) << c.text;
        EXPECT_EQ(d.bytes, c.bytes) << c.text;
    }
}

TEST(Base64, StopsAtTheOutputBound) {
    EXPECT_EQ(decode("YWJj", 3).answer, 1) << "exactly fits";
    // The text holds "abcdef"; four bytes fit, and the answer 0 reports the cut.
    const Decoded d = decode("YWJjZGVm", 4);
    EXPECT_EQ(d.answer, 0);
    EXPECT_EQ(d.bytes, "abcd");
    EXPECT_EQ(decode("YWJj", 0).bytes, "");
}

TEST(Base64, AStoppedDecoderWritesNothingUntilItsInit) {
    unsigned char out[8];
    size_t count = 0;
    // The one-shot call shares its state with the streaming calls, so stopping at the asterisk
    // also makes the next streaming call answer 0.
    base64_decode("Y*", 2, out, sizeof out, &count);
    EXPECT_EQ(base64_stream_decode("YWJj", 4, out, sizeof out, &count), 0);
    EXPECT_EQ(count, 0u);
    base64_stream_decode_init();
    // YW completes one byte and leaves 4 bits over; Jj adds 12 more, which makes the two bytes
    // counted last.
    EXPECT_EQ(base64_stream_decode("YW", 2, out, sizeof out, &count), 1);
    EXPECT_EQ(base64_stream_decode("Jj", 2, out + count, sizeof out - 1, &count), 1);
    EXPECT_EQ(count, 2u) << "the group goes on across calls";
}

TEST(HexStrToInt, ReadsEveryCharacterButTheLast) {
    // "1a7" reads as 0x1a, or 26. A bad digit gives -1 only where it is read: "1z7" fails, "1az"
    // does not. The ignored last character lets a colour's closing quote stay in the text, and
    // eight digits wrap into the sign bit.
    for (auto [text, value] : {std::pair{"1a7", 26},
                               {"1a", 1},
                               {"1z7", -1},
                               {"1az", 26},
                               {"x", 0},
                               {"", 0},
                               {"ff8800\"", 0xff8800},
                               {"FF7", 255},
                               {"800000000", static_cast<int>(0x80000000u)}})
        EXPECT_EQ(HexStrToInt(text), value) << text;
}

}  // namespace

/*
 * Checks how numbers are read from text, with one table for integers at three widths and single
 * cases for reals.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/TextNumber.h"

namespace {

// One text and its value at each width. The narrow values are the low 32 bits of the wide one:
// 4294967295 gives -1 as an int, and INT64_MIN gives 0.
struct IntegerCase {
    const char* text;
    int64_t wide;
    int32_t asInt;
    uint32_t asUnsigned;
};

// The rows follow atoi: blanks, a sign, digits up to the first other character.
TEST(TextNumber, ReadsIntegersAsAtoiWould) {
    const IntegerCase cases[] = {
        {"", 0, 0, 0},
        {"42", 42, 42, 42},
        {"  \t-17x", -17, -17, 4294967279u},
        {"+5", 5, 5, 5},
        {"x12", 0, 0, 0},
        {"-", 0, 0, 0},
        {"4294967295", 4294967295LL, -1, 4294967295u},
        {"2147483648", 2147483648LL, INT32_MIN, 2147483648u},
        {"300", 300, 300, 300},
        {"99999999999999999999999", INT64_MAX, -1, 4294967295u},
        {"-99999999999999999999999", INT64_MIN, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::parseInteger(c.text), c.wide) << c.text;
        EXPECT_EQ(engine::parseInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(engine::parseUnsigned(c.text), c.asUnsigned) << c.text;
    }
}

TEST(TextNumber, ReadsRealsAsStrtodWould) {
    EXPECT_DOUBLE_EQ(engine::parseDouble(" 1.5e2abc"), 150.0);
    EXPECT_DOUBLE_EQ(engine::parseDouble("abc"), 0.0);
    // The length of 5 keeps the null byte and the 9 in the string; reading must stop at the null.
    EXPECT_DOUBLE_EQ(engine::parseDouble(std::string("2.5\0"
                                                     "9",
                                                     5)),
                     2.5);
}

}  // namespace

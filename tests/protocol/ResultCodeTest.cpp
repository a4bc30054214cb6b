/*
 * Checks the lookup from a numeric result code to its Chinese text in three ways: chosen codes
 * with their exact text, values without a text, and the total number of texts over the 16-bit
 * range.
 */
#include "protocol/ResultCode.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(ResultCode, GivesTheTextOfEveryListedCode) {
    // Different codes may share one text, as 10439, 24003 and 35004 do, so a text cannot be mapped
    // back to a single code.
    for (auto [code, text] : {std::pair{0, "操作成功"},
                              {1, "系统繁忙"},
                              {257, "角色用户名已存在"},
                              {39002, "该活跃度礼包已领取"},
                              {10439, "球券不足"},
                              {24003, "球券不足"},
                              {35004, "球券不足"},
                              {11005, "该房间进度已超过60%无法进入"},
                              {30000, "未找到对应的错误码"}})
        EXPECT_STREQ(GetErrorCodeString(code), text) << code;
}

TEST(ResultCode, GivesTheEmptyTextForAnyOtherValue) {
    // Several of these sit right beside listed codes, such as 256 and 258 around 257. The result
    // is an empty string and not null, so callers can read its first character.
    for (int code : {-1,  INT_MIN, 2,     3,     5,     9,     11,    18,    20,    256,
                     258, 10000,   10007, 10099, 33000, 33500, 33999, 39003, 65535, INT_MAX})
        EXPECT_STREQ(GetErrorCodeString(code), "") << code;
}

TEST(ResultCode, HasFiveHundredAndSixtyEightTexts) {
    int count = 0;
    // Counts codes whose text is not empty, so a text shared by three codes counts three times.
    for (int code = 0; code <= 65535; ++code)
        if (*GetErrorCodeString(code) != '\0') ++count;
    EXPECT_EQ(count, 568);
}

}  // namespace

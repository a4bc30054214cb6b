// What the list makes of a mail's texts, date and attachment, sound or damaged.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "game/social/mail/MailText.h"
#include "transport/ac_base64.h"

namespace mail_test {
namespace {

using namespace game::mail;

// Encodes a test text for the cases below. The buffer takes four characters for each started group
// of three bytes, so 18 bytes need 24 and 2 bytes need 4; the resize then keeps just the length
// the encoder reports.
std::string encoded(const std::string& text) {
    std::string out((text.size() + 2) / 3 * 4, '\0');
    std::size_t count = 0;
    base64_encode(reinterpret_cast<const unsigned char*>(text.data()), text.size(), out.data(),
                  &count);
    out.resize(count);
    return out;
}

// Decoding stops at the first character it cannot use, then drops a character left incomplete at
// the end. Seven of the eight characters of "比赛" give five bytes: the first character whole and
// two bytes of the second, which go. In the damaged case dropping F0 9F uncovers E4 B8, itself a
// cut character, so the trimming has to repeat until "a" is left.
TEST(MailText, DecodesWhatCanBeShownOfDamagedTexts) {
    const std::string chinese = "联盟群发邮件";  // 18 bytes, 3 a character
    const std::string huge(5000, 'a');
    struct Case {
        const char* what;
        std::string base64;
        std::string shown;
    } cases[] = {
        {"a sound text", encoded(chinese), chinese},
        {"an empty text", "", ""},
        {"stops at a character outside the alphabet", encoded("比赛") + "*" + encoded("开始"),
         "比赛"},
        {"stops at the padding", encoded("ab") + encoded("cd"), "ab"},
        {"a cut group keeps its whole bytes", encoded("比赛").substr(0, 7), "比"},
        {"a character cut short is left out", encoded("比赛").substr(0, 6), "比"},
        {"damaged bytes cut short before a cut character are left out too",
         encoded("a\xE4\xB8\xF0\x9F"), "a"},
        {"only rubbish", "!!!!", ""},
        {"a huge text keeps its first 1023 bytes", encoded(huge), huge.substr(0, 1023)},
    };
    for (const Case& c : cases) EXPECT_EQ(decodedText(c.base64), c.shown) << c.what;

    // 341 characters of 3 bytes fill 1023 bytes exactly; one more is cut whole.
    std::string long_chinese;
    // 400 characters make 1200 bytes, so the limit decides the length and not the input.
    for (int i = 0; i < 400; ++i) long_chinese += "篮";
    EXPECT_EQ(decodedText(encoded(long_chinese)).size(), 1023u);
    // The leading byte shifts the characters: 1 + 340 * 3 = 1021, and the two bytes left up to
    // 1023 cannot hold another.
    EXPECT_EQ(decodedText(encoded("a" + long_chinese)).size(), 1021u) << "cut at a character";
}

// The result is a length in bytes, not a number of characters. A lead byte says how many bytes its
// character needs: E4 needs three, so "a" with two of them counts 1, and F0 needs four.
TEST(MailText, EndsTextsOnWholeCharacters) {
    struct Case {
        std::string text;
        std::size_t whole;
    } cases[] = {
        {"abc", 3},          {"", 0},
        {"a\xE4\xB8", 1},    {"\xE4\xB8\xAD", 3},
        {"\xF0\x9F\x8F", 0}, {"\xF0\x9F\x8F\x80", 4},
        {"\x80\x80", 2},  // stray continuations are not a cut
    };
    for (const Case& c : cases) EXPECT_EQ(wholeCharacters(c.text), c.whole) << c.text;
}

// Months and days carry no leading zero. 86399 is the last second of the first day, and 1767225600
// is exactly 20454 days of 86400 seconds, so one second less is still the old year. Empty text,
// words and a number too large for 64 bits fall back to the first day.
TEST(MailText, DatesInUtc) {
    struct Case {
        const char* seconds;
        const char* date;
    } cases[] = {
        {"0", "1970-1-1"},          {"86399", "1970-1-1"},
        {"86400", "1970-1-2"},      {"1767225599", "2025-12-31"},
        {"1767225600", "2026-1-1"}, {"", "1970-1-1"},
        {"昨天", "1970-1-1"},       {"99999999999999999999", "1970-1-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(dateOf(c.seconds), c.date) << c.seconds;
}

TEST(MailText, TakesTheAttachmentsItemsAndNoneOfDamagedOnes) {
    struct Case {
        const char* what;
        std::string attachment;
        std::size_t items;
        std::string names;
    } cases[] = {
        {"two items", R"([{"itemInfoName": "喇叭", "nums": 2}, {"itemInfoName": "训练卡"}])", 2,
         "喇叭,训练卡"},
        {"not JSON", "[{\"itemInfoName\": ", 0, ""},
        {"an object, not a list", R"({"itemInfoName": "喇叭"})", 0, ""},
        {"items that are no objects are skipped", R"([1, "x", {"itemInfoName": "球衣"}, null])", 1,
         "球衣"},
        {"deeply nested", std::string(2000, '[') + std::string(2000, ']'), 0, ""},
    };
    for (const Case& c : cases) {
        // Damaged input gives an empty list and not null, so callers can count it without a check.
        engine::Ref<engine::Array> items = attachmentItems(c.attachment);
        ASSERT_TRUE(items) << c.what;
        EXPECT_EQ(items->count(), c.items) << c.what;
        EXPECT_EQ(namesOf(items), c.names) << c.what;
    }
}

TEST(MailText, AddsTheShownKeysOnlyWhereThereIsSomethingToShow) {
    auto mail = engine::Dictionary::create();
    mail->setText("title", encoded("约战"));
    mail->setText("addTime", "0");
    mail->setText("attachment", "");
    addShownKeys(*mail);
    EXPECT_EQ(mail->text("d_title"), "约战");
    EXPECT_EQ(mail->text("d_addTime"), "1970-1-1");
    EXPECT_FALSE(mail->has("items")) << "an empty attachment gives no items";
    EXPECT_FALSE(mail->has("itemsName"));
    EXPECT_EQ(mail->text(kHasItems), "0");

    // The same mail goes through again: the new attachment must turn the earlier "0" into "1".
    mail->setText("attachment", "[{\"itemInfoName\": \"喇叭\"}]");
    addShownKeys(*mail);
    EXPECT_EQ(mail->text("itemsName"), "喇叭");
    EXPECT_EQ(mail->text(kHasItems), "1");
}

}  // namespace
}  // namespace mail_test

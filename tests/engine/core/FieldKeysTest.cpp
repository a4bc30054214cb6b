// Dictionaries written through a message's shared keys, as the generated conversions write
// them: read back through the message's own index, and through one of their own as soon as
// they hold anything else.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/String.h"

namespace {

using engine::Dictionary;
using engine::FieldKeys;
using engine::Ref;

const FieldKeys& twelve() {
    static const FieldKeys keys{"a b c d e f g h i j k l"};
    return keys;
}

Ref<Dictionary> written(std::size_t count = twelve().size()) {
    auto dict = Dictionary::create();
    dict->reserveFields(twelve());
    for (std::size_t i = 0; i < count; ++i)
        dict->append(twelve()[i], engine::String::decimal(static_cast<int64_t>(i)));
    return dict;
}

// Every key reads its value; `texts` lists the expected value of each of `keys` ("" for none).
void expectTexts(const Dictionary& dict, const std::vector<std::string>& keys,
                 const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(dict.text(keys[i]), texts[i]) << keys[i];
}

const std::vector<std::string> letters{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};

TEST(FieldKeys, EveryChangeOfAWrittenDictionaryIsSeenByTheNextRead) {
    auto dict = written();
    expectTexts(*dict, letters, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"});
    EXPECT_FALSE(dict->has("m"));

    dict->setText("c", "changed");  // in place: the keys stay the message's
    dict->setText("m", "added");    // the message's index no longer covers every key
    EXPECT_EQ(dict->text("c"), "changed");
    EXPECT_EQ(dict->text("m"), "added");
    EXPECT_EQ(dict->text("l"), "11");

    auto removed = written();
    EXPECT_EQ(removed->text("l"), "11");
    removed->remove("b");  // the later keys move up a place
    expectTexts(*removed, {"a", "b", "c", "l"}, {"0", "", "2", "11"});

    dict->remove("a");
    dict->remove("m");
    EXPECT_FALSE(dict->has("a"));
    expectTexts(*dict, {"b", "c", "l"}, {"1", "changed", "11"});
    dict->append(twelve()[0], engine::String::create("again"));  // now last, out of order
    EXPECT_EQ(dict->text("a"), "again");
    EXPECT_EQ(dict->text("b"), "1");
    EXPECT_EQ((*dict->begin()).key.text, "b");
}

// Only the message's keys in the message's order may share its index: the same keys in
// another order, or fewer of them, have positions of their own.
TEST(FieldKeys, OnlyTheMessagesExactLayoutReadsThroughItsIndex) {
    auto reordered = Dictionary::create();
    for (std::size_t i = twelve().size(); i-- > 0;)
        reordered->append(twelve()[i], engine::String::decimal(static_cast<int64_t>(i)));
    EXPECT_EQ(reordered->text("a"), "0");
    EXPECT_EQ(reordered->text("l"), "11");
    EXPECT_EQ(reordered->text("f"), "5");

    auto fewer = written(10);
    expectTexts(*fewer, {"a", "j", "k"}, {"0", "9", ""});

    // As many entries as the message has fields, but the first a key of its own, or one
    // field left out and added last.
    auto after = Dictionary::create();
    after->setText("own", "first");
    after->reserveFields(twelve());
    auto skipped = Dictionary::create();
    skipped->reserveFields(twelve());
    for (std::size_t i = 0; i + 1 < twelve().size(); ++i) {
        after->append(twelve()[i + 1], engine::String::decimal(static_cast<int64_t>(i + 1)));
        skipped->append(twelve()[i + (i >= 3)], engine::String::decimal(static_cast<int64_t>(i)));
    }
    skipped->append(twelve()[3], nullptr);  // adds nothing
    skipped->append(twelve()[3], engine::String::create("last"));
    expectTexts(*after, {"own", "a", "b", "l"}, {"first", "", "1", "11"});
    expectTexts(*skipped, {"a", "c", "d", "e", "l"}, {"0", "2", "last", "3", "10"});
}

TEST(FieldKeys, CopiesShareValuesAndOutliveTheirSource) {
    auto dict = written();
    dict->setText(7, "own");  // a key of the dictionary's own, copied with it
    Ref<Dictionary> copy = dict->shallowCopy();
    EXPECT_EQ(copy->object("b"), dict->object("b"));
    dict = nullptr;
    EXPECT_EQ(copy->text("k"), "10");
    EXPECT_EQ(copy->text(7), "own");
    std::vector<std::string> keys;
    for (const auto& [key, value] : *copy)
        keys.push_back(key.integer ? std::to_string(key.number) : key.text);
    EXPECT_EQ(keys.size(), 13u);
    EXPECT_EQ(keys.front(), "a");
    EXPECT_EQ(keys.back(), "7");
}

TEST(FieldKeys, DecimalsAreWrittenWhole) {
    const struct {
        int64_t value;
        const char* text;
    } signedCases[] = {{0, "0"},
                       {-1, "-1"},
                       {123456789012345, "123456789012345"},
                       {-12345678901234, "-12345678901234"},
                       {1234567890123456, "1234567890123456"},
                       {std::numeric_limits<int64_t>::min(), "-9223372036854775808"}};
    for (const auto& c : signedCases) EXPECT_EQ(engine::String::decimal(c.value)->text(), c.text);
    EXPECT_EQ(engine::String::decimal(std::numeric_limits<uint64_t>::max())->text(),
              "18446744073709551615");
    EXPECT_EQ(engine::String::decimal(uint64_t{7})->text().size(), 1u);
}

}  // namespace

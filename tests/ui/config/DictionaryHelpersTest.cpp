/*
 * Checks splitting, key path lookup, array wrapping, merging and the logged dump of dictionaries.
 * The lookup tests share the small tree that nested() builds, and compare pointers where the
 * stored object itself must come back. The dump tests swap the log sink for one that collects
 * lines and put the former sink back afterwards.
 */
#include "ui/config/DictionaryHelpers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "support/TextDictionary.h"
#include "ui/config/ValueDump.h"

namespace {

using engine::Array;
using engine::Dictionary;
using support::textDictionary;

std::vector<std::string> textsOf(const Array& list) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.count(); ++i) texts.push_back(list.textAt(i));
    return texts;
}

// A text with n separators gives n + 1 pieces: "1,2," has two commas and so three pieces, the last
// one empty. A longer separator such as "<=" is matched whole.
TEST(ComponentsOfString, KeepsEveryEmptyPiece) {
    struct Case {
        const char* text;
        const char* separator;
        std::vector<std::string> pieces;
    } cases[] = {
        {"1,2,", ",", {"1", "2", ""}},
        {"a,,b", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {"abc", ",", {"abc"}},
        {"", ",", {""}},
        {"a<=b<=", "<=", {"a", "b", ""}},
        {"a..b", ".", {"a", "", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textsOf(*ui::componentsOfString(c.text, c.separator)), c.pieces) << c.text;
}

// {a: {b: 7, list: [x]}, top: 1, "": {z: 9}}
engine::Ref<Dictionary> nested() {
    // The tree is built anew on each call, so a test may change what it gets, as the array test
    // does.
    auto inner = textDictionary({{"b", "7"}});
    auto list = Array::create();
    list->addText("x");
    inner->set("list", list);
    auto root = textDictionary({{"top", "1"}});
    root->set("a", inner);
    root->set("", textDictionary({{"z", "9"}}));
    return root;
}

// Only the last key of a path may be absent: "a.c" gives an empty text, but "x.b" gives null
// because the walk stops before its last key. "a.b.c" is null too, since "a.b" holds a text and
// not a dictionary.
TEST(ValueForKeyPath, FollowsDictionariesOnlyAndGivesAnEmptyTextAtTheEnd) {
    const auto root = nested();
    struct Case {
        const char* path;
        std::optional<std::string> text;  // nullopt: null
    } cases[] = {
        {"a.b", "7"},
        {"a.c", ""},
        {"x.b", std::nullopt},
        {"a.b.c", std::nullopt},
        {"a", ""},  // a dictionary is no text
        {"a.list", ""},
        {"top", "1"},
        {".z", "9"},  // the empty key is a key
        {"top.", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto value = ui::valueForKeyPath(root, c.path);
        // Null is checked first because the text may only be read from a value that exists;
        // textForKeyPath below folds both cases into an empty text.
        ASSERT_EQ(value.get() != nullptr, c.text.has_value()) << c.path;
        if (value) EXPECT_EQ(value->text(), *c.text) << c.path;
        EXPECT_EQ(ui::textForKeyPath(root, c.path), c.text.value_or("")) << c.path;
    }
    EXPECT_EQ(ui::valueForKeyPath(root, "a.b").get(), root->dict("a")->string("b"));
    EXPECT_EQ(ui::valueForKeyPath(nullptr, "a"), nullptr);
}

TEST(ArrayForKey, GivesTheStoredArrayOrWrapsASingleValue) {
    const auto root = nested();
    Array* list = root->dict("a")->array("list");
    EXPECT_EQ(ui::arrayForKey(root, "a.list").get(), list);
    // Adding through the returned array shows up in the tree, so callers hold the stored array and
    // not a copy.
    ui::arrayForKey(root, "a.list")->addText("y");
    EXPECT_EQ(list->count(), 2u);

    const auto wrappedDict = ui::arrayForKey(root, "a");
    ASSERT_EQ(wrappedDict->count(), 1u);
    EXPECT_EQ(wrappedDict->at(0), root->dict("a"));
    EXPECT_EQ(textsOf(*ui::arrayForKey(root, "top")), std::vector<std::string>{"1"});

    // A missing last key gives null here, not an array wrapped round the empty text that
    // valueForKeyPath would return.
    EXPECT_EQ(ui::arrayForKey(root, "missing"), nullptr);
    EXPECT_EQ(ui::arrayForKey(root, "missing.list"), nullptr);
    EXPECT_EQ(ui::arrayForKey(root, "top.list"), nullptr);
    EXPECT_EQ(ui::arrayForKey(nullptr, "a"), nullptr);
}

TEST(AppendOrUpdateDict, ReplacesSharedKeysAndKeepsTheRest) {
    auto target = textDictionary({{"a", "1"}, {"b", "2"}});
    target->setText(5, "five");
    auto source = textDictionary({{"b", "3"}, {"c", "4"}});
    source->setText(5, "FIVE");
    ui::appendOrUpdateDict(target, source);
    EXPECT_EQ(target->text("a"), "1");
    EXPECT_EQ(target->text("b"), "3");
    EXPECT_EQ(target->text("c"), "4");
    EXPECT_EQ(target->text(5), "FIVE");
    EXPECT_EQ(target->string("c"), source->string("c"));  // shared, not copied

    // None of these four calls may change the target; the last one merges a dictionary into
    // itself. The four keys left are a, b, c and the number 5.
    ui::appendOrUpdateDict(target, Dictionary::create());
    ui::appendOrUpdateDict(target, nullptr);
    ui::appendOrUpdateDict(nullptr, source);
    ui::appendOrUpdateDict(target, target);
    EXPECT_EQ(target->count(), 4u);
}

class PrintObject : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sink captures the fixture, so TearDown has to restore the former one before the
        // fixture is destroyed.
        previous_ = engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override { engine::setLogSink(std::move(previous_)); }
    std::vector<std::string> lines;

  private:
    engine::LogSink previous_;
};

TEST_F(PrintObject, NullWritesOneDashedLine) {
    ui::printObject(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{std::string(62, '-')});
}

TEST_F(PrintObject, DumpsTheTreeBetweenDashedLines) {
    ui::printObject(nested());
    // The whole tree arrives as a single log line, line breaks included, between two equal dashed
    // lines.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], lines[2]);
    EXPECT_EQ(lines[1],
              "{\n    top: 1\n    a: {\n        b: 7\n        list: [\n            x\n        ]\n"
              "    }\n    : {\n        z: 9\n    }\n}");
}

TEST_F(PrintObject, ADictionaryThatHoldsItselfEnds) {
    auto loop = Dictionary::create();
    loop->set("self", loop);
    EXPECT_NE(ui::describeObject(loop).find("..."), std::string::npos);
    loop->remove("self");  // breaks the cycle so the test does not leak
}

}  // namespace

/*
 * Checks the value containers: dictionaries with text and integer keys, arrays, strings and
 * numbers. The dictionary tests mix appending, setting and removing with keyed reads, because a
 * read must find the right entry whichever of these came before it. The array tests cover typed
 * reads, editing and the two walks, over all items and over dictionaries alone. Helpers turn keys
 * and items into lists of text, so that order and content are compared in one step.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

// Lists the keys in the order of iteration. Integer keys get a "#", so that 7 and "7" stay apart
// in the result.
std::vector<std::string> keysOf(const Dictionary& dict) {
    std::vector<std::string> keys;
    for (const auto& entry : dict)
        keys.push_back(entry.key.integer ? "#" + std::to_string(entry.key.number) : entry.key.text);
    return keys;
}

TEST(Dictionary, KeepsInsertionOrderAndReplacesInPlace) {
    auto dict = Dictionary::create();
    dict->setText("b", "1");
    dict->setText("a", "2");
    dict->setText(7, "3");
    // The key is there already, so its value changes and it stays first.
    dict->setText("b", "4");
    EXPECT_EQ(keysOf(*dict), (std::vector<std::string>{"b", "a", "#7"}));
    EXPECT_EQ(dict->text("b"), "4");
    EXPECT_EQ(dict->text(7), "3");
    EXPECT_EQ(dict->text("7"), "");  // a text key is not an integer key
    dict->remove("a");
    EXPECT_EQ(keysOf(*dict), (std::vector<std::string>{"b", "#7"}));
    // Setting null leaves no entry behind, as a removal would.
    dict->set("b", nullptr);
    EXPECT_FALSE(dict->has("b"));
}

// Short text keys are shared by the whole process up to a bound, longer and integer keys
// are each entry's own: every kind reads back, on two threads setting the same keys at once,
// past the bound too, and a copy outlives the dictionary it was made from.
TEST(Dictionary, RunTimeKeysOfEveryKindReadBackOnAnyThread) {
    // Both threads use the same keys but values one apart, so a value taken from the other
    // thread's dictionary would count as wrong.
    const auto fill = [](int offset) {
        auto dict = Dictionary::create();
        for (int i = 0; i < 3000; ++i) dict->setInt("k" + std::to_string(i), i + offset);
        dict->setText(std::string(40, 'x'), "long");
        dict->setInt(-5, offset);
        Ref<Dictionary> copy = dict->shallowCopy();
        // The source goes before the first read, so the copy must hold its keys and values by
        // itself.
        dict = nullptr;
        // Mismatches are summed, so a broken index gives one failure instead of thousands.
        int wrong = 0;
        for (int i = 0; i < 3000; ++i)
            wrong += copy->intValue("k" + std::to_string(i)) != i + offset;
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(copy->text(std::string(40, 'x')), "long");
        EXPECT_EQ(copy->intValue(-5), offset);
        // The 3000 numbered keys, the long one and -5.
        EXPECT_EQ(copy->count(), 3002u);
    };
    // Started before this thread's own fill so that the two can overlap, and joined at the end
    // because destroying a joinable thread ends the program.
    std::thread other(fill, 1);
    fill(0);
    other.join();
}

TEST(Dictionary, LargeDictionariesFindEveryKeyAfterRemovals) {
    auto dict = Dictionary::create();
    for (int i = 0; i < 300; ++i) dict->setInt("key" + std::to_string(i), i);
    // Takes out 0, 3, 6 and so on up to 297: 100 keys of 300, which leaves 200 with key1 at the
    // front.
    for (int i = 0; i < 300; i += 3) dict->remove("key" + std::to_string(i));
    for (int i = 0; i < 300; ++i) {
        const std::string key = "key" + std::to_string(i);
        if (i % 3 == 0) {
            EXPECT_FALSE(dict->has(key)) << key;
        } else {
            EXPECT_EQ(dict->intValue(key), i) << key;
        }
    }
    EXPECT_EQ(dict->count(), 200u);
    EXPECT_EQ(keysOf(*dict).front(), "key1");
}

// Appended keys skip the look-up and the index is built at the first keyed read; every
// later read and write must still see every key, across growth, replacement and removal.
TEST(Dictionary, AppendedKeysAreFoundByEveryLaterReadAndWrite) {
    auto dict = Dictionary::create();
    // Less room than the 71 entries reached below, so the dictionary also has to grow past its
    // reserve.
    dict->reserve(40);
    for (int i = 0; i < 30; ++i)
        dict->append("k" + std::to_string(i), engine::String::create(std::to_string(i)));
    dict->append(5, engine::String::create("five"));
    // A null value adds no entry: the count stays at 30 text keys and one integer key.
    dict->append("none", nullptr);
    EXPECT_EQ(dict->count(), 31u);
    EXPECT_EQ(dict->text("k29"), "29");
    EXPECT_EQ(dict->text(5), "five");
    EXPECT_FALSE(dict->has("none"));
    dict->setText("k3", "three");    // in place, in its position
    for (int i = 30; i < 70; ++i) {  // each read right away, so the index is kept up to date
        dict->append("k" + std::to_string(i), engine::String::create(std::to_string(i)));
        EXPECT_EQ(dict->intValue("k" + std::to_string(i)), i);
    }
    // Every later entry moves up a place, so k3 goes from index 3 to index 2, and k0 comes back as
    // the last entry.
    dict->remove("k0");
    dict->append("k0", engine::String::create("again"));
    for (int i = 1; i < 70; ++i)
        EXPECT_EQ(dict->intValue("k" + std::to_string(i)), i == 3 ? 0 : i) << i;
    EXPECT_EQ(dict->text("k3"), "three");
    EXPECT_EQ(dict->text("k0"), "again");
    EXPECT_EQ(keysOf(*dict)[2], "k3");
    EXPECT_EQ(keysOf(*dict).back(), "k0");
    EXPECT_EQ(dict->shallowCopy()->text("k42"), "42");
}

TEST(Dictionary, AppendingAKeyThatIsThereIsCaughtInDebugBuilds) {
    auto dict = Dictionary::create();
    for (int i = 0; i < 12; ++i) dict->setInt("k" + std::to_string(i), i);
    // In debug builds the statement must die with this message. With NDEBUG the macro simply runs
    // it, so a duplicate append is not reported there.
    EXPECT_DEBUG_DEATH(dict->append("k11", engine::String::create()), "already there");
}

TEST(Dictionary, MissingOrMistypedValuesReadAsNothing) {
    auto dict = Dictionary::create();
    dict->set("list", Array::create());
    dict->set("row", Dictionary::create());
    dict->set("count", engine::Number::createInteger(12));
    dict->setText("name", "球队");

    EXPECT_EQ(dict->object("nothing"), nullptr);
    EXPECT_EQ(dict->text("nothing"), "");
    EXPECT_EQ(dict->intValue("nothing"), 0);
    EXPECT_EQ(dict->text("list"), "");  // an array is no text
    EXPECT_EQ(dict->dict("list"), nullptr);
    EXPECT_EQ(dict->array("row"), nullptr);
    // Text without leading digits reads as 0, the same as a missing key.
    EXPECT_EQ(dict->intValue("name"), 0);
    EXPECT_EQ(dict->intValue("count"), 12);
    EXPECT_NE(dict->array("list"), nullptr);
    EXPECT_NE(dict->dict("row"), nullptr);
}

TEST(Dictionary, ValuesAreSharedAndChangedInPlace) {
    auto row = Dictionary::create();
    auto outer = Dictionary::create();
    outer->set("row", row);
    // Changed after it was put in: outer holds the same row, not a copy of it.
    row->setText("level", "9");
    EXPECT_EQ(outer->dict("row")->text("level"), "9");
    auto copy = outer->shallowCopy();
    // Compares addresses, since a shallow copy has entries of its own but shares the values.
    EXPECT_EQ(copy->dict("row"), row.get());
}

TEST(Array, TypedReadsAndEditing) {
    auto list = Array::create();
    list->addText("5");
    list->add(Dictionary::create());
    list->addText("x");
    EXPECT_EQ(list->intAt(0), 5);
    EXPECT_EQ(list->textAt(1), "");
    EXPECT_NE(list->dictAt(1), nullptr);
    EXPECT_EQ(list->at(9), nullptr);
    EXPECT_EQ(list->textAt(9), "");

    // A plain pointer that keeps nothing alive, so it is not used again after the removal.
    auto* middle = list->at(1);
    EXPECT_EQ(list->indexOf(middle), 1u);
    list->remove(middle);
    // An index past the end appends: with two items left, 99 puts the text at position 2.
    list->insert(99, engine::String::create("end"));
    EXPECT_EQ(list->count(), 3u);
    EXPECT_EQ(list->textAt(2), "end");
    // The casts are used unchecked, which holds only because the dictionary was removed above and
    // all three items are strings.
    list->sort([](engine::Object* a, engine::Object* b) {
        return dynamic_cast<engine::String*>(a)->text() < dynamic_cast<engine::String*>(b)->text();
    });
    EXPECT_EQ(list->textAt(0), "5");
    EXPECT_EQ(list->textAt(2), "x");
}

// An item named by its text, "{name}" for a dictionary and "-" for anything else.
std::string nameOf(const engine::Object* item) {
    if (const auto* dict = dynamic_cast<const Dictionary*>(item))
        return "{" + dict->text("name") + "}";
    const auto* text = dynamic_cast<const engine::String*>(item);
    return text ? text->text() : "-";
}

std::vector<std::string> walked(engine::ArrayItems items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(nameOf(item.get()));
    return names;
}

std::vector<std::string> walked(engine::DictionaryItems dictionaries) {
    std::vector<std::string> names;
    // This walk yields references, not pointers, so the body needs no null check.
    for (const Dictionary& dict : dictionaries) names.push_back(nameOf(&dict));
    return names;
}

// Texts, dictionaries and a number, with a text at either end.
engine::Ref<Array> mixedList() {
    // The positions matter to the calls below: the dictionaries land at 1 and 4, with texts at 0,
    // 3 and 5 and the number at 2.
    auto made = Array::create();
    made->addText("a");
    made->add(Dictionary::create());
    made->dictAt(1)->setText("name", "first");
    made->add(engine::Number::create(7));
    made->addText("b");
    made->add(Dictionary::create());
    made->dictAt(4)->setText("name", "second");
    made->addText("c");
    return made;
}

// Holds when itemsOf accepts the argument as passed. Forwarding keeps the difference between a
// named reference, where T is an lvalue type, and a temporary one.
template <class T>
concept WalkedByItems = requires(T&& array) {
    engine::itemsOf(std::forward<T>(array));
};

TEST(ArrayWalk, AMissingArrayIsAnEmptyWalkAndOnlyDictionariesAreYielded) {
    struct Case {
        const char* name;
        const Array* list;
        std::vector<std::string> items, dictionaries;
    };
    // These two own the arrays; the table holds plain pointers to them, so they must outlive it.
    const auto empty = Array::create();
    const auto mixed = mixedList();
    const Case cases[] = {
        {"missing", nullptr, {}, {}},
        {"empty", empty, {}, {}},
        {"mixed", mixed, {"a", "{first}", "-", "b", "{second}", "c"}, {"{first}", "{second}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(walked(engine::itemsOf(c.list)), c.items);
        EXPECT_EQ(walked(engine::dictionariesOf(c.list)), c.dictionaries);
    }
    // The dictionaries walked are the array's own, not copies.
    for (Dictionary& dict : engine::dictionariesOf(mixed)) dict.setText("seen", "1");
    EXPECT_EQ(mixed->dictAt(4)->text("seen"), "1");
}

TEST(ArrayWalk, AReferenceReturnedByValueMustBeNamedBeforeItIsWalked) {
    static_assert(WalkedByItems<Array*>);
    static_assert(WalkedByItems<engine::Ref<Array>&>);
    // A range-based for keeps the walk alive but not the temporary reference it was made from, so
    // the call must not compile.
    static_assert(!WalkedByItems<engine::Ref<Array>>, "the array would die before the walk");
    const engine::Ref<Array> named = Array::create();
    named->addText("kept");
    EXPECT_EQ(walked(engine::itemsOf(named)), std::vector<std::string>{"kept"});
}

TEST(String, FormatNeverTakesItsArgumentAsAFormat) {
    // The "%d" comes from an argument and must come out as it is, without reading a further
    // argument.
    EXPECT_EQ(engine::String::format("%s", "100%d")->text(), "100%d");
    EXPECT_EQ(engine::String::format("%d券", 2)->text(), "2券");
    EXPECT_TRUE(engine::String::create("yes")->boolValue());
    EXPECT_FALSE(engine::String::create("0")->boolValue());
    EXPECT_FALSE(engine::String::create("")->boolValue());
}

TEST(Number, TextReadsBack) {
    EXPECT_EQ(engine::Number::createInteger(-42)->text(), "-42");
    // The short form is expected, not the long expansion of the nearest binary value.
    EXPECT_EQ(engine::Number::create(0.1)->text(), "0.1");
    EXPECT_EQ(engine::Number::create(1e300)->intValue(), -1);  // saturated, low 32 bits
}

}  // namespace

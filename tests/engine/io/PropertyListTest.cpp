/*
 * Checks PropertyList in both directions: XML text to a tree of dictionaries, arrays, strings and
 * numbers, and such a tree back to text or a file. Round trips compare serialized texts, since
 * that covers the whole tree at once, and then look at single values whose kind could get lost.
 * Failures are told apart by their log lines: broken text is reported with its name and reason, a
 * missing file is not reported, and a refused write leaves the existing file as it was.
 */
#include <gtest/gtest.h>

#include "engine/core/Number.h"
#include "engine/core/String.h"
#include "engine/io/Files.h"
#include "engine/io/JsonNull.h"
#include "engine/io/PropertyList.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Number;
using engine::PropertyList;

// One entry for each kind the reader knows, with two awkward ones: id is a number held in a
// string, and blank is a string of nothing but two spaces.
const char* const serverEntry = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>id</key><string>7</string>
	<key>name</key><string>青岚一区</string>
	<key>port</key><integer>8101</integer>
	<key>load</key><real>0.75</real>
	<key>open</key><true/>
	<key>blank</key><string>  </string>
	<key>tags</key><array><string>new</string><false/></array>
</dict>
</plist>)";

TEST(PropertyList, ReadsADictionaryWithEveryKind) {
    auto root = PropertyList::parse(serverEntry);
    auto* dict = dynamic_cast<Dictionary*>(root.get());
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->text("name"), "青岚一区");
    // The value is the string "7"; intValue converts it, whereas port below is a true integer
    // element.
    EXPECT_EQ(dict->intValue("id"), 7);
    EXPECT_EQ(dict->intValue("port"), 8101);
    EXPECT_DOUBLE_EQ(dict->doubleValue("load"), 0.75);
    EXPECT_TRUE(dict->get<Number>("open")->isBoolean());
    EXPECT_TRUE(dict->boolValue("open"));
    // Blanks between elements are layout and are dropped, but inside a string they are the value
    // and must stay.
    EXPECT_EQ(dict->text("blank"), "  ");
    ASSERT_NE(dict->array("tags"), nullptr);
    EXPECT_EQ(dict->array("tags")->textAt(0), "new");
    EXPECT_FALSE(dict->array("tags")->at<Number>(1)->boolValue());
    std::vector<std::string> keys;
    for (const auto& entry : *dict) keys.push_back(entry.key.text);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"id", "name", "port", "load", "open", "blank", "tags"}));
}

TEST(PropertyList, ReadsAnArrayRoot) {
    auto root = PropertyList::parse(
        "<plist><array><dict><key>a</key><string>1</string></dict></array></plist>");
    // The root may be a dictionary or an array, so the caller has to find out which one it got.
    auto* list = dynamic_cast<Array*>(root.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->dictAt(0)->text("a"), "1");
}

TEST(PropertyList, WritesWhatItReadsAndReadsItBack) {
    support::TempDir dir;
    auto original = PropertyList::parse(serverEntry);
    const std::string path = dir.file("_last.plist");
    ASSERT_TRUE(PropertyList::writeFile(path, *original));
    auto again = PropertyList::readDictionary(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(PropertyList::serialize(*again), PropertyList::serialize(*original));
    EXPECT_EQ(again->text("blank"), "  ");
    // These two kinds are easily lost in writing: true must not come back as the integer 1, nor
    // 0.75 as a whole number.
    EXPECT_TRUE(again->get<Number>("open")->isBoolean());
    EXPECT_FALSE(again->get<Number>("load")->isIntegral());
}

TEST(PropertyList, IntegerKeysAndMarkupCharactersSurviveTheRoundTrip) {
    auto dict = Dictionary::create();
    // Keys in the file are text, so the integer key 42 is found as "42" afterwards. The value
    // already contains an escaped ampersand, which must be escaped again on writing; otherwise it
    // would come back as a bare &.
    dict->setText(42, "<a href='x'>&amp;</a>");
    auto text = PropertyList::serialize(*dict);
    ASSERT_TRUE(text);
    auto root = PropertyList::parse(*text);
    auto* back = dynamic_cast<Dictionary*>(root.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->text("42"), "<a href='x'>&amp;</a>");
}

TEST(PropertyList, BrokenTextsGiveNullAndSayWhere) {
    // 300 arrays, all properly closed, so depth is the sole reason to refuse this text.
    std::string deep = "<plist>";
    for (int i = 0; i < 300; ++i) deep += "<array>";
    for (int i = 0; i < 300; ++i) deep += "</array>";
    deep += "</plist>";
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {"", "document element"},
        {"not xml at all", "line 1"},
        {"<plist><dict><key>a</key>\n<string>1</dict></plist>", "line 2"},
        {"<plist><dict><key>a</key></dict></plist>", "without its value"},
        {"<plist><dict><string>1</string></dict></plist>", "without its <key>"},
        {"<plist><dict><key>a</key><color>red</color></dict></plist>", "unknown element"},
        {"<plist><string>just a text</string></plist>", "no dict or array"},
        {deep, "nested too deeply"},
    };
    for (const auto& broken : cases) {
        support::LogCapture log;
        // The second argument does not open a file; it is the name under which the log reports the
        // text.
        EXPECT_EQ(PropertyList::parse(broken.text, "tables/x.plist"), nullptr) << broken.text;
        ASSERT_EQ(log.lines().size(), 1u) << broken.text;
        EXPECT_TRUE(log.contains("tables/x.plist")) << log.lines()[0];
        EXPECT_TRUE(log.contains(broken.says)) << log.lines()[0];
    }
}

TEST(PropertyList, AMissingFileIsQuietlyNull) {
    support::LogCapture log;
    EXPECT_EQ(PropertyList::readFile("/nonexistent/table.plist"), nullptr);
    EXPECT_EQ(PropertyList::readResource("no_such_table.plist"), nullptr);
    // A path that climbs out with ".." is answered like a missing file: null and no log line.
    EXPECT_EQ(PropertyList::readResource("../../etc/passwd"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST(PropertyList, ATreeItCannotCarryIsNotWrittenAndTheOldFileStays) {
    support::TempDir dir;
    const std::string path = dir.write("_last.plist", "old");
    auto dict = Dictionary::create();
    // A property list has no element for null, so one such value makes the whole tree unwritable.
    dict->set("gap", engine::JsonNull::create());
    support::LogCapture log;
    EXPECT_FALSE(PropertyList::writeFile(path, *dict));
    EXPECT_FALSE(PropertyList::writeFile(path, *engine::String::create("text root")));
    // Refusing must come before the file is touched, or the old content would be gone. The two
    // refusals, the null and the bare string as root, leave one log line apiece.
    EXPECT_EQ(engine::readFile(path), "old");
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace

/*
 * Checks how a template takes its values: a & is a place for a value and a ^ becomes a line break.
 * Names are looked up in a data dictionary and a manager dictionary, and what they yield is poured
 * in from left to right. Most tests go through one helper that builds the name list and optional
 * replace map from short strings, then keeps the finished text and whether a place was left open.
 * The last test drives the template object directly, one value per call.
 */
#include "ui/text/TextTemplate.h"

#include <gtest/gtest.h>

#include "support/TextDictionary.h"
#include "ui/config/ConfigStrings.h"
#include "ui/config/DictionaryHelpers.h"

namespace {

using support::textDictionary;

struct Filled {
    std::string text;
    bool open;
};

// Names are split at commas. A null replaces gives a null map, so values go in untranslated; a
// null data or manager is passed on as it is.
Filled fill(const char* format, const char* names, const engine::Dictionary* data,
            const engine::Dictionary* manager = nullptr, const char* replaces = nullptr) {
    const auto map = replaces ? ui::replaceMapFromConfigString(replaces) : nullptr;
    const auto filled =
        ui::filledText(format, ui::componentsOfString(names, ","), {data, manager}, map);
    return {filled.text(), filled.hasOpenPlaceholder()};
}

TEST(FilledText, PlacesValuesInOrderAndSkipsEmptyOnes) {
    const auto data = textDictionary({{"level", "5"}, {"name", "Bob"}, {"none", ""}});
    const auto manager = textDictionary({{"gold", "100"}, {"team.name", "Tigers"}});
    // A value takes the next & and the next ^ together: in "Lv.& ^&" the 5 fills the first place
    // and turns the ^ into a break, then Bob fills the second place.
    struct Case {
        const char* format;
        const char* names;
        const char* text;
        bool open;
    } cases[] = {
        {"Lv.& ^&", "level,name", "Lv.5 \nBob", false},
        {"Lv.& ^&", "none,name", "Lv.Bob \n&", true},    // the empty value leaves its place
        {"&^^", "level", "5\n^", false},                 // one break per value
        {"^x", "level", "\nx", false},                   // a break even without a place
        {"&/&", "gold,team.name", "100/Tigers", false},  // manager entries, named whole
        {"& &", "missing,", "& &", true},
        {"no marks", "level", "no marks", false},
    };
    for (const auto& c : cases) {
        const auto filled = fill(c.format, c.names, data, manager);
        EXPECT_EQ(filled.text, c.text) << c.format << " with " << c.names;
        EXPECT_EQ(filled.open, c.open) << c.format << " with " << c.names;
    }
}

TEST(FilledText, MarksInsideValuesAreNeverPlaces) {
    const auto data = textDictionary({{"name", "A&B^C"}, {"level", "5"}, {"amp", "&amp;"}});
    EXPECT_EQ(fill("&/&", "name,level", data).text, "A&B^C/5");
    // The ^ inside A&B^C stays while the template's own ^ breaks the line. If filled text were
    // scanned again, the 5 would land inside the name.
    EXPECT_EQ(fill("&^&", "name,level", data).text, "A&B^C\n5");
    const auto open = fill("& &", "name", data);
    EXPECT_EQ(open.text, "A&B^C &");
    EXPECT_TRUE(open.open);
    EXPECT_FALSE(fill("<&>", "amp", data).open);  // an entity in a value is no placeholder
}

// An alert's or a toast's template is markup: its values go in escaped, its own tags stay.
TEST(FilledMarkup, EscapesEachValueAndKeepsTheTemplatesMarkup) {
    // The &amp; already in the name is escaped again to &amp;amp;, so decoding once gives back
    // exactly what the data held. The space becomes &nbsp;.
    const auto data = textDictionary({{"name", "<u>&amp;猫 A"}, {"level", "5"}});
    const auto filled =
        ui::filledMarkup("<b>&</b>:&", ui::componentsOfString("name,level", ","), {data, nullptr});
    EXPECT_EQ(filled.text(), "<b>&lt;u&gt;&amp;amp;猫&nbsp;A</b>:5");
}

TEST(FilledText, ReplaceMapsTranslateValues) {
    const auto data = textDictionary({{"state", "1"}, {"grade", "2"}});
    // A map that covers the key but lacks the value closes the place with nothing, unlike an empty
    // data value, which leaves it open. A key without a map, such as grade, passes through as it
    // is.
    EXPECT_EQ(fill("[&]", "state", data, nullptr, "state=0:closed").text, "[]");
    EXPECT_EQ(fill("[&]", "state", data, nullptr, "state=1:open").text, "[open]");
    EXPECT_EQ(fill("[&]", "grade", data, nullptr, "state=1:open").text, "[2]");
}

TEST(FilledText, WithoutNamesOrDataTheFormatStays) {
    const auto manager = textDictionary({{"gold", "9"}});
    EXPECT_EQ(ui::filledText("&", nullptr, {nullptr, manager}).text(), "&");
    EXPECT_EQ(fill("&", "gold", nullptr, manager).text, "9");
    auto names = engine::Array::create();
    names->add(engine::Dictionary::create());  // no text: skipped
    names->addText("gold");
    EXPECT_EQ(ui::filledText("&", names, {nullptr, manager}).text(), "9");
}

TEST(ReplaceNextFormat, FillsOneValueAtATime) {
    ui::TextTemplate countdown("剩余&天^&小时");
    EXPECT_EQ(countdown.replaceNextFormat("3").text(), "剩余3天\n&小时");
    EXPECT_TRUE(countdown.hasOpenPlaceholder());
    // Filling a place with a literal & leaves the text looking the same, so the open flag is what
    // tells the two states apart. The x that follows finds no place and changes nothing.
    EXPECT_EQ(countdown.replaceNextFormat("&").text(), "剩余3天\n&小时");
    EXPECT_FALSE(countdown.hasOpenPlaceholder());
    EXPECT_EQ(countdown.replaceNextFormat("x").text(), "剩余3天\n&小时");
}

}  // namespace

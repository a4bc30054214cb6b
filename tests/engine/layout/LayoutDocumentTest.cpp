/*
 * Checks the reading of screen layouts: LayoutDocument turns XML into a tree of elements, with
 * LayoutTheme supplying named styles that are merged into their attributes. Further tests cover
 * how attribute names give a property's name and kind, and how strictly attribute values are read.
 * Failures come back through a LayoutError holding file, line and message, which the tests compare
 * with the place of the mistake. The last test reads the theme in the source tree and holds it to
 * fixed sizes and colours.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutProperty.h"
#include "engine/layout/LayoutTheme.h"
#include "support/LogCapture.h"

namespace {

using engine::LayoutDocument;
using engine::LayoutError;
using engine::LayoutTheme;
using engine::PropertyKind;

// Puts each attribute into one "name=value" text, so that a single comparison covers names, values
// and order.
std::vector<std::string> namesOf(const engine::LayoutElement& element) {
    std::vector<std::string> names;
    for (const auto& attribute : element.attributes)
        names.push_back(attribute.name + "=" + attribute.value);
    return names;
}

constexpr const char* kTheme = R"(<theme>
  <style name="figure" font-size="26" color="#F2C14E"/>
  <style name="main-button" background="ui/button_main.png" title-color="#0E1726"/>
</theme>)";

TEST(LayoutDocument, ReadsClassesAttributesAndLines) {
    LayoutError error;
    const auto root = LayoutDocument::parse(R"(<Page size="922 606">
  <Label at="1 2" text="你好" member="greeting"/>

  <Button title="go"/>
</Page>)",
                                            "page.xml", nullptr, error);
    ASSERT_TRUE(root) << error.text();
    EXPECT_EQ(root->className, "Page");
    EXPECT_EQ(root->line, 1);
    ASSERT_EQ(root->children.size(), 2u);
    EXPECT_EQ(root->children[0].line, 2);
    // member is lifted out into its own field and no longer appears among the attributes.
    EXPECT_EQ(root->children[0].member, "greeting");
    EXPECT_EQ(namesOf(root->children[0]), (std::vector<std::string>{"at=1 2", "text=你好"}));
    EXPECT_EQ(root->children[1].line, 4);
}

TEST(LayoutDocument, StyleComesFirstAndTheElementOverridesIt) {
    LayoutError error;
    const auto theme = LayoutTheme::parse(kTheme, "theme.xml", error);
    ASSERT_TRUE(theme) << error.text();
    // The theme is passed as a pointer into the optional, so it must have been checked first; null
    // stands for no theme.
    const auto root = LayoutDocument::parse(R"(<Label text="126" style="figure" font-size="20"/>)",
                                            "row.xml", &*theme, error);
    ASSERT_TRUE(root) << error.text();
    // The style gives font-size 26 and a colour. The element's own 20 replaces the 26 instead of
    // being listed beside it, and the style's remaining attribute precedes the element's. The
    // style attribute itself is used up.
    EXPECT_EQ(namesOf(*root),
              (std::vector<std::string>{"color=#F2C14E", "text=126", "font-size=20"}));
}

TEST(LayoutDocument, BrokenTextsNameFileAndLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"<Page>\n  <Label>\n</Page>", 3, ""},
        {"", 1, ""},
        {"<Page>\n\n  <Label style=\"nowhere\"/>\n</Page>", 3, "unknown style \"nowhere\""},
    };
    for (const auto& c : cases) {
        LayoutError error;
        EXPECT_FALSE(LayoutDocument::parse(c.text, "broken.xml", nullptr, error)) << c.text;
        EXPECT_EQ(error.file, "broken.xml");
        EXPECT_EQ(error.line, c.line) << c.text;
        // An empty search text is found in any string, so the cases without a wording check the
        // file and line alone.
        EXPECT_NE(error.text().find(c.says), std::string::npos) << error.text();
        // Searching backwards from position 0 can match at the start alone, so this asks whether
        // the text begins with the file name.
        EXPECT_EQ(error.text().rfind("broken.xml:", 0), 0u);
    }
}

TEST(LayoutDocument, RefusesNestingBeyondAnyScreen) {
    std::string text;
    // The 200 elements are all closed, so nothing but their depth can be refused.
    for (int i = 0; i < 200; ++i) text += "<Node>";
    for (int i = 0; i < 200; ++i) text += "</Node>";
    LayoutError error;
    EXPECT_FALSE(LayoutDocument::parse(text, "deep.xml", nullptr, error));
    EXPECT_NE(error.message.find("nested"), std::string::npos);
}

TEST(LayoutTheme, HoldsOnlyStyles) {
    LayoutError error;
    EXPECT_FALSE(LayoutTheme::parse("<theme><Label/></theme>", "theme.xml", error));
    // The failed parse fills in the error, which is then reused for a good one.
    EXPECT_EQ(error.line, 1);
    const auto theme = LayoutTheme::parse(kTheme, "theme.xml", error);
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->size(), 2u);
    // The style's name is its key and is not counted: background and title-color make two.
    EXPECT_EQ(theme->style("main-button")->size(), 2u);
    // An unknown style gives null, so a result must be tested before it is used.
    EXPECT_EQ(theme->style("second-button"), nullptr);
}

// Without a readable theme the screens still open: styles are left out, said once.
TEST(LayoutTheme, ALenientThemeLeavesStylesOutAndSaysWhyOnce) {
    const auto theme = LayoutTheme::lenient("theme.xml is missing");
    support::LogCapture log;
    LayoutError error;
    const auto root = LayoutDocument::parse(
        R"(<Page><Label style="figure" text="1"/><Label style="figure"/></Page>)", "page.xml",
        &theme, error);
    ASSERT_TRUE(root) << error.text();
    // The style is dropped without failing the screen, and the label's own attribute remains.
    EXPECT_EQ(namesOf(root->children.at(0)), std::vector<std::string>{"text=1"});
    // Two labels name the style, yet the reason given to lenient is logged a single time.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("theme.xml is missing"), std::string::npos);
}

TEST(CustomProperty, HyphensAreBlanksAndPrefixesGiveTheKind) {
    struct Case {
        const char* attribute;
        const char* name;
        PropertyKind kind;
    };
    // The part before the colon chooses the kind and is cut off the name; without a prefix the
    // kind is string, as it is for "text:". Thus "float:cell-height" is the floating property
    // "cell height".
    const Case cases[] = {
        {"cell-height", "cell height", PropertyKind::string},
        {"float:cell-height", "cell height", PropertyKind::floating},
        {"int:command", "command", PropertyKind::integer},
        {"check:close-when-finish", "close when finish", PropertyKind::check},
        {"scaled:gap", "gap", PropertyKind::scaledFloat},
        {"point:corner", "corner", PropertyKind::point},
        {"size:cell", "cell", PropertyKind::size},
        {"colour:tint", "tint", PropertyKind::colour},
        {"frame:icon", "icon", PropertyKind::spriteFrame},
        {"font:face", "face", PropertyKind::fontName},
        {"text:color", "color", PropertyKind::string},
    };
    for (const auto& c : cases) {
        const auto property = engine::customProperty(c.attribute);
        ASSERT_TRUE(property) << c.attribute;
        EXPECT_EQ(property->name, c.name);
        EXPECT_EQ(property->kind, c.kind) << c.attribute;
    }
    // An unknown prefix gives no property at all; it does not fall back to string.
    EXPECT_FALSE(engine::customProperty("long:command"));
}

TEST(LayoutValue, ReadsEachKindStrictly) {
    using namespace engine::layoutvalue;
    EXPECT_EQ(readPoint("256 290"), (engine::Vec2{256, 290}));
    // Extra blanks before, between and after the numbers are accepted, but too few, too many or
    // unreadable parts are not.
    EXPECT_EQ(readPoint(" -1.5  2 "), (engine::Vec2{-1.5f, 2}));
    EXPECT_FALSE(readPoint("256"));
    EXPECT_FALSE(readPoint("1 2 3"));
    EXPECT_FALSE(readPoint("1 x"));
    EXPECT_EQ(readSize("922 606"), (engine::Size{922, 606}));
    // A size must not be negative, though the same text would do as a point.
    EXPECT_FALSE(readSize("-1 3"));
    EXPECT_EQ(readFloat("98"), 98.f);
    // The whole text must be the number, so a unit after it is refused, and so is "nan", which
    // many number parsers accept.
    EXPECT_FALSE(readFloat("98pt"));
    EXPECT_FALSE(readFloat("nan"));
    EXPECT_EQ(readInteger("2817"), 2817);
    EXPECT_EQ(readInteger("-3"), -3);
    EXPECT_FALSE(readInteger("2.5"));
    // The value is beyond a 32-bit integer and is refused, not cut down.
    EXPECT_FALSE(readInteger("99999999999"));
    // With a list of words, the result is the position of the word, counted from 0: left 0, center
    // 1, right 2.
    EXPECT_EQ(readInteger("right", "left center right"), 2);
    EXPECT_EQ(readCheck("yes"), true);
    EXPECT_EQ(readCheck("0"), false);
    EXPECT_FALSE(readCheck("maybe"));
    EXPECT_EQ(readColour("#F5872B"), (engine::Color3B{0xF5, 0x87, 0x2B}));
    // A colour needs the # and exactly six hexadecimal digits: here the sign is missing, then a
    // digit, and then G is no digit.
    EXPECT_FALSE(readColour("F5872B"));
    EXPECT_FALSE(readColour("#F5872"));
    EXPECT_FALSE(readColour("#F5872G"));
}

}  // namespace

namespace {

// The shipped theme keeps to the look: type from 16 to 26 points, the palette's colours.
TEST(ShippedTheme, KeepsToTheLook) {
    // The path is built from a directory fixed when the test is compiled, so the test does not
    // depend on the folder it is run in.
    std::ifstream in(std::string(TIPOFF_SOURCE_DIR) + "/assets/layouts/theme.xml");
    std::stringstream text;
    text << in.rdbuf();
    LayoutError error;
    const auto theme = LayoutTheme::parse(text.str(), "theme.xml", error);
    ASSERT_TRUE(theme) << error.text();
    // Colours are compared as text, so the theme must write them in capitals exactly as listed
    // here.
    const std::set<std::string> palette = {"#0E1726", "#17243A", "#223454", "#34496E",
                                           "#F3F6FB", "#93A4BF", "#F5872B", "#F2C14E",
                                           "#3F8CFF", "#57C785", "#FF5470", "#D9A566"};
    for (const char* name : {"main-button", "second-button", "title", "figure", "quiet-text"}) {
        const auto* style = theme->style(name);
        // A style that is missing or renamed ends the test here, before the pointer is followed.
        ASSERT_NE(style, nullptr) << name;
        for (const auto& attribute : *style) {
            if (attribute.name == "font-size") {
                const auto size = engine::layoutvalue::readFloat(attribute.value);
                // An unreadable size must stop the test, since the value is dereferenced next.
                // Both ends are allowed: 16 and 26 pass.
                ASSERT_TRUE(size);
                EXPECT_GE(*size, 16) << name;
                EXPECT_LE(*size, 26) << name;
            }
            // Searching within the name catches color as well as compounds such as title-color.
            if (attribute.name.find("color") != std::string::npos)
                EXPECT_TRUE(palette.count(attribute.value)) << name << " " << attribute.value;
        }
    }
}

}  // namespace

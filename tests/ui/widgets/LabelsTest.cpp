/*
 * Checks what text labels and digit labels show after a reload from a dictionary. A text label
 * finds its value by one key or several, translates it, pours it into a format, and may also take
 * a colour or be hidden by a condition. Where the data lacks a value, the host's manager
 * dictionary can supply it. Digit labels draw their number from a picture strip, so their tests
 * write strips of known size and work out the result from it.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "support/TextDictionary.h"
#include "ui/config/ConfigStrings.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/widgets/CcbLabelAtlas.h"
#include "ui/widgets/CcbLabelTTF.h"

namespace {

using support::textDictionary;
using ui::CcbLabelTTF;

class LabelsTest : public testing_widgets::WidgetFixture {};

TEST_F(LabelsTest, AKeyedLabelPoursItsValueIntoItsFormat) {
    struct Case {
        const char* format;
        const char* replaces;
        const char* value;
        const char* shown;
    };
    // An empty value shows a single space, not the bare format. A value the map lacks, 2, keeps
    // the format's brackets with nothing between them. Without a format the value is shown as it
    // came: the map does not turn 1 into 比赛中.
    const Case cases[] = {
        {"", "", "126", "126"},
        {"&场", "", "4", "4场"},
        {"&场", "", "", " "},
        {"等级&^经验", "", "5", "等级5\n经验"},
        {"[&]", "state=1:比赛中", "1", "[比赛中]"},
        {"[&]", "state=1:比赛中", "2", "[]"},
        {"", "state=1:比赛中", "1", "1"},
    };
    for (const Case& c : cases) {
        auto label = CcbLabelTTF::create();
        label->setKey("state");
        label->setFormat(c.format);
        label->setReplaces(ui::replaceMapFromConfigString(c.replaces));
        label->reloadData(textDictionary({{"state", c.value}}).get());
        EXPECT_EQ(label->string(), c.shown) << c.format << " / " << c.value;
    }
}

TEST_F(LabelsTest, AKeysLabelIsBlankWhileAPlaceOfItsFormatIsOpen) {
    // The manager knows a name but no level. So an empty name can be filled in, while an empty
    // level leaves the second place open and blanks the label.
    host.manager = textDictionary({{"managerName", "林远"}});
    struct Case {
        const char* name;
        const char* level;
        const char* shown;
    };
    const Case cases[] = {
        {"青岚飞鹤", "42", "青岚飞鹤 Lv.42"},
        {"", "42", "林远 Lv.42"},  // the manager's own information fills in
        {"青岚飞鹤", "", " "},
        {"A&B", "7", "A&B Lv.7"},  // only the format's own marks are places
        {"<font color=\"#ff0000\">红</font>&amp;", "1", "红& Lv.1"},
    };
    for (const Case& c : cases) {
        auto label = CcbLabelTTF::create();
        label->setKeys(ui::componentsOfString("managerName,level", ","));
        label->setFormat("& Lv.&");
        // Cleaning applies to the value: the font tags go and &amp; becomes &, and that & is still
        // not taken for a place of the format.
        label->setRemoveHtmlTags(true);
        label->reloadData(textDictionary({{"managerName", c.name}, {"level", c.level}}).get());
        EXPECT_EQ(label->string(), c.shown) << c.name << " / " << c.level;
    }
}

TEST_F(LabelsTest, AGradeColoursTheLabelAndAnUnknownGradeKeepsItsColour) {
    auto label = CcbLabelTTF::create();
    label->setKey("name");
    // The colour comes from the appraise entry, not from the label's key. Grade 5 has a colour;
    // grade 8 has none, so the one set before stays.
    label->setColorScheme(ui::CcbLabelColorScheme::grade);
    label->reloadData(textDictionary({{"name", "x"}, {"appraise", "5"}}).get());
    EXPECT_EQ(label->color(), (engine::Color3B{234, 116, 14}));
    label->reloadData(textDictionary({{"name", "x"}, {"appraise", "8"}}).get());
    EXPECT_EQ(label->color(), (engine::Color3B{234, 116, 14}));
}

TEST_F(LabelsTest, AHiddenLabelKeepsItsText) {
    auto label = CcbLabelTTF::create();
    label->setKey("rank");
    label->setShowConditions(ui::logicConditionsFromConfigString("rank>0"));
    label->reloadData(textDictionary({{"rank", "3"}}).get());
    // The condition rank>0 fails, so the label hides and its text is not replaced by 0.
    label->reloadData(textDictionary({{"rank", "0"}}).get());
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->string(), "3");
}

TEST_F(LabelsTest, DigitLabelsCutTheirStripInTenthsAndCentreTheNumber) {
    // Ten digits share the strip's width: 480 / 10 = 48 each, so 58 measures 96 by 80. Moving it
    // by minus half its size, to -48, -40, centres it on the label's origin.
    writePicture(std::string(ui::kScoreDigits), 480, 80, {242, 193, 78, 255});
    writePicture("shuzi/level.png", 250, 36, {255, 255, 255, 255});
    auto score = ui::CcbLabelAtlas::create();
    score->setKey("score");
    score->reloadData(textDictionary({{"score", "58"}}).get());
    EXPECT_EQ(score->getLabel()->contentSize(), (engine::Size{96, 80}));
    EXPECT_EQ(score->getLabel()->position(), (engine::Vec2{-48, -40}));

    auto level = ui::CcbLabelAtlas::create();
    level->setKey("level");
    level->setMyTexture("shuzi/level.png");
    // The level is missing from the data passed in, so the manager's 42 is drawn. The strip gives
    // 250 / 10 = 25 per digit, 50 for two.
    host.manager = textDictionary({{"level", "42"}});
    level->reloadData(textDictionary({}).get());
    EXPECT_EQ(level->getLabel()->string(), "42");
    EXPECT_EQ(level->getLabel()->contentSize(), (engine::Size{50, 36}));
}

}  // namespace

/*
 * Covers sprites whose picture depends on data, grey and bright copies of a picture, and the
 * single and double progress bars. The fixture writes small one-coloured pictures, then tests
 * reload a widget and compare its texture, size or position, or draw it off screen and read a
 * pixel. A texture is recognised by its address in the texture cache. Several tests reload the
 * same widget again, because what must stay from the last reload is part of the rule.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/scene/RenderTexture.h"
#include "support/TextDictionary.h"
#include "ui/config/ConfigStrings.h"
#include "ui/widgets/CcbSprite.h"
#include "ui/widgets/DoubleProgressBar.h"
#include "ui/widgets/GrayTexture.h"
#include "ui/widgets/ProgressBar.h"

namespace {

using support::textDictionary;

class PicturesTest : public testing_widgets::WidgetFixture {
  protected:
    // The pictures differ in size, 40 by 20, 30 by 30 and 8 by 8, so a sprite's size tells which
    // one set it. The plain colour 200, 100, 50 has three different channels, so a swapped channel
    // would show.
    void SetUp() override {
        WidgetFixture::SetUp();
        writePicture(std::string(ui::kEmptyPicture), 8, 8, {0, 0, 0, 0});
        writePicture("1001.png", 40, 20, {200, 100, 50, 255});
        writePicture("equipment_icon/2002.png", 30, 30, {200, 100, 50, 255});
        writePicture(std::string(ui::kBarWell), 24, 14, {14, 23, 38, 255});
        for (const char* fill : {"tongyong/ty_seek_FillGreen.png",
                                 "tongyong/ty_seek_FillYellow.png", "tongyong/ty_seek_line2.png"})
            writePicture(fill, 12, 12, {87, 199, 133, 255});
    }
    engine::Ref<ui::CcbSprite> sprite() {
        auto made = ui::CcbSprite::create();
        made->setKey("icon");
        made->setPosition(100, 100);
        scene->addChild(made);
        return made;
    }
    static const engine::Texture* shown(const ui::CcbSprite& sprite) { return sprite.texture(); }
    // Asks the cache for the same file the widget loaded, so that the two pointers can be
    // compared.
    engine::Texture* picture(const char* file) { return director().textureCache().addImage(file); }
    // The colour of the sprite's middle as drawn.
    engine::Color4B middleOf(engine::Sprite& sprite) {
        auto target = engine::RenderTexture::create(200, 200);
        sprite.setPosition(0, 0);
        sprite.setAnchorPoint({0, 0});
        target->draw(&sprite);
        const auto size = sprite.contentSize();
        return target->readPixels().at(static_cast<int>(size.width / 2),
                                       200 - static_cast<int>(size.height / 2));
    }
};

TEST_F(PicturesTest, AValueNamesItsPictureThenAnEquipmentIconThenTheEmptyOne) {
    auto icon = sprite();
    icon->reloadData(textDictionary({{"icon", "1001"}}).get());
    EXPECT_EQ(shown(*icon), picture("1001.png"));
    EXPECT_EQ(icon->contentSize(), (engine::Size{40, 20}));
    // No 2002.png exists at the top level, so the lookup goes on to the equipment icons.
    icon->reloadData(textDictionary({{"icon", "2002"}}).get());
    EXPECT_EQ(shown(*icon), picture("equipment_icon/2002.png"));
    icon->reloadData(textDictionary({{"icon", "3003"}}).get());
    EXPECT_EQ(shown(*icon), picture(ui::kEmptyPicture.data()));
    // The empty picture is 8 by 8, but the sprite keeps the 30 by 30 of the icon before it.
    EXPECT_EQ(icon->contentSize(), (engine::Size{30, 30})) << "the empty picture keeps the size";
}

TEST_F(PicturesTest, AFailedEnableConditionGreysThePictureButNeverAnEquipmentIcon) {
    auto icon = sprite();
    icon->setEnableConditions(ui::logicConditionsFromConfigString("owned=1"));
    icon->reloadData(textDictionary({{"icon", "1001"}, {"owned", "0"}}).get());
    EXPECT_FALSE(icon->isEnabled());
    const engine::Color4B grey = middleOf(*icon);
    // The weights are 0.3 for blue, 0.4 for green and 0.2 for red: 15 + 40 + 40 = 95. They add up
    // to 0.9, so the grey is a little darker than a plain average of that kind. The tolerance of 1
    // allows for rounding in drawing.
    const auto expected = static_cast<uint8_t>(0.3 * 50 + 0.4 * 100 + 0.2 * 200);
    EXPECT_NEAR(grey.r, expected, 1);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    icon->reloadData(textDictionary({{"icon", "2002"}, {"owned", "0"}}).get());
    // The condition fails here too, yet the sprite must hold the cached picture itself and not a
    // grey copy.
    EXPECT_EQ(shown(*icon), picture("equipment_icon/2002.png"));
}

TEST_F(PicturesTest, ABrightenedCopyRaisesEveryColourAndKeepsAlpha) {
    auto plain = ui::CcbSprite::create();
    plain->setTexture(picture("1001.png"));
    plain->setPosition(300, 300);
    // With true the copy is brightened by 50 per channel: 200, 100, 50 become 250, 150, 100, and
    // alpha stays 255. Making the copy must leave the source sprite where it stood.
    auto bright = engine::Sprite::createWithTexture(ui::grayTextureWithSprite(plain, true));
    EXPECT_EQ(plain->position(), (engine::Vec2{300, 300}));
    EXPECT_EQ(middleOf(*bright), (engine::Color4B{250, 150, 100, 255}));
}

TEST_F(PicturesTest, AMapNamesFilesAndAValueItLacksKeepsThePicture) {
    auto icon = sprite();
    icon->setTextures(ui::dictFromConfigString("1:1001.png,2:missing.png"));
    icon->reloadData(textDictionary({{"icon", "1"}}).get());
    EXPECT_EQ(shown(*icon), picture("1001.png"));
    icon->reloadData(textDictionary({{"icon", "3"}}).get());
    // The two reloads fail in different ways: 3 has no entry in the map, and 2 names a file that
    // doesn't exist. Neither falls back to the empty picture, as a sprite without a map does.
    icon->reloadData(textDictionary({{"icon", "2"}}).get());
    EXPECT_EQ(shown(*icon), picture("1001.png"));
}

TEST_F(PicturesTest, ACountStretchesAndABobReturnsBeforeItStartsAgain) {
    auto icon = sprite();
    icon->setScaleCount("stars");
    icon->setAnimationScheme(ui::CcbSprite::sideways);
    icon->reloadData(textDictionary({{"icon", "1001"}, {"stars", "3"}}).get());
    EXPECT_EQ(icon->scaleX(), 3);
    seconds(0.1f);
    EXPECT_GT(icon->position().x, 100);
    // The bob has moved the sprite by now. The reload must put it back at 100 before starting
    // again, or its resting place would drift with each reload. The data also lacks stars, which
    // counts as 0 and squeezes the width to nothing.
    icon->reloadData(textDictionary({{"icon", "1001"}}).get());
    EXPECT_EQ(icon->position(), (engine::Vec2{100, 100}));
    EXPECT_EQ(icon->scaleX(), 0);
}

TEST_F(PicturesTest, ABarFillsToTheShareOfItsValueInItsTotal) {
    struct Case {
        const char* value;
        float width;
        bool visible;
    };
    // The width is value / total × 200: 50 of 100 gives 100. A value above the total stops at the
    // full 200; zero and below hide the fill, whose width is then not checked.
    const Case cases[] = {{"50", 100, true}, {"150", 200, true}, {"0", 0, false}, {"-5", 0, false}};
    for (const Case& c : cases) {
        auto bar = ui::ProgressBar::create();
        bar->setContentSize({200, 14});
        bar->setTexture("tongyong/ty_seek_FillGreen.png");
        bar->setTotalValue(100);
        bar->setKey("exp");
        bar->reloadData(textDictionary({{"exp", c.value}}).get());
        EXPECT_EQ(bar->getProgress()->isVisible(), c.visible) << c.value;
        if (c.visible) EXPECT_EQ(bar->getProgress()->contentSize().width, c.width) << c.value;
    }
}

TEST_F(PicturesTest, ABarWhoseTotalIsMissingKeepsItsFill) {
    auto bar = ui::ProgressBar::create();
    bar->setContentSize({200, 14});
    bar->setBarRect({2, 2, 100, 10});
    bar->setTexture("tongyong/ty_seek_FillGreen.png");
    bar->setTotalKey("max");
    bar->setKey("exp");
    bar->reloadData(textDictionary({{"exp", "30"}, {"max", "60"}}).get());
    EXPECT_EQ(bar->getProgress()->contentSize(), (engine::Size{50, 10}));
    // Without max there is no total to measure 60 against, so the fill stays at 30 / 60 × 100 =
    // 50. The bar rectangle, not the content size, sets the full width and the place of the fill.
    bar->reloadData(textDictionary({{"exp", "60"}}).get());
    EXPECT_EQ(bar->getProgress()->contentSize(), (engine::Size{50, 10}));
    EXPECT_EQ(bar->getProgress()->position(), (engine::Vec2{2, 2}));
}

// A bar given a scale table reads each value against that table's value under its key (a
// player's ceiling for the attribute), not the fixed 400; without one there, or with none
// in the data, the fixed scale holds. Nothing reaches past the bar's end.
TEST_F(PicturesTest, AnAttributeBarReadsAgainstItsScaleTable) {
    auto bar = ui::DoubleProgressBar::create();
    bar->setContentSize({200, 14});
    bar->setShowsSecondBar(true);
    bar->setScaleTable("max");
    bar->setKey("speed");
    struct Case {
        const char *value, *max, *addition;
        float valueWidth, additionWidth, marker;
    };
    // With a ceiling of 100 on a bar 200 wide, 85 gives 170, the addition 5 gives 10, and the
    // marker for the current maximum of 90 stands at 180. On the fixed scale the same numbers give
    // 85 / 400 × 200 = 42.5, then 2.5 and 45.
    const Case cases[] = {
        {"85", "100", "5", 170, 10, 180},
        {"85", "0", "5", 42.5f, 2.5f, 45},  // no ceiling: the fixed scale
        {"120", "100", "10", 200, 0, 180},  // past its ceiling: full, no second bar
    };
    for (const Case& c : cases) {
        auto data = textDictionary({{"speed", c.value}});
        data->set("max", textDictionary({{"speed", c.max}}));
        data->set("current_max", textDictionary({{"speed", "90"}}));
        data->set("addition", textDictionary({{"speed", c.addition}}));
        bar->reloadData(data.get());
        EXPECT_EQ(bar->getProgress1()->contentSize().width, c.valueWidth)
            << c.value << "/" << c.max;
        EXPECT_EQ(bar->getProgress2()->contentSize().width, c.additionWidth) << c.value;
        EXPECT_EQ(bar->getUpperBoundsIndicator()->position().x, c.marker) << c.value;
    }
}

TEST_F(PicturesTest, AnAttributeBarDrawsItsValueAdditionMaximumAndBonus) {
    auto bar = ui::DoubleProgressBar::create();
    bar->setContentSize({200, 14});
    bar->setShowsSecondBar(true);
    bar->setKey("speed");
    // On the fixed scale of 400 a bar 200 wide gives half a unit per point: 100 is 50 wide, and
    // the addition of 40 is 20 wide and starts where the value ends. The marker for 400 stands at
    // the far end. The bonus of 12.6 is shown rounded, as +13.
    auto data = textDictionary({{"speed", "100"}});
    data->set("addition", textDictionary({{"speed", "40"}}));
    data->set("current_max", textDictionary({{"speed", "400"}}));
    data->set("buffs", textDictionary({{"speed", "12.6"}}));
    bar->reloadData(data.get());
    EXPECT_EQ(bar->getProgress1()->contentSize().width, 50);
    EXPECT_TRUE(bar->getProgress2()->isVisible());
    EXPECT_EQ(bar->getProgress2()->contentSize().width, 20);
    EXPECT_EQ(bar->getProgress2()->position().x, 50);
    EXPECT_EQ(bar->getUpperBoundsIndicator()->position().x, 200);
    EXPECT_EQ(bar->getLabel()->string(), "100");
    EXPECT_EQ(bar->getAdditionLabel()->string(), "+13");

    auto bare = textDictionary({{"speed", "100"}});
    // A current maximum of 0 sets no mark of its own: the marker stands at the end of the value,
    // at 50.
    bare->set("current_max", textDictionary({{"speed", "0"}}));
    bar->reloadData(bare.get());
    EXPECT_FALSE(bar->getProgress2()->isVisible());
    EXPECT_FALSE(bar->getAdditionLabel()->isVisible());
    EXPECT_EQ(bar->getUpperBoundsIndicator()->position().x, 50);
    // The reload writes into the dictionary it was given: where addition is missing it adds one
    // with 18 entries, vertical among them as "0". Callers that share the dictionary will see it.
    ASSERT_TRUE(bare->dict("addition"));
    EXPECT_EQ(bare->dict("addition")->count(), 18u);
    EXPECT_EQ(bare->dict("addition")->text("vertical"), "0");
}

}  // namespace

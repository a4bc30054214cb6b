/*
 * Reads one-element layouts from text through the registered widget loaders and compares the
 * resulting widget's properties with the attributes. Each test goes through `read`, which wraps
 * the element in a root node, has the layout reader build the graph and hands back the only child
 * as the expected class. The library is filled anew in SetUp, before any read, and the reader
 * works from it. Several cases pin behaviour that the attribute text alone would not suggest, such
 * as a flag written false that reads back true.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/layout/LayoutReader.h"
#include "ui/loaders/WidgetLoaders.h"
#include "ui/text/ChatLabel.h"
#include "ui/widgets/CcbLabelTTF.h"
#include "ui/widgets/CcbSprite.h"
#include "ui/widgets/CustomCard.h"
#include "ui/widgets/NumberPickerControl.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/SwitchButton.h"
#include "ui/widgets/TimerLabel.h"

namespace {

class WidgetLoadersTest : public testing_widgets::WidgetFixture {
  protected:
    // The loaders are registered after the base setup and before the first read. The two pictures
    // are written under the names the widgets use, one 8 by 8 and fully transparent, the other 24
    // by 14 and opaque.
    void SetUp() override {
        WidgetFixture::SetUp();
        ui::registerWidgetLoaders(library);
        writePicture(std::string(ui::kEmptyPicture), 8, 8, {0, 0, 0, 0});
        writePicture(std::string(ui::kBarWell), 24, 14, {14, 23, 38, 255});
    }
    // The new reference keeps the child alive after the local root is released. If the loader
    // built another class the cast gives null, so callers assert on the result before using it.
    template <class T>
    engine::Ref<T> read(const std::string& element) {
        engine::LayoutReader reader(library);
        auto root = reader.readNodeGraphFromText("<Node>" + element + "</Node>", "test.xml");
        EXPECT_TRUE(root && root->childCount() == 1) << element;
        // EXPECT_TRUE records a failure but goes on, so this second test keeps the access to the
        // first child below from running on a missing root or an empty one.
        if (!root || root->childCount() != 1) return nullptr;
        return engine::Ref<T>(dynamic_cast<T*>(root->children()[0].get()));
    }
    engine::NodeLoaderLibrary library;
};

TEST_F(WidgetLoadersTest, BothLabelNamesMakeTheSameLabel) {
    for (const char* name : {"CcbLabel", "CcbLabelTTF"}) {
        // The entity in `format` must arrive decoded as a plain ampersand, and the unknown
        // attribute must not keep the label from loading. The `replaces` text becomes nested
        // dictionaries: "rank" leads to one in which "1" leads to the title.
        auto label = read<ui::CcbLabelTTF>(std::string("<") + name +
                                           R"( key="rank" format="第&amp;名" int:color-scheme="1"
                                               replaces="rank=1:冠军" no-such-thing="x"/>)");
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->getKey(), "rank");
        EXPECT_EQ(label->getFormat(), "第&名");
        EXPECT_EQ(label->getColorScheme(), ui::CcbLabelColorScheme::grade);
        ASSERT_TRUE(label->getReplaces());
        EXPECT_EQ(label->getReplaces()->dict("rank")->text("1"), "冠军");
    }
}

// The parent becomes the delegate although the attribute says false, and the label does not run by
// itself although no auto-run attribute is given; a label made with `create` does run by itself.
// The second layout shows that an explicit auto-run turns it on.
TEST_F(WidgetLoadersTest, ACountdownTakesItsFlagsAsLayoutsRelyOnThem) {
    auto label = read<ui::TimerLabel>(
        R"(<TimerLabel key="cd" check:parent-as-delegate="false" check:date="false"
                       check:show-hour="false" prefix="冷却 " set-parent="ManagerRoomInfoPanel"/>)");
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->getParentAsDelegate());
    EXPECT_FALSE(label->getAutoRun());
    EXPECT_FALSE(label->getShowHour());
    auto running =
        read<ui::TimerLabel>(R"(<TimerLabel check:for-date="true" check:auto-run="true"/>)");
    EXPECT_TRUE(running->getAutoRun());
    EXPECT_TRUE(running->getForDate());
}

TEST_F(WidgetLoadersTest, ASpriteWithAKeyShowsTheEmptyPictureAtOnce) {
    auto sprite = read<ui::CcbSprite>(
        R"(<CcbSprite key="icon" textures="1:a.png,2:b.png" directory="touxiang/" check:jpg="true"/>)");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getKey(), "icon");
    // Compares texture objects, not pixels: the sprite must hold the very texture the cache
    // returns for the empty picture, before any data has been loaded into it.
    EXPECT_EQ(sprite->texture(), director().textureCache().addImage(ui::kEmptyPicture));
    EXPECT_EQ(sprite->getTextures()->count(), 2u);
    EXPECT_TRUE(sprite->getIsJpg());
}

// The title is read back as the card's position. The key is dropped and the condition does not
// hide the card, while the array key and the name are kept.
TEST_F(WidgetLoadersTest, ACardIgnoresConditionsAndKeys) {
    auto card = read<ui::CustomCard>(
        R"(<CustomCard title="2" ccb="mascot_card" arr-key="mascots" key="x" show-when="a=1" name="card"/>)");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->getPos(), "2");
    EXPECT_EQ(card->getArrKey(), "mascots");
    EXPECT_EQ(card->getName(), "card");
    EXPECT_EQ(card->getKey(), "");
    EXPECT_TRUE(card->isVisible());
}

TEST_F(WidgetLoadersTest, ABarRectNeedsFourNumbers) {
    struct Case {
        const char* rect;
        engine::Rect read;
    };
    // Three numbers leave the rectangle at its default. With five, the first four count and the
    // last is dropped, so "1,2,100,20,5" reads as origin 1,2 and size 100 by 20.
    const Case cases[] = {{"0,0,100", {}}, {"1,2,100,20,5", {1, 2, 100, 20}}};
    for (const Case& c : cases) {
        auto bar =
            read<ui::ProgressBar>(std::string(R"(<ProgressBar float:total="50" bar-rect=")") +
                                  c.rect + R"(" check:horizontal="false"/>)");
        ASSERT_TRUE(bar) << c.rect;
        EXPECT_EQ(bar->getBarRect(), c.read) << c.rect;
        EXPECT_EQ(bar->getTotalValue(), 50);
        EXPECT_FALSE(bar->getHorizontal());
    }
}

TEST_F(WidgetLoadersTest, ASwitchKeepsItsNormalTitle) {
    auto toggle = read<ui::SwitchButton>(
        R"(<SwitchButton title="音乐关" checked-title="音乐开" segment-name="s" int:command="12"/>)");
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->getNormalTitle(), "音乐关");
    EXPECT_EQ(toggle->titleForState(engine::ControlState::normal), "音乐关");
    EXPECT_EQ(toggle->getCheckedTitle(), "音乐开");
    EXPECT_EQ(toggle->getSegmentName(), "s");
    EXPECT_EQ(toggle->getCommand(), 12);
}

TEST_F(WidgetLoadersTest, APickerAndARichLabelTakeTheirNames) {
    auto picker = read<ui::NumberPickerControl>(
        R"(<NumberPickerControl int:min="1" int:max="9" int:price="30" unit="次" max-key="left" int:command="7"/>)");
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->getMaxValue(), 9);
    EXPECT_EQ(picker->getPrice(), 30);
    EXPECT_EQ(picker->getCommand(), 7) << "the picker offers integers to its configuration";
    auto chat = read<ui::ChatLabel>(
        R"(<ChatLabel int:font-size="18" enter-string="|" format="[&amp;]" key="line"/>)");
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->fontSize(), 18);
    EXPECT_EQ(chat->breakMarker(), "|");
    EXPECT_EQ(chat->getKey(), "line");
}

}  // namespace

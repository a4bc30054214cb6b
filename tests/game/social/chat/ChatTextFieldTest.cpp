// The chat text field: the preview follows the typing with its markup, and confirming keeps
// the plain text the preview shows, cut to the limit.
#include <gtest/gtest.h>

#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "game/social/chat/ChatFixture.h"
#include "game/social/chat/ChatTextField.h"

namespace chat_test {
namespace {

class ChatField : public ChatTest {
  protected:
    engine::Ref<game::ChatTextField> field(engine::Size size, int length) {
        auto made = game::ChatTextField::create();
        made->setPreferredSize(size);
        made->initWithFile("tongyong/ty_input_bg.png");
        made->set_limit_length(length);
        return made;
    }
    static void typeInto(game::ChatTextField& into, const std::string& text) {
        into.getEditBox()->setText(text);
        into.editBoxTextChanged(into.getEditBox(), text);
        into.editBoxReturn(into.getEditBox());
    }
};

TEST_F(ChatField, ConfirmingKeepsThePlainTextCutToTheLimit) {
    auto wide = field({900, 300}, 30);
    std::string forty;
    for (int i = 0; i < 40; ++i) forty += "球";
    typeInto(*wide, forty);
    EXPECT_EQ(wide->getStringValue()->size(), 90u);
    EXPECT_EQ(wide->getEditBox()->text(), *wide->getStringValue());

    typeInto(*wide, "<u>好球</u>三分&amp;助攻");
    EXPECT_EQ(*wide->getStringValue(), "好球三分&助攻") << "only the plain text is kept";
    EXPECT_EQ(wide->preview()->laidOutText(), "好球三分&助攻");
}

TEST_F(ChatField, TextBeyondWhatThePreviewShowsIsCutToIt) {
    auto narrow = field({120, 30}, 0);
    EXPECT_EQ(narrow->limitLength(), 999);
    typeInto(*narrow, "一二三四五六七八九十一二三四五六七八九十");
    ASSERT_FALSE(narrow->getStringValue()->empty());
    EXPECT_LT(narrow->getStringValue()->size(), 60u);
    EXPECT_EQ(*narrow->getStringValue(), narrow->preview()->laidOutText());
}

// The keyboard comes at the touch-down; a press the system then takes away (a call, a
// gesture) leaves the keyboard as it was before the press.
TEST_F(ChatField, APressTakenAwayClosesOnlyTheKeyboardItOpened) {
    auto made = field({400, 60}, 30);
    made->initWithFile("tongyong/ty_input_bg.png");  // a layout may give the picture again
    made->setPosition({480, 320});
    scene->addChild(made);
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(1, {480, 320});
    EXPECT_TRUE(made->getEditBox()->isEditing());
    touches.cancelAll();
    EXPECT_FALSE(made->getEditBox()->isEditing());
    EXPECT_EQ(engine::Director::instance().textInput(), nullptr);

    made->getEditBox()->openKeyboard();  // typing already
    touches.touchBegan(1, {480, 320});
    touches.cancelAll();
    EXPECT_TRUE(made->getEditBox()->isEditing());
    made->getEditBox()->closeKeyboard();
    made->removeFromParent();
}

TEST_F(ChatField, ALayoutGivesItsPictureFontSizeAndLength) {
    engine::LayoutReader reader;
    engine::Ref<engine::Node> read = reader.readNodeGraphFromText(
        R"(<ChatTextField preferred-size="400 60" bg="tongyong/ty_input_bg.png" int:font-size="20"
                         int:length="4" name="content" int:command="641"/>)",
        "field.xml");
    auto* made = dynamic_cast<game::ChatTextField*>(read.get());
    ASSERT_TRUE(made && made->getEditBox() && made->preview());
    EXPECT_EQ(made->fontSize(), 20);
    EXPECT_EQ(made->getCommand(), 641) << "the rest as any button";
    typeInto(*made, "一二三四五");
    EXPECT_EQ(*made->getStringValue(), "一二三四");
}

}  // namespace
}  // namespace chat_test

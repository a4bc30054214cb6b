/*
 * Tests the number picker and the text field, both fed from dictionaries and both offering their
 * value as text. The picker takes its bounds and price by key, moves when its stepping button
 * sends a change, and keeps a cost in its own dictionary. The text field is driven through its
 * edit box, with the return callback called by hand in place of a keyboard.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "support/TextDictionary.h"
#include "ui/widgets/NumberPickerControl.h"
#include "ui/widgets/TextField.h"

namespace {

using support::textDictionary;
using ui::NumberPickerControl;

class InputsTest : public testing_widgets::WidgetFixture {
  protected:
    // The button and background pictures are written before any test makes a control that draws
    // them. The base SetUp has to run first.
    void SetUp() override {
        WidgetFixture::SetUp();
        for (const char* file : {"tongyong/ty_button_add.png", "tongyong/ty_button_add_2.png",
                                 "tongyong/ty_button_sub.png", "tongyong/ty_button_sub_2.png",
                                 "tongyong/ty_input_bg.png"})
            writePicture(file, 76, 76, {34, 52, 84, 255});
    }
    engine::Ref<NumberPickerControl> picker() {
        auto made = NumberPickerControl::create();
        made->setContentSize({280, 46});
        made->setPosition(340, 300);
        scene->addChild(made);
        return made;
    }
};

TEST_F(InputsTest, APickerStaysWithinItsBoundsAndOffersItsCost) {
    auto amount = picker();
    amount->setMinKey("min");
    amount->setMaxKey("limits.max");
    amount->setPriceKey("price");
    amount->setUnit("次");
    auto data = textDictionary({{"min", "1"}, {"price", "30"}});
    data->set("limits", textDictionary({{"max", "5"}}));
    amount->reloadData(data.get());
    EXPECT_EQ(amount->getValue(), 1);
    // Seven steps up from 1 would reach 8, so the maximum of 5 must hold. The cost follows the
    // held value: 5 × 30 = 150. The unit appears in the label but not in the offered value.
    for (int i = 0; i < 7; ++i)
        amount->getIncreaseButton()->sendActionsForControlEvents(
            engine::ControlEvent::valueChanged);
    EXPECT_EQ(amount->getValue(), 5);
    EXPECT_EQ(amount->getLabel()->string(), "5次");
    EXPECT_EQ(amount->getDictValue()->text("cost"), "150");
    EXPECT_EQ(amount->getStringValue(), "5");

    amount->reloadData(textDictionary({{"price", "30"}}).get());
    EXPECT_EQ(amount->getMaxValue(), 5) << "a missing maximum keeps the last one";
}

TEST_F(InputsTest, APickerSteppedByTapsMovesOneAtATime) {
    auto amount = picker();
    amount->setMaxValue(10);
    // The button's own step of 5 must not reach the picker, which moves by one per event. With the
    // maximum at 10, two steps of 5 would still be in range, so the bound can't hide a mistake.
    amount->getIncreaseButton()->setStep(5);
    const engine::Vec2 plus = amount->getIncreaseButton()->convertToWorldSpace({30, 30});
    tap(plus);
    tap(plus);
    EXPECT_EQ(amount->getValue(), 2);
    EXPECT_GE(amount->getIncreaseButton()->boundingBox().height, 44) << "a finger's width";
}

TEST_F(InputsTest, APickersCostDoesNotWrap) {
    auto amount = picker();
    // The maximum is raised before the value is set, so that the value fits. The product, 100000 ×
    // 100000, is more than 32 bits can hold.
    amount->setMaxValue(100000);
    amount->setValue(100000);
    amount->setPrice(100000);
    amount->updateCurrentValue();
    EXPECT_EQ(amount->getDictValue()->text("cost"), "10000000000");
}

TEST_F(InputsTest, ATextFieldCutsToWholeCharactersOnReturn) {
    struct Case {
        int limit;
        std::string typed, kept;
    };
    const std::string longName(3000, 'x');
    // The limit counts characters, not bytes: 4 keeps four Chinese characters, which are twelve
    // bytes in UTF-8. Zero and negative limits mean no limit.
    const Case cases[] = {
        {4, "青岚飞鹤队长", "青岚飞鹤"},
        {-1, "青岚飞鹤队长", "青岚飞鹤队长"},
        {0, "青岚飞鹤队长", "青岚飞鹤队长"},
        {2000, longName, std::string(2000, 'x')},
    };
    for (const Case& c : cases) {
        auto field = ui::TextField::create();
        field->setContentSize({300, 52});
        field->setFontSize(22);
        ASSERT_TRUE(field->initWithFile("tongyong/ty_input_bg.png"));
        field->setLengthLimit(c.limit);
        field->getEditBox()->setText(c.typed);
        // The edit box holds the full text until this call, which cuts it and writes the result
        // back to the box.
        field->editBoxReturn(field->getEditBox());
        EXPECT_EQ(field->getEditBox()->text(), c.kept) << c.limit;
        EXPECT_EQ(field->getStringValue(), c.kept) << c.limit;
    }
}

TEST_F(InputsTest, ATextFieldShowsTheTextAtItsKey) {
    auto field = ui::TextField::create("tongyong/ty_input_bg.png");
    field->setKey("mail.title");
    // Without a mail dictionary the path leads nowhere and the field offers an empty text.
    field->reloadData(textDictionary({}).get());
    EXPECT_EQ(field->getStringValue(), "");
    auto data = engine::Dictionary::create();
    data->set("mail", textDictionary({{"title", "比赛邀请"}}));
    field->reloadData(data.get());
    EXPECT_EQ(field->getEditBox()->text(), "比赛邀请");
}

}  // namespace

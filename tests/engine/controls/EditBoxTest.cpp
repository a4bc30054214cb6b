/*
 * Drives edit boxes by touch and by calls that stand in for the host's text input, and checks the
 * text kept, the text shown and the order of the delegate's calls. A box that opens becomes the
 * director's text input, and insertions, deletions and the return reach it there or by direct
 * call. One Notes object writes down what every box in a test reports, so its list gives the order
 * across boxes too. Closing by return, by another box or by a touch elsewhere says "end" and then
 * "return"; leaving the scene says "end" alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include "ControlsFixture.h"

#include "engine/controls/ControlButton.h"
#include "engine/controls/EditBox.h"

namespace {

using namespace engine;

// Turns each callback into a string in one list, so a single comparison checks kind, text and
// order together.
class Notes : public EditBoxDelegate {
  public:
    void editBoxEditingDidBegin(EditBox*) override { said.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { said.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override {
        said.push_back("text " + text);
    }
    // Reads the text from the box at the time of the call, so the note shows what the box holds
    // once editing has ended.
    void editBoxReturn(EditBox* box) override { said.push_back("return " + box->text()); }
    std::vector<std::string> said;
};

class EditBoxTest : public testing_controls::ControlsFixture {
  protected:
    Ref<EditBox> addBox(Vec2 at) {
        auto box = EditBox::create({240, 48}, nullptr);
        box->setPosition(at);
        box->setDelegate(&notes);
        scene->addChild(box);
        return box;
    }
    // Reads what the box reports as shown, which includes a composition still in progress; text()
    // leaves that out. A report without text counts as empty.
    std::string shownText(const EditBox& box) {
        NodeReport report;
        box.report(report);
        return report.text.value_or("");
    }
    Notes notes;
};

TEST_F(EditBoxTest, ATapGivesItTheKeyboardAtTheBox) {
    auto box = addBox({480, 320});
    tap({480, 320});
    EXPECT_EQ(director().textInput(), box.get());
    EXPECT_TRUE(box->isEditing());
    // The box is centred on its position: 480 - 240 / 2 = 360 and 320 - 48 / 2 = 296.
    EXPECT_EQ(box->inputRect(), (Rect{360, 296, 240, 48}));
    EXPECT_EQ(notes.said, std::vector<std::string>{"begin"});
}

TEST_F(EditBoxTest, DeletionTakesWholeCharacters) {
    auto box = addBox({480, 320});
    box->openKeyboard();
    // Each of the three Chinese characters takes three bytes in UTF-8, so deleting by bytes would
    // leave broken text. The whole insertion makes one "text" note.
    director().textInput()->insertText("竞技场a");
    director().textInput()->deleteBackward();
    EXPECT_EQ(box->text(), "竞技场");
    director().textInput()->deleteBackward();
    EXPECT_EQ(box->text(), "竞技");
    director().textInput()->deleteBackward();
    director().textInput()->deleteBackward();
    director().textInput()->deleteBackward();  // nothing left to take
    EXPECT_EQ(box->text(), "");
    // Five deletions but four notes for them: the last one found the box empty, changed nothing
    // and reported nothing.
    EXPECT_EQ(notes.said, (std::vector<std::string>{"begin", "text 竞技场a", "text 竞技场",
                                                    "text 竞技", "text 竞", "text "}));
}

TEST_F(EditBoxTest, TheCompositionShowsUntilItIsCommitted) {
    auto box = addBox({480, 320});
    box->openKeyboard();
    box->insertText("青岚");
    box->setComposition("fei");
    EXPECT_EQ(shownText(*box), "青岚fei");
    box->deleteBackward();  // the input method's own business while it composes
    EXPECT_EQ(box->text(), "青岚");
    // Committing replaces the composition: "fei" goes and the inserted character joins the text.
    box->insertText("飞");
    EXPECT_EQ(box->composition(), "");
    EXPECT_EQ(shownText(*box), "青岚飞");
}

TEST_F(EditBoxTest, ReturnHandsTheTextOverAndClosesTheKeyboard) {
    auto box = addBox({480, 320});
    // The limit counts characters, not bytes. Of the six inserted below the first four stay,
    // though they take twelve bytes.
    box->setMaxLength(4);
    box->openKeyboard();
    box->insertText("青岚飞鹤经理");
    EXPECT_EQ(box->text(), "青岚飞鹤");
    director().textInput()->finishInput();
    EXPECT_EQ(director().textInput(), nullptr);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(notes.said.back(), "return 青岚飞鹤");
    EXPECT_EQ(notes.said[notes.said.size() - 2], "end");
}

TEST_F(EditBoxTest, ANumberBoxTakesOnlyDigits) {
    auto box = addBox({480, 320});
    box->setInputMode(EditBoxInputMode::phoneNumber);
    box->openKeyboard();
    // Characters are filtered one by one; the insertion as a whole is not refused.
    box->insertText("1二2 3x");
    EXPECT_EQ(box->text(), "123");
}

TEST_F(EditBoxTest, OpeningAnotherBoxClosesTheFirstWithItsTextKept) {
    auto first = addBox({480, 400}), second = addBox({480, 200});
    first->openKeyboard();
    first->insertText("青岚");
    // Not committed, so it makes no "text" note and is missing from the "return" note when the box
    // closes.
    first->setComposition("ji");
    second->openKeyboard();
    EXPECT_FALSE(first->isEditing());
    EXPECT_EQ(first->composition(), "");
    EXPECT_EQ(director().textInput(), second.get());
    EXPECT_EQ(notes.said,
              (std::vector<std::string>{"begin", "text 青岚", "end", "return 青岚", "begin"}))
        << "the first box's text counts";
    second->removeFromParent();
    EXPECT_EQ(director().textInput(), nullptr);  // leaving the scene closes it
    EXPECT_EQ(notes.said.back(), "end") << "and hands nothing over";
}

// Whatever the finger lands on hears of it only after the typing has ended, so a button
// acts on the text as the return would have handed it over. A finger on the box itself, or
// a touch taken away, leaves the typing open.
TEST_F(EditBoxTest, AFingerComingDownOffTheBoxEndsTheTypingFirstWithTheTextKept) {
    auto box = addBox({480, 400});
    auto button = ControlButton::create("创建角色", "", 22);
    button->setPreferredSize({160, 52});
    button->setPosition({480, 200});
    struct Heard : Object {
        // Copies the latest note at the moment the button acts, which shows whether the return
        // came before it. The list must not be empty here; opening the box has already written
        // "begin".
        void tapped(Control*) { heard = said->back(); }
        std::vector<std::string>* said = nullptr;
        std::string heard;
    };
    auto heard = make<Heard>();
    heard->said = &notes.said;
    button->addTarget(ControlHandler(heard.get(), &Heard::tapped), ControlEvent::touchUpInside);
    scene->addChild(button);

    tap({480, 400});
    director().textInput()->insertText("银湾");
    // The box spans x 360 to 600 and y 376 to 424, so this point is still on it.
    tap({500, 410});
    EXPECT_TRUE(box->isEditing()) << "a tap on the box itself goes on typing";
    // A second finger comes down on the box and is taken away without a lift.
    touches().touchBegan(2, {500, 400});
    touches().cancelAll();
    EXPECT_TRUE(box->isEditing());
    // Added to the text typed before, which shows the earlier touches neither closed nor cleared
    // the box.
    director().textInput()->insertText("海燕");
    tap({480, 200});
    EXPECT_EQ(heard->heard, "return 银湾海燕") << "the button came after the return";
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(director().textInput(), nullptr);
    EXPECT_EQ(std::ranges::count(notes.said, "return 银湾海燕"), 1);

    // The button is tapped again with no box open, so the count of returns must stay at one.
    tap({480, 200});
    EXPECT_EQ(std::ranges::count(notes.said, "return 银湾海燕"), 1) << "closed, it hears no more";
}

}  // namespace

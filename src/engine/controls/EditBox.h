// A one-line text entry. A tap on it (or openKeyboard from code) gives it the system's
// keyboard: typed text arrives through the director's text input, an input method's
// composition shows after the text until it is committed, the candidate window is placed
// at the box, deletion takes whole characters, and return hands the text to the delegate.
// Whatever else ends the editing with the text kept hands it over the same way, as a
// phone's keyboard does whenever it closes: a finger coming down anywhere off the box
// (another field, a button, a list) and another box taking the keyboard. A box that leaves
// the scene, or a touch that opened it and is taken away, closes without handing anything.
#pragma once

#include <string>
#include <string_view>

#include "engine/controls/Control.h"
#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/TextInput.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

class EditBox;

// What the keyboard accepts: any text, or only the characters of numbers.
enum class EditBoxInputMode {
    any = 0,
    emailAddress = 1,
    numeric = 2,
    phoneNumber = 3,
    url = 4,
    decimal = 5,
    singleLine = 6,
};

class EditBoxDelegate {
  public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox*) {}
};

class EditBox : public Control, public TextInputTarget {
  public:
    static Ref<EditBox> create(Size size, NineSliceSprite* normal,
                               NineSliceSprite* pressed = nullptr,
                               NineSliceSprite* disabled = nullptr);
    ~EditBox() override;

    void setText(std::string_view text);
    const std::string& text() const { return text_; }
    const std::string& composition() const { return composition_; }
    void setPlaceHolder(std::string_view text);
    void setFontName(std::string_view font);
    void setFontSize(float size);
    void setFontColor(Color3B colour);
    void setPlaceholderFontColor(Color3B colour);
    // In characters; 0 or less is no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    int maxLength() const { return maxLength_; }
    void setInputMode(EditBoxInputMode mode) { inputMode_ = mode; }
    EditBoxInputMode inputMode() const { return inputMode_; }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* delegate() const { return delegate_; }
    void setPreferredSize(Size size);
    // The node the player taps to type into this box, when that is not the box itself (a
    // field that shows the text its own way): the candidate window opens at it, and a
    // finger on it goes on typing. Held weakly.
    void setInputArea(Node* area) { inputArea_ = area; }

    void openKeyboard();
    // Closes the keyboard and hands nothing over.
    void closeKeyboard();
    bool isEditing() const { return editing_; }

    // The keyboard's side.
    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void deleteBackward() override;
    // The editing ends with the text kept: the keyboard closes and the delegate hears
    // editBoxReturn.
    void finishInput() override;
    Rect inputRect() const override;

    bool touchBegan(Touch& touch) override;
    void touchEnded(Touch& touch) override;
    void touchCancelled(Touch& touch) override;
    void onExit() override;
    void report(NodeReport& out) const override;

  protected:
    EditBox() = default;
    bool initWithSize(Size size, NineSliceSprite* normal, NineSliceSprite* pressed,
                      NineSliceSprite* disabled);
    void needsLayout() override;

  private:
    // While the keyboard is open it sees every finger first and claims none: one that comes
    // down off the box ends the editing before anything under the finger hears of it.
    class TouchesElsewhere final : public TouchHandler {
      public:
        explicit TouchesElsewhere(EditBox& box) : box_(box) {}
        bool touchBegan(Touch& touch) override;

      private:
        EditBox& box_;
    };

    void tapped(Control*);
    std::string accepted(std::string_view typed) const;
    void textChanged();
    void showText();

    Ref<NineSliceSprite> backgrounds_[3];  // normal, pressed, disabled
    Ref<ClippingRectNode> clip_;
    Ref<Label> label_, compositionLabel_;
    std::string text_, composition_, placeholder_;
    Color3B fontColour_{0xF3, 0xF6, 0xFB}, placeholderColour_{0x93, 0xA4, 0xBF};
    EditBoxDelegate* delegate_ = nullptr;
    WeakRef<Node> inputArea_;
    EditBoxInputMode inputMode_ = EditBoxInputMode::any;
    int maxLength_ = 0;
    int touchId_ = -1;
    bool editing_ = false;
    TouchesElsewhere elsewhere_{*this};
};

}  // namespace engine

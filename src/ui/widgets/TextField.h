// A one-line text entry of layouts: the engine's edit box on a stretched background picture,
// with a font size and a limit in characters. The entered text is the control's value, which
// the page sends as a request parameter.
#pragma once

#include <string>
#include <string_view>

#include "engine/controls/EditBox.h"
#include "engine/scene/Node.h"
#include "ui/config/ControlConfigure.h"

namespace ui {

class TextField : public engine::Node, public ControlConfigure, public engine::EditBoxDelegate {
  public:
    static engine::Ref<TextField> create();
    static engine::Ref<TextField> create(std::string_view background);

    // Builds the edit box, of the field's size, on the picture (its edges kept 10 points).
    bool initWithFile(std::string_view background);
    engine::EditBox* getEditBox() const { return editBox_; }
    // In characters; 0 or less: no limit.
    int getLengthLimit() const { return lengthLimit_; }
    void setLengthLimit(int characters) { lengthLimit_ = characters; }
    // Applies to the edit box now or when it is built; 0 or less: the box's own size.
    void setFontSize(int size);
    int fontSize() const { return fontSize_; }

    // Shows the text and offers it as the value.
    void setText(std::string_view text);
    // The text at the key (no conditions apply).
    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* data) override;
    // Cuts the text to the limit, whole characters only, and offers it.
    void editBoxReturn(engine::EditBox* box) override;

    // Resizes the field, its box and the box's background, and lays the text out again.
    void set_content_size(engine::Size size);
    void set_postion_x(float x);

  protected:
    TextField() = default;

  private:
    int fontSize_ = -1;
    engine::Ref<engine::EditBox> editBox_;
    engine::Ref<engine::NineSliceSprite> background_;
    int lengthLimit_ = -1;
};

}  // namespace ui

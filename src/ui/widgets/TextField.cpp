/*
 * Wraps an edit box in a node and keeps the control's string value in step with its text. Text
 * arrives from a reload or setText, and from the player through editBoxReturn, which the box calls
 * on its delegate.
 */
#include "ui/widgets/TextField.h"

#include "ui/config/DictionaryHelpers.h"
#include "ui/text/LimitCharCount.h"

namespace ui {

namespace {
constexpr float kKeptEdge = 10;
}  // namespace

// This form has no edit box until initWithFile is called; until then setText only stores the
// value.
engine::Ref<TextField> TextField::create() {
    auto field = engine::Ref<TextField>::adopt(new TextField());
    return field->init() ? field : nullptr;
}

engine::Ref<TextField> TextField::create(std::string_view background) {
    auto field = engine::Ref<TextField>::adopt(new TextField());
    return field->init() && field->initWithFile(background) ? field : nullptr;
}

// A missing picture gives a box without a background; the field still works.
bool TextField::initWithFile(std::string_view background) {
    background_ =
        engine::NineSliceSprite::create(background, {kKeptEdge, kKeptEdge, kKeptEdge, kKeptEdge});
    // A second call replaces the old box, and its text is not carried over.
    if (editBox_) editBox_->removeFromParent();
    editBox_ = engine::EditBox::create(contentSize(), background_);
    if (!editBox_) return false;
    editBox_->setAnchorPoint({0, 0});
    editBox_->setDelegate(this);
    editBox_->setInputMode(engine::EditBoxInputMode::any);
    // A font size set before the box existed is applied now.
    if (fontSize_ > 0) editBox_->setFontSize(static_cast<float>(fontSize_));
    addChild(editBox_);
    return true;
}

void TextField::setFontSize(int size) {
    fontSize_ = size;
    if (editBox_ && size > 0) editBox_->setFontSize(static_cast<float>(size));
}

void TextField::setText(std::string_view text) {
    if (editBox_) editBox_->setText(text);
    setStringValue(std::string(text));
}

void TextField::reloadData(engine::Dictionary* data) {
    if (!getKey().empty()) setText(textForKeyPath(data, getKey()));
}

void TextField::editBoxReturn(engine::EditBox* box) {
    if (!box) return;
    if (lengthLimit_ > 0) {
        std::size_t bytes = 0;
        // The limit counts characters but substr counts bytes, so the length to keep is first
        // worked out in bytes.
        LimitCharCount(lengthLimit_, box->text(), bytes);
        if (bytes < box->text().size()) box->setText(box->text().substr(0, bytes));
    }
    // Read from the box again, so the value is the text after any cut.
    setStringValue(box->text());
}

// Setting the text again makes the box lay it out at its new size.
void TextField::set_content_size(engine::Size size) {
    if (size == contentSize()) return;
    setContentSize(size);
    if (!editBox_) return;
    editBox_->setPreferredSize(size);
    if (background_) background_->setPreferredSize(size);
    // This has to be a copy, as the box's own text is overwritten below before it is put back.
    const std::string text = editBox_->text();
    if (text.empty()) return;
    setText(" ");
    setText(text);
}

void TextField::set_postion_x(float x) {
    setPosition(x, position().y);
    // The box is a child and moves with the field, so its own x is 0.
    if (editBox_) editBox_->setPosition(0, editBox_->position().y);
}

}  // namespace ui

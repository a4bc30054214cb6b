/*
 * Joins a button, an edit box and a rich-text preview into one text entry. A press opens the edit
 * box's keyboard, and each change of text is drawn in the preview alone. On return, the plain text
 * the preview laid out is cut by keptText and written back to the edit box and the control's
 * value, then drawn again in escaped form. The value therefore lags behind the preview while the
 * player types. initWithFile must have run before a press or a text can show anything.
 */
#include "game/social/chat/ChatTextField.h"

#include <algorithm>
#include <utility>

#include "engine/scene/NineSliceSprite.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/text/CBaseHtmlParser.h"
#include "ui/text/LimitCharCount.h"

namespace game {

namespace {

constexpr uint8_t kPreviewLines = 10;
constexpr int kPreviewFontSize = 24;
constexpr int kFieldFontSize = 22;
constexpr const char* kFont = "Helvetica";
constexpr engine::Size kBoxSize{0.001f, 10};
constexpr engine::Insets kBoxInsets{0.01f, 0.01f, 0.01f, 10};

// In UTF-8 the bytes 0x80 to 0xBF continue a character; any other byte starts one.
bool continuesCharacter(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x80 && value <= 0xBF;
}

}  // namespace

std::string keptText(std::string_view text, int limit, std::size_t maxBytes) {
    std::size_t bytes = 0;
    ui::LimitCharCount(limit, text, bytes);
    // Moves the cut back to the start of the character it would split. With two three-byte
    // characters and maxBytes 4, the cut goes from 6 to 4, then to 3, and one whole character is
    // kept. Reading text[bytes] stays in range because the cut is now below the counted length.
    if (bytes > maxBytes) {
        bytes = maxBytes;
        while (bytes > 0 && continuesCharacter(text[bytes])) --bytes;
    }
    return std::string(text.substr(0, bytes));
}

engine::Ref<ChatTextField> ChatTextField::create() {
    auto field = engine::Ref<ChatTextField>::adopt(new ChatTextField);
    return field->init() ? field : nullptr;
}

engine::Ref<ChatTextField> ChatTextField::create(std::string_view image) {
    auto field = create();
    return field && field->initWithFile(image) ? field : nullptr;
}

// May run more than once, since the layout's "bg" property calls it too: the preview and the edit
// box are made just when missing, and the press is bound afresh.
bool ChatTextField::initWithFile(std::string_view image) {
    const engine::Size size = contentSize();
    if (!preview_) {
        preview_ = ui::ChatLabel::create(static_cast<int>(size.width), kPreviewLines,
                                         kPreviewFontSize, kFont);
        if (preview_) {
            preview_->setAnchorPoint({0, 1});
            preview_->setPosition(0, size.height);
            addChild(preview_);
        }
    }
    if (!editBox_) {
        auto slices = engine::NineSliceSprite::create(image);
        if (slices) slices->setInsets(kBoxInsets);
        editBox_ = engine::EditBox::create(kBoxSize, slices);
        if (editBox_) {
            editBox_->setAnchorPoint({0, 1});
            editBox_->setDelegate(this);
            // The edit box itself is tiny, so this whole control is named as its input area.
            editBox_->setInputArea(this);
            editBox_->setInputMode(engine::EditBoxInputMode::any);
            addChild(editBox_);
        }
    }
    // Comes after both children exist so that the size reaches them. It also replaces the
    // preview's first ten lines with the number that fits the control's height.
    set_font_size(kFieldFontSize);
    bindOnce({this, &ChatTextField::buttonTapped}, engine::ControlEvent::touchDown);
    bindOnce({this, &ChatTextField::pressCancelled}, engine::ControlEvent::touchCancel);
    return true;
}

// A second picture given by a layout must not bind the press twice: the second call would
// find the keyboard open and forget that this press opened it.
void ChatTextField::bindOnce(const engine::ControlHandler& handler, engine::ControlEvent event) {
    removeTarget(handler, event);
    addTarget(handler, event);
}

// The keyboard comes with the finger, before the lift.
void ChatTextField::buttonTapped(engine::Control*) {
    if (!editBox_) return;
    // Noted before the keyboard opens, since afterwards the box would count as editing and a
    // cancelled press could not tell whose keyboard it is.
    keyboardOpenedByPress_ = !editBox_->isEditing();
    editBox_->openKeyboard();
}

void ChatTextField::pressCancelled(engine::Control*) {
    // Taking and clearing the flag in one step means a cancel undoes just its own press; a
    // keyboard that was open before the press stays open.
    if (editBox_ && std::exchange(keyboardOpenedByPress_, false)) editBox_->closeKeyboard();
}

void ChatTextField::set_font_size(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    if (preview_) {
        preview_->SetFont(size, kFont);
        // The lower bound of 1 keeps the division below from dividing by zero.
        const int lineHeight = std::max(preview_->metrics().lineHeight, 1);
        // Whole lines that fit: a height of 100 with lines of 26 gives 3. The clamp gives a field
        // lower than one line still one, and stops at 255 so the number fits in a byte.
        preview_->setMaxLines(static_cast<uint8_t>(
            std::clamp(static_cast<int>(contentSize().height) / lineHeight, 1, 255)));
    }
    if (editBox_) {
        editBox_->setFontSize(static_cast<float>(size));
        editBox_->setPosition(0, 0);
    }
}

// The second argument is a set of bits, so both targets can be given at once. The edit box and the
// value take the text as it stands, while the preview parses it as markup.
void ChatTextField::setText(std::string_view text, int which) {
    if (which & kEditBoxAndValue) {
        if (editBox_) editBox_->setText(text);
        setStringValue(std::string(text));
    }
    if ((which & kPreview) && preview_) {
        preview_->Clear();
        preview_->ContentParser(text);
    }
}

void ChatTextField::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    setText(text, kPreview);
}

// What is kept is plain text: escaped again, the preview shows it as it stands.
void ChatTextField::editBoxReturn(engine::EditBox*) {
    // The kept text is read from the preview's layout, so without a preview there is nothing to
    // confirm and the value stays unchanged.
    if (!preview_) return;
    const std::string kept = keptText(preview_->laidOutText(), limitLength(), kMaxBytes);
    setText(kept, kEditBoxAndValue);
    std::string markup = kept;
    CBaseHtmlParser::AbsoluteURL2Relativity(markup);
    setText(markup, kPreview);
}

// Loaded data reaches the preview alone; the edit box and the control's value keep what they had.
// A control without a key is left untouched.
void ChatTextField::reloadData(engine::Dictionary* data) {
    if (!getKey().empty()) setText(ui::textForKeyPath(data, getKey()), kPreview);
}

const engine::LoaderTable<ChatTextField> kChatTextFieldProperties{
    .integers = {{"font size", [](ChatTextField& field, int size) { field.set_font_size(size); }},
                 {"length", [](ChatTextField& field,
                               int characters) { field.set_limit_length(characters); }}},
    .strings = {{"bg",
                 [](ChatTextField& field, std::string_view image) { field.initWithFile(image); }}},
};

}  // namespace game

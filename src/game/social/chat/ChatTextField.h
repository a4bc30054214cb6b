// A text entry for chat-like text: a button that opens the keyboard through an almost
// invisible edit box and shows what is typed through a rich-text preview, markup and all.
// Confirming keeps only the plain text the preview could show, cut to the length limit in
// whole characters; that text is the control's value.
#pragma once

#include <string>
#include <string_view>

#include "engine/controls/EditBox.h"
#include "engine/core/Ref.h"
#include "engine/layout/TableLoader.h"
#include "ui/loaders/CcbButtonLoader.h"
#include "ui/text/ChatLabel.h"
#include "ui/widgets/CcbButton.h"

namespace game {

class ChatTextField : public ui::CcbButton, public engine::EditBoxDelegate {
  public:
    // setText's targets.
    inline static constexpr int kEditBoxAndValue = 1, kPreview = 2;
    // The limit when none is set, and the most bytes a kept text may have.
    inline static constexpr int kDefaultLimit = 999;
    inline static constexpr std::size_t kMaxBytes = 1023;

    static engine::Ref<ChatTextField> create();
    static engine::Ref<ChatTextField> create(std::string_view image);
    bool initWithFile(std::string_view image);

    void buttonTapped(engine::Control* sender);
    // The system took the press away: a keyboard the press opened closes again.
    void pressCancelled(engine::Control* sender);
    void set_font_size(int size);
    // In characters; 0 means the default limit.
    void set_limit_length(int characters) { limit_ = characters; }
    int limitLength() const { return limit_ == 0 ? kDefaultLimit : limit_; }
    void setText(std::string_view text, int which);

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;
    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* data) override;

    engine::EditBox* getEditBox() const { return editBox_; }
    void setEditBox(engine::EditBox* box) { editBox_ = box; }
    ui::ChatLabel* preview() const { return preview_; }
    int fontSize() const { return fontSize_; }

  private:
    ChatTextField() = default;
    void bindOnce(const engine::ControlHandler& handler, engine::ControlEvent event);

    engine::Ref<engine::EditBox> editBox_;
    engine::Ref<ui::ChatLabel> preview_;
    int fontSize_ = 0;
    int limit_ = 0;
    bool keyboardOpenedByPress_ = false;
};

// "bg", "font size" and "length"; every other name as any configurable button.
extern const engine::LoaderTable<ChatTextField> kChatTextFieldProperties;
using ChatTextFieldLoader =
    engine::TableLoader<ChatTextField, ui::CcbButtonLoader, kChatTextFieldProperties>;

// The bytes of at most `limit` characters of the text, never more than `maxBytes` and never
// ending inside a character.
std::string keptText(std::string_view text, int limit, std::size_t maxBytes);

}  // namespace game

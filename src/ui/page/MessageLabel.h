// The text of alerts and toasts: a message with light markup (font colours, links) laid out
// in lines up to a wrap width and a number of lines. It shows the words of the markup in the
// colour of the font tag that opens it, or in its own colour. Its lines hang below its origin.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

namespace ui {

class MessageLabel final : public engine::Node {
  public:
    static engine::Ref<MessageLabel> create(float wrapWidth, int maxLines = 10);

    void setFont(std::string_view name, float size);
    // A grey outline around the letters, for text over busy backgrounds.
    void setOutline(bool on) { outline_ = on; }
    bool outline() const { return outline_; }
    // Lays the text out; the node's size becomes the laid-out size.
    void setMessage(std::string_view markup);
    const std::string& shownText() const;
    engine::Size laidOutSize() const { return contentSize(); }
    engine::Label* label() const { return label_; }

  private:
    MessageLabel() = default;

    engine::Ref<engine::Label> label_;
    float wrapWidth_ = 0;
    int maxLines_ = 10;
    bool outline_ = false;
};

}  // namespace ui

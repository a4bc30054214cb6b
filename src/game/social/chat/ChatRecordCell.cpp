/*
 * Builds a table row around one rich-text label and fits the row to the text. The label's content
 * has to be set before SetSize, which measures the laid-out lines.
 */
#include "game/social/chat/ChatRecordCell.h"

#include "game/social/chat/ChatPanel.h"

namespace game {

namespace {
constexpr int kMaxLines = 10;
constexpr int kFontSize = 24;
constexpr const char* kFont = "Helvetica";
}  // namespace

engine::Ref<ChatRecordCell> ChatRecordCell::create() {
    auto cell = engine::Ref<ChatRecordCell>::adopt(new ChatRecordCell);
    // A cell whose label could not be made is dropped here, so the other methods use label_
    // without a check.
    return cell->init() ? cell : nullptr;
}

bool ChatRecordCell::init() {
    if (!TableViewCell::init()) return false;
    label_ = ui::ChatLabel::create(kWidth, kMaxLines, kFontSize, kFont);
    if (!label_) return false;
    // Anchored at its top left corner; the position set next is provisional until SetSize knows
    // the height.
    label_->setAnchorPoint({0, 1});
    label_->setPosition(0, 1);
    addChild(label_);
    return true;
}

ChatPanel* ChatRecordCell::getPage() const {
    return dynamic_cast<ChatPanel*>(page_.get());
}

void ChatRecordCell::setPage(ChatPanel* page) {
    page_ = page;
}

float ChatRecordCell::labelHeight() const {
    return label_->laidOutSize().height;
}

void ChatRecordCell::SetSize() {
    const float height = labelHeight();
    setContentSize({static_cast<float>(kWidth), height});
    label_->setPosition(label_->position().x, height);
}

}  // namespace game

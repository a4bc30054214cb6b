// One chat line in the chat's table: a rich-text label of up to ten lines, the message
// dictionary the line was drawn from, and the chat page that stored it. Name and link taps
// act only on lines whose page is set.
#pragma once

#include "engine/controls/TableViewCell.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/text/ChatLabel.h"

namespace game {

class ChatPanel;

class ChatRecordCell : public engine::TableViewCell {
  public:
    inline static constexpr int kWidth = 660;

    static engine::Ref<ChatRecordCell> create();
    bool init() override;

    ui::ChatLabel* label() const { return label_; }
    // Held weakly: the page owns its lines, not the other way round.
    ChatPanel* getPage() const;
    void setPage(ChatPanel* page);
    engine::Dictionary* line() const { return line_; }
    void setLine(engine::Ref<engine::Dictionary> line) { line_ = std::move(line); }

    // The height the label's laid-out lines take.
    float labelHeight() const;
    // Sizes the row to the label and puts the label's top at the row's top.
    void SetSize();

  private:
    ChatRecordCell() = default;

    engine::Ref<ui::ChatLabel> label_;
    engine::Ref<engine::Dictionary> line_;
    engine::WeakRef<engine::Object> page_;
};

}  // namespace game

// The hub's chat line: the latest chat line of any channel but the loudspeaker, in one
// line, for five seconds, where no window above meets it (ui::PassingLine).
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "ui/page/PassingLine.h"
#include "ui/text/ChatLabel.h"

namespace game {

class QuickChatLabel : public ui::PassingLine {
  public:
    static engine::Ref<QuickChatLabel> create();
    bool init() override;

    ui::ChatLabel* label() const { return label_; }
    // Visible for that long; a new Show starts the time again.
    void Show(unsigned seconds);
    void Hide(float unused = 0);

  private:
    QuickChatLabel() = default;

    engine::Ref<ui::ChatLabel> label_;
};

using QuickChatLabelLoader = engine::LoaderFor<QuickChatLabel, engine::NodeLoader>;

}  // namespace game

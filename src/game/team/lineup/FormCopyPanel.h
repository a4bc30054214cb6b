// The copy page of the line-up: copies the quarter shown on the line-up screen to the
// other quarters the player ticks, one request per target. The line-up refreshes once all
// of them have answered; the page closes when none was refused.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace game {

class FormCopyPanel : public ui::PageOf<FormCopyPanel> {
  public:
    static constexpr int kSections = 5;
    // Section buttons are tagged 1 to 5, their ticks 1001 to 1005.
    static constexpr int kTickTag = 1000;

    void reloadControls(engine::Dictionary* data) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    void onFailed(int tag, int result) override;
    static const engine::SelectorTable<FormCopyPanel> selectors;

    void onSelected(engine::Control* sender);
    void onSave(engine::Control* sender);

    engine::Array* getBtnStatus() const { return btnStatus_; }
    int getSource() const { return source_; }

  private:
    void answered(bool succeeded);

    engine::Ref<engine::Array> btnStatus_;
    int source_ = 0;
    bool copied_ = false, refused_ = false;
    // The line-up refresh of this round has been sent.
    bool send_ = false;
};

using FormCopyPanelLoader = ui::PageLoaderFor<FormCopyPanel>;

}  // namespace game

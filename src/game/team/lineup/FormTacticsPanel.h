// The tactics page of the line-up: the offence and the defence tactics with their points
// and the quarters that use them; assigns the chosen tactic to a quarter, resets the points
// and opens the point dialog. Opened from the line-up page with the line-up's data.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace ui {
class ListContainer;
}

namespace game {

class FormTacticsPanel : public ui::PageOf<FormTacticsPanel> {
  public:
    FormTacticsPanel();
    static constexpr const char* kLayout = "squad_tractics2";
    static constexpr const char* kDialog = "squad_lv3_addpoint";
    // Quarter buttons are tagged 11 to 15; the node tagged 20001 places the list.
    static constexpr int kFirstQuarterTag = 11, kListPlaceTag = 20001;
    // The point bar is this wide per point, in its own picture's widths.
    static constexpr int kBarScalePerHundred = 22;

    static FormTacticsPanel* curFormTacticsPanel();

    void reloadControls(engine::Dictionary* data) override;
    void reloadRelatedControls(engine::Control* sender) override;
    void segmentedButtonAction(engine::Control* sender) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<FormTacticsPanel> selectors;

    void addPoint(engine::Control* sender);
    void onSave(engine::Control* sender);
    void onSet(engine::Control* sender);
    void onSelected(engine::Control* sender);

    int mode() const { return mode_; }
    const std::vector<int>& getOldArr() const { return oldArr_; }

  protected:
    ~FormTacticsPanel() override;

  private:
    ui::ListContainer* list();
    void showTabLooks();
    void onReply(int tag, engine::Dictionary* reply);
    void onPointList(engine::Dictionary* reply);
    void enableReset();
    void send(int id, engine::Ref<engine::Dictionary> fields = nullptr,
              engine::Control* control = nullptr, std::function<void()> undo = nullptr);

    engine::Ref<engine::Dictionary> tacticsRoot_;
    std::vector<int> oldArr_;
    int mode_ = 1;
};

using FormTacticsPanelLoader = ui::PageLoaderFor<FormTacticsPanel>;

}  // namespace game

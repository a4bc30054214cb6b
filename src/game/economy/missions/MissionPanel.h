// The mission screen: the main missions in one list (node tag 10), the side or daily
// missions in the other (tag 11, its segment buttons choose), the chosen mission's text and
// rewards, its reward button and a "go" button that jumps to where it is done. It asks for
// the main lists with its page command (5889) and for the daily list once they are in
// (5890); a reward (5891) reloads both. The first mission whose reward waits is chosen.
#pragma once

#include <string>

#include "engine/controls/Control.h"
#include "engine/core/Ref.h"
#include "ui/lists/ListContainer.h"
#include "ui/page/PageOf.h"

namespace game {

class MissionPanel : public ui::PageOf<MissionPanel> {
  public:
    inline static constexpr int kMainList = 10, kOtherList = 11;
    // The segment button that shows the daily missions in the other list.
    inline static constexpr int kDailySegment = 0;

    // A mission chosen in one list is no longer chosen in the other.
    void reloadRelatedControls(engine::Control* sender) override;
    void segmentedButtonAction(engine::Control* sender) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<MissionPanel> selectors;

    // Jumps to where the chosen mission is done and closes the screen.
    void onGuide(engine::Control* sender);
    void gotoRelatedPanel(engine::Control*) {}
    static void loadDetailForMission(engine::Dictionary* mission, engine::Dictionary* table);

    ui::ListContainer* list(int tag) const;

  protected:
    ~MissionPanel() override;

  private:
    struct Waiting {
        std::string array;  // the root's list that holds it
        int index = -1;
    };
    void onMissionLists(engine::Dictionary* reply);
    void onDailyMissions(engine::Dictionary* reply);
    Waiting firstWaitingReward();
    ui::ListContainer* listShowing(const std::string& array) const;
    void choose(const Waiting& waiting);
};

using MissionPanelLoader = ui::PageLoaderFor<MissionPanel>;

}  // namespace game

// The elite match's card page: every team of the event with its place, its score and the
// card in effect on it, as a strip of team cards. A card's button plays the player's card
// on that team. It opens from the elite match page, whose team place marks the own team.
#pragma once

#include "ui/page/PageOf.h"

namespace game {

class EliteCardPanel : public ui::PageOf<EliteCardPanel> {
  public:
    inline static constexpr const char* kLayout = "elite_card";
    // Where the page keeps the teams; the strip reads them there.
    inline static constexpr const char* kTeamsKey = "rankList1";

    void onSucceed(int tag, engine::Dictionary* reply) override;

  protected:
    ~EliteCardPanel() override;
};

using EliteCardPanelLoader = ui::PageLoaderFor<EliteCardPanel>;

}  // namespace game

// The guild war's sign-up page: the war's notice, the last war's best leagues, the sign-up
// and war times with the countdown to the start, and the button that signs the league up.
//
// Layout "activity_lg_apply_1": its data command is the war's history (12291), its sign-up
// button the registration (12290); the page also asks for the player's war section (12417).
#pragma once

#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace game {

class LeagueMatchApplyPanel : public ui::PageOf<LeagueMatchApplyPanel> {
  public:
    static constexpr std::string_view kLayout = "activity_lg_apply_1";
    // The root's "state" once the league has signed up.
    static constexpr int kSignedUp = 5;

    void loadPageData() override;
    void onSucceed(int tag, engine::Dictionary* reply) override;

  private:
    engine::Ref<engine::Dictionary> withHistoryKeys(const engine::Dictionary& history) const;
};

using LeagueMatchApplyPanelLoader = ui::PageLoaderFor<LeagueMatchApplyPanel>;

}  // namespace game

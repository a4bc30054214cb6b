// The group purchase: one good that gets cheaper the more clubs join it, its reward steps by
// the number joined, its rules, and the button that joins it. Joining pays with the club's
// money, so the hub's top bar is brought up to date after it.
//
// Layout "activity_groupbuying": the good ("name", "image", "desc"), the clubs joined
// ("joinNum"), the time left ("endTime"), the steps ("RewardList": "joinNum", "goldNum"), the
// rules ("rule") and the join button (3856 with the good's "commodityId" and "num" 1), shown
// until the club has joined ("isJoin").
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"

namespace game {

class GrouponPanel : public ui::PanelPage {
  public:
    static constexpr const char* kLayout = "activity_groupbuying";

    static engine::Ref<GrouponPanel> create();

    void onSucceed(int tag, engine::Dictionary* reply) override;

  protected:
    GrouponPanel() = default;
};

using GrouponPanelLoader = ui::PageLoaderFor<GrouponPanel>;

}  // namespace game

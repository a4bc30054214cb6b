// The club's sponsorship: the money a sponsor gives today and the button that takes it. The
// server counts the money in units of one; the page shows it in units of ten thousand.
//
// Layout "activity_sponsorship": the day's money ("getMoney"), the takes so far
// ("dayCount"), the wait for the next free take ("freeCd") and the take button "get" (4354),
// which reloads the page when it is answered.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace game {

// The money as the page shows it: whole units of ten thousand, as decimal text.
std::string sponsorMoneyShown(int64_t money);

class SponsorPanel : public ui::PageOf<SponsorPanel> {
  public:
    static constexpr const char* kLayout = "activity_sponsorship";

    void onSucceed(int tag, engine::Dictionary* reply) override;
};

using SponsorPanelLoader = ui::PageLoaderFor<SponsorPanel>;

}  // namespace game

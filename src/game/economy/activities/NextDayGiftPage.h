// The next-day gifts: the gifts of the first days after the club was founded, each taken on
// its day. Every list that comes (8210) is kept in the player data for the activity hub and
// shown with the day-after-next mark; a gift taken (8211) is named in a toast and the list
// is asked for again.
//
// Layout "activity_nextawards": the list "nextDayGiftList", whose take button sends 8211
// with the gift's day.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"

namespace game {

class NextDayGiftPage : public ui::PageOf<NextDayGiftPage> {
  public:
    void onSucceed(int tag, engine::Dictionary* reply) override;

  private:
    void showTaken(int day);
};

using NextDayGiftPageLoader = ui::PageLoaderFor<NextDayGiftPage>;

}  // namespace game

// The activity hub: one cell per activity the club can take part in, each opening that
// activity's screen (or asking the guild war for its state first), and the tutorial's
// shortcut to the sponsorship. The list is built once per opening, from the elite match's
// flag on the hub, the tutorial status and the cached next-day gifts of that moment.
//
// Layout "activity_main": the grid "activities" of activity cells, whose tap calls onSelect
// with the cell's entry; the sub-page "sub" over the first cell with its button "btn"
// (onOpen), shown only while the tutorial runs.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"

namespace game {

// The activity ids, as the cells and their pictures know them.
enum ActivityId : int {
    kSponsorship = 1,
    kSevenDayTargets = 3,
    kWelfare = 4,
    kEliteMatch = 5,
    kMascots = 7,
    kFund = 8,
    kGroupBuying = 9,
    kFinancialPlans = 10,
    kNextDayGifts = 11,
    kActivityWebPage = 12,
    kGuildWar = 13,
    kCoaches = 14,
    kSignIn = 17,
};

// The entries of the shown activities in list order ("actId", "icon", "particle"), from the
// elite match's flag and the cached next-day gifts (null when none came).
engine::Ref<engine::Array> activityEntries(bool eliteOpen, const engine::Dictionary* nextDay);

// What the next-day page shows of the cached gifts: null when there are none; otherwise the
// cache, or a copy whose third gift is marked "3" when the second and third are both "0".
engine::Ref<engine::Dictionary> nextDayGiftsToShow(engine::Dictionary* nextDay);

class ActivityMainPanel : public ui::PageOf<ActivityMainPanel> {
  public:
    static constexpr std::string_view kLayout = "activity_main";

    // Builds the list on the first call; later calls change nothing.
    void reloadControls(engine::Dictionary* data) override;
    // The guild war's way in, then always the base's handling.
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<ActivityMainPanel> selectors;

    // Nothing reads it.
    virtual int getSelectCount() const { return selectCount_; }
    virtual void setSelectCount(int count) { selectCount_ = count; }

    void onSelect(engine::Control* sender);
    void onOpen(engine::Control* sender);

  private:
    void openActivity(int actId, engine::Control* sender);
    void openEliteMatch();
    void openMascots();
    void openNextDayGifts();

    int selectCount_ = 0;
};

using ActivityMainPanelLoader = ui::PageLoaderFor<ActivityMainPanel>;

}  // namespace game

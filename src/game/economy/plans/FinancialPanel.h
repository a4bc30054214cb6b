// The financial plans on offer ("activity_financial", from the activity hub): each is
// bought once with the club's money and pays tickets back, a first return at once and the
// rest in instalments. As soon as the list's reply names a plan the player owns, or a
// purchase succeeds, the list gives way to that plan's collection page (FinanicalGetPanel).
#pragma once

#include <string_view>

#include "engine/core/Dictionary.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace game {

class FinancialPanel : public ui::PageOf<FinancialPanel> {
  public:
    static constexpr std::string_view kLayout = "activity_financial";
    static constexpr std::string_view kCollectionLayout = "activity_financial_2";

    void onSucceed(int tag, engine::Dictionary* reply) override;
    // Opens the collection page of the plan in the data's "financialInfo" whose
    // "commodityId" is the id, with the state the data gives, and closes the list; nothing
    // when there is no such plan.
    void findDetailFinanical(engine::Dictionary* data, int commodityId);

  private:
    void announcePurchase(const engine::Dictionary& plans, int commodityId);
};

using FinancialPanelLoader = ui::PageLoaderFor<FinancialPanel>;

}  // namespace game

// The sponsorship, the group purchase and the stamina purchase on the economy fixture, each
// opened by taps the way a player opens it, on a frozen day.
#pragma once

#include <optional>
#include <string>

#include "game/data/StaticGameData.h"
#include "game/economy/ActivitiesFixture.h"
#include "game/economy/activities/BuyStaminaPanel.h"
#include "game/economy/activities/SponsorPanel.h"
#include "support/FrozenDay.h"

namespace economy_test {

// The group purchase's page is a plain page: its layout holds all it does.
inline constexpr const char* kGroupBuyingLayout = "activity_groupbuying";

class SponsorTest : public ActivitiesTest {
  protected:
    // With the shell's answer to a purchase: the hub asks for its figures again.
    void SetUp() override {
        ActivitiesTest::SetUp();
        ui::ScreenHost::install(&spending);
    }
    template <typename Page>
    Page* pageOf(const char* layout) const {
        ui::Panel* shown = window(layout);
        return shown ? dynamic_cast<Page*>(shown->getPage()) : nullptr;
    }
    // The page of the activity hub's tile, once its data came.
    template <typename Page>
    Page* openTile(int actId, const char* layout) {
        if (!openActivities()) return nullptr;
        tapTile(actId);
        EXPECT_TRUE(until([&] {
            Page* page = pageOf<Page>(layout);
            return page && page->getRootDict();
        })) << layout;
        frames(3);
        return pageOf<Page>(layout);
    }
    game::BuyStaminaPanel* openStamina() {
        tap(hub->getControlByName("stamina"));
        EXPECT_TRUE(until([&] {
            auto* page = pageOf<game::BuyStaminaPanel>(game::BuyStaminaPanel::kLayout);
            return page && page->getRootDict();
        }));
        frames(3);
        return pageOf<game::BuyStaminaPanel>(game::BuyStaminaPanel::kLayout);
    }
    engine::Dictionary* manager() const {
        return game::StaticGameData::sharedInstance()->getManagerInfo();
    }
    std::string hubText(const char* key) const {
        return hub && hub->getRootDict() ? hub->getRootDict()->text(key) : std::string();
    }

    hub_test::SpendingHost spending;
    support::FrozenDay day{{2026, 3, 14}};
};

}  // namespace economy_test

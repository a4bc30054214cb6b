// The manager's profile on the whole client: from the hub's settings a logo and a portrait
// are chosen and saved, the page closes and the hub's card wears them, a refused save leaves
// the page open with its error, and after logging out and in the card still wears them.
#include <gtest/gtest.h>

#include <string>

#include "ClientJourney.h"
#include "engine/scene/Director.h"
#include "game/hub/MainPanel.h"
#include "game/team/profile/SetInfoPanel.h"
#include "protocol/ids/manager_settings.h"
#include "ui/lists/GridControl.h"
#include "ui/page/Panel.h"
#include "ui/widgets/CcbSprite.h"

namespace journeys {
namespace {

using game::SetInfoPanel;

// The helpers look the page and the hub up afresh on each call instead of keeping pointers, since
// saving closes the page and logging out comes between two visits to the hub.
class ProfileJourney : public ClientJourney {
  protected:
    void logInToTheHub() {
        logIn();
        ASSERT_TRUE(closeTheSignIn()) << "the day's sign-in comes up with the hub";
        play(3);
    }
    // Null when the window is not open or its page is of another type, so the test waits on this
    // both for the page to open and for it to close.
    SetInfoPanel* profile() const {
        ui::Panel* open = window(SetInfoPanel::kLayout);
        return open ? dynamic_cast<SetInfoPanel*>(open->getPage()) : nullptr;
    }
    void openTheProfile() {
        ASSERT_TRUE(tap(named("settings")));
        ASSERT_TRUE(tap("经理设置"));
        ASSERT_TRUE(until([&] { return profile() != nullptr; }));
        play(0.5);
    }
    // The profile must be open, as its page is used here unchecked. The index counts cells from
    // zero: cell 6 of the logo grid is the logo saved as "7".
    void choose(int gridTag, int index) {
        auto* grid = dynamic_cast<ui::GridControl*>(profile()->getChildByTag(gridTag));
        ASSERT_TRUE(grid);
        ASSERT_TRUE(tap(grid->cellAtIndex(index)));
    }
    // Reads the value in the hub's data, whatever is drawn; without a hub or its dictionary it
    // gives an empty string, which matches none of the ids expected below.
    std::string hubShows(const char* key) const {
        const engine::Dictionary* root = hub() ? hub()->getRootDict() : nullptr;
        return root ? root->text(key) : "";
    }
    // The picture the hub's card draws for the key.
    bool cardDraws(const char* key, const std::string& picture) const {
        // Only the card's direct children are searched, and the first sprite with the key decides.
        engine::Node* card = hub() ? hub()->getChildByTag(game::MainPanel::kTopLeft) : nullptr;
        // With no card the loop runs over an empty list and the answer is false.
        for (const auto& child : card ? card->children() : std::vector<engine::Ref<engine::Node>>{})
            if (auto* sprite = dynamic_cast<ui::CcbSprite*>(child.get());
                sprite && sprite->getKey() == key)
                return sprite->texture() ==
                       engine::Director::instance().textureCache().addImage(picture);
        return false;
    }
};

TEST_F(ProfileJourney, AChosenLogoAndPortraitAreWornByTheHubAndStayAfterLoggingInAgain) {
    server->addRole("qelmor10001", "老经理");
    start();
    chooseThePracticeZone();
    logInToTheHub();
    EXPECT_TRUE(cardDraws("icon", "duihui/dh_1.png"));
    EXPECT_TRUE(cardDraws("icon2", "S_touxiang/31000006.png"));

    openTheProfile();
    EXPECT_TRUE(shows("江城飞龙"));
    EXPECT_TRUE(shows("老经理"));
    choose(SetInfoPanel::kLogoGrid, 6);
    choose(SetInfoPanel::kPortraitGrid, 15);
    // Logo and portrait go out as separate requests. Only the portrait's is refused here, so one
    // save ends half done: the hub's icon turns to "7" while icon2 keeps 31000006.
    server->reply(msg::managerSetInfoPlayerIcon, "{}", 10001);
    ASSERT_TRUE(tap("保 存"));
    ASSERT_TRUE(until([&] { return shows("参数错误"); })) << "the refusal shows";
    play(0.5);
    EXPECT_TRUE(profile()) << "and the page stays";
    EXPECT_EQ(hubShows("icon"), "7") << "the accepted logo is worn";
    EXPECT_EQ(hubShows("icon2"), "31000006");

    // With the refusal lifted, the second save needs no new choice: the page still holds cell 15,
    // sent as 22000003.
    server->forget(msg::managerSetInfoPlayerIcon);
    ASSERT_TRUE(tap("保 存"));
    ASSERT_TRUE(until([&] { return profile() == nullptr; })) << "both answered, it closes";
    EXPECT_EQ(lastField(msg::managerSetInfo, "icon"), "7");
    EXPECT_EQ(lastField(msg::managerSetInfo, "teamName"), "江城飞龙");
    EXPECT_EQ(lastField(msg::managerSetInfo, "playerStarName"), "老经理");
    EXPECT_EQ(lastField(msg::managerSetInfoPlayerIcon, "icon"), "22000003");
    play(0.5);
    EXPECT_TRUE(cardDraws("icon", "duihui/dh_7.png"));
    EXPECT_TRUE(cardDraws("icon2", "S_touxiang/22000003.png"));
    shot("profile_hub_after_save");

    // The same server serves both logins, so the new hub has to show what was saved before the
    // logout.
    logOut();
    logInToTheHub();
    EXPECT_EQ(hubShows("icon"), "7");
    EXPECT_EQ(hubShows("icon2"), "22000003");
    EXPECT_TRUE(cardDraws("icon", "duihui/dh_7.png"));
    EXPECT_TRUE(cardDraws("icon2", "S_touxiang/22000003.png"));
    openTheProfile();
    shot("profile_page_again");
}

}  // namespace
}  // namespace journeys

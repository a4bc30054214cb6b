// The mode picker from the hub's arena button: its level gates, its pictures and its
// replies.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/compete/CompeteFixture.h"
#include "game/compete/picker/PickcardView.h"
#include "game/data/DataDmc.h"
#include "protocol/ids/auto_manager.h"
#include "ui/page/SoonMessage.h"

namespace compete_test {
namespace {

using game::PickcardView;

// Drives the picker by the events its cards receive. Each test opens it through the hub's arena
// button, changes levels or replies where it needs to, and then looks at which windows and texts
// are left on the scene. Levels are written straight into the shared game data, so a mode's gate
// can be tried on both sides without a server reply.
class PickcardTest : public CompeteTest {
  protected:
    // A function that returns a value cannot use ASSERT, so a missing picker is recorded here and
    // comes back as null. Callers have to check it before use.
    PickcardView* openPicker() {
        hub->onArena(nullptr);
        auto* picker = dynamic_cast<PickcardView*>(page("pickcard_common"));
        EXPECT_TRUE(picker);
        return picker;
    }
    // The two levels live in separate dictionaries and gate different modes: the arena and caddy
    // cards go by the first, the king card by the second.
    void setLevels(int role, int manager) {
        game::DataDmc::curDataDmc()->getRoleInfo()->setInt("level", role);
        game::DataDmc::curDataDmc()->getManagerInfo()->setInt("level", manager);
    }
    // Sends the release straight to the card's handlers, without a touch on the screen. The two
    // frames that follow let windows open and close before the caller looks.
    void release(PickcardView* picker, int tag) {
        auto* card = dynamic_cast<engine::Control*>(picker->getChildByTag(tag));
        ASSERT_TRUE(card);
        card->sendActionsForControlEvents(engine::ControlEvent::touchUpInside);
        frames(2);
    }
};

TEST_F(PickcardTest, EachModeOpensFromItsLevelAndThePickerCloses) {
    struct Case {
        int tag, role, manager;
        const char* refusal;  // null: the mode opens
        const char* opened;   // the window that opens
    };
    // Each refused case pairs a level one short of its gate with a high value for the other level.
    // With 19/99 the arena stays shut although 99 is well past 20, and with 99/39 the king card
    // stays shut although 99 is past 40. A gate reading the wrong level would fail here.
    const Case cases[] = {
        {PickcardView::kArenaButton, 19, 99, "亲，您还没到达20级，无法进入竞技场", nullptr},
        {PickcardView::kArenaButton, 20, 1, nullptr, "arena_main"},
        {PickcardView::kCaddyButton, 19, 99, "亲，您还没到达20级，无法进入竞技场", nullptr},
        {PickcardView::kCaddyButton, 20, 1, nullptr, "caddy_mycaddy"},
        {PickcardView::kKingButton, 99, 39, "亲，您还没到达40级，无法进入王者挑战", nullptr},
        {PickcardView::kKingButton, 1, 40, nullptr, "kingchallenge"},
        {PickcardView::kEliteButton, 1, 1, nullptr, "elitefuben_main"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "button " << c.tag << " at " << c.role << "/" << c.manager);
        log.clear();
        setLevels(c.role, c.manager);
        PickcardView* picker = openPicker();
        ASSERT_TRUE(picker);
        release(picker, c.tag);
        // The picker goes away in either case, even when the mode is refused.
        EXPECT_FALSE(window("pickcard_common"));
        if (c.refusal) {
            EXPECT_TRUE(findText(c.refusal));
            EXPECT_FALSE(window("arena_main"));
        } else {
            EXPECT_TRUE(window(c.opened));
        }
        // Each case starts from a fresh hub, so a window or refusal left by one case cannot answer
        // for the next.
        scene->removeAllChildren();
        ASSERT_TRUE(openHub());
    }
}

TEST_F(PickcardTest, WithoutManagerInformationTheKingButtonOnlyCloses) {
    PickcardView* picker = openPicker();
    ASSERT_TRUE(picker);
    // The information is taken away only after the picker is open, so it is the button's handler
    // that meets the null. It can neither open the mode nor claim that the level is too low.
    game::DataDmc::curDataDmc()->setManagerInfo(nullptr);
    release(picker, PickcardView::kKingButton);
    EXPECT_FALSE(window("pickcard_common"));
    EXPECT_FALSE(logged("kingchallenge"));
    EXPECT_FALSE(findText("亲，您还没到达40级，无法进入王者挑战"));
}

TEST_F(PickcardTest, APictureFollowsTheFingerAndSlidingOffOpensNothing) {
    PickcardView* picker = openPicker();
    ASSERT_TRUE(picker);
    auto* card = dynamic_cast<engine::Control*>(picker->getChildByTag(PickcardView::kArenaButton));
    auto* picture = dynamic_cast<engine::Sprite*>(picker->getChildByTag(102));
    ASSERT_TRUE(card && picture);
    auto& textures = engine::Director::instance().textureCache();
    // Loading the pressed picture is asserted first, because two failed loads would both give null
    // and the comparisons below would pass without proof. Comparing pointers works since the
    // texture cache hands back the same texture for the same path.
    ASSERT_TRUE(textures.addImage("game_pic/xuanxiangka/xxk_button_up2.png"));
    card->sendActionsForControlEvents(engine::ControlEvent::touchDown);
    EXPECT_EQ(picture->texture(), textures.addImage("game_pic/xuanxiangka/xxk_button_up2.png"));
    // The finger lifted outside the card: the picture goes back, and the picker must stay open
    // with no mode started.
    card->sendActionsForControlEvents(engine::ControlEvent::touchUpOutside);
    EXPECT_EQ(picture->texture(), textures.addImage("game_pic/xuanxiangka/xxk_button_up1.png"));
    frames(2);
    EXPECT_TRUE(window("pickcard_common"));
    EXPECT_FALSE(window("arena_main"));

    // A finger the system takes away (a call, a gesture) lets go the same way.
    auto& touches = engine::Director::instance().touchDispatcher();
    const engine::Size size = card->contentSize();
    // This time the touch goes through the dispatcher at the card's centre, because only a touch
    // the dispatcher tracks can be cancelled by it.
    touches.touchBegan(1, card->convertToWorldSpace({size.width / 2, size.height / 2}));
    EXPECT_EQ(picture->texture(), textures.addImage("game_pic/xuanxiangka/xxk_button_up2.png"));
    touches.cancelAll();
    EXPECT_EQ(picture->texture(), textures.addImage("game_pic/xuanxiangka/xxk_button_up1.png"));
    frames(2);
    EXPECT_TRUE(window("pickcard_common"));
    EXPECT_FALSE(window("arena_main"));
}

TEST_F(PickcardTest, ShowsTheDaysCountersAndOpensOneWindowAfterManyReloads) {
    // Counted before the picker opens, so the arrival awaited below is the picker's own request
    // and not an earlier one.
    const std::size_t before = server->count(msg::AutoManagerAllLoginInfo);
    PickcardView* picker = openPicker();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(arrived(msg::AutoManagerAllLoginInfo, before + 1));
    ASSERT_TRUE(until([&] { return findText("连续登录 2 天"); }));
    EXPECT_TRUE(findText("剩余抓捕 3 次"));
    // Loads the same data into the controls a second time. If a reload hooked up the card's
    // handler again, the single release below would open two arena windows.
    picker->reloadControls(picker->getRootDict());
    shot("pickcard_common");
    auto* card = dynamic_cast<engine::Control*>(picker->getChildByTag(PickcardView::kArenaButton));
    card->sendActionsForControlEvents(engine::ControlEvent::touchUpInside);
    frames(2);
    int arenas = 0;
    // Windows are counted one by one, since looking one up by name would not tell one from two.
    for (const auto& child : scene->children())
        if (auto* shown = dynamic_cast<ui::Panel*>(child.get());
            shown && shown->getPanelName() == "arena_main")
            ++arenas;
    EXPECT_EQ(arenas, 1);
}

TEST_F(PickcardTest, AFailedSummaryShowsItsTextAndLeavesThePicker) {
    // The failure has to be in place before the picker opens and asks for its summary.
    server->reply(msg::AutoManagerAllLoginInfo, "", 1);
    PickcardView* picker = openPicker();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(until([&] {
        // The message is looked for by its type, so the test does not depend on its wording.
        return findFirst([](engine::Node* n) { return dynamic_cast<ui::SoonMessage*>(n); });
    }));
    EXPECT_TRUE(window("pickcard_common"));
}

}  // namespace
}  // namespace compete_test

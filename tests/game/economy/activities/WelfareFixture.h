// The welfare window and the seven-day targets on the economy screens' fixture, opened by
// name through the shell's opener as the activity hub's cells open them.
#pragma once

#include "engine/controls/Control.h"
#include "engine/scene/Director.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/activities/WelfareGrowthPanel.h"
#include "game/economy/activities/WelfareMainPanel.h"
#include "game/shell/ScreenOpener.h"

namespace economy_test {

class WelfareTest : public EconomyTest {
  protected:
    // The window on its first tab, once the lottery shows its prizes.
    game::WelfareMainPanel* openWelfare() {
        EXPECT_TRUE(openHub());
        game::openScreen("welfare_main");
        EXPECT_TRUE(until([&] { return lottery() && findText("初级训练卡"); }));
        return lottery();
    }
    game::WelfareMainPanel* lottery() const {
        ui::Panel* shown = window("welfare_main");
        return shown ? dynamic_cast<game::WelfareMainPanel*>(shown->getPage()) : nullptr;
    }
    // The growth tab, once every page of packs came and the pack to take shows.
    game::WelfareGrowthPanel* openGrowthTab() {
        if (!openWelfare()) return nullptr;
        tap(findText("成长礼包"));
        game::WelfareGrowthPanel* page = growth();
        EXPECT_TRUE(until(
            [&] { return page && page->getRootDict() && page->getRootDict()->array("growths"); }));
        return page;
    }
    game::WelfareGrowthPanel* growth() const {
        ui::Panel* shown = window("welfare_levelup");
        return shown ? dynamic_cast<game::WelfareGrowthPanel*>(shown->getPage()) : nullptr;
    }
    static engine::Control* control(ui::PanelPage* page, int tag) {
        return page ? dynamic_cast<engine::Control*>(page->getChildByTag(tag)) : nullptr;
    }
    // Game time in steps of the given seconds: the schedules see each step whole.
    void seconds(float total, float step = 0.1f) {
        for (float passed = 0; passed < total - 1e-4f; passed += step)
            engine::Director::instance().stepFrame(step);
    }
};

}  // namespace economy_test

// The mascot escort from the activity hub's cell: its menu opened by name through the
// shell's opener, the map, the start page and the mascot page reached from it by taps,
// against the practice server on a clock the test holds.
#pragma once

#include <string>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "game/compete/CompeteFixture.h"
#include "game/compete/escort/MascotMainPanel.h"
#include "game/shell/ScreenOpener.h"
#include "support/SceneSearch.h"
#include "ui/page/AlertPanel.h"
#include "ui/widgets/CustomCard.h"

namespace compete_test {

class EscortTest : public CompeteTest {
  protected:
    static constexpr int64_t kNow = 1767000000;  // the clock the test starts at (a multiple of 600)

    void SetUp() override {
        engine::testclock::freeze(engine::WallTime(std::chrono::seconds(kNow)));
        CompeteTest::SetUp();
    }
    void TearDown() override {
        CompeteTest::TearDown();
        engine::testclock::release();
    }
    // The hub's cell opens the menu; its button opens the map, which shows its balloons.
    game::MascotMainPanel* openMap() {
        if (!game::openScreen("mascot_option")) return nullptr;
        frames(2);
        tap(button("进入护送"));
        auto* map = game::MascotMainPanel::curMascotMainPanel();
        if (!map || !until([&] { return map->getRootDict() && map->getMascotCnt() > 0; }))
            return nullptr;
        frames(2);
        return map;
    }
    ui::CustomCard* balloon(game::MascotMainPanel* map, const std::string& managerId) {
        return map ? map->getBalloonWithMgrId(managerId) : nullptr;
    }
    // The balloon's own button, as a finger taps it.
    engine::Node* balloonButton(ui::CustomCard* card) const {
        return card ? support::findFirst(card,
                                         [](engine::Node* node) {
                                             return dynamic_cast<engine::Control*>(node) != nullptr;
                                         })
                    : nullptr;
    }
    // Game seconds pass on the action timer, and on the server's clock with them.
    void waitSeconds(int seconds) {
        engine::testclock::advance(std::chrono::seconds(seconds));
        engine::Director::instance().stepFrame(static_cast<float>(seconds));
        frames(2);
    }
    // The open question's OK (or its cancel), or false when none is open.
    bool answer(bool ok = true) {
        for (const auto& child : scene->children())
            if (auto* alert = dynamic_cast<ui::AlertPanel*>(child.get())) {
                alert->close(ok);
                frames(2);
                return true;
            }
        return false;
    }
    std::size_t count(int id) const { return server->count(static_cast<uint16_t>(id)); }
    // The texts of every label under the node, joined, as the player reads them.
    static std::string textsUnder(engine::Node* node);
};

}  // namespace compete_test

// The king challenge from the hub: the map opened through the mode picker against the
// practice server, on a clock the test holds.
#pragma once

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/compete/CompeteFixture.h"
#include "game/compete/king/KingChallengeMainPanel.h"
#include "game/compete/picker/PickcardView.h"
#include "ui/lists/MapScrollView.h"
#include "ui/page/AlertPanel.h"

namespace compete_test {

class KingTest : public CompeteTest {
  protected:
    static constexpr int64_t kNow = 1767000000;  // the clock the test starts at

    void SetUp() override {
        engine::testclock::freeze(engine::WallTime(std::chrono::seconds(kNow)));
        CompeteTest::SetUp();
    }
    void TearDown() override {
        CompeteTest::TearDown();
        engine::testclock::release();
    }
    // From the hub's arena button and the picker's king card, until the map shows its data.
    game::KingChallengeMainPanel* openMap() {
        hub->onArena(nullptr);
        ui::PanelPage* picker = page("pickcard_common");
        auto* card = picker ? dynamic_cast<engine::Control*>(
                                  picker->getChildByTag(game::PickcardView::kKingButton))
                            : nullptr;
        if (!card) return nullptr;
        card->sendActionsForControlEvents(engine::ControlEvent::touchUpInside);
        auto* map = dynamic_cast<game::KingChallengeMainPanel*>(page("kingchallenge"));
        if (!map || !until([&] { return map->getRootDict() != nullptr; })) return nullptr;
        frames(2);
        return map;
    }
    engine::Node* mapNode(game::KingChallengeMainPanel* map, int tag) const {
        auto* view = dynamic_cast<ui::MapScrollView*>(map->getControlByName("map_view"));
        return view ? view->container()->getChildByTag(tag) : nullptr;
    }
    // Whether the club's badge shows in its own colours, not greyed.
    bool inColour(game::KingChallengeMainPanel* map, int team) const {
        auto* badge = dynamic_cast<engine::Sprite*>(mapNode(map, team));
        auto own = engine::Sprite::create(
            engine::format("game_pic/S_duihui/king_challenge/wz_%d.png", team));
        return badge && own && badge->texture() == own->texture();
    }
    // The open question's OK, or false when none is open.
    bool accept() {
        for (const auto& child : scene->children())
            if (auto* alert = dynamic_cast<ui::AlertPanel*>(child.get())) {
                alert->close(true);
                frames(2);
                return true;
            }
        return false;
    }
    void waitSeconds(double seconds) {
        engine::testclock::advance(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000)));
        frames(3);
    }
    std::size_t count(int id) const { return server->count(static_cast<uint16_t>(id)); }
};

}  // namespace compete_test

#include <gtest/gtest.h>

#include <cmath>

#include "WidgetFixture.h"
#include "engine/scene/Repeat.h"
#include "ui/widgets/RunCircleAction.h"

namespace {

using engine::Vec2;

class RunCircleActionTest : public testing_widgets::WidgetFixture {
  protected:
    engine::Ref<engine::Node> node = engine::Node::create();
    void SetUp() override {
        WidgetFixture::SetUp();
        node->setPosition(100, 100);
        scene->addChild(node);
    }
};

// A fixed angle per frame (the duration in degrees), clockwise from the top; a run of the
// action lasts 2 s (120 ticks), so the 180th tick is in the second run.
TEST_F(RunCircleActionTest, AdvancesTheDurationInDegreesEveryTick) {
    node->runAction(engine::RepeatForever::create(ui::RunCircleAction::create(2, 30)));
    struct Case {
        int tick;
        Vec2 at;
    };
    const Case cases[] = {{1, {101.05f, 129.98f}}, {45, {130, 100}}, {180, {100, 130}}};
    int done = 0;
    for (const Case& c : cases) {
        frames(c.tick - done);
        done = c.tick;
        EXPECT_NEAR(node->position().x, c.at.x, 0.01) << "tick " << c.tick;
        EXPECT_NEAR(node->position().y, c.at.y, 0.01) << "tick " << c.tick;
    }
}

TEST_F(RunCircleActionTest, RepeatingForeverKeepsTheFirstCentre) {
    node->runAction(engine::RepeatForever::create(ui::RunCircleAction::create(1, 10)));
    seconds(5);  // five runs of the action
    const Vec2 at = node->position();
    EXPECT_NEAR(std::hypot(at.x - 100, at.y - 100), 10, 0.01);
}

}  // namespace

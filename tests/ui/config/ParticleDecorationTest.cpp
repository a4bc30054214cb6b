// The light that runs round a control: its sparks stay inside the control, so that a
// highlighted tile never lights its neighbours, a large control gets no more of them, and it
// moves a step a second, when the countdowns tick, rather than making every frame a redraw.
#include <gtest/gtest.h>

#include "ui/config/ParticleDecoration.h"
#include "ui/widgets/WidgetFixture.h"

namespace {

class ParticleDecorationTest : public testing_widgets::WidgetFixture {};

TEST_F(ParticleDecorationTest, TheSparksStayInsideTheControlWhateverItsSizeAndMotion) {
    struct Case {
        engine::Size size;
        ui::ParticleMotion motion;
    };
    const Case cases[] = {{{162, 130}, ui::ParticleMotion::circling},
                          {{162, 130}, ui::ParticleMotion::aroundEdge},
                          {{102, 60}, ui::ParticleMotion::aroundEdge},
                          {{300, 90}, ui::ParticleMotion::circling}};
    for (const Case& c : cases) {
        auto control = engine::Node::create();
        control->setContentSize(c.size);
        scene->addChild(control);
        auto sun = ui::makeParticleDecoration(c.size, static_cast<int>(c.motion));
        ASSERT_TRUE(sun);
        control->addChild(sun);
        // The largest spark a sun starts, and how far from it a spark is born.
        const float reach = sun->startSize() * 1.5f / 2 + 3.5f;
        int moves = 0;
        engine::Vec2 was = sun->position();
        for (int frame = 0; frame < 240; ++frame) {
            frames(1);
            const engine::Vec2 at = sun->position();
            moves += at != was;
            was = at;
            ASSERT_GE(at.x - reach, 0) << c.size.width << " frame " << frame;
            ASSERT_LE(at.x + reach, c.size.width) << c.size.width << " frame " << frame;
            ASSERT_GE(at.y - reach, 0) << c.size.width << " frame " << frame;
            ASSERT_LE(at.y + reach, c.size.height) << c.size.width << " frame " << frame;
        }
        EXPECT_LE(moves, 1 + 4) << "a step as it comes, then one a second, not one a frame";
        EXPECT_GE(moves, 4) << "it still runs round";
        EXPECT_LE(sun->startSize(), 20) << "no bigger sparks for a bigger control";
        EXPECT_LE(sun->particleCount(), 24u);
        control->removeFromParent();
    }
}

}  // namespace

// The coaching's fixed data without a screen: the exercises by id, the step pictures by
// place, and the pictures of effects and grades.
#include <gtest/gtest.h>

#include "engine/core/Dictionary.h"
#include "game/team/coach/CoachExercises.h"

namespace {

using namespace game::coach;

// Twenty exercises are four kinds at five levels, ordered by level and then by kind, so the id is
// (level - 1) * 4 + kind: 11 is 2 * 4 + 3, the third kind at level 3.
TEST(CoachExercises, EachIdNamesItsKindAndLevelWithTheirChancesAndRewards) {
    const auto exercises = buildExercises();
    ASSERT_EQ(exercises->count(), 20u);
    struct Case {
        int id;
        const char *name, *icon, *critical, *complete, *reward, *level, *start;
    };
    // Each case but the last takes a new kind and a new level together, and 20 checks the end of
    // the list. The critical and complete chances add up to 100 in every case.
    for (const Case c : {Case{1, "基础训练LV.1", "1", "20", "80", "200", "1", "coach_basic_start"},
                         {6, "体能训练LV.2", "2", "30", "70", "240", "2", "coach_str_start"},
                         {11, "投篮训练LV.3", "3", "40", "60", "300", "3", "coach_shoot_start"},
                         {16, "对抗训练LV.4", "4", "10", "90", "350", "4", "coach_vs_start"},
                         {20, "对抗训练LV.5", "4", "10", "90", "400", "5", "coach_vs_start"}}) {
        // Ids start at 1 and places at 0, hence the subtraction.
        const engine::Dictionary* e = exercises->dictAt(static_cast<std::size_t>(c.id - 1));
        ASSERT_TRUE(e) << c.id;
        EXPECT_EQ(e->text("exerciseId"), std::to_string(c.id));
        EXPECT_EQ(e->text("exerciseName"), c.name) << c.id;
        EXPECT_EQ(e->text("exerciseIcon"), c.icon) << c.id;
        EXPECT_EQ(e->text("criticalChance"), c.critical) << c.id;
        EXPECT_EQ(e->text("completeChance"), c.complete) << c.id;
        EXPECT_EQ(e->text("rewardTrainPoint"), c.reward) << c.id;
        EXPECT_EQ(e->text("rewardTrainExp"), c.reward) << c.id;
        EXPECT_EQ(e->text("levelLimit"), c.level) << c.id;
        EXPECT_EQ(e->text("image"), c.start) << c.id;
    }
}

TEST(CoachExercises, StepsArePicturedByTheirPlaceAndOnlyKnownEffectsHaveAPicture) {
    const auto exercises = buildExercises();
    // Place 2 holds id 3, the shooting exercise at level 1.
    const engine::Dictionary& shooting = *exercises->dictAt(2);
    EXPECT_EQ(stepImage(shooting, 0), "coach_shoot_fin");
    EXPECT_EQ(stepImage(shooting, 1), "coach_shoot_fail");
    EXPECT_EQ(stepImage(shooting, 2), "coach_shoot_ex");
    EXPECT_EQ(stepImage(shooting, 3), "coach_shoot_start");
    // Places past the third fall back to the start picture, so a longer list of steps still has
    // one.
    EXPECT_EQ(stepImage(shooting, 7), "coach_shoot_start");
    EXPECT_EQ(effectImage(1), "tx_result1");
    EXPECT_EQ(effectImage(3), "tx_result3");
    // An effect outside 1 to 3 gives an empty name instead of a picture that does not exist.
    for (int effect : {0, 4, -1}) EXPECT_EQ(effectImage(effect), "") << effect;
    // The flag chooses between the color1 and color2 sets, and the grade is the number at the end.
    EXPECT_EQ(gradeImage(2, true), "texun/tx_color1_2.png");
    EXPECT_EQ(gradeImage(4, false), "texun/tx_color2_4.png");
}

}  // namespace

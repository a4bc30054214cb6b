/*
 * Builds the exercise list from a table of kinds and a table of rewards, and names the pictures
 * for steps, effects and grades. Types and levels count from 1, while the arrays count from 0.
 */
#include "game/team/coach/CoachExercises.h"

#include <array>

#include "engine/core/Dictionary.h"
#include "engine/core/Format.h"

namespace game::coach {

namespace {

struct ExerciseKind {
    const char* name;
    int criticalChance, completeChance;
    // The order must match kImageKeys, which pairs with it by index.
    const char* images[4];  // start, excellent, failure, finish
};

// Row order is the type number, and the two chances of each kind add up to 100.
constexpr std::array<ExerciseKind, kExerciseTypes> kKinds{{
    {"基础训练",
     20,
     80,
     {"coach_basic_start", "coach_basic_ex", "coach_basic_fail", "coach_basic_fin"}},
    {"体能训练", 30, 70, {"coach_str_start", "coach_str_ex", "coach_str_fail", "coach_str_fin"}},
    {"投篮训练",
     40,
     60,
     {"coach_shoot_start", "coach_shoot_ex", "coach_shoot_fail", "coach_shoot_fin"}},
    {"对抗训练", 10, 90, {"coach_vs_start", "coach_vs_ex", "coach_vs_fail", "coach_vs_fin"}},
}};
// Rewards depend on the level alone, and the same figure serves as points and experience.
constexpr std::array<int, kExerciseLevels> kRewards{200, 240, 300, 350, 400};
constexpr std::array<const char*, 4> kImageKeys{"image", "image_cri", "image_fail", "image_fin"};
// The step's place → the image key: the first step the finish, then failure, excellent.
constexpr std::array<const char*, 3> kStepImages{"image_fin", "image_fail", "image_cri"};

// Type and level must be within 1 to 4 and 1 to 5, as nothing checks them before indexing. Type 3
// at level 2 gives id 7, chances 40 and 80 − 20 = 60, and reward 240.
engine::Ref<engine::Dictionary> exercise(int type, int level) {
    const ExerciseKind& kind = kKinds[static_cast<std::size_t>(type - 1)];
    const int reward = kRewards[static_cast<std::size_t>(level - 1)];
    auto entry = engine::Dictionary::create();
    entry->setInt("exerciseId", exerciseId(type, level));
    entry->setInt("exerciseIcon", type);
    entry->setText("exerciseName", engine::format("%sLV.%d", kind.name, level));
    entry->setInt("criticalChance", kind.criticalChance);
    entry->setInt("completeChance", kind.completeChance);
    entry->setInt("rewardTrainPoint", reward);
    entry->setInt("rewardTrainExp", reward);
    entry->setInt("levelLimit", level);
    for (std::size_t i = 0; i < kImageKeys.size(); ++i)
        entry->setText(kImageKeys[i], kind.images[i]);
    return entry;
}

}  // namespace

engine::Ref<engine::Array> buildExercises() {
    auto list = engine::Array::create();
    list->reserve(kExerciseCount);
    // Levels must be the outer loop: ids then rise by one from 1, so exercise id n sits at index n
    // − 1, which CoachPage relies on when it sets "idx".
    for (int level = 1; level <= kExerciseLevels; ++level)
        for (int type = 1; type <= kExerciseTypes; ++type) list->add(exercise(type, level));
    return list;
}

std::string stepImage(const engine::Dictionary& exercise, int k) {
    // A negative place has no picture; places 0, 1 and 2 pick their own key, and from 3 on the
    // start picture is used.
    if (k < 0) return {};
    const char* key = static_cast<std::size_t>(k) < kStepImages.size()
                          ? kStepImages[static_cast<std::size_t>(k)]
                          : "image";
    return exercise.text(key);
}

std::string effectImage(int effect) {
    if (effect < 1 || effect > 3) return {};
    return engine::format("tx_result%d", effect);
}

std::string gradeImage(int grade, bool lit) {
    // Lit pictures carry 1 and dim ones 2: grade 3 unlit is "texun/tx_color2_3.png".
    return engine::format("texun/tx_color%d_%d.png", lit ? 1 : 2, grade);
}

}  // namespace game::coach

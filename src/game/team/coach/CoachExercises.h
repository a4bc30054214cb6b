// The coaching's fixed data: the twenty exercises (four kinds at five levels), the pictures
// of a step by the exercise's kind and the step's place, the effect pictures and the grade
// pictures of the coach.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"

namespace game::coach {

inline constexpr int kExerciseTypes = 4, kExerciseLevels = 5;
inline constexpr int kExerciseCount = kExerciseTypes * kExerciseLevels;
inline constexpr int kGrades = 4;

// Exercise id = 4 × (level − 1) + type.
constexpr int exerciseId(int type, int level) {
    return kExerciseTypes * (level - 1) + type;
}
constexpr int typeOf(int exerciseId) {
    return (exerciseId - 1) % kExerciseTypes + 1;
}

// The twenty exercise dictionaries, by id from 1, every value as text.
engine::Ref<engine::Array> buildExercises();

// The picture of the k-th of the manager's steps (k from 0) for the exercise's kind:
// the finish, the failure, the excellent, and the start picture for any later step.
std::string stepImage(const engine::Dictionary& exercise, int k);
// The effect's picture, empty for an effect without one (only 1 to 3 have one).
std::string effectImage(int effect);
// The grade sprite's picture: lit for the coach's own grade, dim for the others.
std::string gradeImage(int grade, bool lit);

}  // namespace game::coach

// The tutorial's script, in playing order. Chapters start at the step ids 12000, 13000,
// 15000, 16000, 19000 and 20000; from there the actions play in list order whatever their
// ids, which are neither ascending nor unique.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"

namespace game {

// A new list of the script's GuideActions. Four actions of the line-up chapters carry a
// second form for a manager whose first own player plays point guard ("suit1" 1).
engine::Ref<engine::Array> buildGuideSteps();

}  // namespace game

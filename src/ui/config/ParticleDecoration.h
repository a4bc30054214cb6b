// The light that runs round a control to draw the eye to it (the hub's button of the day):
// a small sun of sparks sized to the control, running round its edge or circling it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/ParticleSun.h"

namespace ui {

enum class ParticleMotion { aroundEdge = 0, circling = 1 };

// For a control of that size, placed at its centre; any motion but the two stays there. The
// sparks, of at most half as large again as `sparkSize`, stay inside the control.
engine::Ref<engine::ParticleSun> makeParticleDecoration(engine::Size size, int motion);
float sparkSize(engine::Size size);

}  // namespace ui

// A player who knows nothing of the game: from a seed, it picks what to do next among what
// the running scene shows. It taps visible, enabled controls, drags scroll and table views,
// types into edit boxes, presses back, taps anywhere or lets time pass. It finds new
// screens by itself, since it reads the scene and no list of screens.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/scene/Node.h"

namespace journeys {

struct RandomAction {
    enum class Kind { Tap, Drag, Type, Back, Wait };
    Kind kind = Kind::Wait;
    // Surface pixels from the top left, as the driver takes them.
    engine::Vec2 at, to;
    std::string text;  // what Type enters after its tap
    double seconds = 0;
    // One line for a failure's story.
    std::string describe() const;
};

class RandomPlayer {
  public:
    explicit RandomPlayer(uint64_t seed) : random_(seed) {}

    // What to do on the scene as it stands.
    RandomAction next(engine::Node& scene);

  private:
    struct Targets {
        std::vector<engine::Rect> controls, scrollers, editBoxes;
    };
    static Targets targetsOn(engine::Node& scene);
    engine::Vec2 inside(const engine::Rect& surface);
    engine::Vec2 anywhere();
    RandomAction drag(const engine::Rect& surface);
    std::string someText();
    template <typename T>
    const T& pick(const std::vector<T>& choices) {
        return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random_)];
    }

    std::mt19937_64 random_;
};

}  // namespace journeys

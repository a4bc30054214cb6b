// A player who knows nothing of the game: from a seed, it picks what to do next among what
// the running scene shows. It taps visible, enabled controls, drags scroll and table views,
// types into edit boxes, presses back, taps anywhere or lets time pass. It finds new
// screens by itself, since it reads the scene and no list of screens: it is curious, so a
// control it has tapped less is likelier to be tapped next, one of the window on top much
// likelier than what shows behind it, which leads it deeper into windows rather than round
// the same few buttons, and it leaves a window it has worn out or stayed in long.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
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
    // A control by where it shows and what it calls: the same button of the same window
    // keeps its key from one visit to the next.
    struct Control {
        engine::Rect box;
        std::string key, window;
    };
    struct Targets {
        std::vector<Control> controls;
        std::vector<engine::Rect> scrollers, editBoxes, emptyBoxes;
        std::string top;                    // the window of the control drawn last
        std::set<std::string> open;         // every window with a control in sight
        std::vector<engine::Rect> waysOut;  // close buttons, the one on top last
    };
    static Targets targetsOn(engine::Node& scene);
    const Control& curious(const Targets& targets);
    bool wornOut(const std::vector<Control>& controls) const;
    engine::Vec2 inside(const engine::Rect& surface);
    engine::Vec2 anywhere();
    RandomAction drag(const engine::Rect& surface);
    std::string someText();
    template <typename T>
    const T& pick(const std::vector<T>& choices) {
        return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random_)];
    }

    std::mt19937_64 random_;
    std::map<std::string, int> taps_;  // by control key
    // Per window still open, the actions since it opened: a dialog opened and closed over a
    // window does not make the window new again.
    std::map<std::string, int> stay_;
};

}  // namespace journeys

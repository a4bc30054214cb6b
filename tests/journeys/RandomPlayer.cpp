#include "RandomPlayer.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/controls/Control.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/ScrollView.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"

namespace journeys {

namespace {

using engine::Rect;
using engine::Vec2;

constexpr Rect kSurface{0, 0, 960, 640};

bool showsOnScreen(const engine::Node& node) {
    for (const engine::Node* n = &node; n != nullptr; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

// The node's box in surface pixels, cut to the surface.
Rect onSurface(const engine::Node& node) {
    const auto size = node.contentSize();
    const auto& director = engine::Director::instance();
    const Vec2 a = director.worldToSurface(node.convertToWorldSpace({0, 0}));
    const Vec2 b = director.worldToSurface(node.convertToWorldSpace({size.width, size.height}));
    const Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                   std::abs(b.y - a.y)};
    return box.intersection(kSurface);
}

}  // namespace

std::string RandomAction::describe() const {
    switch (kind) {
        case Kind::Tap:
            return engine::format("tap %.0f %.0f", at.x, at.y);
        case Kind::Drag:
            return engine::format("drag %.0f %.0f %.0f %.0f", at.x, at.y, to.x, to.y);
        case Kind::Type:
            return engine::format("type at %.0f %.0f: %s", at.x, at.y, text.c_str());
        case Kind::Back:
            return "back";
        case Kind::Wait:
            return engine::format("wait %.1f", seconds);
    }
    return "?";
}

RandomPlayer::Targets RandomPlayer::targetsOn(engine::Node& scene) {
    Targets targets;
    std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
        if (!node.isVisible()) return;
        const Rect box = onSurface(node);
        if (!box.empty() && showsOnScreen(node)) {
            if (auto* control = dynamic_cast<engine::Control*>(&node);
                control && control->isEnabled())
                (dynamic_cast<engine::EditBox*>(control) ? targets.editBoxes : targets.controls)
                    .push_back(box);
            if (dynamic_cast<engine::ScrollView*>(&node)) targets.scrollers.push_back(box);
        }
        for (const auto& child : node.children()) walk(*child);
    };
    walk(scene);
    return targets;
}

// A tenth drags, a tenth types, less presses back, taps anywhere or waits; the rest, and
// what finds nothing to drag or type into, taps a control.
RandomAction RandomPlayer::next(engine::Node& scene) {
    const Targets targets = targetsOn(scene);
    using Kind = RandomAction::Kind;
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    if (roll < 10 && !targets.scrollers.empty()) return drag(pick(targets.scrollers));
    if (roll >= 10 && roll < 20 && !targets.editBoxes.empty())
        return {Kind::Type, inside(pick(targets.editBoxes)), {}, someText(), 0};
    if (roll >= 20 && roll < 25) return {Kind::Back, {}, {}, {}, 0};
    if ((roll >= 25 && roll < 32) || targets.controls.empty())
        return {Kind::Tap, anywhere(), {}, {}, 0};
    if (roll >= 32 && roll < 38)
        return {Kind::Wait, {}, {}, {}, std::uniform_real_distribution<double>(0.5, 4)(random_)};
    return {Kind::Tap, inside(pick(targets.controls)), {}, {}, 0};
}

Vec2 RandomPlayer::inside(const Rect& box) {
    std::uniform_real_distribution<float> x(box.minX(), box.maxX()), y(box.minY(), box.maxY());
    return {x(random_), y(random_)};
}

Vec2 RandomPlayer::anywhere() {
    return inside(kSurface);
}

// Mostly along one axis, as lists scroll, sometimes beyond the view.
RandomAction RandomPlayer::drag(const Rect& box) {
    const Vec2 from = inside(box);
    std::uniform_real_distribution<float> reach(-1.5f, 1.5f);
    const bool across = std::uniform_int_distribution<int>(0, 1)(random_) == 0;
    const Vec2 to = across ? Vec2{from.x + reach(random_) * box.width, from.y}
                           : Vec2{from.x, from.y + reach(random_) * box.height};
    return {RandomAction::Kind::Drag, from, to, {}, 0};
}

std::string RandomPlayer::someText() {
    static const std::vector<std::string> texts{
        "",    "篮球经理", "12345678901234567890", "-1", "<font color='red'>&^%s%n</font>",
        "   ", "😀🏀😀",      std::string(300, 'w'),  "0",  "飞龙 队 & ^ 夺冠"};
    return pick(texts);
}

}  // namespace journeys

#include "RandomPlayer.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/controls/Control.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/ScrollView.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "support/WindowName.h"
#include "ui/page/Panel.h"

namespace journeys {

namespace {

using engine::Rect;
using engine::Vec2;

constexpr Rect kSurface{0, 0, 960, 640};
constexpr float kKeyGrid = 40;    // surface pixels: a row that scrolls a little keeps its key
constexpr int kWornOut = 4;       // taps on every control of a scene before it bores
constexpr int kPatience = 25;     // actions in one window before leaving it grows likelier
constexpr int kMostLeaving = 40;  // percent
constexpr double kOnTop = 8;      // how much likelier a control of the window on top is

std::string keyOf(const std::string& window, const engine::NodeReport& report, const Rect& box) {
    const std::string& what = report.selector ? *report.selector
                              : report.name   ? *report.name
                                              : report.className;
    return engine::format("%s|%s@%d,%d", window.c_str(), what.c_str(),
                          static_cast<int>((box.x + box.width / 2) / kKeyGrid),
                          static_cast<int>((box.y + box.height / 2) / kKeyGrid));
}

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
    std::function<void(engine::Node&, const std::string&, const engine::Node*)> walk =
        [&](engine::Node& node, const std::string& outer, const engine::Node* outerClose) {
            if (!node.isVisible()) return;
            const auto* panel = dynamic_cast<const ui::Panel*>(&node);
            const std::string& window =
                panel && !support::windowName(*panel).empty() ? support::windowName(*panel) : outer;
            const engine::Node* close = panel ? panel->getCloseButton() : outerClose;
            const Rect box = onSurface(node);
            if (!box.empty() && showsOnScreen(node)) {
                if (auto* control = dynamic_cast<engine::Control*>(&node);
                    control && control->isEnabled()) {
                    engine::NodeReport report;
                    node.report(report);
                    if (auto* edit = dynamic_cast<engine::EditBox*>(control)) {
                        targets.editBoxes.push_back(box);
                        if (edit->text().empty()) targets.emptyBoxes.push_back(box);
                    } else
                        targets.controls.push_back({box, keyOf(window, report, box), window});
                    targets.open.insert(window);
                    if (&node == close || report.selector == "close")
                        targets.waysOut.push_back(box);
                    targets.top = window;
                }
                if (dynamic_cast<engine::ScrollView*>(&node)) targets.scrollers.push_back(box);
            }
            for (const auto& child : node.children()) walk(*child, window, close);
        };
    walk(scene, "scene", nullptr);
    return targets;
}

// A tenth drags, a tenth types, less presses back, taps anywhere or waits; the rest, and
// what finds nothing to drag or type into, taps a control. A box still empty is filled
// more often, as a player fills in a form before he sends it. Once every control in sight has
// been tapped a few times, a fifth more taps the close button of the window on top, to look
// elsewhere; so does, a percent more each action, a player who has stayed long in one window
// since it opened, dialogs opened over it and closed again included.
RandomAction RandomPlayer::next(engine::Node& scene) {
    const Targets targets = targetsOn(scene);
    std::erase_if(stay_, [&](const auto& entry) { return !targets.open.contains(entry.first); });
    for (const std::string& window : targets.open) ++stay_[window];
    const int leaving = std::clamp(stay_[targets.top] - kPatience, 0, kMostLeaving);
    using Kind = RandomAction::Kind;
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    if (roll < 10 && !targets.scrollers.empty()) return drag(pick(targets.scrollers));
    if (roll >= 90 && !targets.emptyBoxes.empty())
        return {Kind::Type, inside(pick(targets.emptyBoxes)), {}, someText(), 0};
    if (roll >= 10 && roll < 20 && !targets.editBoxes.empty())
        return {Kind::Type, inside(pick(targets.editBoxes)), {}, someText(), 0};
    if (roll >= 20 && roll < 25) return {Kind::Back, {}, {}, {}, 0};
    if ((roll >= 25 && roll < 32) || targets.controls.empty())
        return {Kind::Tap, anywhere(), {}, {}, 0};
    if (roll >= 32 && roll < 38)
        return {Kind::Wait, {}, {}, {}, std::uniform_real_distribution<double>(0.5, 4)(random_)};
    if (roll >= 38 && !targets.waysOut.empty() &&
        (roll < 38 + leaving || (roll < 58 && wornOut(targets.controls))))
        return {Kind::Tap, inside(targets.waysOut.back()), {}, {}, 0};
    return {Kind::Tap, inside(curious(targets).box), {}, {}, 0};
}

// Weighs each control by how seldom it was tapped: one never tapped is four times as
// likely as one tapped once, nine times as one tapped twice.
const RandomPlayer::Control& RandomPlayer::curious(const Targets& targets) {
    const auto& controls = targets.controls;
    std::vector<double> reach;
    reach.reserve(controls.size());
    double total = 0;
    for (const auto& control : controls) {
        const auto found = taps_.find(control.key);
        const double tapped = found == taps_.end() ? 0 : found->second;
        total += (control.window == targets.top ? kOnTop : 1) / ((1 + tapped) * (1 + tapped));
        reach.push_back(total);
    }
    const double at = std::uniform_real_distribution<double>(0, total)(random_);
    const auto chosen = std::min<std::size_t>(
        std::upper_bound(reach.begin(), reach.end(), at) - reach.begin(), controls.size() - 1);
    ++taps_[controls[chosen].key];
    return controls[chosen];
}

bool RandomPlayer::wornOut(const std::vector<Control>& controls) const {
    return std::all_of(controls.begin(), controls.end(), [this](const Control& control) {
        const auto found = taps_.find(control.key);
        return found != taps_.end() && found->second >= kWornOut;
    });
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

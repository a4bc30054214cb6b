/*
 * Walks a window's visible nodes and describes each label whose text is too large for it or which
 * straddles the window's edge. The render backend measures each text again at the surface's pixel
 * scale, and the result is divided back into the label's units to compare with its box. The edge
 * test works in world coordinates instead, and leaves out whatever sits in a scroll view or
 * clipping node.
 */
#include "TextFit.h"

#include <functional>

#include "engine/controls/ScrollView.h"
#include "engine/core/Format.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

namespace journeys {

namespace {

// A pixel of the design's size, for rounding in the type's measures.
constexpr float kSlack = 2;
// The design's screen; a window at least as large has the whole screen for its frame.
constexpr engine::Size kScreen = engine::Director::kDesignSize;

// Min and abs keep the size positive when a negative scale swaps the corners: x at 100 and 40
// gives a box from 40, 60 wide.
engine::Rect worldBox(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b = node.convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

}  // namespace

std::vector<std::string> textsOutsideTheirBoxes(engine::Node& window) {
    std::vector<std::string> found;
    auto& director = engine::Director::instance();
    engine::RenderBackend* backend = director.backend();
    const float scale = director.contentScale();
    // Without a backend or a scale nothing can be measured, so an empty list then does not mean
    // that the texts fit.
    if (!backend || scale <= 0) return found;
    // A window as large as the screen has the screen for its frame: on a wide phone the
    // world it shows is wider than its design.
    const engine::Vec2 low = director.surfaceToWorld({0, director.surfaceSize().height});
    const engine::Vec2 high = director.surfaceToWorld({director.surfaceSize().width, 0});
    const engine::Rect screen{low.x, low.y, high.x - low.x, high.y - low.y};
    engine::Rect frame = worldBox(window);
    if (frame.width >= kScreen.width && frame.height >= kScreen.height) frame = screen;
    // The flag is passed by value, so a scroll view marks its own subtree and not its siblings.
    std::function<void(engine::Node&, bool)> walk = [&](engine::Node& node, bool scrolled) {
        if (!node.isVisible()) return;
        scrolled = scrolled || dynamic_cast<engine::ScrollView*>(&node) ||
                   dynamic_cast<engine::ClippingNode*>(&node);
        if (auto* label = dynamic_cast<engine::Label*>(&node); label && !label->string().empty()) {
            const engine::Size dimensions = label->dimensions(), box = label->contentSize();
            // At scale 2 a font size of 24 is measured at 48, and 300 pixels drawn count as 150
            // units.
            const engine::Size drawn = backend->measureText(
                label->string(), label->fontSize() * scale, dimensions.width * scale);
            const float width = drawn.width / scale, height = drawn.height / scale;
            const float scaleX = std::abs(label->scaleX());
            // A label with a wrap width is left to the height test. The slack is divided by the
            // label's scale because the widths are in its own units: at 0.5 it is 4 units, still 2
            // once scaled. The floor of 0.01 prevents a division by zero.
            if (dimensions.width <= 0 && width > box.width + kSlack / std::max(scaleX, 0.01f))
                found.push_back(engine::format("\"%s\" is %.0f wide in a box of %.0f",
                                               label->string().c_str(), width, box.width));
            if (dimensions.height > 0 && height > dimensions.height + kSlack)
                found.push_back(engine::format("\"%s\" is %.0f high in a box of %.0f",
                                               label->string().c_str(), height, dimensions.height));
            const engine::Rect where = worldBox(*label);
            if (!scrolled && !inside(where, frame) && !where.intersection(frame).empty())
                found.push_back(engine::format("\"%s\" lies across its window's edge",
                                               label->string().c_str()));
        }
        for (const auto& child : node.children()) walk(*child, scrolled);
    };
    walk(window, false);
    return found;
}

}  // namespace journeys

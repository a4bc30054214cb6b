#include "ui/page/HeaderRule.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/controls/ControlButton.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "ui/page/Panel.h"
#include "ui/page/WindowStack.h"

namespace ui {

using engine::Node;
using engine::Rect;

namespace {

// As the window picture draws its edge: the rule spans the frame inside its 2-point edge.
constexpr float kBelowTop = 100, kThickness = 3, kEdge = 2;
constexpr engine::Color4B kAccent{0xF5, 0x87, 0x2B, 0xFF};
// A moved rule keeps this much room from the boxes round it, and moves at most this far.
constexpr float kRoom = 4, kFarthest = 60;
// A page's own rule spans at least this share of the window's.
constexpr float kOwnRuleSpan = 0.9f;
// Over the page, whose own frame would hide it: it runs where the page draws nothing.
constexpr int kRuleZOrder = 2;

// What a page draws that the rule must not run behind: pictures, frames, labels, buttons
// and lists, each whole.
void collectBoxes(const Node& node, const Node& window, const Node* frame,
                  std::vector<Rect>& boxes) {
    if (!node.isVisible() || &node == frame || node.tag() == kHeaderRuleTag) return;
    const bool drawn = dynamic_cast<const engine::Sprite*>(&node) ||
                       dynamic_cast<const engine::NineSliceSprite*>(&node) ||
                       dynamic_cast<const engine::Label*>(&node) ||
                       dynamic_cast<const engine::ControlButton*>(&node) ||
                       dynamic_cast<const engine::ScrollView*>(&node);
    if (drawn && node.contentSize().width > 0 && node.contentSize().height > 0)
        boxes.push_back(boxOnRoot(node, window));
    if (dynamic_cast<const engine::ControlButton*>(&node) ||
        dynamic_cast<const engine::ScrollView*>(&node))
        return;
    for (const auto& child : node.children()) collectBoxes(*child, window, frame, boxes);
}

bool runsBehind(const Rect& box, float bottom, float room) {
    return box.minY() < bottom + kThickness + room - 0.5f && box.maxY() > bottom - room + 0.5f;
}

}  // namespace

void placeHeaderRule(Panel& window) {
    Node* existing = window.getChildByTag(kHeaderRuleTag);
    const Node* frame = window.windowFrame();
    if (!frame) {
        if (existing) existing->setVisible(false);
        return;
    }
    const Rect box = boxOnRoot(*frame, window);
    const float left = box.minX() + kEdge, width = box.width - 2 * kEdge;
    std::vector<Rect> boxes;
    for (const auto& child : window.children())
        if (child->tag() != kWindowBackgroundTag && child->tag() != kCloseButtonTag &&
            child->tag() != kNoticeBackingTag)
            collectBoxes(*child, window, frame, boxes);
    // Only what stands across the rule's width, and is no backing of the whole frame.
    std::erase_if(boxes, [&](const Rect& b) {
        return b.maxX() <= left || b.minX() >= left + width ||
               (b.minY() <= box.minY() + 0.5f && b.maxY() >= box.maxY() - 0.5f);
    });
    // A page that draws a rule of its own across the upper half of the frame (under tabs
    // that stand below its title) has its one rule: the window adds none.
    const bool ownRule = std::any_of(boxes.begin(), boxes.end(), [&](const Rect& b) {
        return b.height <= 2 * kThickness && b.width >= kOwnRuleSpan * width &&
               b.minY() >= box.minY() + box.height / 2;
    });
    const float standard = box.maxY() - kBelowTop - kThickness;
    const auto freeAt = [&](float bottom, float room) {
        return std::none_of(boxes.begin(), boxes.end(),
                            [&](const Rect& b) { return runsBehind(b, bottom, room); });
    };
    float bottom = standard;
    bool found = !ownRule && freeAt(standard, 0);
    for (float step = 1; !found && !ownRule && step <= kFarthest; ++step)
        for (const float at : {standard + step, standard - step})
            if (!found && freeAt(at, kRoom)) {
                bottom = at;
                found = true;
            }
    if (!existing) {
        auto rule = engine::ColorLayer::create(kAccent, width, kThickness);
        window.addChild(rule, kRuleZOrder, kHeaderRuleTag);
        existing = rule.get();
    }
    existing->setContentSize({width, kThickness});
    existing->setPosition(left, bottom);
    existing->setVisible(found);
}

}  // namespace ui

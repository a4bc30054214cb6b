#include "ui/page/WindowStack.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/controls/ControlButton.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "ui/page/HeaderRule.h"
#include "ui/page/Panel.h"
#include "ui/page/PassingLine.h"
#include "ui/page/ScreenHost.h"

namespace ui {

using engine::Node;
using engine::Rect;

namespace {

// Room left between a moved edge and the label it covers or clears.
constexpr float kMargin = 2;
// The band of a window's header, from its top edge, where its rule found no room.
constexpr float kHeaderDepth = 100;
// Below this overlap, in points, an edge only touches a label.
constexpr float kTouch = 2;
// The shade over all that lies under the top window, and its place in that window's own
// children: under everything the window draws.
constexpr engine::Color4B kVeilColor{4, 8, 18, 150};
constexpr int kVeilZOrder = -1000;

bool cuts(const Rect& frame, const Rect& label) {
    const Rect both = frame.intersection(label);
    if (both.width <= kTouch || both.height <= kTouch) return false;
    return label.minY() < frame.minY() - 0.5f || label.maxY() > frame.maxY() + 0.5f ||
           label.minX() < frame.minX() - 0.5f || label.maxX() > frame.maxX() + 0.5f;
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() - 0.5f && inner.maxX() <= outer.maxX() + 0.5f &&
           inner.minY() >= outer.minY() - 0.5f && inner.maxY() <= outer.maxY() + 0.5f;
}

// What the screen shows of the root layer: on a wide phone more than the root's own size.
Rect shownOnRoot(const Node& root) {
    const auto& director = engine::Director::instance();
    const engine::Size surface = director.surfaceSize();
    if (surface.width <= 0 || surface.height <= 0)
        return {0, 0, root.contentSize().width, root.contentSize().height};
    const engine::Vec2 low = root.convertToNodeSpace(director.surfaceToWorld({0, surface.height}));
    const engine::Vec2 high = root.convertToNodeSpace(director.surfaceToWorld({surface.width, 0}));
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
            std::abs(high.y - low.y)};
}

void eachShownLabel(Node& node, const std::function<void(engine::Label&)>& visit) {
    if (!node.isVisible()) return;
    if (auto* label = dynamic_cast<engine::Label*>(&node); label && !label->string().empty())
        visit(*label);
    for (const auto& child : node.children()) eachShownLabel(*child, visit);
}

// The buttons of a window but its close button and its backings.
void eachShownButton(Node& node, const std::function<void(const Node&)>& visit) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const engine::ControlButton*>(&node) && node.tag() != kCloseButtonTag &&
        node.tag() != kWindowBackgroundTag && node.tag() != kNoticeBackingTag)
        visit(node);
    for (const auto& child : node.children()) eachShownButton(*child, visit);
}

Rect frameOnRoot(const Panel& panel, const Node& root) {
    const Node* frame = panel.frameNode();
    return frame ? boxOnRoot(*frame, root) : Rect{};
}

// Whether the node lies in a passing line, which gives way instead.
bool inPassingLine(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        if (dynamic_cast<const PassingLine*>(n)) return true;
    return false;
}

// Whether the node is, or lies in, a piece the window keeps whole: that gives way instead.
bool inPieceKeptWhole(const Node& node, Panel& window) {
    for (const Panel::PieceKeptWhole& piece : window.piecesKeptWhole())
        for (const Panel::PieceKeptWhole::Part& part : piece.parts)
            for (const Node* n = &node; n && n != &window; n = n->parent())
                if (n == part.node.get()) return true;
    return false;
}

// The labels under the window that it must leave whole, but those a window between them
// already covers and those of the pieces kept whole and the passing lines.
std::vector<Rect> guardedLabels(const Panel& window, Node& root) {
    const Rect screen = shownOnRoot(root);
    std::vector<Rect> found;
    std::vector<Rect> between;
    const auto& stack = root.children();
    const auto at = std::find(stack.begin(), stack.end(), &window);
    for (auto it = std::make_reverse_iterator(at); it != stack.rend(); ++it) {
        auto* panel = dynamic_cast<Panel*>(it->get());
        if (!panel || !panel->isVisible()) continue;
        // A window's header: what stands above its rule, its title and tabs; where the rule
        // found no room, the header's usual band.
        const Node* rule = panel->getChildByTag(kHeaderRuleTag);
        const float header = rule && rule->isVisible()
                                 ? boxOnRoot(*rule, root).maxY()
                                 : frameOnRoot(*panel, root).maxY() - kHeaderDepth;
        const auto guard = [&](const Rect& box) {
            if (!box.empty() && std::none_of(between.begin(), between.end(),
                                             [&](const Rect& frame) { return within(box, frame); }))
                found.push_back(box);
        };
        eachShownLabel(*panel, [&](engine::Label& label) {
            if (inPieceKeptWhole(label, *panel) || inPassingLine(label)) return;
            const Rect box = boxOnRoot(label, root).intersection(screen);
            if (!panel->isUnderWindows() && label.fontSize() < kTitleFontSize &&
                box.minY() < header - 1)
                return;
            guard(box);
        });
        // The header's buttons, its tabs, whole too: no sliver of one peeks out.
        if (!panel->isUnderWindows())
            eachShownButton(*panel, [&](const Node& button) {
                const Rect box = boxOnRoot(button, root).intersection(screen);
                if (box.minY() >= header - 1) guard(box);
            });
        between.push_back(frameOnRoot(*panel, root));
    }
    return found;
}

// The line's box and that of all it holds that shows when the line does, on the root.
Rect lineExtent(const Node& node, const Node& root) {
    Rect box = boxOnRoot(node, root);
    for (const auto& child : node.children())
        if (child->isVisible()) box = box.unionWith(lineExtent(*child, root));
    return box;
}

// Hidden ones too: a line that gives way is hidden.
void eachPassingLine(Node& node, const std::function<void(PassingLine&)>& visit) {
    if (auto* line = dynamic_cast<PassingLine*>(&node)) visit(*line);
    for (const auto& child : node.children()) eachPassingLine(*child, visit);
}

int cutCount(const Rect& frame, const std::vector<Rect>& labels) {
    return static_cast<int>(std::count_if(labels.begin(), labels.end(),
                                          [&](const Rect& box) { return cuts(frame, box); }));
}

// Whether the frame of a window above the given one, but those kept under every window,
// meets the box.
bool windowAboveMeets(const Node& window, const Rect& box, const Node& root) {
    const auto& stack = root.children();
    auto above = std::find(stack.begin(), stack.end(), &window);
    if (above == stack.end()) return false;
    for (++above; above != stack.end(); ++above) {
        const auto* panel = dynamic_cast<const Panel*>(above->get());
        if (!panel || !panel->isVisible() || panel->isUnderWindows()) continue;
        const Rect both = frameOnRoot(*panel, root).intersection(box);
        if (both.width > kTouch && both.height > kTouch) return true;
    }
    return false;
}

}  // namespace

Rect boxOnRoot(const Node& node, const Node& root) {
    const engine::Size size = node.contentSize();
    const engine::Vec2 a = root.convertToNodeSpace(node.convertToWorldSpace({0, 0}));
    const engine::Vec2 b =
        root.convertToNodeSpace(node.convertToWorldSpace({size.width, size.height}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void settleCloseButtons(Node& root) {
    std::vector<Panel*> closable;
    for (const auto& child : root.children())
        if (auto* panel = dynamic_cast<Panel*>(child.get()); panel && panel->hasCloseToShow())
            closable.push_back(panel);
    for (std::size_t i = 0; i < closable.size(); ++i)
        closable[i]->coverCloseButtons(i + 1 < closable.size());
    settleVeil(root);
}

// A window with a frame of its own, or a notice: not the windows kept under every window, nor
// a pop-up that is only its page.
bool veils(const Panel& panel) {
    return panel.isVisible() && !panel.isUnderWindows() &&
           (panel.windowFrame() || !panel.noticeKey().empty());
}

void settleVeil(Node& root) {
    const std::vector<engine::Ref<Node>> stack = root.children();
    Panel* top = nullptr;
    for (const auto& child : stack)
        if (auto* panel = dynamic_cast<Panel*>(child.get()); panel && veils(*panel)) top = panel;
    for (const auto& child : stack) {
        auto* panel = dynamic_cast<Panel*>(child.get());
        if (!panel || panel == top) continue;
        if (Node* veil = panel->getChildByTag(kVeilTag)) veil->removeFromParent();
    }
    if (!top) return;
    Node* veil = top->getChildByTag(kVeilTag);
    if (!veil) {
        const engine::Ref<engine::ColorLayer> shade = engine::ColorLayer::create(kVeilColor);
        if (!shade) return;
        top->addChild(shade, kVeilZOrder, kVeilTag);
        veil = shade;
    }
    // The screen's corners in the window's own space, wherever the window stands.
    const Rect screen = shownOnRoot(root);
    const engine::Vec2 a =
        top->convertToNodeSpace(root.convertToWorldSpace({screen.minX(), screen.minY()}));
    const engine::Vec2 b =
        top->convertToNodeSpace(root.convertToWorldSpace({screen.maxX(), screen.maxY()}));
    veil->setIgnoreAnchorPointForPosition(true);
    veil->setPosition(std::min(a.x, b.x), std::min(a.y, b.y));
    veil->setContentSize({std::abs(b.x - a.x), std::abs(b.y - a.y)});
}

void keepWindowsOffLabelsBelow(Node& root) {
    const std::vector<engine::Ref<Node>> stack = root.children();
    for (const auto& child : stack)
        if (auto* panel = dynamic_cast<Panel*>(child.get()); panel && panel->isVisible())
            keepLabelsBelowWhole(*panel);
    letPassingLinesGiveWay(root);
    settleVeil(root);
}

void letPassingLinesGiveWay(Node& root) {
    const Rect screen = shownOnRoot(root);
    const std::vector<engine::Ref<Node>> stack = root.children();
    for (const auto& child : stack) {
        auto* panel = dynamic_cast<Panel*>(child.get());
        if (!panel || !panel->isVisible()) continue;
        if (panel->isUnderWindows())
            eachPassingLine(*panel, [](PassingLine& line) { line.giveWay(windowMeets(line)); });
        for (Panel::PieceKeptWhole& piece : panel->piecesKeptWhole()) {
            // Measured at its own size.
            Rect extent;
            for (Panel::PieceKeptWhole::Part& part : piece.parts) {
                const engine::Ref<Node> node = part.node.lock();
                if (!node) continue;
                if (piece.yielding)
                    node->setScale(part.scaleX, part.scaleY);
                else
                    part.scaleX = node->scaleX(), part.scaleY = node->scaleY();
                if (node->isVisible()) {
                    const Rect box = lineExtent(*node, root);
                    extent = extent.empty() ? box : extent.unionWith(box);
                }
            }
            piece.yielding =
                !extent.empty() && windowAboveMeets(*panel, extent.intersection(screen), root);
            if (piece.yielding)
                for (Panel::PieceKeptWhole::Part& part : piece.parts)
                    if (const engine::Ref<Node> node = part.node.lock()) node->setScale(0);
        }
    }
}

bool windowMeets(const PassingLine& line) {
    const Node* root = ScreenHost::current().rootLayer();
    const Node* window = &line;
    while (window && window->parent() != root) window = window->parent();
    if (!root || !window) return false;
    return windowAboveMeets(*window, lineExtent(line, *root), *root);
}

void keepLabelsBelowWhole(Panel& window) {
    Node* root = window.parent();
    if (!root || window.isUnderWindows()) return;
    const Rect frame = frameOnRoot(window, *root);
    if (frame.empty()) return;
    const std::vector<Rect> labels = guardedLabels(window, *root);
    if (cutCount(frame, labels) == 0) return;
    // Each edge either covers a label or clears it; the least move that cuts none wins, or
    // else the one that cuts fewest. Up and down first: across only where that fails.
    std::vector<float> downs{0}, acrosses{0};
    for (const Rect& box : labels) {
        for (const float edge : {frame.minY(), frame.maxY()})
            for (const float to : {box.minY() - kMargin, box.maxY() + kMargin})
                downs.push_back(to - edge);
        for (const float edge : {frame.minX(), frame.maxX()})
            for (const float to : {box.minX() - kMargin, box.maxX() + kMargin})
                acrosses.push_back(to - edge);
    }
    const Rect screen = shownOnRoot(*root);
    engine::Vec2 best{0, 0};
    int bestCuts = cutCount(frame, labels);
    const auto cost = [](engine::Vec2 move) { return std::abs(move.x) * 2 + std::abs(move.y); };
    for (const float dx : acrosses)
        for (const float dy : downs) {
            const engine::Vec2 move{dx, dy};
            if (bestCuts == 0 && cost(move) >= cost(best)) continue;
            const Rect moved{frame.x + dx, frame.y + dy, frame.width, frame.height};
            if (!within(moved, screen)) continue;
            const int count = cutCount(moved, labels);
            if (count < bestCuts || (count == bestCuts && cost(move) < cost(best))) {
                best = move;
                bestCuts = count;
            }
        }
    window.setPosition(window.position().x + best.x, window.position().y + best.y);
}

}  // namespace ui

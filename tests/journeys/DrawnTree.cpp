#include "DrawnTree.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/controls/ControlButton.h"
#include "engine/controls/ScrollView.h"
#include "engine/core/Format.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "game/economy/activities/ActivityMainPanel.h"
#include "game/economy/missions/RightTaskPanel.h"
#include "game/hub/LeftCdListPanel.h"
#include "game/hub/MainPanel.h"
#include "support/WindowName.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/GridCell.h"
#include "ui/lists/GridControl.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/HeaderRule.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/SoonMessage.h"
#include "ui/text/ChatLabel.h"

namespace journeys {

namespace {

using engine::Node;
using engine::Rect;

// Points of rounding in the drawn measures.
constexpr float kSlack = 2;
// A window's title is set in the theme's title type or larger; its header is what stands
// above its rule, or in this band from its top where it has none.
constexpr float kTitleSize = 26, kHeaderDepth = 100;

Rect worldBox(const Node& node) {
    const engine::Size size = node.contentSize();
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b = node.convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

bool meets(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.width > kSlack && both.height > kSlack;
}

// What the screen shows of the root layer's space; on a wide phone more than the design.
Rect screenRect() {
    const auto& director = engine::Director::instance();
    const engine::Vec2 low = director.surfaceToWorld({0, director.surfaceSize().height});
    const engine::Vec2 high = director.surfaceToWorld({director.surfaceSize().width, 0});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The region's box in world points.
Rect worldBox(const Node& node, const Rect& region) {
    const engine::Vec2 a = node.convertToWorldSpace({region.minX(), region.minY()});
    const engine::Vec2 b = node.convertToWorldSpace({region.maxX(), region.maxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The node's box as far as the lists and clippings round it let it show.
Rect shownBox(const Node& node) {
    Rect box = worldBox(node);
    for (const Node* n = node.parent(); n != nullptr; n = n->parent())
        if (dynamic_cast<const engine::ScrollView*>(n) ||
            dynamic_cast<const engine::ClippingNode*>(n))
            box = box.intersection(worldBox(*n));
        else if (auto* clip = dynamic_cast<const engine::ClippingRectNode*>(n))
            box = box.intersection(worldBox(*clip, clip->clippingRegion()));
    return box;
}

// The root layer's child that holds the node: the window it belongs to.
Node* windowOf(Node& node) {
    Node* root = ui::ScreenHost::current().rootLayer();
    Node* n = &node;
    while (n && n->parent() && n->parent() != root) n = n->parent();
    return n && n->parent() == root ? n : nullptr;
}

std::string nameOf(Node& window) {
    if (auto* panel = dynamic_cast<ui::Panel*>(&window)) {
        if (dynamic_cast<game::MainPanel*>(panel->getPage())) return "the hub";
        const std::string& name = support::windowName(*panel);
        if (!name.empty()) return name;
        if (panel->tag() == game::MainPanel::kCoolDownList) return "the hub's cool-down tab";
        if (panel->tag() == game::MainPanel::kTaskList) return "the hub's task tab";
        if (panel->tag() == game::MainPanel::kSettingsList) return "the hub's settings menu";
    }
    return engine::format("a %s on the root layer", typeid(window).name());
}

bool isHubPart(Node& window) {
    auto* panel = dynamic_cast<ui::Panel*>(&window);
    if (!panel) return false;
    return dynamic_cast<game::MainPanel*>(panel->getPage()) ||
           panel->tag() == game::MainPanel::kCoolDownList ||
           panel->tag() == game::MainPanel::kTaskList ||
           panel->tag() == game::MainPanel::kSettingsList;
}

// Where a window draws its frame: an alert's frame picture, a window's background, else its
// page; a scene of its own covers the screen, a toast nothing.
Rect frameOf(Node& window) {
    if (dynamic_cast<ui::SoonMessage*>(&window)) return {};
    if (auto* alert = dynamic_cast<ui::AlertPanel*>(&window)) {
        if (alert->getBgSprite() && alert->getBgSprite()->isVisible())
            return worldBox(*alert->getBgSprite());
        if (alert->getPage()) return worldBox(*alert->getPage());
    }
    if (auto* panel = dynamic_cast<ui::Panel*>(&window)) {
        if (Node* background = panel->getChildByTag(ui::kWindowBackgroundTag);
            background && background->isVisible())
            return worldBox(*background);
        if (panel->getPage()) return worldBox(*panel->getPage());
    }
    return worldBox(window);
}

void eachShown(Node& node, const std::function<void(Node&)>& visit) {
    if (!node.isVisible()) return;
    visit(node);
    for (const auto& child : node.children()) eachShown(*child, visit);
}

bool isCloseButton(Node& node) {
    auto* button = dynamic_cast<engine::ControlButton*>(&node);
    if (!button) return false;
    if (node.tag() == ui::kCloseButtonTag && dynamic_cast<ui::Panel*>(node.parent())) return true;
    const ui::ControlConfigure* config = ui::configureOf(&node);
    if (!config || !button->titleForState(engine::ControlState::normal).empty()) return false;
    const auto& actions = config->getActions();
    return std::any_of(actions.begin(), actions.end(), [](const ui::ControlAction& action) {
        return action.actionName == "close" || action.actionName == "onClose";
    });
}

// A button that is only a window's backing, taking the touches that miss the rest.
bool isBacking(Node& node) {
    return node.tag() == ui::kWindowBackgroundTag || node.tag() == ui::kNoticeBackingTag;
}

// A code point that is a mark and no letter, digit or figure.
bool isPunctuation(char32_t c) {
    if (c < 0x80)
        return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
               (c >= 0x7B && c <= 0x7E);
    return c == 0xB7 || (c >= 0x2010 && c <= 0x205E) || (c >= 0x3001 && c <= 0x303F) ||
           (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) ||
           (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65);
}

// A piece of a rich-text line ("name", ": ", the words) reads with the rest of its line.
bool inRichLine(const Node& node) {
    for (const Node* up = node.parent(); up; up = up->parent())
        if (dynamic_cast<const ui::ChatLabel*>(up)) return true;
    return false;
}

// The box round a node and all it shows (a digit strip draws in pieces of its own).
Rect shownExtent(const Node& node) {
    Rect box = worldBox(node);
    for (const auto& child : node.children())
        if (child->isVisible()) box = box.unionWith(shownExtent(*child));
    return box;
}

// A mark between two things shown beside it on its line (the ":" between two scores)
// separates them; alone, it stands where a value is missing.
bool separatesNeighbours(const Node& label) {
    constexpr float kGap = 40;
    const Node* parent = label.parent();
    if (!parent) return false;
    const Rect own = worldBox(label);
    const float middle = own.x + own.width / 2;
    bool left = false, right = false;
    for (const auto& sibling : parent->children()) {
        if (sibling.get() == &label || !sibling->isVisible()) continue;
        const Rect box = shownExtent(*sibling);
        if (box.empty() || box.maxY() < own.minY() || box.minY() > own.maxY()) continue;
        const float centre = box.x + box.width / 2;
        if (centre < middle && own.minX() - box.maxX() < kGap) left = true;
        if (centre > middle && box.minX() - own.maxX() < kGap) right = true;
    }
    return left && right;
}

bool isPunctuationAlone(const std::string& text) {
    bool any = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? byte : byte & (0xFF >> (length + 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        if (c == ' ' || c == '\n' || c == '\t' || c == 0x3000) continue;
        if (!isPunctuation(c)) return false;
        any = true;
    }
    return any;
}

class Faults {
  public:
    explicit Faults(Node& window) : node_(window) {}

    std::vector<std::string> find() {
        Node* root = ui::ScreenHost::current().rootLayer();
        window_ = windowOf(node_);
        if (!root || !window_) return found_;
        stack_ = root->children();
        at_ = std::find(stack_.begin(), stack_.end(), window_) - stack_.begin();
        frame_ = frameOf(*window_);
        screen_ = screenRect();
        hubAbove();
        closeButtons();
        ownButtons();
        ownLabels();
        textsDrawnTwice();
        boxesOnTheRule();
        labelsBelow();
        piecesBelowCut();
        toastsOnHeaders();
        gridCellsInRow();
        return found_;
    }

  private:
    void add(std::string line) { found_.push_back(std::move(line)); }

    // Whether the box lies under a window drawn between its own window (at `from`) and this.
    bool coveredBetween(const Rect& box, std::size_t from, std::size_t to) const {
        for (std::size_t i = from + 1; i < to && i < stack_.size(); ++i)
            if (stack_[i]->isVisible() && inside(box, frameOf(*stack_[i]))) return true;
        return false;
    }

    void hubAbove() {
        if (isHubPart(*window_)) return;
        for (std::size_t i = at_ + 1; i < stack_.size(); ++i)
            if (Node& above = *stack_[i];
                above.isVisible() && isHubPart(above) && meets(frameOf(above), frame_))
                add(nameOf(above) + " is drawn above the window");
    }

    void closeButtons() {
        std::vector<std::string> owners;
        for (std::size_t i = 0; i < stack_.size(); ++i)
            eachShown(*stack_[i], [&](Node& node) {
                const Rect box = shownBox(node);
                if (isCloseButton(node) && !box.empty() && meets(box, screen_) &&
                    !coveredBetween(box, i, stack_.size()))
                    owners.push_back(engine::format("%s's at (%.0f, %.0f)",
                                                    nameOf(*stack_[i]).c_str(), box.x, box.y));
            });
        if (owners.size() > 1) {
            std::string line = engine::format("%zu close buttons show:", owners.size());
            for (const auto& owner : owners) line += " " + owner;
            add(line);
        }
    }

    static std::string buttonName(engine::ControlButton& button) {
        const std::string& title = button.titleForState(engine::ControlState::normal);
        if (!title.empty()) return "\"" + title + "\"";
        const ui::ControlConfigure* config = ui::configureOf(&button);
        if (config && !config->getName().empty()) return config->getName();
        return engine::format("the button tagged %d", button.tag());
    }

    void ownButtons() {
        std::vector<engine::ControlButton*> buttons;
        eachShown(node_, [&](Node& node) {
            if (auto* button = dynamic_cast<engine::ControlButton*>(&node);
                button && !isBacking(node) && !shownBox(node).empty())
                buttons.push_back(button);
        });
        for (std::size_t a = 0; a < buttons.size(); ++a)
            for (std::size_t b = a + 1; b < buttons.size(); ++b) {
                if (related(*buttons[a], *buttons[b])) continue;
                if (meets(shownBox(*buttons[a]), shownBox(*buttons[b])))
                    add("the buttons " + buttonName(*buttons[a]) + " and " +
                        buttonName(*buttons[b]) + " overlap");
            }
    }

    static bool related(const Node& a, const Node& b) {
        for (const Node* n = &a; n; n = n->parent())
            if (n == &b) return true;
        for (const Node* n = &b; n; n = n->parent())
            if (n == &a) return true;
        return false;
    }

    void ownLabels() {
        eachShown(node_, [&](Node& node) {
            auto* label = dynamic_cast<engine::Label*>(&node);
            if (!label || label->string().empty()) return;
            if (isPunctuationAlone(label->string()) && !inRichLine(*label) &&
                !separatesNeighbours(*label))
                add("\"" + label->string() + "\" is punctuation alone");
            // Wholly off the screen, slid away, it shows nothing.
            const Rect box = shownBox(*label);
            if (!box.empty() && meets(box, screen_) && !inside(box, screen_))
                add(engine::format(
                    "\"%s\" runs past the screen's edge, at (%.0f, %.0f) %.0f × %.0f",
                    label->string().c_str(), box.x, box.y, box.width, box.height));
        });
    }

    // Faded out wholly, by itself or with what holds it: a card on its way out.
    static bool faded(const Node& node) {
        for (const Node* n = &node; n; n = n->parent())
            if (n->opacity() == 0) return true;
        return false;
    }

    // One text set twice where the two meet (two empty-list hints, a caption over its copy)
    // reads as a smudge.
    void textsDrawnTwice() {
        std::vector<std::pair<const engine::Label*, Rect>> labels;
        eachShown(node_, [&](Node& node) {
            auto* label = dynamic_cast<engine::Label*>(&node);
            if (!label || label->string().empty() || isPunctuationAlone(label->string()) ||
                faded(*label))
                return;
            const Rect box = shownBox(*label);
            if (!box.empty() && meets(box, screen_)) labels.emplace_back(label, box);
        });
        for (std::size_t a = 0; a < labels.size(); ++a)
            for (std::size_t b = a + 1; b < labels.size(); ++b)
                if (labels[a].first->string() == labels[b].first->string() &&
                    meets(labels[a].second, labels[b].second))
                    add(engine::format("\"%s\" is drawn twice, at (%.0f, %.0f) and (%.0f, %.0f)",
                                       labels[a].first->string().c_str(), labels[a].second.x,
                                       labels[a].second.y, labels[b].second.x, labels[b].second.y));
    }

    // The header rule stands clear of the boxes and pictures under it: one sitting on the
    // line looks cut square by it.
    void boxesOnTheRule() {
        constexpr float kClear = 4;
        const Node* rule = window_->getChildByTag(ui::kHeaderRuleTag);
        if (!rule || !rule->isVisible()) return;
        const Rect line = worldBox(*rule);
        eachShown(node_, [&](Node& node) {
            if (!dynamic_cast<engine::Sprite*>(&node) &&
                !dynamic_cast<engine::NineSliceSprite*>(&node))
                return;
            const Rect box = shownBox(node);
            if (box.empty() || faded(node) || box.maxX() <= line.minX() ||
                box.minX() >= line.maxX())
                return;
            const float gap = line.minY() - box.maxY();
            if (gap > -kSlack && gap < kClear)
                add(engine::format("a picture at (%.0f, %.0f) %.0f × %.0f sits on the header rule",
                                   box.x, box.y, box.width, box.height));
        });
    }

    // Every label of the hub, and the titles and headers (what stands above the header rule)
    // of the windows below; the hub's own parts are laid out together.
    void labelsBelow() {
        if (isHubPart(*window_)) return;
        for (std::size_t i = 0; i < at_ && i < stack_.size(); ++i) {
            const Node* rule = stack_[i]->getChildByTag(ui::kHeaderRuleTag);
            const float header = rule && rule->isVisible()
                                     ? worldBox(*rule).maxY()
                                     : frameOf(*stack_[i]).maxY() - kHeaderDepth;
            eachShown(*stack_[i], [&](Node& node) {
                auto* label = dynamic_cast<engine::Label*>(&node);
                if (!label || label->string().empty()) return;
                const Rect box = shownBox(*label).intersection(screen_);
                if (!isHubPart(*stack_[i]) && label->fontSize() < kTitleSize &&
                    box.minY() < header - kSlack)
                    return;
                if (box.empty() || inside(box, frame_) || !meets(box, frame_) ||
                    coveredBetween(box, i, at_))
                    return;
                if (isHubPart(*stack_[i]) && inRichLine(*label))
                    return add("the window's edge cuts the hub's chat line at \"" +
                               label->string() + "\"");
                add("the window's edge cuts \"" + label->string() + "\" of " + nameOf(*stack_[i]));
            });
            if (!isHubPart(*stack_[i])) headerButtonsBelow(i, header);
        }
    }

    // The pieces of the windows below that show whole or not at all, pictures and all: the
    // hub's top bar, each button and caption of its bottom bar, the tabs of its edge drawers,
    // the activity hub's tiles. Covered or whole: no sliver of one beside the window.
    void piecesBelowCut() {
        if (isHubPart(*window_)) return;
        for (std::size_t i = 0; i < at_ && i < stack_.size(); ++i) {
            auto* panel = dynamic_cast<ui::Panel*>(stack_[i].get());
            if (!panel || !panel->isVisible() || !panel->getPage()) continue;
            for (const auto& [piece, name] : wholePieces(*panel)) {
                if (!shownUpTo(*piece, *panel)) continue;
                const Rect box = shownExtent(*piece).intersection(screen_);
                if (!box.empty() && meets(box, frame_) && !inside(box, frame_) &&
                    !coveredBetween(box, i, at_))
                    add("the window's edge cuts " + name);
            }
        }
    }

    // Found by the tags and names the pages give them.
    static std::vector<std::pair<const Node*, std::string>> wholePieces(ui::Panel& panel) {
        using game::MainPanel;
        std::vector<std::pair<const Node*, std::string>> found;
        const auto take = [&](const Node* node, std::string name) {
            if (node) found.emplace_back(node, std::move(name));
        };
        ui::PanelPage& page = *panel.getPage();
        if (dynamic_cast<MainPanel*>(&page)) {
            take(page.getChildByTag(MainPanel::kTopLeft), "the hub's name card");
            take(page.getChildByTag(MainPanel::kTopRight), "the hub's figures");
            take(page.getChildByTag(MainPanel::kBottomRight), "the hub's schedule button");
            for (const auto& child : page.children())
                if (auto* button = dynamic_cast<engine::ControlButton*>(child.get()))
                    take(button, "the hub's button " + buttonName(*button));
            const Node* bar = page.getChildByTag(MainPanel::kBottomBar);
            for (const int group : {MainPanel::kDock, MainPanel::kChatDock})
                if (const Node* dock = bar ? bar->getChildByTag(group) : nullptr) {
                    for (const auto& child : dock->children()) {
                        if (auto* label = dynamic_cast<const engine::Label*>(child.get()))
                            take(label, "the hub's bottom-bar caption " + label->string());
                        else if (auto* button = dynamic_cast<engine::ControlButton*>(child.get()))
                            take(button, "the hub's bottom-bar button " + buttonName(*button));
                    }
                }
        } else if (panel.tag() == MainPanel::kCoolDownList) {
            take(&page, "the hub's cool-down drawer");
        } else if (panel.tag() == MainPanel::kTaskList) {
            take(&page, "the hub's task drawer");
        } else if (dynamic_cast<game::ActivityMainPanel*>(&page)) {
            for (const auto& child : page.children())
                if (auto* grid = dynamic_cast<ui::GridControl*>(child.get()))
                    for (int index = 0; const Node* cell = grid->cellAtIndex(index); ++index)
                        take(cell, engine::format("the activity hub's tile %d", index + 1));
        }
        return found;
    }

    // A toast over a title or a header rule of a window below it, as far as either shows.
    void toastsOnHeaders() {
        for (std::size_t t = 0; t < stack_.size(); ++t) {
            auto* toast = dynamic_cast<ui::SoonMessage*>(stack_[t].get());
            if (!toast || !toast->isVisible() || !toast->box()) continue;
            const Rect box = worldBox(*toast->box());
            for (std::size_t i = 0; i < t; ++i)
                eachShown(*stack_[i], [&](Node& node) {
                    auto* label = dynamic_cast<engine::Label*>(&node);
                    const bool title =
                        label && !label->string().empty() && label->fontSize() >= kTitleSize;
                    if (!title && node.tag() != ui::kHeaderRuleTag) return;
                    const Rect both = box.intersection(shownBox(node));
                    if (!meets(box, shownBox(node)) || coveredBetween(both, i, t)) return;
                    add("a toast covers " +
                        (title ? "\"" + label->string() + "\"" : std::string("the header rule")) +
                        " of " + nameOf(*stack_[i]));
                });
        }
    }

    static bool shownUpTo(const Node& node, const Node& top) {
        for (const Node* n = &node; n; n = n->parent()) {
            if (!n->isVisible()) return false;
            if (n == &top) return true;
        }
        return false;
    }

    // The buttons in the header of a window below, its tabs: covered or whole, no sliver.
    void headerButtonsBelow(std::size_t i, float header) {
        eachShown(*stack_[i], [&](Node& node) {
            auto* button = dynamic_cast<engine::ControlButton*>(&node);
            if (!button || isBacking(node) || node.tag() == ui::kCloseButtonTag) return;
            const Rect box = shownBox(node).intersection(screen_);
            if (box.empty() || box.minY() < header - kSlack || inside(box, frame_) ||
                !meets(box, frame_) || coveredBetween(box, i, at_))
                return;
            add("the window's edge cuts the button " + buttonName(*button) + " of " +
                nameOf(*stack_[i]));
        });
    }

    // A grid lays its cells out in rows as wide as itself: a row its width cannot hold runs
    // past its side, over the frame round it or out of the window.
    void gridCellsInRow() {
        eachShown(node_, [&](Node& node) {
            auto* grid = dynamic_cast<ui::GridControl*>(&node);
            if (!grid) return;
            const Rect row = worldBox(*grid);
            float left = row.minX(), right = row.maxX();
            eachShown(*grid, [&](Node& inner) {
                if (!dynamic_cast<ui::GridCell*>(&inner)) return;
                const Rect cell = worldBox(inner);
                left = std::min(left, cell.minX());
                right = std::max(right, cell.maxX());
            });
            if (left < row.minX() - kSlack || right > row.maxX() + kSlack) {
                const ui::ControlConfigure* config = ui::configureOf(grid);
                const std::string name = !config ? engine::format("tagged %d", grid->tag())
                                         : !config->getName().empty()
                                             ? config->getName()
                                             : "of \"" + config->getKey() + "\"";
                add(
                    engine::format("the cells of the grid %s run past its sides: %.0f to %.0f "
                                   "in a grid from %.0f to %.0f",
                                   name.c_str(), left, right, row.minX(), row.maxX()));
            }
        });
    }

    Node& node_;
    Node* window_ = nullptr;
    std::vector<engine::Ref<Node>> stack_;
    std::size_t at_ = 0;
    Rect frame_, screen_;
    std::vector<std::string> found_;
};

}  // namespace

std::vector<std::string> drawnTreeFaults(engine::Node& window) {
    return Faults(window).find();
}

}  // namespace journeys

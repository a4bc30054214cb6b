// Finding nodes in a scene the way a player's eye does: by what they show.
#pragma once

#include <functional>
#include <string_view>

#include "engine/controls/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

namespace support {

enum class Hidden { skipped, searched };

// The first node, in drawing order from the root, that matches.
inline engine::Node* findFirst(engine::Node* root, const std::function<bool(engine::Node*)>& match,
                               Hidden hidden = Hidden::searched) {
    std::function<engine::Node*(engine::Node*)> walk = [&](engine::Node* node) -> engine::Node* {
        if (hidden == Hidden::skipped && !node->isVisible()) return nullptr;
        if (match(node)) return node;
        for (const auto& child : node->children())
            if (engine::Node* found = walk(child.get())) return found;
        return nullptr;
    };
    return root ? walk(root) : nullptr;
}

// A label showing the text, or a button titled with it.
inline bool showsText(engine::Node* node, std::string_view text) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) return label->string() == text;
    if (auto* button = dynamic_cast<engine::ControlButton*>(node))
        return button->titleForState(engine::ControlState::normal) == text;
    return false;
}

}  // namespace support

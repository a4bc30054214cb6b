// Visits a node and every node below it, depth first, parents before their children.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace layout_check {

inline void eachNode(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    visit(node);
    for (const auto& child : node->children()) eachNode(child, visit);
}

}  // namespace layout_check

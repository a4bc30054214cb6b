/*
 * Gathers label texts depth first, a node's own before its children's.
 */
#include "game/compete/escort/EscortFixture.h"

#include "engine/scene/Label.h"

namespace compete_test {

std::string EscortTest::textsUnder(engine::Node* node) {
    // A hidden node silences everything below it, visible labels included.
    if (!node || !node->isVisible()) return {};
    std::string texts;
    if (auto* label = dynamic_cast<engine::Label*>(node)) texts = label->string();
    for (const auto& child : node->children()) texts += textsUnder(child.get());
    return texts;
}

}  // namespace compete_test

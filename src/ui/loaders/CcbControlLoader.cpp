#include "ui/loaders/CcbControlLoader.h"

#include "engine/layout/PropertyNames.h"

namespace ui {

namespace prop = engine::prop;

void CcbControlLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                               std::string_view name, int value,
                                               engine::LayoutReader& reader) {
    engine::ControlLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

void CcbControlLoader::offerIntegerToConfiguration(engine::Node* node, engine::Node* parent,
                                                   std::string_view name, int value,
                                                   engine::LayoutReader& reader) {
    ConfigurableLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

// A control takes its anchor and its position; its other points mean nothing to it.
void CcbControlLoader::onHandlePropTypePoint(engine::Node* node, engine::Node* parent,
                                             std::string_view name, engine::Vec2 value,
                                             engine::LayoutReader& reader) {
    if (name == prop::anchorPoint || name == prop::position)
        engine::ControlLoader::onHandlePropTypePoint(node, parent, name, value, reader);
}

void CcbControlLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent,
                                            std::string_view name, engine::Size value,
                                            engine::LayoutReader& reader) {
    if (name == prop::preferredSize) return node->setContentSize(value);
    engine::ControlLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

}  // namespace ui

#include "ui/loaders/LogListLoader.h"

#include <cstdint>

#include "engine/core/TextNumber.h"
#include "ui/config/DictionaryHelpers.h"

namespace ui {

namespace {

// "r,g,b" in decimal, each taken as its low byte; nothing with fewer than three parts.
std::optional<engine::Color3B> colourFromText(std::string_view text) {
    const auto parts = splitText(text, ",");
    if (parts.size() < 3) return std::nullopt;
    auto byte = [&](std::size_t i) { return static_cast<uint8_t>(engine::parseInt(parts[i])); };
    return engine::Color3B{byte(0), byte(1), byte(2)};
}

}  // namespace

engine::Ref<engine::NodeLoader> LogListLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new LogListLoader());
}

engine::Ref<engine::Node> LogListLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return LogList::create();
}

void LogListLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                          std::string_view name, float value,
                                          engine::LayoutReader& reader) {
    auto* list = dynamic_cast<LogList*>(node);
    if (list && name == "cell height") return list->setCellHeight(value);
    NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void LogListLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                           std::string_view name, std::string_view value,
                                           engine::LayoutReader& reader) {
    auto* list = dynamic_cast<LogList*>(node);
    if (list && name == "format") return list->setFormat(std::string(value));
    if (list && name == "color") {
        if (auto colour = colourFromText(value)) list->setTextColor(*colour);
        return;
    }
    ConfigurableLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void LogListLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                          std::string_view name, bool value,
                                          engine::LayoutReader& reader) {
    NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void LogListLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                            std::string_view name, int value,
                                            engine::LayoutReader& reader) {
    NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

}  // namespace ui

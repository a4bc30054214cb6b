#include "engine/layout/LabelLoader.h"

#include "engine/layout/PropertyNames.h"
#include "engine/scene/Label.h"

namespace engine {

namespace {
using K = PropertyKind;
constexpr float kDefaultFontSize = 20;
constexpr BuiltInAttribute kLabelAttributes[] = {
    {"font", prop::font, K::fontName},
    {"font-size", prop::fontSize, K::scaledFloat},
    {"dimensions", prop::dimensions, K::size},
    {"align", prop::align, K::integer, "left center right"},
    {"text", prop::text, K::string},
    {"color", prop::colour, K::colour},
    {"opacity", prop::opacity, K::integer},
};
}  // namespace

Ref<NodeLoader> LabelLoader::loader() {
    return Ref<NodeLoader>::adopt(new LabelLoader);
}

Ref<Node> LabelLoader::createNode(Node*, LayoutReader&) {
    return Label::create("", "", kDefaultFontSize);
}

AttributeTable LabelLoader::attributes() const {
    static const auto all = join(kLabelAttributes, NodeLoader::attributes());
    return all;
}

void LabelLoader::onHandlePropTypeString(Node* node, Node* parent, std::string_view name,
                                         std::string_view value, LayoutReader& reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (label && name == prop::text) return label->setString(value);
    NodeLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void LabelLoader::onHandlePropTypeFontName(Node* node, Node* parent, std::string_view name,
                                           std::string_view value, LayoutReader& reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (label && name == prop::font) return label->setFontName(value);
    NodeLoader::onHandlePropTypeFontName(node, parent, name, value, reader);
}

void LabelLoader::onHandlePropTypeScaledFloat(Node* node, Node* parent, std::string_view name,
                                              float value, LayoutReader& reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (label && name == prop::fontSize) return label->setFontSize(value);
    NodeLoader::onHandlePropTypeScaledFloat(node, parent, name, value, reader);
}

void LabelLoader::onHandlePropTypeSize(Node* node, Node* parent, std::string_view name, Size value,
                                       LayoutReader& reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (label && name == prop::dimensions) return label->setDimensions(value);
    NodeLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void LabelLoader::onHandlePropTypeInteger(Node* node, Node* parent, std::string_view name,
                                          int value, LayoutReader& reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (label && name == prop::align)
        return label->setHorizontalAlignment(static_cast<TextAlign>(value));
    NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

}  // namespace engine

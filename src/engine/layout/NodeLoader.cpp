#include "engine/layout/NodeLoader.h"

#include <algorithm>

#include "engine/layout/LayoutReader.h"
#include "engine/layout/PropertyNames.h"

namespace engine {

namespace {

using K = PropertyKind;
constexpr BuiltInAttribute kNodeAttributes[] = {
    {"size", prop::size, K::size},
    {"anchor", prop::anchorPoint, K::point},
    {"ignore-anchor", prop::ignoreAnchor, K::check},
    {"at", prop::position, K::point},
    {"scale", prop::scale, K::floating},
    {"scale-x", prop::scaleX, K::floating},
    {"scale-y", prop::scaleY, K::floating},
    {"tag", prop::tag, K::integer},
    {"visible", prop::visible, K::check},
};

}  // namespace

Ref<NodeLoader> NodeLoader::loader() {
    return Ref<NodeLoader>::adopt(new NodeLoader);
}

Ref<Node> NodeLoader::createNode(Node*, LayoutReader&) {
    return Node::create();
}

AttributeTable NodeLoader::attributes() const {
    return kNodeAttributes;
}

std::vector<BuiltInAttribute> NodeLoader::join(AttributeTable own, AttributeTable base) {
    std::vector<BuiltInAttribute> all(own.begin(), own.end());
    all.insert(all.end(), base.begin(), base.end());
    return all;
}

void NodeLoader::onHandlePropTypePoint(Node* node, Node*, std::string_view name, Vec2 value,
                                       LayoutReader& reader) {
    if (name == prop::position) return node->setPosition(value);
    if (name == prop::anchorPoint) return node->setAnchorPoint(value);
    reader.propertyNotTaken();
}

void NodeLoader::onHandlePropTypeSize(Node* node, Node*, std::string_view name, Size value,
                                      LayoutReader& reader) {
    if (name == prop::size) return node->setContentSize(value);
    reader.propertyNotTaken();
}

void NodeLoader::onHandlePropTypeFloat(Node* node, Node*, std::string_view name, float value,
                                       LayoutReader& reader) {
    if (name == prop::scale) return node->setScale(value);
    if (name == prop::scaleX) return node->setScaleX(value);
    if (name == prop::scaleY) return node->setScaleY(value);
    reader.propertyNotTaken();
}

void NodeLoader::onHandlePropTypeScaledFloat(Node*, Node*, std::string_view, float,
                                             LayoutReader& reader) {
    reader.propertyNotTaken();
}

void NodeLoader::onHandlePropTypeInteger(Node* node, Node*, std::string_view name, int value,
                                         LayoutReader& reader) {
    if (name == prop::tag) return node->setTag(value);
    if (name == prop::opacity)
        return node->setOpacity(static_cast<uint8_t>(std::clamp(value, 0, 255)));
    reader.propertyNotTaken();
}

void NodeLoader::onHandlePropTypeCheck(Node* node, Node*, std::string_view name, bool value,
                                       LayoutReader& reader) {
    if (name == prop::visible) return node->setVisible(value);
    if (name == prop::ignoreAnchor) return node->setIgnoreAnchorPointForPosition(value);
    reader.propertyNotTaken();
}

void NodeLoader::onHandlePropTypeSpriteFrame(Node*, Node*, std::string_view, Texture*,
                                             LayoutReader& reader) {
    reader.propertyNotTaken();
}

void NodeLoader::onHandlePropTypeColour(Node* node, Node*, std::string_view name, Color3B value,
                                        LayoutReader& reader) {
    if (name == prop::colour) return node->setColor(value);
    reader.propertyNotTaken();
}

void NodeLoader::onHandlePropTypeString(Node*, Node*, std::string_view, std::string_view,
                                        LayoutReader& reader) {
    reader.propertyNotTaken();
}

void NodeLoader::onHandlePropTypeFontName(Node*, Node*, std::string_view, std::string_view,
                                          LayoutReader& reader) {
    reader.propertyNotTaken();
}

void NodeLoader::onHandlePropTypeBinding(Node*, Node*, const ControlBinding&,
                                         LayoutReader& reader) {
    reader.propertyNotTaken();
}

}  // namespace engine

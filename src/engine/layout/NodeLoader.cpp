#include "engine/layout/NodeLoader.h"

#include <algorithm>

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
                                       LayoutReader&) {
    if (name == prop::position) node->setPosition(value);
    if (name == prop::anchorPoint) node->setAnchorPoint(value);
}

void NodeLoader::onHandlePropTypeSize(Node* node, Node*, std::string_view name, Size value,
                                      LayoutReader&) {
    if (name == prop::size) node->setContentSize(value);
}

void NodeLoader::onHandlePropTypeFloat(Node* node, Node*, std::string_view name, float value,
                                       LayoutReader&) {
    if (name == prop::scale) node->setScale(value);
    if (name == prop::scaleX) node->setScaleX(value);
    if (name == prop::scaleY) node->setScaleY(value);
}

void NodeLoader::onHandlePropTypeScaledFloat(Node*, Node*, std::string_view, float, LayoutReader&) {
}

void NodeLoader::onHandlePropTypeInteger(Node* node, Node*, std::string_view name, int value,
                                         LayoutReader&) {
    if (name == prop::tag) node->setTag(value);
    if (name == prop::opacity) node->setOpacity(static_cast<uint8_t>(std::clamp(value, 0, 255)));
}

void NodeLoader::onHandlePropTypeCheck(Node* node, Node*, std::string_view name, bool value,
                                       LayoutReader&) {
    if (name == prop::visible) node->setVisible(value);
    if (name == prop::ignoreAnchor) node->setIgnoreAnchorPointForPosition(value);
}

void NodeLoader::onHandlePropTypeSpriteFrame(Node*, Node*, std::string_view, Texture*,
                                             LayoutReader&) {}

void NodeLoader::onHandlePropTypeColour(Node* node, Node*, std::string_view name, Color3B value,
                                        LayoutReader&) {
    if (name == prop::colour) node->setColor(value);
}

void NodeLoader::onHandlePropTypeString(Node*, Node*, std::string_view, std::string_view,
                                        LayoutReader&) {}

void NodeLoader::onHandlePropTypeFontName(Node*, Node*, std::string_view, std::string_view,
                                          LayoutReader&) {}

void NodeLoader::onHandlePropTypeBinding(Node*, Node*, const ControlBinding&, LayoutReader&) {}

}  // namespace engine

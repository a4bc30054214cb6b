#include "engine/layout/NodeLoader.h"

#include <algorithm>

#include "engine/layout/LayoutReader.h"
#include "engine/layout/PropertyNames.h"
#include "engine/layout/TableLoader.h"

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

namespace {

// The plain node's names; what reaches the end of a chain untaken had no effect.
const LoaderTable<Node> kNodeProperties{
    .points = {{prop::position, [](Node& node, Vec2 at) { node.setPosition(at); }},
               {prop::anchorPoint, [](Node& node, Vec2 anchor) { node.setAnchorPoint(anchor); }}},
    .sizes = {{prop::size, [](Node& node, Size size) { node.setContentSize(size); }}},
    .floats = {{prop::scale, [](Node& node, float scale) { node.setScale(scale); }},
               {prop::scaleX, [](Node& node, float scale) { node.setScaleX(scale); }},
               {prop::scaleY, [](Node& node, float scale) { node.setScaleY(scale); }}},
    .integers = {{prop::tag, [](Node& node, int tag) { node.setTag(tag); }},
                 {prop::opacity,
                  [](Node& node, int opacity) {
                      node.setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
                  }}},
    .checks = {{prop::visible, [](Node& node, bool on) { node.setVisible(on); }},
               {prop::ignoreAnchor,
                [](Node& node, bool on) { node.setIgnoreAnchorPointForPosition(on); }}},
    .colours = {{prop::colour, [](Node& node, Color3B colour) { node.setColor(colour); }}},
};

template <class Value>
void applyOrReport(const PropertySetters<Node, Value>& setters, Node* node, std::string_view name,
                   Value value, LayoutReader& reader) {
    if (!setters.apply(node, name, value, reader)) reader.propertyNotTaken();
}

}  // namespace

void NodeLoader::onHandlePropTypePoint(Node* node, Node*, std::string_view name, Vec2 value,
                                       LayoutReader& reader) {
    applyOrReport(kNodeProperties.points, node, name, value, reader);
}

void NodeLoader::onHandlePropTypeSize(Node* node, Node*, std::string_view name, Size value,
                                      LayoutReader& reader) {
    applyOrReport(kNodeProperties.sizes, node, name, value, reader);
}

void NodeLoader::onHandlePropTypeFloat(Node* node, Node*, std::string_view name, float value,
                                       LayoutReader& reader) {
    applyOrReport(kNodeProperties.floats, node, name, value, reader);
}

void NodeLoader::onHandlePropTypeScaledFloat(Node*, Node*, std::string_view, float,
                                             LayoutReader& reader) {
    reader.propertyNotTaken();
}

void NodeLoader::onHandlePropTypeInteger(Node* node, Node*, std::string_view name, int value,
                                         LayoutReader& reader) {
    applyOrReport(kNodeProperties.integers, node, name, value, reader);
}

void NodeLoader::onHandlePropTypeCheck(Node* node, Node*, std::string_view name, bool value,
                                       LayoutReader& reader) {
    applyOrReport(kNodeProperties.checks, node, name, value, reader);
}

void NodeLoader::onHandlePropTypeSpriteFrame(Node*, Node*, std::string_view, Texture*,
                                             LayoutReader& reader) {
    reader.propertyNotTaken();
}

void NodeLoader::onHandlePropTypeColour(Node* node, Node*, std::string_view name, Color3B value,
                                        LayoutReader& reader) {
    applyOrReport(kNodeProperties.colours, node, name, value, reader);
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

/*
 * Supplies the plain node and the handlers at the end of every loader chain. Each table-driven
 * handler looks its property name up in kNodeProperties and sets the value on the node; a name not
 * found there goes back to the reader, which decides whether to log it. The attribute table says
 * what a layout may write, the property table what is done with it.
 */
#include "engine/layout/NodeLoader.h"

#include <algorithm>

#include "engine/layout/LayoutReader.h"
#include "engine/layout/PropertyNames.h"
#include "engine/layout/TableLoader.h"

namespace engine {

namespace {

using K = PropertyKind;
// The reader applies these from top to bottom: scale comes before scale-x and scale-y, so an axis
// given on its own has the last word wherever it stands in the file.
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
    // The view refers to a static array, so it stays valid after the call.
    return kNodeAttributes;
}

// The reader takes the first entry that matches, so a loader's own entry wins over a base entry of
// the same name, and its own attributes are applied before the base's.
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
                      // Clamped before the cast, which would wrap: 300 becomes 255 here, not 44,
                      // and -5 becomes 0.
                      node.setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
                  }}},
    .checks = {{prop::visible, [](Node& node, bool on) { node.setVisible(on); }},
               {prop::ignoreAnchor,
                [](Node& node, bool on) { node.setIgnoreAnchorPointForPosition(on); }}},
    .colours = {{prop::colour, [](Node& node, Color3B colour) { node.setColor(colour); }}},
};

}  // namespace

// Each kind's handler applies the plain node's names of that kind and reports any other.
#define TIPOFF_NODE_HANDLER(Kind, Value, setters)                                                  \
    void NodeLoader::onHandlePropType##Kind(Node* node, Node*, std::string_view name, Value value, \
                                            LayoutReader& reader) {                                \
        if (!kNodeProperties.setters.apply(node, name, value, reader)) reader.propertyNotTaken();  \
    }
// Makes one handler for each kind in the list. Bindings carry a ControlBinding instead of a name
// and value, so theirs is written out below.
TIPOFF_TABLE_KINDS(TIPOFF_NODE_HANDLER)
#undef TIPOFF_NODE_HANDLER

void NodeLoader::onHandlePropTypeBinding(Node*, Node*, const ControlBinding&,
                                         LayoutReader& reader) {
    // A plain node has no use for a control event, so each binding that gets this far is handed
    // back.
    reader.propertyNotTaken();
}

}  // namespace engine

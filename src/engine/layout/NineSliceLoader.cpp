#include "engine/layout/NineSliceLoader.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/PropertyNames.h"
#include "engine/scene/NineSliceSprite.h"

namespace engine {

namespace {
using K = PropertyKind;
constexpr BuiltInAttribute kNineSliceAttributes[] = {
    {"image", prop::image, K::spriteFrame},           {"inset-left", prop::insetLeft, K::floating},
    {"inset-right", prop::insetRight, K::floating},   {"inset-top", prop::insetTop, K::floating},
    {"inset-bottom", prop::insetBottom, K::floating}, {"color", prop::colour, K::colour},
    {"opacity", prop::opacity, K::integer},
};
}  // namespace

Ref<NodeLoader> NineSliceLoader::loader() {
    return Ref<NodeLoader>::adopt(new NineSliceLoader);
}

Ref<Node> NineSliceLoader::createNode(Node*, LayoutReader&) {
    return NineSliceSprite::create();
}

AttributeTable NineSliceLoader::attributes() const {
    static const auto all = join(kNineSliceAttributes, NodeLoader::attributes());
    return all;
}

void NineSliceLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, std::string_view name,
                                                  Texture* frame, LayoutReader& reader) {
    auto* sprite = dynamic_cast<NineSliceSprite*>(node);
    if (sprite && name == prop::image) return sprite->setTexture(frame);
    NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}

void NineSliceLoader::onHandlePropTypeFloat(Node* node, Node* parent, std::string_view name,
                                            float value, LayoutReader& reader) {
    auto* sprite = dynamic_cast<NineSliceSprite*>(node);
    if (!sprite || !name.starts_with("inset-"))
        return NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
    Insets insets = sprite->insets();
    if (name == prop::insetLeft) insets.left = value;
    if (name == prop::insetRight) insets.right = value;
    if (name == prop::insetTop) insets.top = value;
    if (name == prop::insetBottom) insets.bottom = value;
    const Size size = sprite->preferredSize();
    sprite->setInsets(insets);
    sprite->setPreferredSize(size);
}

}  // namespace engine

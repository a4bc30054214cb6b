#include "engine/layout/SpriteLoader.h"

#include "engine/layout/PropertyNames.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
using K = PropertyKind;
constexpr BuiltInAttribute kSpriteAttributes[] = {
    {"image", prop::image, K::spriteFrame}, {"color", prop::colour, K::colour},
    {"opacity", prop::opacity, K::integer}, {"flip-x", "flip-x", K::check},
    {"flip-y", "flip-y", K::check},
};
}  // namespace

Ref<NodeLoader> SpriteLoader::loader() {
    return Ref<NodeLoader>::adopt(new SpriteLoader);
}

Ref<Node> SpriteLoader::createNode(Node*, LayoutReader&) {
    return Sprite::create();
}

AttributeTable SpriteLoader::attributes() const {
    static const auto all = join(kSpriteAttributes, NodeLoader::attributes());
    return all;
}

void SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, std::string_view name,
                                               Texture* frame, LayoutReader& reader) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (sprite && name == prop::image) return sprite->setDisplayTexture(frame);
    NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}

void SpriteLoader::onHandlePropTypeCheck(Node* node, Node* parent, std::string_view name,
                                         bool value, LayoutReader& reader) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (sprite && name == "flip-x") return sprite->setFlipX(value);
    if (sprite && name == "flip-y") return sprite->setFlipY(value);
    NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

}  // namespace engine

/*
 * Makes off-screen pictures through the director's current backend, which is looked up again for
 * each operation. Clearing, drawing and reading back each put their work between beginTarget and
 * endTarget, so that later drawing goes to the enclosing target again.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

Ref<RenderTexture> RenderTexture::create(int width, int height) {
    RenderBackend* backend = Director::instance().backend();
    if (!backend || width <= 0 || height <= 0) return nullptr;
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    auto target = Texture::adopt(*backend, backend->createTarget(width, height), size);
    if (!target) return nullptr;
    auto texture = Ref<RenderTexture>::adopt(new RenderTexture(std::move(target)));
    // Pixels that no node covers later read back as transparent, since the target starts with
    // alpha 0 throughout.
    texture->clear({0, 0, 0, 0});
    return texture;
}

void RenderTexture::clear(Color4B color) {
    RenderBackend* current = Director::instance().backend();
    if (!current) return;
    RenderBackend& backend = *current;
    backend.beginTarget(target_->id());
    backend.clear(color);
    backend.endTarget();
}

void RenderTexture::draw(Node* node) {
    RenderBackend* current = Director::instance().backend();
    if (!node || !current) return;
    RenderBackend& backend = *current;
    backend.beginTarget(target_->id());
    DrawContext context{backend, 1};
    // Nodes count y upwards and the target counts rows downwards, so y becomes height - y: in a
    // target 100 high, y 0 lands on the bottom edge at 100 and y 100 on the top edge at 0.
    node->visit(context, Affine{1, 0, 0, -1, 0, target_->height()});
    backend.endTarget();
}

PixelImage RenderTexture::readPixels() {
    RenderBackend* current = Director::instance().backend();
    if (!current) return {};
    RenderBackend& backend = *current;
    backend.beginTarget(target_->id());
    PixelImage image = backend.readPixels();
    backend.endTarget();
    return image;
}

}  // namespace engine

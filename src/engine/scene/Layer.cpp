#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

namespace {
TouchDispatcher& dispatcher() {
    return Director::instance().touchDispatcher();
}
}  // namespace

Ref<Layer> Layer::create() {
    auto layer = Ref<Layer>::adopt(new Layer());
    return layer->init() ? layer : nullptr;
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::kDesignSize);
    return Node::init();
}

Layer::~Layer() {
    dispatcher().removeHandler(this);
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        registerTouches();
    else
        stopTouches();
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    dispatcher().setPriority(this, priority);
}

void Layer::setSwallowsTouches(bool swallows) {
    swallows_ = swallows;
    if (dispatcher().contains(this)) dispatcher().forceHandler(this, touchPriority_, swallows);
}

bool Layer::touchBegan(Touch&) {
    return false;
}

bool Layer::containsWorldPoint(Vec2 world) const {
    // Drawn at no size, it covers no point; its transform has no inverse to map one with.
    const Affine toWorld = nodeToWorldTransform();
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    const Vec2 local = toWorld.inverted().apply(world);
    return Rect{0, 0, contentSize().width, contentSize().height}.contains(local);
}

void Layer::onEnter() {
    Node::onEnter();
    if (touchEnabled_) registerTouches();
}

void Layer::onExit() {
    stopTouches();
    Node::onExit();
}

void Layer::registerTouches() {
    dispatcher().addHandler(this, touchPriority_, swallows_);
}

// A press it holds would otherwise wait for a lift that never reaches it: a button would
// stay pressed and refuse every later touch.
void Layer::stopTouches() {
    dispatcher().cancelHandler(this);
    dispatcher().removeHandler(this);
}

}  // namespace engine

/*
 * Sets up a node of the director's design size, anchored at its middle but positioned without
 * regard to that anchor.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Ref<Scene> Scene::create() {
    auto scene = Ref<Scene>::adopt(new Scene());
    return scene->init() ? scene : nullptr;
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::kDesignSize);
    return Node::init();
}

}  // namespace engine

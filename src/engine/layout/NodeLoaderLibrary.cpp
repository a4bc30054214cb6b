/*
 * Finds the loader for a layout class name in one shared map, which is built on first use and
 * already holds the engine's own kinds.
 */
#include "engine/layout/NodeLoaderLibrary.h"

#include "engine/layout/BaseLoaders.h"

namespace engine {

NodeLoaderLibrary& NodeLoaderLibrary::shared() {
    static NodeLoaderLibrary library;
    return library;
}

NodeLoaderLibrary::NodeLoaderLibrary() {
    registerNodeLoader("Node", NodeLoader::loader());
    registerNodeLoader("Layer", LayerLoader::loader());
    registerNodeLoader("Sprite", SpriteLoader::loader());
    registerNodeLoader("NineSlice", NineSliceLoader::loader());
    registerNodeLoader("Label", LabelLoader::loader());
    registerNodeLoader("Button", ButtonLoader::loader());
    registerNodeLoader("ScrollView", ScrollViewLoader::loader());
}

void NodeLoaderLibrary::registerNodeLoader(std::string_view className, Ref<NodeLoader> loader) {
    if (!loader) return;
    // An existing entry is left alone, so a second "Button" is dropped unless that name is
    // unregistered first.
    loaders_.try_emplace(std::string(className), std::move(loader));
}

void NodeLoaderLibrary::unregisterNodeLoader(std::string_view className) {
    if (const auto found = loaders_.find(className); found != loaders_.end()) loaders_.erase(found);
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(std::string_view className) const {
    const auto found = loaders_.find(className);
    // The pointer is borrowed: the map keeps its own reference, and unregistering the name gives
    // that one up.
    return found == loaders_.end() ? nullptr : found->second.get();
}

}  // namespace engine

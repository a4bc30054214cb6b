#include "engine/layout/LayerLoader.h"

#include "engine/scene/Layer.h"

namespace engine {

Ref<NodeLoader> LayerLoader::loader() {
    return Ref<NodeLoader>::adopt(new LayerLoader);
}

Ref<Node> LayerLoader::createNode(Node*, LayoutReader&) {
    return Layer::create();
}

}  // namespace engine

// The shared map from a layout class name to its loader. It starts with the engine's own
// kinds ("Node", "Layer", "Sprite", "NineSlice", "Label", "Button", "ScrollView"); the
// game registers its classes on top at start-up.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"

namespace engine {

class NodeLoaderLibrary {
  public:
    static NodeLoaderLibrary& shared();
    // A library holding only the engine's own kinds.
    NodeLoaderLibrary();

    // Registering a name that is already there keeps the loader that was first.
    void registerNodeLoader(std::string_view className, Ref<NodeLoader> loader);
    // Removes the name, whoever registered it.
    void unregisterNodeLoader(std::string_view className);
    NodeLoader* getNodeLoader(std::string_view className) const;

  private:
    std::map<std::string, Ref<NodeLoader>, std::less<>> loaders_;
};

}  // namespace engine

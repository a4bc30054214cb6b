// The root of what the director shows: a node of the design size at the origin.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
  public:
    static Ref<Scene> create();
    bool init() override;

  protected:
    Scene() = default;
};

}  // namespace engine

// What a layout needs to be read as the game reads it, without a window or a server: a
// headless director running a scene, the packaged files found through the game's search
// paths under a resource tree (and, for tests, a folder of layouts tried first), and the
// loaders of every class a layout may name.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"

namespace layout_check {

class CheckStage {
  public:
    explicit CheckStage(std::string resources, std::string layoutFolder = {});
    ~CheckStage();
    CheckStage(const CheckStage&) = delete;
    CheckStage& operator=(const CheckStage&) = delete;

    bool ready() const { return backend_ != nullptr; }

  private:
    std::unique_ptr<engine::SdlBackend> backend_;
    engine::Ref<engine::Scene> scene_;
};

}  // namespace layout_check

// The studio logo that the game opens with: on a light backdrop it fades in for 0.35 s,
// holds for 0.9 s and fades out for 0.35 s, then tells its delegate, which shows the main
// scene. The times run from the moment the logo's scene is shown.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace game {

class ShiningLogoSceneDelegate;

class ShiningLogoScene : public engine::Layer {
  public:
    static constexpr int kTag = 10, kZOrder = 10;  // the launch finds the layer by its tag
    static constexpr int kBackgroundTag = 100;
    static constexpr float kFadeInSeconds = 0.35f, kHoldSeconds = 0.9f, kFadeOutSeconds = 0.35f;

    // A fresh scene holding the logo layer.
    static engine::Ref<engine::Scene> scene();
    static engine::Ref<ShiningLogoScene> create();
    bool init() override;

    // Not owned; null at first.
    ShiningLogoSceneDelegate* getDelegate() const { return delegate_; }
    void setDelegate(ShiningLogoSceneDelegate* delegate) { delegate_ = delegate; }
    void finishShiningLogos();

  protected:
    ShiningLogoScene() = default;

  private:
    void addBackground();
    void addLogo();

    ShiningLogoSceneDelegate* delegate_ = nullptr;
};

}  // namespace game

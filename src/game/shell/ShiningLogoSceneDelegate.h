// Told when the logo has faded in, held and faded out.
#pragma once

namespace game {

class ShiningLogoScene;

class ShiningLogoSceneDelegate {
  public:
    virtual ~ShiningLogoSceneDelegate() = default;
    virtual void shiningLogoSceneDidFinishShiningLogos(ShiningLogoScene* logo) { (void)logo; }
};

}  // namespace game

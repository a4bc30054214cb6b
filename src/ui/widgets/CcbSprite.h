// The picture of layouts that follows the page data: the value at its key names an image
// file, directly or through a value-to-file map. It greys itself when its enable conditions
// fail, can stretch sideways by a count from the data and can bob back and forth.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/scene/Sprite.h"
#include "ui/config/ControlConfigure.h"

namespace ui {

// Stands where a picture is missing.
inline constexpr std::string_view kEmptyPicture = "jingjichang/jjc_emp.png";

class CcbSprite : public engine::Sprite, public ControlConfigure {
  public:
    enum AnimationScheme { still = 0, sideways = 1, upAndDown = 2 };
    static constexpr int kBobTag = 99;

    static engine::Ref<CcbSprite> create();
    using Sprite::init;
    // An empty sprite carrying the root of a layout file as its child.
    bool init(std::string_view layoutFile);

    bool getIsJpg() const { return jpg_; }
    void setIsJpg(bool jpg) { jpg_ = jpg; }
    int getAnimationScheme() const { return animationScheme_; }
    void setAnimationScheme(int scheme) { animationScheme_ = scheme; }
    // Value -> file name.
    engine::Dictionary* getTextures() const { return textures_; }
    void setTextures(engine::Ref<engine::Dictionary> map) { textures_ = std::move(map); }
    const std::string& getTextureDirectory() const { return textureDirectory_; }
    void setTextureDirectory(std::string directory) { textureDirectory_ = std::move(directory); }
    // The data entry whose number becomes the horizontal scale.
    const std::string& getScaleCount() const { return scaleCount_; }
    void setScaleCount(std::string name) { scaleCount_ = std::move(name); }
    bool isEnabled() const { return enabled_; }
    void setVisable(bool visible) { setVisible(visible); }
    // The empty picture; size and texture rectangle stay.
    void showPlaceholder();

    void reloadData(engine::Dictionary* data) override;
    // Shows the picture the value names.
    void reloadData(const std::string& value) override;

  protected:
    CcbSprite() = default;

  private:
    void showMapped(const std::string& value);
    void showNamed(const std::string& value);
    bool showFile(const std::string& file, bool mayGrey, bool takeSize);
    void startBobbing();
    void stopBobbing();

    bool jpg_ = false;
    int animationScheme_ = still;
    engine::Ref<engine::Dictionary> textures_;
    std::string textureDirectory_, scaleCount_;
    bool enabled_ = true;
    bool bobbing_ = false;
    engine::Vec2 restingPosition_;
};

}  // namespace ui

/*
 * Chooses a sprite's texture from page data and animates the sprite. A dictionary reload ends a
 * running bob, settles the enabled state, and hands the key's value to the string overload, which
 * goes through the map or builds a file name. The enabled state has to be settled before that,
 * because loading a file reads it to decide on grey. The bob starts last, from the resting
 * position.
 */
#include "ui/widgets/CcbSprite.h"

#include "engine/scene/Director.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Repeat.h"
#include "engine/scene/Sequence.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/LayoutFile.h"
#include "ui/page/ScreenHost.h"
#include "ui/widgets/GrayTexture.h"

namespace ui {

namespace {

constexpr float kBobSeconds = 0.25f;
constexpr float kBobDistance = 20;
constexpr std::string_view kEquipmentIcons = "equipment_icon/";

engine::Texture* picture(std::string_view file) {
    return engine::Director::instance().textureCache().addImage(file);
}

}  // namespace

engine::Ref<CcbSprite> CcbSprite::create() {
    auto sprite = engine::Ref<CcbSprite>::adopt(new CcbSprite());
    return sprite->init() ? sprite : nullptr;
}

bool CcbSprite::init(std::string_view layoutFile) {
    if (!init()) return false;
    // A layout that gives no root still counts as success and leaves the sprite without a child.
    if (auto root = nodeFromCcb(layoutFile)) {
        root->setAnchorPoint({0, 0});
        addChild(root);
    }
    return true;
}

void CcbSprite::showPlaceholder() {
    if (engine::Texture* empty = picture(kEmptyPicture)) setTexture(empty);
}

// A grey copy is made afresh at every reload of a disabled sprite.
bool CcbSprite::showFile(const std::string& file, bool mayGrey, bool takeSize) {
    engine::Texture* texture = picture(file);
    if (!texture) return false;
    setTexture(texture);
    if (takeSize) setTextureRect({0, 0, texture->width(), texture->height()});
    // The grey copy is drawn from this sprite, so the new picture and its rectangle must be in
    // place first. If no copy can be made, the coloured picture stays.
    if (mayGrey && !enabled_) {
        if (auto grey = grayTextureWithSprite(this, false)) setTexture(grey);
    }
    return true;
}

// A value the map does not know, or a file that does not load, keeps the picture shown.
void CcbSprite::showMapped(const std::string& value) {
    const std::string& file = textures_->text(value);
    if (!file.empty()) showFile(textureDirectory_ + file, true, false);
}

// The value's own picture, else the equipment icon of that name (never greyed), else the
// empty picture.
void CcbSprite::showNamed(const std::string& value) {
    // The directory must bring its own slash: "heads/" with the value "12" tries "heads/12.png",
    // then "equipment_icon/12.png".
    const std::string file = textureDirectory_ + value + (jpg_ ? ".jpg" : ".png");
    if (showFile(file, true, true)) return;
    if (showFile(std::string(kEquipmentIcons) + value + ".png", false, true)) return;
    showPlaceholder();
}

void CcbSprite::reloadData(const std::string& value) {
    // An empty value gives the empty picture even without a key, while other values are ignored
    // until a key is set.
    if (value.empty()) return showPlaceholder();
    if (getKey().empty()) return;
    if (textures_) return showMapped(value);
    showNamed(value);
}

void CcbSprite::reloadData(engine::Dictionary* data) {
    // Stopping first puts the sprite back at rest before startBobbing records its position again;
    // a sprite found hidden below stays still.
    stopBobbing();
    ControlConfigure::reloadData(data);
    if (!isVisible()) return;
    if (!getEnableConditions().empty())
        enabled_ = showOrEnableFromConditions(getEnableConditions(), dataScope(data));
    if (!getKey().empty()) {
        std::string value = textForKeyPath(data, getKey());
        const engine::Dictionary* manager = ScreenHost::current().managerInfo();
        // The manager's own entry stands in only when the page data has nothing at the key.
        if (value.empty() && manager) value = manager->text(getKey());
        reloadData(value);
    }
    // A count of 3 draws the sprite three times as wide; null data gives a scale of 0.
    if (!scaleCount_.empty()) setScaleX(static_cast<float>(data ? data->intValue(scaleCount_) : 0));
    if (animationScheme_ != still) startBobbing();
}

void CcbSprite::startBobbing() {
    // The scheme is a plain int, so a number outside the enum gets a zero offset and the sprite
    // stays in place.
    const engine::Vec2 offset = animationScheme_ == sideways    ? engine::Vec2{kBobDistance, 0}
                                : animationScheme_ == upAndDown ? engine::Vec2{0, kBobDistance}
                                                                : engine::Vec2{};
    auto bob = engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(kBobSeconds, offset),
                                  engine::MoveBy::create(kBobSeconds, offset * -1)}));
    bob->setTag(kBobTag);
    restingPosition_ = position();
    bobbing_ = true;
    runAction(bob);
}

// A bob stopped half-way goes back to where it started, so reloads do not walk the sprite.
void CcbSprite::stopBobbing() {
    stopActionByTag(kBobTag);
    // Without the flag, a sprite that never bobbed would jump to the default resting position.
    if (bobbing_) setPosition(restingPosition_);
    bobbing_ = false;
}

}  // namespace ui

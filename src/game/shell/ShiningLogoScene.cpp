/*
 * Builds a scene with one layer that plays the opening logo and then reports to its delegate. The
 * backdrop and the logo each run their own copy of the same fade sequence, which keeps them in
 * step, but the final callback hangs on the logo's sequence alone, so the delegate is told once.
 * The delegate has to be set before the sequence ends, because the report is not repeated.
 */
#include "game/shell/ShiningLogoScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Fade.h"
#include "engine/scene/Instant.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Sprite.h"
#include "game/shell/ShiningLogoSceneDelegate.h"

namespace game {

namespace {

constexpr const char* kBackdrop = "white.png";
constexpr const char* kLogo = "orvik.png";

// The whole surface in the layer's points: on a screen of another shape than the design, the
// backdrop reaches into the margins beside it.
engine::Rect visibleArea() {
    const auto& director = engine::Director::instance();
    const engine::Size surface = director.surfaceSize();
    // The surface's y grows downwards and the world's upwards, so the surface's bottom left corner
    // gives the low point. With low (-100, 0) and high (1060, 640), the result starts at (-108,
    // -8) and measures 1176 by 656.
    const engine::Vec2 low = director.surfaceToWorld({0, surface.height});
    const engine::Vec2 high = director.surfaceToWorld({surface.width, 0});
    constexpr float kBleed = 8;  // the picture's soft edges stay off the screen
    return {low.x - kBleed, low.y - kBleed, high.x - low.x + 2 * kBleed,
            high.y - low.y + 2 * kBleed};
}

engine::Ref<engine::Action> shine(engine::Ref<engine::Action> then = nullptr) {
    // Fading to 255 when already at 255 changes nothing visible and serves as the hold. The three
    // steps take 0.35 + 0.9 + 0.35 = 1.6 s, and `then` runs after them.
    std::vector<engine::Ref<engine::Action>> steps{
        engine::FadeTo::create(ShiningLogoScene::kFadeInSeconds, 255),
        engine::FadeTo::create(ShiningLogoScene::kHoldSeconds, 255),
        engine::FadeTo::create(ShiningLogoScene::kFadeOutSeconds, 0),
    };
    if (then) steps.push_back(std::move(then));
    return engine::Sequence::create(std::move(steps));
}

}  // namespace

engine::Ref<engine::Scene> ShiningLogoScene::scene() {
    auto scene = engine::Scene::create();
    // If the layer cannot be made, the caller still gets a scene, but an empty one; a lookup by
    // kTag then finds nothing.
    if (auto layer = create()) scene->addChild(layer, kZOrder, kTag);
    return scene;
}

engine::Ref<ShiningLogoScene> ShiningLogoScene::create() {
    auto layer = engine::Ref<ShiningLogoScene>::adopt(new ShiningLogoScene());
    // On a failed init the Ref releases the half-made layer.
    return layer->init() ? layer : nullptr;
}

bool ShiningLogoScene::init() {
    if (!Layer::init()) return false;
    // Must come before addLogo(), which centres the picture by the content size.
    setContentSize(engine::Director::instance().winSize());
    addBackground();
    addLogo();
    return true;
}

void ShiningLogoScene::addBackground() {
    auto backdrop = engine::NineSliceSprite::create(kBackdrop);
    if (!backdrop)
        return engine::log("logo: %s is missing; the logo shows on the night", kBackdrop);
    const engine::Rect area = visibleArea();
    backdrop->setPreferredSize({area.width, area.height});
    // Anchored at its lower left corner, so that the area's origin can be used as the position
    // directly.
    backdrop->setAnchorPoint({0, 0});
    backdrop->setPosition(area.x, area.y);
    // Starts transparent, because FadeTo begins at the current opacity and would otherwise show no
    // fade in.
    backdrop->setOpacity(0);
    backdrop->runAction(shine());
    addChild(backdrop, 0, kBackgroundTag);
}

// Without its picture the logo still takes its time, so the game comes up all the same.
void ShiningLogoScene::addLogo() {
    auto finish = engine::CallFunc::create([this] { finishShiningLogos(); });
    auto logo = engine::Sprite::create(kLogo);
    if (!logo) {
        engine::log("logo: %s is missing; the logo's time passes without it", kLogo);
        const float total = kFadeInSeconds + kHoldSeconds + kFadeOutSeconds;
        // With no sprite to run it, the layer itself runs the wait, for the same 1.6 s.
        runAction(engine::Sequence::create({engine::DelayTime::create(total), finish}));
        return;
    }
    logo->setOpacity(0);
    logo->setPosition(contentSize().width / 2, contentSize().height / 2);
    logo->runAction(shine(std::move(finish)));
    addChild(logo);
}

void ShiningLogoScene::finishShiningLogos() {
    // Without a delegate the logo ends silently and nothing follows it.
    if (delegate_) delegate_->shiningLogoSceneDidFinishShiningLogos(this);
}

}  // namespace game

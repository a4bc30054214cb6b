/*
 * Runs numbered frames on a carrier sprite and times their sounds through schedules on the owner
 * node. A play schedules the sound, takes the kept animation or builds it, and replaces the
 * carrier on the court; a shock wave then adds its picture at the same position and scale. Kind
 * values start at one, so the table of files and the array of kept animations are both indexed by
 * the value minus one.
 */
#include "game/match/views/CourtAnimations.h"

#include "engine/core/Format.h"
#include "engine/io/Audio.h"
#include "engine/scene/Director.h"
#include "ui/page/PanelScale.h"

namespace game::match {

namespace {

struct Kind {
    const char* frames;
    int last;
    const char* sound;
    float soundDelay;
};

// The rows must stay in the order of the Animation values. With 0.1 seconds a frame, the 18 frames
// of the first row last 1.8 seconds and its sound starts at 1.3.
constexpr Kind kKinds[] = {
    {"game_pic/frames/toulan_%d.png", 18, "game_pic/sound/match_shoot.mp3", 1.3f},
    {"game_pic/frames/koulan_%d.png", 10, "game_pic/sound/match_dunk.mp3", 0.5f},
    {"game_pic/frames/gaimao_%d.png", 13, "game_pic/sound/match_block.mp3", 0.1f},
    {"game_pic/frames/shockwave_%d.png", 16, "game_pic/sound/match_boom.mp3", 0.1f},
};
constexpr float kFrameDelay = 0.1f, kWaveShown = 2.0f;
constexpr int kAnimationTag = 999, kCentreTag = 20100, kOnTop = 10;
constexpr const char* kCarrier = "game_pic/jingjichang/jjc_emp.png";
constexpr const char* kSizeReference = "game_pic/frames/toulan_1.png";

const Kind& kindOf(Animation kind) {
    return kKinds[static_cast<int>(kind) - 1];
}

// Scheduling and the destructor both build the key here, so a pending sound can be found again by
// its kind alone.
engine::ScheduleKey soundKey(Animation kind) {
    return engine::ScheduleKey::named(engine::format("court sound %d", static_cast<int>(kind)));
}

}  // namespace

CourtAnimations::~CourtAnimations() {
    // The schedules belong to the owner and would outlive this object, so sounds still waiting are
    // cancelled.
    for (Animation kind :
         {Animation::Shot, Animation::Dunk, Animation::Block, Animation::ShockWave})
        owner_.unscheduleCall(soundKey(kind));
}

const char* CourtAnimations::soundOf(Animation kind) {
    return kindOf(kind).sound;
}

engine::Animation* CourtAnimations::cached(Animation kind) const {
    return animations_[static_cast<std::size_t>(kind) - 1];
}

engine::Animation* CourtAnimations::animationOf(Animation kind) {
    // A reference to the slot, so the new animation is stored in place. A slot that is still null
    // is tried again on the next call.
    auto& slot = animations_[static_cast<std::size_t>(kind) - 1];
    if (!slot) {
        const Kind& k = kindOf(kind);
        slot = engine::Animation::createFromNumberedFiles(k.frames, 1, k.last, kFrameDelay);
    }
    return slot;
}

// Tall enough to fill the main scene's height, whatever the court's own scale.
float CourtAnimations::scaleFor(engine::Node*) const {
    // One reference frame sets the scale for all kinds. With a window height of 640, a frame
    // height of 320 and a panel scale of 0.5, the result is 640 / 320 / 0.5 = 4. A missing texture
    // or a panel scale of zero gives 1 instead of a division by zero.
    engine::Texture* reference =
        engine::Director::instance().textureCache().addImage(kSizeReference);
    const float height = reference ? reference->height() : 0;
    const float panel = ui::getPanelScale();
    if (height <= 0 || panel <= 0) return 1;
    return engine::Director::instance().winSize().height / height / panel;
}

void CourtAnimations::play(Animation kind, int waveNumber, engine::Node* court) {
    // Scheduled before the court is checked, so the sound plays even without a court to draw on.
    scheduleSound(kind);
    if (!court) return;
    // A new play cuts off the one before it. Nothing in this class removes the carrier when its
    // frames end, so it stays under its tag until this line takes it off.
    court->removeChildByTag(kAnimationTag);
    engine::Animation* animation = animationOf(kind);
    auto carrier = engine::Sprite::create(kCarrier);
    const engine::Node* centre = court->getChildByTag(kCentreTag);
    if (!carrier || !animation) return;
    const float scale = scaleFor(court);
    const engine::Vec2 at = centre ? centre->position() : engine::Vec2{};
    carrier->setAnchorPoint({0.5f, 0.5f});
    carrier->setPosition(at);
    carrier->setScale(scale);
    court->addChild(carrier, kOnTop, kAnimationTag);
    carrier->runAction(engine::Animate::create(animation));
    if (kind == Animation::ShockWave) showWave(waveNumber, court, at, scale);
}

void CourtAnimations::showWave(int waveNumber, engine::Node* court, engine::Vec2 at, float scale) {
    // The member holds one picture only, so the old one must leave the court before its reference
    // is overwritten.
    removeAnimationImage();
    aniSprite_ = engine::Sprite::create(engine::format("game_pic/frames/wave_%d.png", waveNumber));
    if (!aniSprite_) return;
    aniSprite_->setAnchorPoint({0.5f, 0.5f});
    aniSprite_->setPosition(at);
    aniSprite_->setScale(scale);
    court->addChild(aniSprite_, kOnTop);
    owner_.scheduleCall(
        engine::ScheduleKey::named("court wave"), [this](float) { removeAnimationImage(); }, 0, 0,
        kWaveShown);
}

void CourtAnimations::removeAnimationImage() {
    // The picture is only detached: aniSprite_ stays set, wavePicture() still returns it, and a
    // second call finds no parent and does nothing.
    if (aniSprite_ && aniSprite_->parent()) aniSprite_->removeFromParent();
}

// Each kind has its own schedule, so a dunk right after a shot keeps both sounds.
void CourtAnimations::scheduleSound(Animation kind) {
    const Kind& k = kindOf(kind);
    const std::string sound = k.sound;
    owner_.scheduleCall(
        soundKey(kind), [sound](float) { engine::audio().playEffect(sound, false); }, 0, 0,
        k.soundDelay);
}

}  // namespace game::match

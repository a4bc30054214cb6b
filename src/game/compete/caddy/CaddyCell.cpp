/*
 * The cell builds its parts when they are first needed and afterwards shows or hides them.
 * setCaddy switches between the card and the free hint, while the lock methods set locked_, which
 * keeps the hint away. The card's dictionary value also tells CaddyListControl whether a tap hit a
 * caddy.
 */
#include "game/compete/caddy/CaddyCell.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "ui/page/LayoutFile.h"

namespace game {

namespace {
// The card lies above both the lock picture and the free hint, which share the lower layer.
constexpr int kLockZ = 1, kCardZ = 2;
constexpr float kFreeTextSize = 18;
constexpr engine::Color3B kQuietText{0x93, 0xA4, 0xBF};
}  // namespace

engine::Ref<CaddyCell> CaddyCell::create() {
    auto cell = engine::Ref<CaddyCell>::adopt(new CaddyCell());
    return cell->init() ? cell : nullptr;
}

bool CaddyCell::init() {
    if (!ControlButton::init()) return false;
    engine::Ref<engine::NineSliceSprite> frame = engine::NineSliceSprite::create(kFrame);
    // A missing frame picture does not fail the cell, but its size is then not set from the frame;
    // the grid spaces its cells by that size.
    if (frame) {
        setBackgroundForState(frame, engine::ControlState::normal);
        setPreferredSize(frame->contentSize());
    }
    setZoomOnTouchDown(false);
    return true;
}

void CaddyCell::setCaddy(engine::Dictionary* caddy) {
    showFree(!caddy && !locked_);
    if (!caddy) {
        if (!content_) return;
        // Hiding the card is not enough: cellTapped reads this value, and a stale one would make
        // an empty slot answer with the former caddy. The card itself is kept for reuse.
        content_->setDictValue(nullptr);
        content_->setVisible(false);
        return;
    }
    if (!content_) {
        const engine::Ref<engine::Node> card = ui::nodeFromCcb(kCardLayout);
        // If the layout's root is not a sub-page, content_ stays null and the next caddy tries to
        // build it again.
        content_ = dynamic_cast<ui::SubPage*>(card.get());
        if (!content_) return;
        content_->setAnchorPoint({0, 0});
        addChild(content_, kCardZ);
    }
    content_->setVisible(true);
    content_->setDictValue(engine::Ref<engine::Dictionary>(caddy));
    content_->reloadData(caddy);
}

void CaddyCell::showFree(bool free) {
    // The label is made when it must first show; hiding it before then does nothing.
    if (free && !freeHint_) {
        const engine::Size size = contentSize();
        freeHint_ = engine::Label::create(kFreeText, "Helvetica", kFreeTextSize, {size.width, 0},
                                          engine::TextAlign::Center);
        if (!freeHint_) return;
        freeHint_->setColor(kQuietText);
        freeHint_->setPosition(size.width / 2, size.height / 2);
        addChild(freeHint_, kLockZ);
    }
    if (freeHint_) freeHint_->setVisible(free);
}

engine::Label* CaddyCell::freeHint() const {
    return freeHint_ && freeHint_->isVisible() ? freeHint_.get() : nullptr;
}

void CaddyCell::lockCellAtUnlockLevel(int level) {
    showFree(false);
    locked_ = true;
    // Level 30 picks "jjc_unlock_lv30.png".
    addLockPicture(engine::format("jingjichang/jjc_unlock_lv%d.png", level));
}

void CaddyCell::vipLockCell() {
    showFree(false);
    locked_ = true;
    addLockPicture("jingjichang/jjc_unlock_vip.png");
}

// Each call adds another picture and keeps no handle to it, so a cell should be locked once, as
// the grid does when it is built.
void CaddyCell::addLockPicture(const std::string& file) {
    engine::Ref<engine::Sprite> lock = engine::Sprite::create(file);
    if (!lock) return;
    const engine::Size size = contentSize();
    lock->setPosition({size.width / 2, size.height / 2});
    addChild(lock, kLockZ);
}

}  // namespace game

// The hub's top bar: money, gold and tickets, the experience bar, and the level-up picture.
#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/String.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "game/data/JsonData.h"
#include "game/hub/MainPanel.h"

namespace game {

namespace {

// Both the threshold and the divisor of shortenedMoney, so the shortest shortened amount is "1W".
constexpr long kShortenFrom = 10000;
constexpr int kLevelUpFrames = 10;
// Ten frames at this length make the level-up picture run for one second.
constexpr float kLevelUpFrameSeconds = 0.1f;
constexpr int kLevelUpZOrder = 10;

// The experience a level needs, or 0 when the table does not know the level.
double experienceNeeded(const engine::Dictionary& manager) {
    // Rows are looked up by the level's text, exactly as the manager info holds it. The 0 for an
    // unknown level makes placeExperienceMarker skip its division.
    const engine::Dictionary* table = JsonData::curDataJson()->dictionary("managerExp_info");
    const engine::Dictionary* row = table ? table->dict(manager.text("level")) : nullptr;
    return row ? row->doubleValue("exp") : 0;
}

}  // namespace

// Whole units only, cut and not rounded: 9999 stays "9999", 10000 becomes "1W" and 19999 is still
// "1W". Negative amounts lie below the threshold and are written in full.
std::string shortenedMoney(long amount) {
    return amount < kShortenFrom ? engine::format("%ld", amount)
                                 : engine::format("%ldW", amount / kShortenFrom);
}

void MainPanel::updateMoney(long amount, std::string_view name) {
    if (engine::Dictionary* root = getRootDict())
        root->setText("_" + std::string(name), shortenedMoney(amount));
}

void MainPanel::updateBaseInfo() {
    const engine::Dictionary* manager = ddmc_ ? ddmc_->getManagerInfo() : nullptr;
    // Manager info may not have arrived when the role data calls this; onManagerInfo calls it
    // again once it is stored.
    if (!manager) return;
    for (const auto& entry : *manager) {
        const auto* text = dynamic_cast<const engine::String*>(entry.value.get());
        if (!text || text->text().empty()) break;
        const std::string& name = entry.key.text;
        if (name == "money" || name == "gold" || name == "ticket")
            updateMoney(static_cast<long>(manager->int64Value(name)), name);
        else if (name == "exp")
            placeExperienceMarker(manager->doubleValue("exp"), experienceNeeded(*manager));
    }
}

// The marker runs from 1001 to 1002; the fill (1004) follows it. A level the table does not
// know leaves both at the start.
void MainPanel::placeExperienceMarker(double exp, double needed) {
    engine::Node* corner = group(kTopLeft);
    engine::Node* start = corner ? corner->getChildByTag(kExpStart) : nullptr;
    engine::Node* end = corner ? corner->getChildByTag(kExpEnd) : nullptr;
    engine::Node* marker = corner ? corner->getChildByTag(kExpMarker) : nullptr;
    if (!start || !end || !marker) return;
    // Clamped so that surplus experience cannot push the marker past the end. With the start at
    // 100, the end at 300 and 250 of 1000 experience, the share is 0.25 and x becomes 150.
    const double share = needed > 0 ? std::clamp(exp / needed, 0.0, 1.0) : 0.0;
    const float span = end->position().x - start->position().x;
    const float x = start->position().x + static_cast<float>(span * share);
    marker->setPosition(x, marker->position().y);
    // The fill is stretched from its own position to the marker, and its width is never negative.
    // It is optional, unlike the three nodes checked above.
    if (engine::Node* fill = corner->getChildByTag(kExpFill))
        fill->setContentSize({std::max(x - fill->position().x, 0.0f), fill->contentSize().height});
}

void MainPanel::playLevelupAni() {
    engine::Node* root = rootLayer();
    if (!root) return;
    // A level-up that follows another replaces its picture instead of lying on top of it.
    root->removeChildByTag(kLevelUp);
    auto sprite = engine::Sprite::create("game_pic/jingjichang/jjc_emp.png");
    auto animation = engine::Animation::createFromNumberedFiles(
        "game_pic/frames/levelup_%d.png", 1, kLevelUpFrames, kLevelUpFrameSeconds);
    if (!sprite || !animation) return;
    const engine::Size screen = root->contentSize();
    const engine::Texture* first = animation->frames().front();
    sprite->setPosition(screen.width / 2, screen.height / 2);
    // Scaled by the first frame's height so that it fills the screen's height: 640 over a frame of
    // 320 gives 2. The lower bound of 1 avoids dividing by zero.
    sprite->setScale(screen.height / std::max(first->size().height, 1.0f));
    root->addChild(sprite, kLevelUpZOrder, kLevelUp);
    sprite->runAction(engine::Animate::create(animation));
}

}  // namespace game

// What the court shows over the formation: the highlight banners and the vs bar.
#include "engine/scene/Director.h"
#include "engine/scene/Fade.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Sequence.h"
#include "game/match/views/CourtPictures.h"
#include "game/match/views/HighlightView.h"
#include "game/match/views/MatchScene.h"
#include "game/match/views/PlayerInfoView.h"

namespace game::match {

namespace {

// Older banners and vs bars are cleared once this many are on their layer.
constexpr std::size_t kMostBanners = 5, kMostVsPanels = 10;
// The arrow's fade and the result picture's rise and fade share this length, so the two vanish
// together.
constexpr float kVsFade = 0.5f;
constexpr engine::Vec2 kResultRise{0, 30};

// Zero is a miss and 1 a foul; every other value, negative ones included, falls to the third
// picture.
const char* resultPicture(int result) {
    if (result == 0) return "game_pic/zhandou/zd_info_miss.png";
    return result == 1 ? "game_pic/zhandou/zd_info_foul.png" : "game_pic/zhandou/zd_info_off.png";
}

}  // namespace

// The layer is emptied before the new banner is built, so a banner that fails to load after a
// clear leaves none showing. The size is tested before the adding: with five children a sixth
// still joins them, and the call that finds six clears them all and starts again with one.
void MatchScene::addShowBar(std::string_view name, std::string_view icon, int kind, int number) {
    if (!showBarLayer_) return;
    if (showBarLayer_->children().size() > kMostBanners) removeShowBar();
    auto banner = HighlightView::view();
    if (!banner) return;
    banner->setAnchorPoint({0.5f, 0.5f});
    banner->setIgnoreAnchorPointForPosition(false);
    banner->setPosition(contentSize().width / 2, contentSize().height / 2);
    banner->setShorBarInfo(name, icon, kind, number);
    banner->playAction();
    showBarLayer_->addChild(banner);
}

void MatchScene::removeShowBar() {
    if (showBarLayer_) showBarLayer_->removeAllChildren();
}

void MatchScene::addVsBar(int side, int result, std::string_view attackerName,
                          std::string_view defenderName, std::string_view attackerIcon,
                          std::string_view defenderIcon, std::string_view attackerMove,
                          std::string_view defenderMove, int attackerQuality, int defenderQuality) {
    if (!vsBarLayer_) return;
    // Panels arrive in pairs, so from an empty layer the count runs 0, 2, 4 up to 12. Ten still
    // passes the test; the call that finds twelve clears them. Faded panels stay on the layer
    // until such a clear.
    if (vsBarLayer_->children().size() > kMostVsPanels) vsBarLayer_->removeAllChildren();
    auto left = PlayerInfoView::view("left");
    auto right = PlayerInfoView::view("right");
    if (!left || !right) return;
    // The scene's own tagged children mark where the panels stand. Without a marker the panel
    // keeps the position it was created with.
    for (auto [panel, tag] : {std::pair{left.get(), kLeftVsPanel}, {right.get(), kRightVsPanel}})
        if (const engine::Node* at = getChildByTag(tag)) panel->setPosition(at->position());
    // Side 0 attacks from the left panel, any other side from the right. Only the roles swap; the
    // panels keep their places.
    PlayerInfoView* attacker = side == 0 ? left.get() : right.get();
    PlayerInfoView* defender = side == 0 ? right.get() : left.get();
    attacker->setVsBarInfo(PlayerInfoView::kAttacker, attackerQuality, attackerIcon, attackerMove,
                           attackerName);
    defender->setVsBarInfo(PlayerInfoView::kDefender, defenderQuality, defenderIcon, defenderMove,
                           defenderName);
    showPicture(arrow_, side == 0 ? "game_pic/zhandou/zd_arrow_blue.png"
                                  : "game_pic/zhandou/zd_arrow_red.png");
    showPicture(result_, resultPicture(result));
    vsBarLayer_->addChild(left);
    vsBarLayer_->addChild(right);
    playVsBarAction(left, right);
}

// The left panel gets direction 0 and slides right, the right one gets 1 and slides left. A null
// node or one of another class is passed over, and the arrow and the result still play.
void MatchScene::playVsBarAction(engine::Node* left, engine::Node* right) {
    if (auto* panel = dynamic_cast<PlayerInfoView*>(left)) panel->fadeOut(0);
    if (auto* panel = dynamic_cast<PlayerInfoView*>(right)) panel->fadeOut(1);
    if (arrow_) {
        arrow_->stopAllActions();
        arrow_->runAction(engine::FadeOut::create(kVsFade));
    }
    if (!result_) return;
    result_->stopAllActions();
    // MoveBy is relative, so the picture must go back to its start before each rise; otherwise
    // every vs bar would show it 30 higher than the last.
    if (const engine::Node* start = getChildByTag(kVsResult))
        result_->setPosition(start->position());
    result_->runAction(engine::MoveBy::create(kVsFade, kResultRise));
    result_->runAction(engine::FadeOut::create(kVsFade));
}

}  // namespace game::match

#include "game/match/views/MatchScene.h"

#include <algorithm>

#include "engine/controls/ControlButton.h"
#include "engine/core/Log.h"
#include "engine/layout/MemberTable.h"
#include "engine/layout/SelectorTable.h"
#include "engine/scene/Director.h"
#include "game/match/ReplayEngine.h"
#include "game/match/views/MatchReportPlayer.h"
#include "ui/page/LayoutFile.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelScale.h"
#include "ui/page/ScreenHost.h"

namespace game::match {

namespace {

MatchScene* current = nullptr;

// The children that keep their distance to one screen edge when the screen is not 3:2.
constexpr int kLeftEdge[] = {20001, 20003, 30001};
constexpr int kRightEdge[] = {20002, 20004, 30002, 901, 902};
constexpr int kBottomEdge[] = {20003, 20004, 20005, 20006, 20008, 20009,
                               20011, 20012, 20013, 901,   902};
constexpr int kTopEdge[] = {20007};

// What the screen shows of the root layer, in its points: the design, or more of it.
engine::Size shownSize(const engine::Node* root) {
    const engine::Size layer = root ? root->contentSize() : engine::Director::instance().winSize();
    const auto& director = engine::Director::instance();
    const float scale = director.contentScale() > 0 ? director.contentScale() : 1;
    return {std::max(layer.width, director.surfaceSize().width / scale),
            std::max(layer.height, director.surfaceSize().height / scale)};
}

void moveChildren(engine::Node& court, const int* tags, std::size_t count, engine::Vec2 by) {
    for (std::size_t i = 0; i < count; ++i)
        if (engine::Node* child = court.getChildByTag(tags[i]))
            child->setPosition(child->position() + by);
}

}  // namespace

// Over the hub's windows, the court takes the touches first.
MatchScene::MatchScene() {
    current = this;
    setTouchWindow(true);
}

MatchScene::~MatchScene() {
    if (engine::Node* animation = getChildByTag(kAnimation)) animation->stopAllActions();
    if (current == this) current = nullptr;
}

engine::Ref<MatchScene> MatchScene::create() {
    auto court = engine::Ref<MatchScene>::adopt(new MatchScene);
    return court->init() ? court : nullptr;
}

MatchScene* MatchScene::curMatchScene() {
    return current;
}

engine::Ref<MatchScene> MatchScene::createMatchScene() {
    auto node = ui::nodeFromCcb(kLayout);
    engine::Ref<MatchScene> court(dynamic_cast<MatchScene*>(node.get()));
    if (!court) {
        engine::log("match court: layout %s did not make a court", kLayout);
        return nullptr;
    }
    const engine::Node* root = ui::ScreenHost::current().rootLayer();
    const engine::Size main = root ? root->contentSize() : engine::Director::instance().winSize();
    court->setIgnoreAnchorPointForPosition(false);
    court->setAnchorPoint({0.5f, 0.5f});
    court->setPosition(main.width / 2, main.height / 2);
    court->handHeldMembersToScoreBar();
    court->fitEdges();
    court->addLayers();
    if (engine::Node* normal = court->getChildByTag(kNormalSpeed)) normal->setVisible(false);
    if (engine::Node* fast = court->getChildByTag(kDoubleSpeed)) fast->setVisible(true);
    court->setScale(ui::getPanelScale());
    return court;
}

void MatchScene::addLayers() {
    for (auto* layer : {&dotLayer_, &showBarLayer_, &vsBarLayer_}) {
        *layer = engine::Layer::create();
        addChild(*layer);
    }
}

// The court's box is the screen's: what it draws keeps the middle, the groups at the edges
// keep their distance to them, and its backing takes every touch that misses the rest, so
// that nothing of the hub under it is reached past the design's edges. The layers added
// after stand at its origin, as what they hold is placed by its children.
void MatchScene::fitEdges() {
    const engine::Size screen = shownSize(ui::ScreenHost::current().rootLayer());
    const engine::Size own = contentSize();
    const float p = ui::getPanelScale();
    const float dx = (screen.width - own.width * p) * 0.5f / p;
    const float dy = (screen.height - own.height * p) * 0.5f / p;
    setContentSize({own.width + 2 * dx, own.height + 2 * dy});
    for (const auto& child : children())
        child->setPosition(child->position() + engine::Vec2{dx, dy});
    if (auto* backing = dynamic_cast<engine::ControlButton*>(getChildByTag(kBacking))) {
        backing->setPreferredSize(contentSize());
        backing->setPosition(contentSize().width / 2, contentSize().height / 2);
    }
    moveChildren(*this, kLeftEdge, std::size(kLeftEdge), {-dx, 0});
    moveChildren(*this, kRightEdge, std::size(kRightEdge), {dx, 0});
    moveChildren(*this, kBottomEdge, std::size(kBottomEdge), {0, -dy});
    moveChildren(*this, kTopEdge, std::size(kTopEdge), {0, dy});
    spreadCourt(dx);
}

// The card columns went out to the screen's sides: each half of the court grows by as much
// towards them (its floor stretches between arc and centre circle, its lines keep their
// shape), and the formation's spots spread with it, so that no dark field is left between.
void MatchScene::spreadCourt(float by) {
    engine::Node* left = getChildByTag(kLeftHalf);
    engine::Node* right = getChildByTag(kRightHalf);
    if (by <= 0 || !left || !right || left->contentSize().width <= 0) return;
    const engine::Size half = left->contentSize();
    const float factor = (half.width + by) / half.width;
    for (engine::Node* side : {left, right}) side->setContentSize({half.width + by, half.height});
    const float centre = left->position().x;
    for (int first : {kLeftSpots, kRightSpots})
        for (int tag = first; tag < first + kSpotsPerSide; ++tag)
            if (engine::Node* spot = getChildByTag(tag))
                spot->setPosition(centre + (spot->position().x - centre) * factor,
                                  spot->position().y);
}

engine::ControlHandler MatchScene::resolveControlSelector(engine::Object* target,
                                                          std::string_view name) {
    static const engine::SelectorTable<MatchScene> selectors{
        {"onDownInside", &MatchScene::onDownInside},
        {"onClose", &MatchScene::onClose},
        {"onSpeedX1", &MatchScene::onSpeedX1},
        {"onSpeedX2", &MatchScene::onSpeedX2},
    };
    return selectors.bind(this, target, name);
}

engine::MemberResult MatchScene::assignMemberVariable(engine::Object* target, std::string_view name,
                                                      engine::Node* node) {
    static const engine::MemberTable<MatchScene> members{
        {"scorebar", &MatchScene::scoreBar_},
        {"comment", &MatchScene::comment_},
        {"result", &MatchScene::result_},
        {"arrow", &MatchScene::arrow_},
    };
    const auto result = members.assign(this, target, name, node);
    if (result != engine::MemberResult::unknown || !node || target != this) return result;
    return holdForScoreBar(name, node);
}

// The score bar's own members are written inside it in the court's layout, so they reach
// the court first; it hands them on once the bar itself arrives, which is after them.
engine::MemberResult MatchScene::holdForScoreBar(std::string_view name, engine::Node* node) {
    if (name == "scorebar") return engine::MemberResult::unknown;
    if (scoreBar_) return scoreBar_->assignMemberVariable(scoreBar_, name, node);
    if (!ScoreBarView::hasMember(name)) return engine::MemberResult::unknown;
    heldForScoreBar_.emplace_back(std::string(name), node);
    return engine::MemberResult::taken;
}

void MatchScene::handHeldMembersToScoreBar() {
    if (!scoreBar_) return;
    for (const auto& [name, node] : heldForScoreBar_)
        scoreBar_->assignMemberVariable(scoreBar_, name, node);
    heldForScoreBar_.clear();
}

void MatchScene::onSpeedX2(engine::Control* sender) {
    swapSpeedButtons(sender, kNormalSpeed, ReplayEngine::kDoubleSpeedStep);
}

void MatchScene::onSpeedX1(engine::Control* sender) {
    swapSpeedButtons(sender, kDoubleSpeed, ReplayEngine::kNormalStep);
}

void MatchScene::swapSpeedButtons(engine::Control* pressed, int shown, float step) {
    if (pressed) pressed->setVisible(false);
    if (engine::Node* other = getChildByTag(shown)) other->setVisible(true);
    if (MatchReportPlayer* player = MatchReportPlayer::curMatchReportPlayer())
        player->setStepSpeed(step);
}

// During the tutorial the rest of the match runs through first, and the tutorial hears of
// the button when the result page opens.
void MatchScene::onClose(engine::Control* sender) {
    MatchReportPlayer* player = MatchReportPlayer::curMatchReportPlayer();
    if (!player) return;
    if (ui::ScreenHost::current().guideStatus() > 0) {
        setSaveSender(sender);
        player->setPlayLock(true);
        return;
    }
    player->stopPlay();
}

void MatchScene::onDownInside(engine::Control*) {
    closePopup();
}

void MatchScene::closePopup() {
    if (auto* popup = dynamic_cast<ui::Panel*>(getChildByTag(kPopup))) popup->close(false);
}

}  // namespace game::match

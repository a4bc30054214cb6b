// The balloons of the escort map: drawn from a list of running mascots, drifting to the
// right edge in the seconds their run has left, hurried by a speed-up, gone at the edge.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/TextNumber.h"
#include "engine/scene/Instant.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Sprite.h"
#include "game/compete/escort/MascotMainPanel.h"

namespace game {

namespace {

using engine::Dictionary;

constexpr const char* kBalloonLayout = "mascot_part_balloon";
constexpr const char* kFrontCoverPicture = "game_pic/jixiangwu/jxw_cover1.png";
constexpr const char* kBackCoverPicture = "game_pic/jixiangwu/jxw_cover2.png";
// The balloons fly in lanes a balloon's height apart, so that no two of them stand on one
// another where they pass.
constexpr float kLaneHeight = 80;
constexpr int kLanes = 4;
constexpr float kHurry = 2;
constexpr int kHalfRun = 300;
constexpr int kControlsFreed[] = {1, 2};

// A copy of the list whose entries the map may write on, so the reply stays as it came.
engine::Ref<Dictionary> ownCopy(const Dictionary& list) {
    auto copy = list.shallowCopy();
    auto entries = engine::Array::create();
    for (const Dictionary& entry : engine::dictionariesOf(list.array("data")))
        entries->add(entry.shallowCopy());
    copy->set("data", entries);
    return copy;
}

// What robbing the balloon could bring: more from a manager of the player's level or above.
void writeStakes(Dictionary& entry) {
    const bool worthy = entry.intValue("level") >= ownLevel();
    entry.setText("b", worthy ? "30" : "3");
    entry.setText("p", worthy ? "25" : "3");
    entry.setText("r", worthy ? "8" : "1");
}

void forEachControl(engine::Node& node, const std::function<void(engine::Control&)>& call) {
    for (const auto& child : node.children()) {
        if (auto* control = dynamic_cast<engine::Control*>(child.get())) call(*control);
        forEachControl(*child, call);
    }
}

// The lane where the balloons already in it stand farthest from x: an empty one first, the
// lowest of equals.
float freestLane(const engine::Node& layer, float x) {
    float best = 0, room = -1;
    for (int lane = 0; lane < kLanes; ++lane) {
        const float y = static_cast<float>(lane) * kLaneHeight;
        float nearest = std::numeric_limits<float>::max();
        for (const auto& balloon : layer.children())
            if (std::abs(balloon->position().y - y) < kLaneHeight / 2)
                nearest = std::min(nearest, std::abs(balloon->position().x - x));
        if (nearest > room) best = y, room = nearest;
    }
    return best;
}

// How far ahead the nearest balloon in the lane at y stands from x, those beside x counted
// (less than a balloon's width from it); unbounded where none does.
float roomAhead(const engine::Node& layer, const engine::Node& card, float y, float width) {
    const float x = card.position().x;
    float room = std::numeric_limits<float>::infinity();
    for (const auto& balloon : layer.children())
        if (balloon.get() != &card && std::abs(balloon->position().y - y) < kLaneHeight / 2 &&
            balloon->position().x > x - width)
            room = std::min(room, balloon->position().x - x);
    return room;
}

float widthOf(const engine::Node& card) {
    return card.contentSize().width > 0 ? card.contentSize().width : kLaneHeight;
}

// The lane a hurried balloon flies on in, so that its lane holds its order: it would pass
// whatever stands ahead of it or beside it, so its own lane if none does there, else the
// nearest lane where none does, else the one with the most room before the one ahead, where
// it waits behind that one.
float laneClearAhead(const engine::Node& layer, const engine::Node& card) {
    const float width = widthOf(card);
    const int own =
        std::clamp(static_cast<int>(std::lround(card.position().y / kLaneHeight)), 0, kLanes - 1);
    int best = own, bestStep = kLanes;
    float most = -std::numeric_limits<float>::infinity();
    for (int lane = 0; lane < kLanes; ++lane) {
        const float room = roomAhead(layer, card, static_cast<float>(lane) * kLaneHeight, width);
        const int step = std::abs(lane - own);
        if (room > most || (room == most && step < bestStep))
            best = lane, most = room, bestStep = step;
    }
    return static_cast<float>(best) * kLaneHeight;
}

// A hurried run along its lane: stretches of a distance in so many seconds, taken in turn,
// that never come nearer than a balloon's width behind the one ahead in the lane. While that
// one is there the balloon keeps its pace; once it is gone the run goes on where it was.
// At the end of the last stretch it calls back.
class LaneRun final : public engine::Action {
  public:
    struct Stretch {
        float distance, seconds;
    };
    static engine::Ref<LaneRun> create(std::vector<Stretch> stretches,
                                       std::function<void()> after) {
        return engine::Ref<LaneRun>::adopt(new LaneRun(std::move(stretches), std::move(after)));
    }
    void startWithTarget(engine::Node* target) override {
        Action::startWithTarget(target);
        stretch_ = 0, covered_ = 0, done_ = false;
    }
    void step(float dt) override {
        engine::Node* card = target();
        if (!card || done_) return;
        // What the stretches ask for in this frame's time, over their ends if it is left over.
        float want = 0, time = dt;
        for (std::size_t at = stretch_; at < stretches_.size() && time > 0; ++at) {
            const Stretch& part = stretches_[at];
            const float left = part.distance - (at == stretch_ ? covered_ : 0);
            if (left <= 0) continue;
            if (part.seconds <= 0) {
                want += left;
                continue;
            }
            const float speed = part.distance / part.seconds;
            const float go = std::min(left, speed * time);
            want += go;
            time -= go / speed;
        }
        const float go = std::max(0.f, std::min(want, roomBehindTheOneAhead(*card)));
        card->setPosition(card->position().x + go, card->position().y);
        advance(go);
        if (stretch_ < stretches_.size()) return;
        done_ = true;
        if (after_) after_();
    }
    bool isDone() const override { return done_; }

  private:
    LaneRun(std::vector<Stretch> stretches, std::function<void()> after)
        : Action(0), stretches_(std::move(stretches)), after_(std::move(after)) {}

    // How far the balloon may go before it meets the one ahead in its lane.
    static float roomBehindTheOneAhead(const engine::Node& card) {
        const engine::Node* layer = card.parent();
        if (!layer) return std::numeric_limits<float>::infinity();
        const float x = card.position().x;
        float room = std::numeric_limits<float>::infinity();
        for (const auto& balloon : layer->children())
            if (balloon.get() != &card &&
                std::abs(balloon->position().y - card.position().y) < kLaneHeight / 2 &&
                balloon->position().x > x)
                room = std::min(room, balloon->position().x - x - widthOf(card));
        return room;
    }
    void advance(float go) {
        while (stretch_ < stretches_.size()) {
            const float left = stretches_[stretch_].distance - covered_;
            if (go < left - 1e-3f) {
                covered_ += go;
                return;
            }
            go = std::max(0.f, go - left);
            ++stretch_, covered_ = 0;
        }
    }

    std::vector<Stretch> stretches_;
    std::function<void()> after_;
    std::size_t stretch_ = 0;
    float covered_ = 0;
    bool done_ = false;
};

engine::Ref<engine::Action> then(engine::Ref<engine::Action> move,
                                 std::function<void()> after = {}) {
    if (!after) return move;
    return engine::Sequence::create({std::move(move), engine::CallFunc::create(std::move(after))});
}

}  // namespace

ui::CustomCard* MascotMainPanel::getBalloonWithMgrId(const std::string& managerId) const {
    engine::Node* layer = balloonLayer();
    if (!layer) return nullptr;
    for (const auto& child : layer->children())
        if (auto* card = dynamic_cast<ui::CustomCard*>(child.get());
            card && card->getDict() && card->getDict()->text("managerId") == managerId)
            return card;
    return nullptr;
}

// A cleared map counts no balloons: the list drawn next counts them afresh.
void MascotMainPanel::removeAllBalloon() {
    if (engine::Node* layer = balloonLayer()) layer->removeAllChildren();
    mascotCnt_ = 0;
}

void MascotMainPanel::removeReport(float) {
    if (engine::Node* popUp = getChildByTag(kReportPopUp)) popUp->setVisible(false);
}

// An entry whose manager already has a balloon is skipped; the rest of the list is drawn.
void MascotMainPanel::createBalloon(Dictionary* reply) {
    if (!reply || !balloonLayer()) return;
    const engine::Ref<Dictionary> list = ownCopy(*reply);
    const engine::Array* entries = list->array("data");
    for (std::size_t index = 0; index < entries->count(); ++index) {
        Dictionary* entry = entries->dictAt(index);
        if (!entry || getBalloonWithMgrId(entry->text("managerId"))) continue;
        const bool own = isOwnManager(entry->text("managerId"));
        if (!own) writeStakes(*entry);
        drawBalloon(list, index, own);
    }
}

void MascotMainPanel::drawBalloon(Dictionary* list, std::size_t index, bool own) {
    engine::Node* layer = balloonLayer();
    auto card = ui::CustomCard::create();
    card->setCcb(kBalloonLayout);
    card->setArrKey("data");
    card->setPos(std::to_string(index));
    card->reloadData(list);
    Dictionary* entry = card->getDict();
    if (!entry) return;
    const float width = layer->contentSize().width;
    const int run = std::clamp(entry->intValue("isRunTime"), 0, kRunSeconds);
    const float x = width * static_cast<float>(run) / kRunSeconds;
    card->setPosition({x, freestLane(*layer, x)});
    layer->addChild(card);
    ui::CustomCard* raw = card;
    card->runAction(
        then(engine::MoveBy::create(static_cast<float>(kRunSeconds - run), {width - x, 0}),
             [this, raw] { onEnding(raw); }));
    engine::Node* marker = card->getCellContent()->getChildByTag(kOwnMarker);
    if (marker) marker->setVisible(own);
    if (own) markOwnBalloon(*card, *entry);
    ++mascotCnt_;
    replaceCovers();
}

// The player's own run: its time left shows, and the balloon cannot be robbed.
void MascotMainPanel::markOwnBalloon(ui::CustomCard& card, Dictionary& entry) {
    if (Dictionary* root = getRootDict()) {
        const int run = std::clamp(entry.intValue("isRunTime"), 0, kRunSeconds);
        root->setInt("cdTime", kRunSeconds - run);
        reloadControls(root);
    }
    forEachControl(card, [](engine::Control& control) { control.setEnabled(false); });
}

// The covers stay above the balloons that pass under them.
void MascotMainPanel::replaceCovers() {
    engine::Node* layer = balloonLayer();
    engine::Node* parent = layer ? layer->parent() : nullptr;
    if (!parent) return;
    parent->removeChildByTag(kFrontCover);
    parent->removeChildByTag(kBackCover);
    const std::pair<int, const char*> covers[] = {{kFrontCoverAt, kFrontCoverPicture},
                                                  {kBackCoverAt, kBackCoverPicture}};
    for (const auto& [at, picture] : covers) {
        const engine::Node* place = getChildByTag(at);
        auto cover = place ? engine::Sprite::create(picture) : nullptr;
        if (!cover) continue;
        cover->setAnchorPoint({0, 0});
        cover->setPosition(place->position());
        parent->addChild(cover, 0, at == kFrontCoverAt ? kFrontCover : kBackCover);
    }
}

void MascotMainPanel::onEnding(ui::CustomCard* card) {
    engine::Node* layer = balloonLayer();
    if (!card || !layer || card->parent() != layer) return;
    const engine::Ref<ui::CustomCard> keep(card);
    mascotCnt_ = std::max(0, mascotCnt_ - 1);
    layer->removeChild(card);
    for (const int tag : kControlsFreed)
        if (auto* control = dynamic_cast<engine::Control*>(getChildByTag(tag)))
            control->setEnabled(true);
    if (Dictionary* root = getRootDict()) {
        root->setInt("mascotCnt", mascotCnt_);
        reloadControls(root);
    }
}

// The run's seconds are read from where the balloon stands, not from the entry's start,
// which a speed-up or a stop has made stale.
void MascotMainPanel::runBalloonAction(ui::CustomCard* card, int seconds) {
    engine::Node* layer = balloonLayer();
    if (!card || !layer || card->parent() != layer) return;
    card->stopAllActions();
    const float width = layer->contentSize().width;
    if (width <= 0) return;
    const float half = width / 2;
    const float x = std::floor(card->position().x);
    const float run = x * kRunSeconds / width;
    if (x >= half || seconds == kRunSeconds || seconds == kHalfRun)
        card->setPosition({card->position().x, laneClearAhead(*layer, *card)});
    const Dictionary* entry = card->getDict();
    const bool own = entry && isOwnManager(entry->text("managerId"));
    std::function<void()> leave;
    if (!own) leave = [this, card] { onEnding(card); };
    if (x >= half || seconds == kRunSeconds) {
        card->runAction(LaneRun::create({{width - x, kHurry}}, std::move(leave)));
    } else if (seconds == kHalfRun) {
        const float rest = std::max(0.f, kRunSeconds - run - kHalfRun - kHurry);
        card->runAction(LaneRun::create({{half, kHurry}, {std::max(0.f, width - x - half), rest}},
                                        std::move(leave)));
    } else {
        card->runAction(
            then(engine::MoveBy::create(std::max(0.f, kRunSeconds - run), {width - x, 0}),
                 std::move(leave)));
    }
}

}  // namespace game

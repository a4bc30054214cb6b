// The court's formation: five battle cards a side that run to their spots when a side
// attacks, and the ball bouncing on one of the attackers.
#include <cstdlib>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Instant.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Repeat.h"
#include "engine/scene/Sequence.h"
#include "game/match/views/MatchScene.h"
#include "ui/page/LayoutFile.h"

namespace game::match {

namespace {

constexpr const char* kBattleCard = "match_part_battlecard";
constexpr const char* kBallPicture = "game_pic/renwu/rw_pic_1.png";
constexpr float kCardScale = 0.95f, kBallScale = 0.2f;
constexpr float kRun = 0.1f, kBounce = 0.1f;
constexpr engine::Vec2 kBounceBy{0, 60};
// Each axis of a jitter is drawn from 0 to 47, so a card is shifted right and up from its spot,
// never left or down.
constexpr int kJitter = 48;
// The marker stands level beside his man, on the side of the basket he defends,
// so that both cards and the ball on either stay in sight.
constexpr engine::Vec2 kMarking{48, 0};

int chance(int below) {
    return engine::randomInt(0, below - 1);
}

engine::Vec2 jitter() {
    return {static_cast<float>(chance(kJitter)), static_cast<float>(chance(kJitter))};
}

}  // namespace

void MatchScene::setTeamPlayers(int side, std::vector<std::string> icons) {
    (side == 0 ? teamPlayers1_ : teamPlayers2_) = std::move(icons);
}

// The lists and the layer are emptied together. Empty lists are what make the next addDotImage
// build the cards anew, with whatever icons setTeamPlayers has stored by then.
void MatchScene::removeAllDot() {
    team1_.clear();
    team2_.clear();
    if (dotLayer_) dotLayer_->removeAllChildren();
}

void MatchScene::addDotImage(int side) {
    const int attacking = side == 0 ? 0 : 1;
    // Every formation starts with a fresh list "1", "2" and so on. takeSpot reads a number of 1 or
    // more as free and writes "0" over a taken one.
    posCount_.clear();
    for (int spot = 1; spot <= kFreeSpots; ++spot) posCount_.push_back(std::to_string(spot));
    for (int team : {0, 1})
        if (getTeam(team).empty()) makeBattleCards(team);
    // The cards must exist by now, since the ball is hung on one of them. Cards from an earlier
    // formation are reused and only run to new places.
    passBall(attacking);
    for (int i = 0; i < 5; ++i) placePair(i, attacking);
}

// A player without an icon still gets a card, with an empty icon text. If a card fails to load the
// team stays short, and as it is then no longer empty, later formations don't complete it until
// removeAllDot.
void MatchScene::makeBattleCards(int side) {
    auto& cards = side == 0 ? team1_ : team2_;
    const auto& icons = side == 0 ? teamPlayers1_ : teamPlayers2_;
    for (std::size_t i = 0; i < 5; ++i) {
        auto node = ui::nodeFromCcb(kBattleCard);
        engine::Ref<ui::SubPage> card(dynamic_cast<ui::SubPage*>(node.get()));
        if (!card) return;
        card->setScale(kCardScale);
        card->setAnchorPoint({0.5f, 0.5f});
        card->setIgnoreAnchorPointForPosition(false);
        auto data = engine::Dictionary::create();
        data->setText("icon", i < icons.size() ? icons[i] : std::string());
        data->setText("frame", side == 0 ? "1" : "2");
        card->reloadData(data);
        if (dotLayer_) dotLayer_->addChild(card);
        cards.push_back(card);
    }
}

void MatchScene::passBall(int side) {
    const auto& attackers = getTeam(side);
    if (attackers.empty()) return;
    if (!ball_) ball_ = engine::Sprite::create(kBallPicture);
    if (!ball_) return;
    ball_->stopAllActions();
    ball_->setPosition(0, 0);
    auto up = engine::MoveBy::create(kBounce, kBounceBy);
    // Down undoes up exactly, so the endless bounce doesn't drift away from the card's origin.
    auto down = engine::MoveBy::create(kBounce, {-kBounceBy.x, -kBounceBy.y});
    ball_->runAction(engine::RepeatForever::create(engine::Sequence::create({up, down})));
    // This reference keeps the ball alive while it is between two parents.
    const engine::Ref<engine::Sprite> keep(ball_);
    ball_->removeFromParent(false);
    // The remainder keeps the draw inside a short team: with three cards, a draw of 4 picks card
    // 1.
    attackers[static_cast<std::size_t>(chance(5)) % attackers.size()]->addChild(ball_);
    ball_->setScale(kBallScale);
}

// The attacker runs through his waypoint to the spot where his defender marks him.
void MatchScene::placePair(int i, int side) {
    const auto& attackers = getTeam(side);
    const auto& defenders = getTeam(1 - side);
    if (static_cast<std::size_t>(i) >= attackers.size() ||
        static_cast<std::size_t>(i) >= defenders.size())
        return;
    ui::SubPage* a = attackers[static_cast<std::size_t>(i)];
    ui::SubPage* d = defenders[static_cast<std::size_t>(i)];
    a->stopAllActions(), d->stopAllActions();
    dotLayer_->reorderChild(a, 5), dotLayer_->reorderChild(d, 4);
    // One spot number serves both cards: the attacker starts at that spot on his own side and the
    // defender at the same number on the other.
    const int k = takeSpot();
    const auto spot = [&](int team) {
        const engine::Node* node = getChildByTag((team == 0 ? kLeftSpots : kRightSpots) + k);
        return node ? node->position() : engine::Vec2{};
    };
    a->setPosition(spot(side) + jitter());
    d->setPosition(spot(1 - side) + jitter());
    // Both runs end with this same jitter, so the defender stands exactly one mark, 48 across,
    // from his attacker however the spot is shifted.
    const engine::Vec2 j = jitter();
    // The start is staggered by spot: k = 3 waits 0.4 s, k = 4 wraps round to 0 and k = 7 waits
    // 0.3 s.
    const float t = static_cast<float>((k + 1) % 5) * 0.1f;
    const engine::Vec2 mark = side == 0 ? kMarking : engine::Vec2{-kMarking.x, -kMarking.y};
    const engine::Vec2 marked = spot(1 - side);
    // The defender waits 0.1 s longer but runs one leg against the attacker's two, so both arrive
    // at t + 0.2 s.
    d->runAction(engine::Sequence::create(
        {engine::DelayTime::create(t + 0.1f), engine::MoveTo::create(kRun, marked + mark + j)}));
    const engine::Node* waypoint = getChildByTag(kWaypoints + i);
    // Without a waypoint the first leg leads to where the attacker already stands. He pauses for
    // 0.1 s instead, and the pair still arrives together.
    a->runAction(engine::Sequence::create(
        {engine::DelayTime::create(t),
         engine::MoveTo::create(kRun, waypoint ? waypoint->position() : a->position()),
         engine::MoveTo::create(kRun, marked + j)}));
}

// A spot still free among the first eight of the list; each is taken once per formation.
int MatchScene::takeSpot() {
    // Random draws repeat until one hits a free spot, and the limit keeps a list with none left
    // from looping forever; spot 0 is then shared. kSpotsPerSide must not exceed the length of
    // posCount_, which is indexed unchecked.
    for (int tries = 0; tries < 1000; ++tries) {
        const int k = chance(kSpotsPerSide);
        if (std::atoi(posCount_[static_cast<std::size_t>(k)].c_str()) >= 1) {
            posCount_[static_cast<std::size_t>(k)] = "0";
            return k;
        }
    }
    return 0;
}

}  // namespace game::match

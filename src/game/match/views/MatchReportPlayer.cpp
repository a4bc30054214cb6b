/*
 * Sets up one replay and ties its parts together for as long as it runs. showReport makes the
 * engine, then the court, then the player, and the player's constructor picks up the court made
 * just before it. init builds the card row and only then listens to the engine, so the first
 * events already find their cards. The tutorial can hold the engine while it plays, and the
 * destructor cuts the engine loose and takes the court away.
 */
#include "game/match/views/MatchReportPlayer.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "game/data/JsonData.h"
#include "game/hub/MainPanel.h"
#include "game/match/views/RegistryTables.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace game::match {

namespace {

// Weak, so that this pointer does not keep a finished player alive.
engine::WeakRef<MatchReportPlayer> currentPlayer;

// Read once, so that the steps only switch a sprite's picture.
void preloadCardPictures() {
    auto& cache = engine::Director::instance().textureCache();
    for (const char* band : {"red", "green", "yellow"})
        cache.addImage(engine::format("game_pic/zhandou/zd_seek_%s.png", band));
    for (const char* side : {"l", "r"})
        for (int place = 1; place <= 5; ++place)
            cache.addImage(engine::format("game_pic/zhandou/zd_pos_%s%d.png", side, place));
}

// Called with true as a replay loads; replayClosed does the same with false. Without a hub panel
// there is nothing to tell.
void tellHubMatchIsPlaying(bool playing) {
    if (MainPanel* hub = MainPanel::curMainPanel()) {
        hub->setIsMatchPlaying(playing);
        hub->playNormalMusic();
    }
}

}  // namespace

bool MatchReportPlayer::showReport(std::string_view json, int64_t serverTime, engine::Node* root) {
    // A court without a player counts as a running replay too, since both are single.
    if (curMatchReportPlayer() || MatchScene::curMatchScene()) {
        engine::log("match report ignored: a replay is playing");
        return false;
    }
    // The report is read before anything goes on the root layer, so a bad one leaves no court
    // behind.
    auto replay = ReplayEngine::create(json, RegistryTables::shared(), nullptr);
    if (!replay || !root) return false;
    auto court = MatchScene::createMatchScene();
    if (!court) return false;
    root->addChild(court);
    // The court must exist by now: the constructor takes it from curMatchScene.
    auto player = engine::Ref<MatchReportPlayer>::adopt(new MatchReportPlayer(replay));
    // The comma takes the court off the root layer first and then yields false.
    if (!player->init()) return court->removeFromParent(), false;
    player->setContentSize(root->contentSize());
    player->setAnchorPoint({0.5f, 0.5f});
    player->setPosition(root->contentSize().width / 2, root->contentSize().height / 2);
    root->addChild(player);
    // Joining comes after init has set the listener, so what it runs through reaches the views,
    // and before start, so play goes on from there.
    if (serverTime != 0) replay->joinAt(serverTime);
    player->start();
    return true;
}

// While the tutorial speaks over the court (its tip page, or its wait for the match to
// come) the match holds, so that the player sees it from its start and misses none of it.
void MatchReportPlayer::start() {
    // Called once by hand so that a hold is in place before play begins; the schedule then repeats
    // it while the tutorial runs.
    followTutorial();
    replay_->play();
    if (ui::ScreenHost::current().guideStatus() > 0) schedule(&MatchReportPlayer::followTutorial);
}

void MatchReportPlayer::followTutorial(float) {
    ui::ScreenHost& host = ui::ScreenHost::current();
    // Once the status falls to 0 this passes false, so the last call releases the match before the
    // schedule ends.
    replay_->hold(host.guideStatus() > 0 && host.guideHoldsPlay());
    if (host.guideStatus() <= 0) unschedule(&MatchReportPlayer::followTutorial);
}

MatchReportPlayer* MatchReportPlayer::curMatchReportPlayer() {
    return currentPlayer.get();
}

MatchReportPlayer::MatchReportPlayer(engine::Ref<ReplayEngine> replay)
    : replay_(std::move(replay)), court_(MatchScene::curMatchScene()), animations_(*this) {
    currentPlayer = this;
    setTouchWindow(true);  // the cards and controls over the court
}

// The court goes with the player.
MatchReportPlayer::~MatchReportPlayer() {
    // The listener goes first, so that closing the engine does not call back into a player that is
    // being destroyed.
    replay_->setListener(nullptr);
    replay_->close();
    if (MatchScene* court = court_.get()) court->removeFromParent();
}

bool MatchReportPlayer::init() {
    if (!Node::init()) return false;
    preloadCardPictures();
    JsonData::curDataJson()->load(engine::String::create(replay_->report().text),
                                  JsonData::kReport);
    roundView_ = MatchRoundView::view();
    // Without a card row the replay still runs; the card methods check for null.
    if (roundView_) {
        roundView_->setIgnoreAnchorPointForPosition(false);
        roundView_->setAnchorPoint({0.5f, 0});
        roundView_->setPosition(engine::Director::instance().winSize().width / 2, 0);
        addChild(roundView_);
    }
    replay_->setListener(this);
    loadResources();
    return true;
}

void MatchReportPlayer::loadResources() {
    tellHubMatchIsPlaying(true);
    initPlayercardView();
}

void MatchReportPlayer::initPlayercardView() {
    if (!roundView_) return engine::log("roundview: nil");
    for (std::size_t i = 0; i < kCardCount; ++i) {
        PlayerCardView* card = roundView_->card(i);
        if (!card) continue;
        // Badge numbers run against the card index: cards 0 to 4 get l5 down to l1, cards 5 to 9
        // get r5 down to r1. Card 6, for example, gives 10 - 6, so r4.
        const bool left = i < 5;
        card->showPositionBadge(engine::format("game_pic/zhandou/zd_pos_%s%d.png", left ? "l" : "r",
                                               static_cast<int>(left ? 5 - i : 10 - i)));
    }
}

ScoreBarView* MatchReportPlayer::scoreBar() const {
    MatchScene* court = court_.get();
    return court ? court->getScoreBar() : nullptr;
}

void MatchReportPlayer::setStepSpeed(float seconds) {
    replay_->setStepSpeed(seconds);
}

}  // namespace game::match

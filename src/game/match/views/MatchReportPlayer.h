// Plays one match report on the court: an invisible node above the court that owns the
// replay engine and the card row and shows what the engine tells it on the court's views.
// At the end it opens the result page with the summary and the statistics and goes,
// taking the court with it.
//
//     MatchReportPlayer::showReport(text, serverTime, rootLayer);
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "game/match/ReplayEngine.h"
#include "game/match/ReplayListener.h"
#include "game/match/views/CourtAnimations.h"
#include "game/match/views/MatchRoundView.h"
#include "game/match/views/MatchScene.h"

namespace game::match {

class MatchReportPlayer final : public engine::Node, public ReplayListener {
  public:
    // The court and the player on the root layer, joined at the server time (0: from the
    // start), playing. False, with a log line and nothing shown, for a report that cannot
    // be read, or while another replay plays.
    static bool showReport(std::string_view json, int64_t serverTime, engine::Node* root);
    // The player on screen, or null.
    static MatchReportPlayer* curMatchReportPlayer();

    void setStepSpeed(float seconds);
    float getStepSpeed() const { return replay_->getStepSpeed(); }
    // Runs the rest of the match through at once, as joining does.
    void setPlayLock(bool) { replay_->runToEnd(); }
    void stopPlay() { replay_->stopPlay(); }
    void close() { replay_->close(); }

    ReplayEngine& replay() const { return *replay_; }
    MatchRoundView* getRoundView() const { return roundView_; }
    const CourtAnimations& animations() const { return animations_; }

    // --- what the replay shows
    void periodStarted(const PeriodStart& start) override;
    void cardChanged(std::size_t card, const ReplayCard& shown) override;
    void scoreChanged(int left, int right) override;
    void clockChanged(int seconds) override;
    void cardFlies(std::size_t card, const std::string& text) override;
    void vsBarShown(const VsBar& bar) override;
    void commentaryChanged(const std::string& line) override;
    void formationRedrawn(int attackingSide) override;
    void highlightShown(const Highlight& banner) override;
    void animationPlayed(Animation kind, int waveNumber) override;
    void matchEnded(const ReplayOutcome& outcome) override;
    void replayClosed() override;

  private:
    explicit MatchReportPlayer(engine::Ref<ReplayEngine> replay);
    ~MatchReportPlayer() override;

    bool init() override;
    void start();
    void followTutorial(float = 0);
    void loadResources();
    void initPlayercardView();
    ScoreBarView* scoreBar() const;

    engine::Ref<ReplayEngine> replay_;
    engine::Ref<MatchRoundView> roundView_;
    engine::WeakRef<MatchScene> court_;
    CourtAnimations animations_;
};

}  // namespace game::match

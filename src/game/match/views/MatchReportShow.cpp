// What the replay shows, on the court's views.
#include "game/hub/MainPanel.h"
#include "game/match/result/MatchResultView.h"
#include "game/match/views/CourtPictures.h"
#include "game/match/views/MatchReportPlayer.h"
#include "ui/page/ScreenHost.h"

namespace game::match {

// Resets the court for a new period: the score bar if there is one, then both teams' icons, then
// the formation.
void MatchReportPlayer::periodStarted(const PeriodStart& start) {
    MatchScene* court = court_.get();
    if (!court) return;
    if (ScoreBarView* bar = scoreBar()) {
        bar->showQuarter(start.label);
        // A period starts at 720 seconds, until clockChanged brings the next value.
        bar->showClock(12 * 60);
        for (Side side : {kLeft, kRight}) bar->showSide(start.sides[side], side == kLeft);
    }
    for (Side side : {kLeft, kRight}) {
        std::vector<std::string> icons;
        for (std::size_t position = 0; position < 5; ++position) {
            const MatchPlayerInfo* player = replay_->cards()[cardIndex(side, position)].player;
            // An empty card still adds an empty string, so the list has five entries and an icon's
            // index stays its position.
            icons.push_back(player ? player->getIcon() : std::string());
        }
        court->setTeamPlayers(side, std::move(icons));
    }
    court->removeAllDot();
}

void MatchReportPlayer::cardChanged(std::size_t card, const ReplayCard& shown) {
    if (PlayerCardView* view = roundView_ ? roundView_->card(card) : nullptr)
        view->show(shown, sideOfCard(card) == kLeft);
}

void MatchReportPlayer::scoreChanged(int left, int right) {
    // The comma keeps both scores under the one null check.
    if (ScoreBarView* bar = scoreBar()) bar->showScore(left, true), bar->showScore(right, false);
}

void MatchReportPlayer::clockChanged(int seconds) {
    if (ScoreBarView* bar = scoreBar()) bar->showClock(seconds);
}

// The side goes out as 0 for left and 1 for right here, while cardChanged passes true for left.
void MatchReportPlayer::cardFlies(std::size_t card, const std::string& text) {
    if (PlayerCardView* view = roundView_ ? roundView_->card(card) : nullptr)
        view->flyPlayerInfo(text, sideOfCard(card) == kLeft ? 0 : 1);
}

void MatchReportPlayer::vsBarShown(const VsBar& bar) {
    if (MatchScene* court = court_.get())
        court->addVsBar(bar.side, bar.result, bar.attackerName, bar.defenderName, bar.attackerIcon,
                        bar.defenderIcon, bar.attackerMove, bar.defenderMove, bar.attackerQuality,
                        bar.defenderQuality);
}

void MatchReportPlayer::commentaryChanged(const std::string& line) {
    if (MatchScene* court = court_.get()) showText(court->getComment(), line);
}

void MatchReportPlayer::formationRedrawn(int attackingSide) {
    if (MatchScene* court = court_.get()) court->addDotImage(attackingSide);
}

void MatchReportPlayer::highlightShown(const Highlight& banner) {
    if (MatchScene* court = court_.get())
        court->addShowBar(banner.name, banner.icon, banner.kind, banner.number);
}

void MatchReportPlayer::animationPlayed(Animation kind, int waveNumber) {
    animations_.play(kind, waveNumber, court_.get());
}

// The result page keeps the summary and the statistics in the data cache and opens.
void MatchReportPlayer::matchEnded(const ReplayOutcome& outcome) {
    // Without a court no result page opens.
    if (!court_.get()) return;
    game::MatchResultView::showResult(outcome);
    // The sender is the close button kept by MatchScene::onClose during the tutorial. It is
    // reported after showResult, so the tutorial moves on with the result page already asked for.
    ui::ScreenHost::current().finishOperatingControl(court_.get()->getSaveSender());
}

// Ends the show: the hub is told first, even when the player is no longer on a parent, and then
// the player leaves the screen.
void MatchReportPlayer::replayClosed() {
    if (MainPanel* hub = MainPanel::curMainPanel()) {
        hub->setIsMatchPlaying(false);
        hub->playNormalMusic();
    }
    // A player already off its parent has nothing left to remove, so a repeated call stops here.
    if (!parent()) return;
    // Leaving the parent may drop the last other reference. This one puts off the destructor,
    // which also removes the court, until the method is done.
    const engine::Ref<MatchReportPlayer> keep(this);
    // The pop-up is a child of the court, so it is closed while the court still stands.
    if (MatchScene* court = court_.get()) court->closePopup();
    removeFromParent();
}

}  // namespace game::match

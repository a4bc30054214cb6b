// What a replay shows, told as it happens: the court, the score bar, the cards and the
// result page implement this. While the replay runs through a stretch at once (joining a
// running match, or closing during the tutorial) it sends only what changes the picture
// that stays: periods, cards, score, clock, commentary and formations, never flying texts,
// vs bars, banners or animations.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "game/match/MatchReport.h"
#include "game/match/MatchResultInfo.h"
#include "game/match/ReplayCards.h"

namespace game::match {

// One side of the score bar for a period.
struct SideShow {
    std::string teamName, teamIcon;  // "ptName"/"ptIcon" or "otName"/"otIcon"
    std::string offTactic, defTactic;
    int offAbility = 0, defAbility = 0;
};

struct PeriodStart {
    std::size_t period = 0;  // from 0
    std::string label;       // "第1节" … "第5节" for the overtime
    std::array<SideShow, 2> sides;
};

// The face-off of a two-point attack.
struct VsBar {
    int side = 0;  // 0: the left team attacks
    int result = 0;
    std::string attackerName, defenderName, attackerIcon, defenderIcon;
    std::string attackerMove, defenderMove;  // "chs" of the moves
    int attackerQuality = 0, defenderQuality = 0;
};

struct Highlight {
    std::string name, icon;
    int kind = 0, number = 0;
    std::string text;  // "得12分", "篮板3个", … by kind
};

enum class Animation { Shot = 1, Dunk = 2, Block = 3, ShockWave = 4 };

struct ReplayOutcome {
    engine::Ref<MatchResultInfo> result;           // the data cache's "result"
    engine::Ref<engine::Dictionary> resultDetail;  // its "result_detail"
    std::string jsonReport;                        // for watching it again
};

class ReplayListener {
  public:
    virtual ~ReplayListener() = default;

    // A period begins: the quarter label, the clock at 12:00, both sides' tactics, an empty
    // formation; the ten cards follow through cardChanged.
    virtual void periodStarted(const PeriodStart&) {}
    virtual void cardChanged(std::size_t /*card*/, const ReplayCard&) {}
    // Every event as it is played, before its effects.
    virtual void eventPlayed(const MatchEvent&) {}
    virtual void scoreChanged(int /*left*/, int /*right*/) {}
    // Seconds, shown as "%02d:%02d".
    virtual void clockChanged(int /*seconds*/) {}
    virtual void cardFlies(std::size_t /*card*/, const std::string& /*text*/) {}
    virtual void vsBarShown(const VsBar&) {}
    virtual void commentaryChanged(const std::string& /*line*/) {}
    virtual void formationRedrawn(int /*attackingSide*/) {}
    virtual void highlightShown(const Highlight&) {}
    // waveNumber is the wave picture of a shock wave (8, 12, 16, 32; 0 before the first).
    virtual void animationPlayed(Animation, int /*waveNumber*/) {}
    // The match is over: open the result page with these.
    virtual void matchEnded(const ReplayOutcome&) {}
    // The replay is gone: the hub's music again, and the court goes.
    virtual void replayClosed() {}
};

}  // namespace game::match

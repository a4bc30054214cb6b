// Plays one match report, period by period and event by event, on the engine's scheduler,
// and tells a ReplayListener what to show. An attack (a two- or three-point attempt) takes
// one step: the replay waits the step speed after it (1.0 s, 0.5 s at double speed), and
// the other events between two attacks show at once with the second. Joining a match that
// still runs on the server plays the attacks already played without waiting and without
// effects, one attack standing for one second of the server's match, up to the server's
// position. At the end it hands over the result and closes.
//
//     auto replay = ReplayEngine::create(text, tables, &court);
//     if (replay) replay->joinAt(serverTime), replay->play();
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/match/MatchReport.h"
#include "game/match/MatchTables.h"
#include "game/match/ReplayCards.h"
#include "game/match/ReplayEffects.h"
#include "game/match/ReplayListener.h"
#include "game/match/ReplayRecords.h"

namespace game::match {

class ReplayEngine final : public engine::Object {
  public:
    static constexpr float kNormalStep = 1.0f;
    static constexpr float kDoubleSpeedStep = 0.5f;

    // Null, with a log line, for a report that cannot be read or while another replay
    // plays. The tables must outlive the replay; the listener may be null (nothing shown).
    static engine::Ref<ReplayEngine> create(std::string_view text, const MatchTables& tables,
                                            ReplayListener* listener);
    // The replay most recently created while it lives, or null.
    static ReplayEngine* current();
    static bool isPlaying();

    // Before play: join the match at the server's time, the seconds since its start.
    void joinAt(long long serverTime);
    // Starts the first period; once.
    void play();
    // A held replay stands where it is, its next step kept until it is let go.
    void hold(bool held);
    bool isHeld() const { return held_; }
    // Takes effect at the next attack's wait.
    void setStepSpeed(float seconds) { stepSpeed_ = seconds; }
    float getStepSpeed() const { return stepSpeed_; }
    // The rest of the match runs through at once after the current wait (closing during
    // the tutorial), then ends as usual.
    void runToEnd() { playLock_ = true; }
    // Ends the match and hands over the result, then closes; once.
    void stopPlay();
    // Stops and tells the listener the replay is gone; once.
    void close();
    void setListener(ReplayListener* listener);

    const MatchReport& report() const { return report_; }
    const ReplayRecords& records() const { return records_; }
    const ReplayCards& cards() const { return cards_; }
    long long getStartTime() const { return report_.timestamp; }
    bool getPlayLock() const { return playLock_; }
    int getCountTime() const { return countTime_; }
    int getReWatchTime() const { return reWatchTime_; }
    std::size_t period() const { return period_; }
    bool hasEnded() const { return ended_; }
    bool isClosed() const { return closed_; }

  private:
    ReplayEngine(MatchReport report, const MatchTables& tables, ReplayListener* listener);
    ~ReplayEngine() override;

    void step();
    void startPeriod(std::size_t period);
    void waitForNextAttack();

    MatchReport report_;
    const MatchTables& tables_;
    ReplayListener* listener_;
    ReplayRecords records_;
    ReplayCards cards_;
    ReplayEffects effects_;

    std::size_t period_ = 0, eventIndex_ = 0;
    bool playLock_ = false;  // running through without waits or effects
    int reWatchTime_ = -1;   // the attack count at which running through ends; -1: never
    int countTime_ = 0;      // attacks played
    float stepSpeed_ = kNormalStep;
    bool started_ = false, ended_ = false, closed_ = false;
    bool held_ = false, stepKept_ = false;
};

}  // namespace game::match

/*
 * Drives a replay as a loop that the scheduler resumes: play opens the first period, and step runs
 * events through the effects until an attack calls for a wait, then schedules itself again. When a
 * period's events run out the next one opens, and past the last period the outcome is handed over
 * and the replay closes. Listener calls happen inside this loop and may hold, stop or close the
 * replay, so the state flags are set before the listener is told.
 */
#include "game/match/ReplayEngine.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "game/match/MatchStatistics.h"
#include "game/match/ReportReader.h"

namespace game::match {

namespace {

// A weak reference, so remembering the latest replay does not keep it alive.
engine::WeakRef<ReplayEngine> currentReplay;

// Stands in for a null listener; its inherited callbacks do nothing, so the calls need no null
// checks.
ReplayListener& nobody() {
    static ReplayListener none;
    return none;
}

const engine::ScheduleKey& stepKey() {
    static const auto key = engine::ScheduleKey::named("replay step");
    return key;
}

engine::Scheduler& scheduler() {
    return engine::Director::instance().scheduler();
}

SideShow sideShow(const ReplayRecords& records, const Form* form, Side side,
                  const MatchTables& tables) {
    SideShow show{records.teamName(side), records.teamIcon(side), {}, {}, 0, 0};
    // Without a form the side still shows its name and icon, with empty tactics and abilities of
    // 0.
    if (!form) return show;
    show.offTactic = tacticName(tables, form->offTactic);
    show.defTactic = tacticName(tables, form->defTactic);
    show.offAbility = form->offAbility, show.defAbility = form->defAbility;
    return show;
}

}  // namespace

engine::Ref<ReplayEngine> ReplayEngine::create(std::string_view text, const MatchTables& tables,
                                               ReplayListener* listener) {
    // A replay counts as playing from its creation, even before play is called, until it closes.
    if (isPlaying()) {
        engine::log("match report ignored: a replay is playing");
        return nullptr;
    }
    auto report = ReportReader::read(text);
    if (!report) return nullptr;
    auto replay =
        engine::Ref<ReplayEngine>::adopt(new ReplayEngine(std::move(*report), tables, listener));
    currentReplay = replay.get();
    return replay;
}

ReplayEngine* ReplayEngine::current() {
    return currentReplay.get();
}

bool ReplayEngine::isPlaying() {
    return current() && !current()->closed_;
}

// Members are built in the order the class declares them: the records read report_, already moved
// into place, and the effects keep references to the records and cards. Reordering the fields
// would break this.
ReplayEngine::ReplayEngine(MatchReport report, const MatchTables& tables, ReplayListener* listener)
    : report_(std::move(report)),
      tables_(tables),
      listener_(listener ? listener : &nobody()),
      records_(ReplayRecords::build(report_, tables)),
      effects_(tables, records_, cards_, *listener_) {}

ReplayEngine::~ReplayEngine() {
    // The scheduled step captures a bare this, so it must not outlive the object.
    scheduler().unschedule(this, stepKey());
}

void ReplayEngine::setListener(ReplayListener* listener) {
    listener_ = listener ? listener : &nobody();
    effects_.setListener(*listener_);
}

// The server counts one attack a second from the match's start; a time before the start,
// or one too far off to count, never ends the running through.
void ReplayEngine::joinAt(long long serverTime) {
    long long behind = 0;
    // A difference that does not fit becomes -1, a count that is never reached.
    if (__builtin_sub_overflow(serverTime, static_cast<long long>(report_.timestamp), &behind))
        behind = -1;
    playLock_ = true;
    reWatchTime_ =
        static_cast<int>(std::clamp<long long>(behind, -1, std::numeric_limits<int>::max()));
    countTime_ = 0;
}

void ReplayEngine::play() {
    if (started_ || closed_) return;
    started_ = true;
    startPeriod(0);
    step();
}

void ReplayEngine::hold(bool held) {
    if (held_ == held) return;
    held_ = held;
    // The exchange clears the mark, so a kept step runs once; a hold during which no step came due
    // leaves the schedule alone.
    if (!held_ && std::exchange(stepKept_, false)) step();
}

// One step runs events until an attack must be waited for; periods chain in the same loop.
void ReplayEngine::step() {
    // A listener may drop the last outside reference during a callback; this one keeps the object
    // alive until the step returns.
    const engine::Ref<ReplayEngine> keep(this);
    if (held_ && !closed_) {
        stepKept_ = true;
        return;
    }
    while (!closed_) {
        const auto& events = report_.periods[period_].events;
        // A report without periods does not get here: startPeriod has already closed the replay,
        // and the loop ends.
        if (eventIndex_ >= events.size()) {
            startPeriod(period_ + 1);
            continue;
        }
        // The index moves on before the event plays, so the next step resumes after it.
        const MatchEvent& event = events[eventIndex_++];
        if (!isKnownEvent(event.type)) continue;
        effects_.play(event, playLock_);
        if (!isAttack(event.type)) continue;
        // Compared before counting: with a join time of 2, attacks one to three run quietly, and
        // the first wait follows the third. Once the count has passed the mark, a lock set by
        // runToEnd stays on.
        if (countTime_ == reWatchTime_) playLock_ = false;
        ++countTime_;
        if (!playLock_) return waitForNextAttack();
    }
}

// A report's last period, or a list that simply stops, ends the match.
void ReplayEngine::startPeriod(std::size_t period) {
    if (period >= report_.periods.size()) return stopPlay();
    period_ = period;
    eventIndex_ = 0;
    // Filled before periodStarted, so a listener reading the cards there already finds the new
    // period's players.
    cards_.fillPeriod(report_, period, records_, tables_);
    PeriodStart start{period, engine::format("第%zu节", period + 1), {}};
    for (Side side : {kLeft, kRight})
        start.sides[side] = sideShow(records_, report_.teams[side].form(period), side, tables_);
    listener_->periodStarted(start);
    for (std::size_t card = 0; card < kCardCount; ++card)
        listener_->cardChanged(card, cards_[card]);
}

// The engine's step: no further interval, two repeats, the step speed as the first wait.
void ReplayEngine::waitForNextAttack() {
    scheduler().schedule(
        this, stepKey(), [this](float) { step(); }, 0, 2, stepSpeed_, false);
}

void ReplayEngine::stopPlay() {
    if (ended_ || closed_) return;
    // Set before the listener is told, so a stopPlay called from matchEnded does not hand over the
    // result twice.
    ended_ = true;
    listener_->matchEnded(
        {records_.resultInfo, MatchStatistics::resultDetail(report_), report_.text});
    close();
}

void ReplayEngine::close() {
    if (closed_) return;
    // Set first, so that a close from within replayClosed returns at once and the listener can
    // already create another replay there. Calling close directly sends no outcome.
    closed_ = true;
    scheduler().unschedule(this, stepKey());
    listener_->replayClosed();
}

}  // namespace game::match

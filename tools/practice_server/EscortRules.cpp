/*
 * Answers the escort requests: the rules build an EscortAccount over the account's kept part, then
 * either set a refusal code in result or change the part and the reply. The data files give the
 * base figures, and the part adds what the player has used or bought. No timer here ends a run: it
 * counts as running until enter or speedUp finds its time up and calls pushRunEnd. Pushes are
 * queued in after, behind the reply.
 */
#include "EscortRules.h"

#include <string>

#include "EscortAccount.h"
#include "EscortRunners.h"
#include "ReportGenerator.h"
#include "ReportRules.h"
#include "engine/core/Array.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/mascot_escort.h"

namespace practice {

namespace {

constexpr int kRobReportType = 400;
constexpr int kHalfRun = 300, kMostRobbed = 2, kMostBought = 5;
// Refusals.
constexpr uint16_t kNoRunsLeft = 24101, kStillRunning = 24103, kNotRunning = 24105,
                   kTooManyBought = 24118, kNotEscorting = 24119, kNoRobsLeft = 24120,
                   kRobbedEnough = 24128, kOwnMascot = 24130;

// The run's end, told after the answer that noticed it.
void pushRunEnd(Exchange& e, EscortAccount& escort) {
    auto done = Dictionary::create();
    // endRun both fills in the gains and clears the run, so a run's end is announced once; with no
    // run under way nothing is pushed.
    if (!escort.endRun(*done)) return;
    done->setInt("managerId", ownManagerId(e));
    e.after.push_back({msg::ShipDoneNT, done});
}

void enter(Exchange& e) {
    EscortAccount escort(e);
    // Has to come before the run time is read for the reply: once the run is ended that time is
    // -1, and the answer shows status 0 and cdTime 0. A run 250 seconds old gives status 1 and
    // cdTime 350.
    if (escort.runTime() >= kEscortSeconds) pushRunEnd(e, escort);
    Dictionary& reply = *e.reply;
    const int64_t run = escort.runTime();
    reply.setInt("managerId", ownManagerId(e));
    reply.setInt("status", run >= 0 ? 1 : 0);
    reply.setInt("cdTime", run >= 0 ? kEscortSeconds - run : 0);
    // Once set, runs replaces the file's runNum, whereas the robberies made are added on top of
    // the file's grabNum.
    reply.setInt("runNum", escort.part().runs.value_or(reply.intValue("runNum")));
    reply.setInt("runNumMax", reply.intValue("runNumMax") + escort.part().runsBought);
    reply.setInt("grabNum",
                 reply.intValue("grabNum") + static_cast<int64_t>(escort.robberies().size()));
    reply.setInt("grabNumMax", reply.intValue("grabNumMax") + escort.part().robsBought);
}

void runners(Exchange& e) {
    e.reply->set("data", runningMascots(e));
}

void history(Exchange& e) {
    e.reply->set("data", robHistory(e, e.reply->array("data")));
}

void startRun(Exchange& e) {
    EscortAccount escort(e);
    const auto entry = escort.fileAnswer(msg::EnterShipDart);
    // With 1 of 3 runs used in the file and one more bought, used is 1 and most is 4. The accepted
    // run stores 2 in runs, which then stands in for the file's count.
    const int64_t used = escort.part().runs.value_or(entry ? entry->intValue("runNum") : 0);
    const int64_t most = (entry ? entry->intValue("runNumMax") : 0) + escort.part().runsBought;
    if (escort.runTime() >= 0) {
        e.result = kStillRunning;
    } else if (used >= most) {
        e.result = kNoRunsLeft;
    } else {
        escort.part().runs = used + 1;
        escort.startRun(offeredMascot(escort));
        // runningMascots builds its own EscortAccount over the same part, so the run just started
        // is already in the list, with isRunTime 0.
        e.reply->set("data", runningMascots(e));
    }
}

void rob(Exchange& e) {
    EscortAccount escort(e);
    const int64_t victim = e.request.int64Value("grabId");
    const Ref<Dictionary> target = runnerById(e, victim);
    const auto entry = escort.fileAnswer(msg::EnterShipDart);
    const int64_t robs = (entry ? entry->intValue("grabNum") : 0) + escort.robberies().size();
    const int64_t most = (entry ? entry->intValue("grabNumMax") : 0) + escort.part().robsBought;
    // The order decides which refusal is given. runnerById returns null for the player's own id
    // too, so the own mascot has to be tested before the missing target.
    if (victim == ownManagerId(e)) return void(e.result = kOwnMascot);
    if (!target) return void(e.result = kNotEscorting);
    // robbedNum already includes this account's robberies of the victim, since runningMascots adds
    // them to the file's count.
    if (target->intValue("robbedNum") >= kMostRobbed) return void(e.result = kRobbedEnough);
    if (robs >= most) return void(e.result = kNoRobsLeft);
    // Level alone decides the outcome, and equal levels win.
    const bool won = target->intValue("level") <= ownLevel(e);
    // Recorded before the event is made, because the new size is this robbery's turn, counted from
    // 1. robHistory numbers the same way, so both give the robbery the same reportUrl. A lost
    // robbery is recorded too and uses up a try.
    escort.rob(victim, won);
    const Ref<Dictionary> event = robEvent(e, *target, won, escort.robberies().size());
    if (won)
        for (const char* gem : kGemNames) escort.addGem(gem, event->intValue(gem));
    auto report = Dictionary::create();
    report->setInt("reportType", kRobReportType);
    report->setText("report", generateReport(seedOfReportName(event->text("reportUrl"))));
    e.after.push_back({msg::BattleReport, report});
    e.after.push_back({msg::ShipEventNT, event});
}

// Half the run at once, or all of it; the run that reaches its end ends.
void speedUp(Exchange& e) {
    EscortAccount escort(e);
    if (escort.runTime() < 0) return void(e.result = kNotRunning);
    const bool whole = e.request.intValue("speedUpType") == 2;
    const int seconds = whole ? kEscortSeconds : kHalfRun;
    // Moving the start back ages the run: at 250 seconds, half makes it 550 and it goes on, while
    // the whole makes it 850 and it ends below. Any speedUpType other than 2 counts as half.
    escort.part().runStart -= seconds;
    auto notice = Dictionary::create();
    notice->setInt("managerId", ownManagerId(e));
    notice->setInt("moneyTime", seconds);
    e.reply->setInt("speedUpType", e.request.intValue("speedUpType"));
    e.reply->setInt("moneyTime", seconds);
    // Queued before the run's end, so the notice of the speed-up precedes the notice that the run
    // is done.
    e.after.push_back({msg::SpeedUpNT, notice});
    if (escort.runTime() >= kEscortSeconds) pushRunEnd(e, escort);
}

void buyRun(Exchange& e) {
    EscortAccount escort(e);
    // Tested before the increment, so the fifth purchase is the last one accepted.
    if (escort.part().runsBought >= kMostBought) return void(e.result = kTooManyBought);
    ++escort.part().runsBought;
    const auto entry = escort.fileAnswer(msg::EnterShipDart);
    e.reply->setInt("runNumMax",
                    (entry ? entry->intValue("runNumMax") : 0) + escort.part().runsBought);
}

void buyRob(Exchange& e) {
    EscortAccount escort(e);
    if (escort.part().robsBought >= kMostBought) return void(e.result = kTooManyBought);
    // The reply gets no new limit here; enter and rob add robsBought to the file's grabNumMax when
    // they need it.
    ++escort.part().robsBought;
}

}  // namespace

void addEscortRules(RuleTable& rules) {
    rules[msg::EnterShipDart] = enter;
    rules[msg::GetShipDarterList] = runners;
    rules[msg::RobHistory] = history;
    rules[msg::Reg] = startRun;
    rules[msg::Rob] = rob;
    rules[msg::SpeedUp] = speedUp;
    rules[msg::AddMascotTimes] = buyRun;
    rules[msg::AddRobTimes] = buyRob;
}

}  // namespace practice

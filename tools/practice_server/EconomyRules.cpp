/*
 * Keeps sign-ins, re-attendances, awards and liveness rewards as sets of days or ids, filed under
 * the month or day they belong to. The list handlers write those sets into the data files'
 * replies, and the action handlers add to them or answer a refusal code. Nothing is reset when a
 * month or day begins: the date gives a new key, whose set starts empty.
 */
#include "EconomyRules.h"

#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Array.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;

constexpr std::size_t kReattendsAMonth = 3;

std::tm localDate(long long now) {
    const auto time = static_cast<std::time_t>(now);
    // localtime_r fills a struct of the caller's, so threads do not share one result as they would
    // with localtime.
    std::tm date{};
    localtime_r(&time, &date);
    return date;
}

// What the rules keep, per month or per day where the game starts afresh.
using Kept = std::map<int64_t, std::set<int64_t>> RewardsPart::*;
// March 2024 has the key 202403. A missing set is created empty, and the reference leads to the
// stored set, so an insert through it is kept.
std::set<int64_t>& monthly(Exchange& e, Kept kept) {
    const std::tm date = localDate(e.now);
    return (clubOf(e).rewards.*kept)[(date.tm_year + 1900) * 100 + date.tm_mon + 1];
}
std::set<int64_t>& daily(Exchange& e, Kept kept) {
    const std::tm date = localDate(e.now);
    // The month's key times 100 plus the day: 15 March 2024 has 20240315.
    return (clubOf(e).rewards.*
            kept)[((date.tm_year + 1900) * 100 + date.tm_mon + 1) * 100 + date.tm_mday];
}

// Joins the stored days with those signed in before the server, in a copy, so the account's own
// set stays as it was. On the 10th, with no days named by a test, the added ones are 1, 2, 3, 5,
// 6, 7 and 9.
std::set<int64_t> signedDays(Exchange& e) {
    std::set<int64_t> days = monthly(e, &RewardsPart::signedIn);
    const int today = localDate(e.now).tm_mday;
    const std::optional<std::set<int64_t>> before = e.state.signedBefore();
    // Stops before today, so today counts as signed in only through the account's own set.
    for (int day = 1; day < today; ++day)
        if (before ? before->count(day) != 0 : signedBeforeTheServer(day, today)) days.insert(day);
    return days;
}

// Sets the field of every element of the lists whose id is marked.
void markElements(Dictionary& reply, std::initializer_list<const char*> lists, const char* id,
                  const std::set<int64_t>& taken, const char* field, const char* value) {
    for (const char* name : lists)
        for (Dictionary& entry : engine::dictionariesOf(reply.array(name)))
            if (taken.count(entry.int64Value(id))) entry.setText(field, value);
}

void attendanceInfo(Exchange& e) {
    auto days = Array::create();
    for (const int64_t day : signedDays(e)) days->addText(std::to_string(day));
    e.reply->set("attendanceDate", days);
    const std::size_t reattended = monthly(e, &RewardsPart::reattended).size();
    // Does not go below 0, because reattend refuses once the month's set holds three days.
    e.reply->setInt("leftAttendanceTimes", static_cast<int64_t>(kReattendsAMonth - reattended));
    markElements(*e.reply, {"awardList"}, "awardId", monthly(e, &RewardsPart::awards), "accepted",
                 "1");
}

void attend(Exchange& e) {
    const int today = localDate(e.now).tm_mday;
    if (signedDays(e).count(today)) {
        e.result = kSignedInToday;
        return;
    }
    monthly(e, &RewardsPart::signedIn).insert(today);
    e.reply->setInt("date", today);
}

// The latest earlier day of the month that is not signed in.
void reattend(Exchange& e) {
    // Walks back from yesterday over the signed days. On the 10th with 4 and 8 open it takes 8,
    // the next time 4, and after that reaches 0, which means no day is left.
    const std::set<int64_t> days = signedDays(e);
    int day = localDate(e.now).tm_mday - 1;
    while (day > 0 && days.count(day)) --day;
    // Tested before the day, so with both the tries and the open days used up the answer is
    // kNoReattendLeft.
    if (monthly(e, &RewardsPart::reattended).size() >= kReattendsAMonth) {
        e.result = kNoReattendLeft;
    } else if (day == 0) {
        e.result = kNothingToReattend;
    } else {
        // The day goes into both sets: the first shows it as signed in, the second counts it
        // against the month's three.
        monthly(e, &RewardsPart::signedIn).insert(day);
        monthly(e, &RewardsPart::reattended).insert(day);
        e.reply->setInt("date", day);
    }
}

// Taken once: a second time answers the code. False then.
bool takeOnce(Exchange& e, std::set<int64_t>& taken, const char* id, uint16_t takenCode) {
    // insert tells whether the id was new, so the check and the marking are one step.
    if (taken.insert(e.request.int64Value(id)).second) return true;
    e.result = takenCode;
    return false;
}

void acceptAward(Exchange& e) {
    if (takeOnce(e, monthly(e, &RewardsPart::awards), "awardId", kAwardTaken))
        e.reply->setInt("awardId", e.request.int64Value("awardId"));
}
// Filed by day, so the same reward id can be taken again the next day; acceptAward files by month.
void livenessReward(Exchange& e) {
    if (takeOnce(e, daily(e, &RewardsPart::liveness), "rewardId", kLivenessRewardTaken))
        e.reply->setInt("rewardId", e.request.int64Value("rewardId"));
}

void livenessList(Exchange& e) {
    // Reads the same daily set that livenessReward fills, which is how a taken reward shows as
    // such when the list is opened again.
    markElements(*e.reply, {"livenessRewardInfo"}, "rewardId", daily(e, &RewardsPart::liveness),
                 "status", "2");
}

}  // namespace

void addEconomyRules(RuleTable& rules) {
    rules[msg::AttendanceInfo] = attendanceInfo;
    rules[msg::AttendanceAttend] = attend;
    rules[msg::AttendanceReattend] = reattend;
    rules[msg::AttendanceAcceptAward] = acceptAward;
    rules[msg::LivenessList] = livenessList;
    rules[msg::LivenessReward] = livenessReward;
    addMissionRules(rules);
}

}  // namespace practice

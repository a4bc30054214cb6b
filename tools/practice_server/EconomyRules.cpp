#include "EconomyRules.h"

#include <ctime>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Array.h"
#include "protocol/ids/attendance.h"
#include "protocol/ids/liveness.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;

constexpr std::size_t kReattendsAMonth = 3;

std::tm localDate(long long now) {
    const auto time = static_cast<std::time_t>(now);
    std::tm date{};
    localtime_r(&time, &date);
    return date;
}

// Names of what the rules keep, per month or per day where the game starts afresh.
std::string monthly(const char* what, long long now) {
    const std::tm date = localDate(now);
    return std::string(what) + ":" + std::to_string((date.tm_year + 1900) * 100 + date.tm_mon + 1);
}
std::string daily(const char* what, long long now) {
    return monthly(what, now) + "-" + std::to_string(localDate(now).tm_mday);
}

std::set<int64_t> marks(Exchange& e, const std::string& name) {
    return e.state.marks(e.session.token, name);
}
void mark(Exchange& e, const std::string& name, int64_t value) {
    e.state.addMark(e.session.token, name, value);
}

std::set<int64_t> signedDays(Exchange& e) {
    std::set<int64_t> days = marks(e, monthly("signin", e.now));
    const int today = localDate(e.now).tm_mday;
    const std::optional<std::set<int64_t>> before = e.state.signedBefore();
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
    const std::size_t reattended = marks(e, monthly("reattend", e.now)).size();
    e.reply->setInt("leftAttendanceTimes", static_cast<int64_t>(kReattendsAMonth - reattended));
    markElements(*e.reply, {"awardList"}, "awardId", marks(e, monthly("award", e.now)), "accepted",
                 "1");
}

void attend(Exchange& e) {
    const int today = localDate(e.now).tm_mday;
    if (signedDays(e).count(today)) {
        e.result = kSignedInToday;
        return;
    }
    mark(e, monthly("signin", e.now), today);
    e.reply->setInt("date", today);
}

// The latest earlier day of the month that is not signed in.
void reattend(Exchange& e) {
    const std::set<int64_t> days = signedDays(e);
    int day = localDate(e.now).tm_mday - 1;
    while (day > 0 && days.count(day)) --day;
    if (marks(e, monthly("reattend", e.now)).size() >= kReattendsAMonth) {
        e.result = kNoReattendLeft;
    } else if (day == 0) {
        e.result = kNothingToReattend;
    } else {
        mark(e, monthly("signin", e.now), day);
        mark(e, monthly("reattend", e.now), day);
        e.reply->setInt("date", day);
    }
}

// Taken once: a second time answers the code. False then.
bool takeOnce(Exchange& e, const std::string& name, const char* id, uint16_t takenCode) {
    const int64_t which = e.request.int64Value(id);
    if (marks(e, name).count(which)) {
        e.result = takenCode;
        return false;
    }
    mark(e, name, which);
    return true;
}

void acceptAward(Exchange& e) {
    if (takeOnce(e, monthly("award", e.now), "awardId", kAwardTaken))
        e.reply->setInt("awardId", e.request.int64Value("awardId"));
}
void livenessReward(Exchange& e) {
    if (takeOnce(e, daily("liveness", e.now), "rewardId", kLivenessRewardTaken))
        e.reply->setInt("rewardId", e.request.int64Value("rewardId"));
}

void livenessList(Exchange& e) {
    markElements(*e.reply, {"livenessRewardInfo"}, "rewardId", marks(e, daily("liveness", e.now)),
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

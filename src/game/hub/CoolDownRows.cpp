/*
 * Turns the summary of activities into display rows of a title, counts, a status code and, where a
 * countdown applies, the time left. buildCoolDownRows calls the builders in a fixed order, and
 * they start from row or fixedRow. End times from the reply are measured against the server's
 * time, the elite arena's hours against the device's. findCoolDownRow later finds a built row by
 * its "cdId", so that it can be changed in place.
 */
#include "game/hub/CoolDownRows.h"

#include <string>

#include "engine/core/String.h"

namespace game {

namespace {

constexpr int kFreeSponsorDays = 5;
constexpr int kCaptureLimit = 10;

// The local time of the instant with the hour and minute replaced; the seconds stay.
std::time_t atLocal(std::time_t instant, int hour, int minute) {
    std::tm parts{};
    localtime_r(&instant, &parts);
    parts.tm_hour = hour;
    parts.tm_min = minute;
    // Lets mktime decide whether daylight saving applies at the new time; the flag of the original
    // instant could put the result an hour off.
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

std::string decimal(int64_t value) {
    return std::to_string(value);
}

engine::Ref<engine::Dictionary> row(CoolDownRow id, std::string title, std::string showCount) {
    auto d = engine::Dictionary::create();
    d->setText("cdId", decimal(static_cast<int>(id)));
    d->setText("name1", std::move(title));
    d->setText("showCount", std::move(showCount));
    return d;
}

void setCount(engine::Dictionary& d, engine::Object* current, std::string maximum) {
    // A count missing from the reply shows as "0".
    d.set("curNum", current ? engine::Ref<engine::Object>(current)
                            : engine::Ref<engine::Object>(engine::String::create("0")));
    d.setText("maxNum", std::move(maximum));
}

void setState(engine::Dictionary& d, const char* status) {
    d.setText("status", status);
}
void setTime(engine::Dictionary& d, int64_t seconds) {
    d.setText("time", decimal(seconds));
}

engine::Ref<engine::Dictionary> sponsorship(const engine::Dictionary& r) {
    // The fifth day still counts as free; from a "dayCount" of 6 the title changes, while the
    // maximum shown stays 5.
    const bool extra = r.intValue("dayCount") > kFreeSponsorDays;
    auto d = row(CoolDownRow::sponsorship, extra ? "额外获取资金" : "免费领取资金", "1");
    setCount(*d, r.object("dayCount"), decimal(kFreeSponsorDays));
    setState(*d, "0");
    return d;
}

engine::Ref<engine::Dictionary> worldChallenge(const engine::Dictionary& r, int64_t now) {
    auto d = row(CoolDownRow::worldChallenge, "世界挑战赛次数", "1");
    setCount(*d, r.object("challengeNums"), r.text("allChallengeNums"));
    const int64_t fight = r.int64Value("challengeFightEndTime");
    const int64_t train = r.int64Value("trainEndTime");
    if (fight <= 0 && train <= 0) {
        setState(*d, "1");
    } else {
        // A running fight takes precedence over training: with a fight end of 1000, a training end
        // of 1500 and now at 900 the row gets status "3" and time "100".
        // LeftCdListPanel::takeChallengeReply applies the same rule, so change both together.
        setState(*d, fight > 0 ? "3" : "6");
        setTime(*d, (fight > 0 ? fight : train) - now);
    }
    return d;
}

engine::Ref<engine::Dictionary> managerMatch(const engine::Dictionary& r, int64_t now) {
    auto d = row(CoolDownRow::managerMatch, "经理赛次数", "1");
    setCount(*d, r.object("matchNums"), r.text("allMatchNums"));
    const int64_t recovery = r.int64Value("matchRecoveTime");
    setState(*d, recovery > 0 ? "2" : "0");
    if (recovery > 0) setTime(*d, recovery - now);
    return d;
}

engine::Ref<engine::Dictionary> fixedRow(CoolDownRow id, std::string title) {
    auto d = row(id, std::move(title), "0");
    d->setText("curNum", "0");
    d->setText("maxNum", "0");
    return d;
}

engine::Ref<engine::Dictionary> caddyCapture(const engine::Dictionary& r) {
    auto d = row(CoolDownRow::caddyCapture, "夺取球童", "1");
    setCount(*d, r.object("huntCount"), decimal(kCaptureLimit));
    const int64_t huntEnd = r.int64Value("arenaHuntEndTime");
    // The limit comes before a running hunt: at 10 captures the status is "8" even while the time
    // below is still written.
    setState(*d, r.intValue("huntCount") >= kCaptureLimit ? "8" : huntEnd > 0 ? "3" : "1");
    // The server sends this one as the seconds left already.
    if (huntEnd > 0) setTime(*d, huntEnd);
    return d;
}

engine::Ref<engine::Dictionary> eliteArena(std::time_t deviceNow) {
    const EliteArenaClock clock = eliteArenaClock(deviceNow);
    auto d = fixedRow(CoolDownRow::eliteArena, clock.open ? "精英赛场已开启" : "精英赛场未开启");
    setState(*d, clock.open ? "10" : "9");
    setTime(*d, clock.secondsLeft);
    return d;
}

engine::Ref<engine::Dictionary> devilTraining(const engine::Dictionary& r) {
    auto d = row(CoolDownRow::devilTraining, "魔鬼训练", "1");
    setCount(*d, r.object("trainSeatNums"), r.text("trainAllSeatNums"));
    setState(*d, r.intValue("trainSeatNums") == 0 ? "4" : "5");
    return d;
}

engine::Ref<engine::Dictionary> missions(const engine::Dictionary& r) {
    auto d = row(CoolDownRow::missions, "查看当前任务", "0");
    setState(*d, r.intValue("missionNums") > 0 ? "7" : "0");
    return d;
}

}  // namespace

EliteArenaClock eliteArenaClock(std::time_t now) {
    std::tm parts{};
    localtime_r(&now, &parts);
    const int h = parts.tm_hour, m = parts.tm_min;
    // The seconds stay in both instants and cancel out, so the result is whole minutes: 14:10:25
    // gives 14:30:25 less 14:10:25, or 1200. During minute 30 the arena is still open with 0 left.
    if ((h == 14 || h == 20) && m <= 30) return {true, atLocal(now, h, 30) - now};
    if (h < 14) return {false, atLocal(now, 14, 0) - now};
    // This also takes the rest of hour 14 after its window: 14:45 counts down to 20:00, 18900
    // seconds on an ordinary day.
    if (h < 20) return {false, atLocal(now, 20, 0) - now};
    constexpr std::time_t kDay = 86400;
    // The day is added before the split into date parts, so the end of a month or year needs no
    // special case. 22:00 gives 14:00 the next day, usually 57600 seconds.
    return {false, atLocal(now + kDay, 14, 0) - now};
}

engine::Ref<engine::Array> buildCoolDownRows(const engine::Dictionary& reply, int64_t serverNow,
                                             std::time_t deviceNow) {
    // The order matters: the panel fills its fixed blocks by position, so the first row lands in
    // "cd1".
    auto rows = engine::Array::create();
    rows->add(sponsorship(reply));
    rows->add(worldChallenge(reply, serverNow));
    rows->add(managerMatch(reply, serverNow));
    auto excitation = fixedRow(CoolDownRow::excitation, "潜力激发");
    setState(*excitation, "0");
    rows->add(excitation);
    rows->add(caddyCapture(reply));
    rows->add(eliteArena(deviceNow));
    rows->add(devilTraining(reply));
    rows->add(missions(reply));
    return rows;
}

engine::Dictionary* findCoolDownRow(const engine::Dictionary* root, CoolDownRow id) {
    engine::Array* rows = root ? root->array("data") : nullptr;
    if (!rows) return nullptr;
    // Row ids are stored as text, so the wanted id is compared as text too. The pointer returned
    // belongs to the root's array and lasts while that holds the row.
    const std::string wanted = decimal(static_cast<int>(id));
    for (std::size_t i = 0; i < rows->count(); ++i)
        if (auto* d = rows->dictAt(i); d && d->text("cdId") == wanted) return d;
    return nullptr;
}

}  // namespace game

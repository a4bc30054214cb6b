/*
 * Plays a parsed match report as a score and a clock, one scheduled step after another. initData
 * must come first, as it fills the quarters that the play methods read. playAction shows a step
 * and schedules playNextStep, which calls it again; when a quarter runs out, playQuarter loads the
 * next one or ends the play through finish. Starting part way through uses pointAfter to turn
 * seconds into a quarter and a step. The quarter index, the step index and the current actions
 * carry the position between calls.
 */
#include "game/match/views/ManagerMatchPanel.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/Format.h"
#include "engine/io/JsonReader.h"
#include "engine/layout/MemberTable.h"
#include "game/data/DataDmc.h"
#include "game/data/JsonData.h"

namespace game::match {

namespace {

using engine::Dictionary;

constexpr const char* kAbilities[] = {"managerOffAbility", "managerDefAbility",
                                      "opponentOffAbility", "opponentDefAbility"};

void showText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace

engine::Ref<ManagerMatchPanel> ManagerMatchPanel::create() {
    auto view = engine::Ref<ManagerMatchPanel>::adopt(new ManagerMatchPanel);
    return view->init() ? view : nullptr;
}

ManagerMatchPanel::~ManagerMatchPanel() {
    // A step still pending would otherwise call into a destroyed view.
    unscheduleAllSelectors();
}

engine::MemberResult ManagerMatchPanel::assignMemberVariable(engine::Object* target,
                                                             std::string_view name,
                                                             engine::Node* node) {
    using V = ManagerMatchPanel;
    static const engine::MemberTable<V> members{
        {"atk_left", &V::atkLeft_},    {"atk_right", &V::atkRight_},
        {"def_left", &V::defLeft_},    {"def_right", &V::defRight_},
        {"time", &V::time_},           {"quarter", &V::quarter_},
        {"name_left", &V::nameLeft_},  {"name_right", &V::nameRight_},
        {"scoreL", &V::scoreL_},       {"scoreR", &V::scoreR_},
        {"separator", &V::separator_}, {"idle", &V::idleHint_},
    };
    return members.assign(this, target, name, node);
}

void ManagerMatchPanel::initData(std::string_view report) {
    // The pending step belongs to the previous report and must not run on the new one.
    unschedule(&ManagerMatchPanel::playNextStep);
    showBlank();
    match_ = engine::JsonReader::parseDictionary(report);
    // Stays null when the text does not parse; quarterCount() then gives 0 and a later play goes
    // straight to finish(false).
    quarters_ = match_ ? match_->array("Report") : nullptr;
    actions_ = nullptr;
    if (Dictionary* info = match_ ? match_->dict("info") : nullptr) myReloadData(info);
}

void ManagerMatchPanel::showBlank() {
    showText(quarter_, "");
    showText(time_, "");
    for (auto* score : {scoreL_.get(), scoreR_.get()})
        if (score) score->setString("");
    showScores(false);
}

void ManagerMatchPanel::showScores(bool shown) {
    // The separator and the idle hint are never shown together: the hint stays until updateScore
    // shows the first step.
    if (separator_) separator_->setVisible(shown);
    if (idleHint_) idleHint_->setVisible(!shown);
}

void ManagerMatchPanel::myReloadData(Dictionary* info) {
    for (auto* score : {scoreL_.get(), scoreR_.get()})
        if (score) score->setVisible(true);
    const int opponent = info->intValue("opponentId");
    // An opponent id of 0 leaves names, ratings and icons as they are; only the score labels have
    // been made visible.
    if (opponent == 0) return;
    // The numbers are replaced by text under the same keys, which changes the parsed report
    // itself.
    for (const char* key : kAbilities) info->setText(key, std::to_string(info->intValue(key)));
    if (const Dictionary* role = DataDmc::curDataDmc()->getRoleInfo()) {
        info->setText("managerName", role->text("teamName"));
        info->setText("iconleft", role->text("icon"));
    }
    // The manager's side comes from the role data and the opponent's from this table, keyed by the
    // id as text. If either source is missing, info keeps whatever it held for that side.
    const Dictionary* clubs = JsonData::curDataJson()->dictionary("team_npc");
    if (const Dictionary* club = clubs ? clubs->dict(std::to_string(opponent)) : nullptr) {
        info->setText("opponentName", club->text("teamName"));
        info->setText("iconright", club->text("teamIcon"));
    }
    // The class name is needed: this class overrides reloadData with an empty body, so an
    // unqualified call would do nothing.
    SubPage::reloadData(info);
    auto* left = dynamic_cast<ui::ControlConfigure*>(getChildByTag(kLeftIcon));
    auto* right = dynamic_cast<ui::ControlConfigure*>(getChildByTag(kRightIcon));
    if (!left || !right) return;
    for (int tag : {kLeftIcon, kRightIcon}) getChildByTag(tag)->setVisible(true);
    left->reloadData(info);
    right->reloadData(info);
}

int ManagerMatchPanel::quarterCount() const {
    return quarters_ ? static_cast<int>(quarters_->count()) : 0;
}

void ManagerMatchPanel::play() {
    isPlay_ = true;
    quarterIndex_ = startOffset_ = 0;
    playQuarter(0);
}

void ManagerMatchPanel::play(int seconds) {
    isPlay_ = true;
    const std::optional<Point> point = pointAfter(seconds);
    if (!point) return finish(false);  // nothing holds it: a room must not wait on this view
    quarterIndex_ = point->quarter;
    startOffset_ = point->offset;
    // Needs no null checks, because pointAfter returns a point only for a quarter whose data it
    // has found.
    actions_ = quarters_->dictAt(static_cast<std::size_t>(point->quarter))->array("data");
    updateView();
    stepIndex_ = startOffset_;
    playAction();
}

bool ManagerMatchPanel::holds(int seconds) const {
    return pointAfter(seconds).has_value();
}

std::optional<ManagerMatchPanel::Point> ManagerMatchPanel::pointAfter(int seconds) const {
    // Sixty-four bits, since a large number of seconds times five would overflow an int.
    const int64_t target = int64_t{std::max(seconds, 0)} * kStepsPerSecond;
    int64_t before = 0, through = 0;
    // Leaves out the end element. With two quarters of 61 steps, each adds 60: 10 seconds give
    // step 50 of quarter 0, 15 seconds give 75 - 60 = step 15 of quarter 1, and 25 seconds give
    // 125, past 120, so no point. Exactly 12 seconds give step 60 of quarter 0, the one that is
    // not shown, and playAction moves on to the next quarter at once.
    for (int q = 0; q < quarterCount() - 1; ++q) {
        const Dictionary* quarter = quarters_->dictAt(static_cast<std::size_t>(q));
        const engine::Array* data = quarter ? quarter->array("data") : nullptr;
        if (!data) break;  // the end comes before the target
        through += static_cast<int64_t>(data->count()) - 1;
        if (target <= through) return Point{q, static_cast<int>(target - before)};
        before = through;
    }
    return std::nullopt;
}

// The argument must equal quarterIndex_, because updateView numbers the quarter from the member.
void ManagerMatchPanel::playQuarter(int q) {
    if (q < 0 || q >= quarterCount()) return finish(false);  // no quarters, or no end element
    const Dictionary* quarter = quarters_->dictAt(q);
    engine::Ref<engine::Array> data(quarter ? quarter->array("data") : nullptr);
    actions_ = data;
    if (!data) return finish(true);
    updateView();
    stepIndex_ = 0;
    playAction();
}

void ManagerMatchPanel::playAction() {
    if (!actions_) {
        isPlay_ = false;
        return;
    }
    // The count is made signed before the subtraction, so an empty array gives -1 and is passed
    // over instead of wrapping to a huge number. An array of three steps shows steps 0 and 1, and
    // the third call leaves the quarter.
    if (stepIndex_ < static_cast<int>(actions_->count()) - 1) {
        const Dictionary* step = actions_->dictAt(static_cast<std::size_t>(stepIndex_));
        updateScore(step ? step->intValue("A") : 0, step ? step->intValue("B") : 0);
        updateTime(step ? step->intValue("T") : 0);
        // Advanced before the wait, so getStepIndex() names the next step to show, not the one on
        // screen.
        ++stepIndex_;
        scheduleOnce(&ManagerMatchPanel::playNextStep, stepTime_);  // replaces a pending step
        return;
    }
    // The next quarter's first step shows within this same call, with no wait between quarters.
    playQuarter(++quarterIndex_);
}

void ManagerMatchPanel::playNextStep(float) {
    playAction();
}

void ManagerMatchPanel::updateView() {
    showText(quarter_, engine::format("第%d节", quarterIndex_ + 1));
    showText(time_, "12:00");
}

// A clock below zero is a damaged step; it shows as the quarter's end.
void ManagerMatchPanel::updateTime(int seconds) {
    seconds = std::max(seconds, 0);
    // 700 seconds show as 11:40.
    showText(time_, engine::format("%02d:%02d", seconds / 60, seconds % 60));
}

void ManagerMatchPanel::updateScore(int left, int right) {
    showScores(true);
    const std::pair<ui::CcbLabelAtlas*, int> scores[] = {{scoreL_, left}, {scoreR_, right}};
    for (auto [label, value] : scores) {
        if (!label) continue;
        // Anchored at the right edge, so a score going from 9 to 10 grows to the left and its
        // right edge stays in place.
        label->setAnchorPoint({1, 0.5f});
        label->setString(std::to_string(value));
    }
}

}  // namespace game::match

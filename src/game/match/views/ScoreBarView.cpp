/*
 * Fills the score bar's labels and sprites, which the layout loader binds by name through
 * assignMemberVariable. Callers either set a whole side at once with showSide or one part at a
 * time with setScoreBarInfo, and both end in the same small show methods. The members come in left
 * and right pairs, and a bool picks the side throughout. Period, clock and score have their own
 * setters because they change apart from the teams.
 */
#include "game/match/views/ScoreBarView.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/layout/MemberTable.h"
#include "game/match/views/CourtPictures.h"

namespace game::match {

namespace {

// Subtracted from a numeric club id to get the number in its "wc_" file name: id 10012 looks for
// wc_12.png.
constexpr long long kNumberedBadgeBase = 10000;

// A right-hand club may be any kind of team; its badge is looked for in this order.
std::vector<std::string> opponentBadges(const std::string& id) {
    // All four names are built before the first is tried. An id that does not start with a number
    // counts as 0 in the last one, giving wc_-10000.png.
    return {
        engine::format("game_pic/S_duihui/world_challenge/%s.png", id.c_str()),
        engine::format("game_pic/S_duihui/players_team/%s.png", id.c_str()),
        engine::format("game_pic/S_duihui/king_challenge/wz_%s.png", id.c_str()),
        engine::format("game_pic/S_duihui/world_challenge/wc_%lld.png",
                       std::atoll(id.c_str()) - kNumberedBadgeBase),
    };
}

}  // namespace

engine::Ref<ScoreBarView> ScoreBarView::create() {
    auto bar = engine::Ref<ScoreBarView>::adopt(new ScoreBarView);
    return bar->init() ? bar : nullptr;
}

bool ScoreBarView::hasMember(std::string_view name) {
    // The names are gathered once, from a throwaway bar, and kept as strings so that they outlive
    // it.
    static const std::vector<std::string> names = [] {
        auto probe = create();
        return engine::memberNamesOf(*probe, probe.get());
    }();
    return std::find(names.begin(), names.end(), name) != names.end();
}

engine::MemberResult ScoreBarView::assignMemberVariable(engine::Object* target,
                                                        std::string_view name, engine::Node* node) {
    // One table serves every bar: it holds pointers to members, not to objects, and the bar being
    // filled is passed in with each call. The strings must match the names used in the layout.
    static const engine::MemberTable<ScoreBarView> members{
        {"atk_tactics_left", &ScoreBarView::atkTactL_},
        {"atk_tactics_right", &ScoreBarView::atkTactR_},
        {"def_tactics_left", &ScoreBarView::defTactL_},
        {"def_tactics_right", &ScoreBarView::defTactR_},
        {"offAbility_left", &ScoreBarView::offAbilityL_},
        {"offAbility_right", &ScoreBarView::offAbilityR_},
        {"defAbility_left", &ScoreBarView::defAbilityL_},
        {"defAbility_right", &ScoreBarView::defAbilityR_},
        {"icon_left", &ScoreBarView::teamIconL_},
        {"icon_right", &ScoreBarView::teamIconR_},
        {"name_left", &ScoreBarView::teamNameL_},
        {"name_right", &ScoreBarView::teamNameR_},
        {"quarter", &ScoreBarView::quarter_},
        {"time", &ScoreBarView::time_},
        {"score1_left", &ScoreBarView::score1L_},
        {"score2_left", &ScoreBarView::score2L_},
        {"score3_left", &ScoreBarView::score3L_},
        {"score1_right", &ScoreBarView::score1R_},
        {"score2_right", &ScoreBarView::score2R_},
        {"score3_right", &ScoreBarView::score3R_},
    };
    return members.assign(this, target, name, node);
}

engine::Sprite* ScoreBarView::getDigit(bool left, int place) const {
    // Addresses of the references are taken so that picking a side copies none of them. A place
    // outside 0 to 2 gives null, as does a sprite the layout has not bound.
    const engine::Ref<engine::Sprite>* side[] = {
        left ? &score1L_ : &score1R_, left ? &score2L_ : &score2R_, left ? &score3L_ : &score3R_};
    return place >= 0 && place < 3 ? side[place]->get() : nullptr;
}

void ScoreBarView::setScoreBarInfo(const engine::Dictionary* data, std::string_view key,
                                   bool left) {
    // Without a dictionary, text parts become empty and abilities 0, so a null clears the part.
    const auto text = [&](std::string_view k) { return data ? data->text(k) : std::string(); };
    const auto number = [&](std::string_view k) { return data ? data->intValue(k) : 0; };
    // These three keys ignore the dictionary and put the bar in its opening state: first period,
    // 12:00 on the clock and a score of 000 for the given side.
    if (key == "quarter") return showQuarter("第1节");
    if (key == "time") return showClock(12 * 60);
    if (key == "score") return showScore(0, left);
    engine::Label* label = nullptr;
    // The key is spelled "adkTactics" here, and callers must use that spelling. If the chosen
    // label is unbound, no later test matches this key and the call ends without effect.
    if (key == "adkTactics") label = left ? atkTactL_ : atkTactR_;
    if (key == "defTactics") label = left ? defTactL_ : defTactR_;
    if (label) return game::match::showText(label, text("nameCn"));
    if (key == "offAbility") label = left ? offAbilityL_ : offAbilityR_;
    if (key == "defAbility") label = left ? defAbilityL_ : defAbilityR_;
    if (label) return game::match::showText(label, engine::format("%d", number(key)));
    // One player dictionary describes both teams: "pt" fields belong to the left side and "ot"
    // fields to the right.
    if (key == "icon") return showIcon(text(left ? "ptIcon" : "otIcon"), left);
    if (key == "name") return showName(text(left ? "ptName" : "otName"), left);
}

void ScoreBarView::showSide(const SideShow& side, bool left) {
    showTactics(side.offTactic, side.defTactic, left);
    showAbilities(side.offAbility, side.defAbility, left);
    showIcon(side.teamIcon, left);
    showName(side.teamName, left);
}

void ScoreBarView::showTactics(std::string_view offence, std::string_view defence, bool left) {
    game::match::showText(left ? atkTactL_ : atkTactR_, offence);
    game::match::showText(left ? defTactL_ : defTactR_, defence);
}

void ScoreBarView::showAbilities(int offence, int defence, bool left) {
    game::match::showText(left ? offAbilityL_ : offAbilityR_, engine::format("%d", offence));
    game::match::showText(left ? defAbilityL_ : defAbilityR_, engine::format("%d", defence));
}

void ScoreBarView::showName(std::string_view name, bool left) {
    game::match::showText(left ? teamNameL_ : teamNameR_, name);
}

void ScoreBarView::showIcon(std::string_view icon, bool left) {
    const std::string id(icon);
    // The left badge has a single possible folder, so no other name is tried for it.
    if (left) {
        showPicture(teamIconL_,
                    engine::format("game_pic/S_duihui/players_team/%s.png", id.c_str()));
        return;
    }
    // The first picture that can be shown wins, so the order of the list decides when an id has a
    // file in several folders.
    for (const std::string& file : opponentBadges(id))
        if (showPicture(teamIconR_, file)) return;
}

void ScoreBarView::showQuarter(std::string_view label) {
    game::match::showText(quarter_, label);
}

void ScoreBarView::showClock(int seconds) {
    // A clock that has run below zero stays at 00:00; 125 seconds shows as 02:05.
    if (seconds < 0) seconds = 0;
    game::match::showText(time_, engine::format("%02d:%02d", seconds / 60, seconds % 60));
}

void ScoreBarView::showScore(int score, bool left) {
    if (score < 0) score = 0;
    // Hundreds, tens and units in the order getDigit counts them: 107 gives 1, 0, 7. Only the last
    // three digits survive, so 1234 shows as 234.
    const int places[] = {score / 100 % 10, score % 100 / 10, score % 10};
    for (int place = 0; place < 3; ++place)
        showPicture(getDigit(left, place), picture::digit(left, places[place]));
}

}  // namespace game::match

/*
 * Runs the coaching page from server messages: init registers for them and asks for the coach and
 * the team, and later requests go out without a listener, so their answers arrive by the same
 * registrations. onSucceed passes each message to onReply and then reloads the controls from
 * pageData_, not from the reply. While a step animation runs, that reload is held back. The page
 * also opens the exercise chooser with a prepared copy of the exercises.
 */
#include "game/team/coach/CoachPage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/layout/SelectorTable.h"
#include "game/shell/ScreenOpener.h"
#include "game/team/coach/CoachExercises.h"
#include "game/team/coach/CoachTeamPlayer.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/coach.h"
#include "protocol/ids/friends.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/AlertPanel.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// Every reply and push the page takes, most of them answers to requests sent without a
// listener (9733 and 4120 included, which it handles like the rest).
constexpr int kStanding[] = {
    msg::PushCoachGroupInfo,
    msg::ChangeCoachMethod,
    msg::GetMyCoachInfo,
    msg::FriendTeam,
    msg::TeamCoachReadyList,
    msg::TeamMemberReady,
    msg::PushFriendTeamQuitResult,
    msg::PushCoachTrainInfo,
    msg::StartCoachTrainResult,
    msg::PushDelFriendTeamResult,
    msg::PushAgreeFriendTeamInvite,
    msg::AddMyCoachTrainNums,
    msg::PushChangeFriendTeamLeaderResult,
    msg::TeamCaptainStart,
    msg::ChangeMyCoach,
    msg::TeamExchangeLeaderNotify,
};
// Changes of the team that only a new member list shows.
constexpr int kTeamChanges[] = {
    msg::TeamCoachReadyList,
    msg::TeamMemberReady,
    msg::PushChangeFriendTeamLeaderResult,
    msg::PushAgreeFriendTeamInvite,
    msg::PushDelFriendTeamResult,
    msg::PushFriendTeamQuitResult,
    msg::TeamExchangeLeaderNotify,
};
constexpr const char* kFriendsWindow = "friend_main";
constexpr int kFriendTeamTab = 2;

}  // namespace

Ref<CoachPage::Link> CoachPage::Link::create(CoachPage* page) {
    // Adopting takes over the new object's first reference instead of adding another.
    auto link = Ref<Link>::adopt(new Link);
    link->page_ = engine::WeakRef<CoachPage>(page);
    return link;
}

bool CoachPage::init() {
    if (!PanelPage::init()) return false;
    exercises_ = coach::buildExercises();
    pageData_->setText(kTrained, "0");
    // Registration must come before the two requests below, whose answers have no other way to
    // reach the page.
    for (const int id : kStanding) ConnectorProxy::Instance()->PushCommand(this, id, id);
    sendUnheard(msg::GetMyCoachInfo);
    sendUnheard(msg::FriendTeam);
    return true;
}

void CoachPage::sendUnheard(int id, Dictionary* fields) {
    ConnectorProxy::Instance()->SendCommand(nullptr, id, fields, id);
}

void CoachPage::UpdateFriendTeam(bool withCoach) {
    sendUnheard(msg::FriendTeam);
    if (withCoach) requestCoachInfo();
}

void CoachPage::requestCoachInfo() {
    sendUnheard(msg::GetMyCoachInfo);
}

void CoachPage::timerLabelFinishCountingDown(ui::TimerLabel*) {
    // Only the team is asked for again here, not the coach.
    UpdateFriendTeam(false);
    takeNextTime_ = true;
}

void CoachPage::onSucceed(int tag, Dictionary* reply) {
    // Page and reply are held until the end, in case handling drops the last other reference to
    // either.
    const Ref<CoachPage> keep(this);
    // Handlers take a reference, so a missing reply becomes an empty dictionary; the base class
    // still gets the original pointer.
    const Ref<Dictionary> held = reply ? Ref<Dictionary>(reply) : Dictionary::create();
    onReply(tag, *held);
    if (tag == msg::PushCoachTrainInfo) {
        // The flag is raised before the reload and the animation, so code run by either already
        // sees the animation as running.
        stepAnimationRunning_ = true;
        reloadControls(pageData_);
        _run_sprite();
    } else if (!stepAnimationRunning_) {
        reloadControls(pageData_);
    }
    PanelPage::onSucceed(tag, reply);
}

void CoachPage::onReply(int tag, const Dictionary& reply) {
    switch (tag) {
        case msg::TeamCaptainStart:
            return enableStartButton(false);
        case msg::AddMyCoachTrainNums:
            takeNextTime_ = true;
            return requestCoachInfo();
        case msg::PushCoachTrainInfo:
            // The push brings the training's results; the coach's own data is then asked for
            // separately.
            UpdateTrainBg(reply, true);
            return requestCoachInfo();
        case msg::StartCoachTrainResult:
            return onTrainingNotStarted(reply);
        case msg::PushCoachGroupInfo:
            return onGroupInfo(reply);
        case msg::GetMyCoachInfo:
            return onCoachInfo(reply);
        case msg::ChangeMyCoach:
            return onCoachChanged();
        case msg::FriendTeam:
            return onFriendTeam(reply);
        default:
            break;
    }
    // Tags outside the switch and this list, such as ChangeCoachMethod, need no handling here
    // beyond the reload in onSucceed.
    if (std::find(std::begin(kTeamChanges), std::end(kTeamChanges), tag) == std::end(kTeamChanges))
        return;
    if (tag == msg::PushDelFriendTeamResult || tag == msg::PushFriendTeamQuitResult)
        engine::log("PUSH_FRIEND_TEAM_QUIT");
    UpdateFriendTeam(false);
}

void CoachPage::onFailed(int tag, int result) {
    // Any failure enables the start button again, whichever request it belongs to, undoing the
    // disabling done on TeamCaptainStart.
    enableStartButton(true);
    PanelPage::onFailed(tag, result);
}

void CoachPage::OpenCoachChooser(engine::Control* sender) {
    // Only an explicit 0 refuses; while the key is still missing, the chooser opens.
    if (pageData_->has("isTeamLeader") && pageData_->intValue("isTeamLeader") == 0) {
        if (auto alert = ui::AlertPanel::create("只有队长才能选择.")) alert->show();
        return;
    }
    // A missing or zero level counts as 1.
    const int level = std::max(pageData_->intValue("coachLevel"), 1);
    auto modes = engine::Array::create();
    for (const Dictionary& exercise : engine::dictionariesOf(exercises_)) {
        // Each exercise is copied so that "coachLevel" is not written into the page's own list.
        Ref<Dictionary> mode = exercise.shallowCopy();
        mode->setInt("coachLevel", level);
        modes->add(mode);
    }
    const int exercise = pageData_->intValue("exerciseId");
    auto data = Dictionary::create();
    data->set("modes", modes);
    // Ids count from 1 and rows from 0: exercise 7 opens on row 6.
    data->setInt("idx", exercise >= 1 ? exercise - 1 : 1);
    data->set("coach_page", Link::create(this));
    setRootDict(data);
    // The control gets the same dictionary as the root, and must have it before openDetail is
    // called with that control.
    if (auto* config = ui::configureOf(sender)) config->setDictValue(data);
    openDetail(sender);
}

void CoachPage::OpenTeamMate(engine::Control*) {
    openScreen(kFriendsWindow, kFriendTeamTab);
}

const engine::SelectorTable<CoachPage> CoachPage::selectors{
    {"OpenCoachChooser", &CoachPage::OpenCoachChooser},
    {"OpenTeamMate", &CoachPage::OpenTeamMate},
};

}  // namespace game

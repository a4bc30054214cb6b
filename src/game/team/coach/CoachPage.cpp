#include "game/team/coach/CoachPage.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/layout/SelectorTable.h"
#include "game/data/StaticGameData.h"
#include "game/shell/ScreenOpener.h"
#include "game/team/coach/CoachExercises.h"
#include "game/team/coach/CoachTeamPlayer.h"
#include "network/ConnectorProxy.h"
#include "protocol/MessageIds.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/SoonMessage.h"
#include "ui/text/CBaseHtmlParser.h"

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
constexpr int kFailureColor = 0xff0000;

void sendUnheard(int id, Dictionary* fields = nullptr) {
    ConnectorProxy::Instance()->SendCommand(nullptr, id, fields, id);
}

const Dictionary* manager() {
    return StaticGameData::sharedInstance()->getManagerInfo();
}

}  // namespace

Ref<CoachPage::Link> CoachPage::Link::create(CoachPage* page) {
    auto link = Ref<Link>::adopt(new Link);
    link->page_ = engine::WeakRef<CoachPage>(page);
    return link;
}

bool CoachPage::init() {
    if (!PanelPage::init()) return false;
    exercises_ = coach::buildExercises();
    pageData_->setText(kTrained, "0");
    for (const int id : kStanding) ConnectorProxy::Instance()->PushCommand(this, id, id);
    sendUnheard(msg::GetMyCoachInfo);
    sendUnheard(msg::FriendTeam);
    return true;
}

void CoachPage::UpdateFriendTeam(bool withCoach) {
    sendUnheard(msg::FriendTeam);
    if (withCoach) requestCoachInfo();
}

void CoachPage::requestCoachInfo() {
    sendUnheard(msg::GetMyCoachInfo);
}

void CoachPage::timerLabelFinishCountingDown(ui::TimerLabel*) {
    UpdateFriendTeam(false);
    takeNextTime_ = true;
}

void CoachPage::onSucceed(int tag, Dictionary* reply) {
    const Ref<CoachPage> keep(this);
    const Ref<Dictionary> held = reply ? Ref<Dictionary>(reply) : Dictionary::create();
    const Dictionary& data = *held;
    if (tag == msg::TeamCaptainStart) enableStartButton(false);
    if (tag == msg::AddMyCoachTrainNums) takeNextTime_ = true, requestCoachInfo();
    if (tag == msg::PushCoachTrainInfo) UpdateTrainBg(data, true), requestCoachInfo();
    if (tag == msg::StartCoachTrainResult) onTrainingNotStarted(data);
    if (tag == msg::PushCoachGroupInfo) onGroupInfo(data);
    if (tag == msg::GetMyCoachInfo) onCoachInfo(data);
    if (tag == msg::ChangeMyCoach) onCoachChanged();
    if (std::find(std::begin(kTeamChanges), std::end(kTeamChanges), tag) !=
        std::end(kTeamChanges)) {
        if (tag == msg::PushDelFriendTeamResult || tag == msg::PushFriendTeamQuitResult)
            engine::log("PUSH_FRIEND_TEAM_QUIT");
        UpdateFriendTeam(false);
    }
    if (tag == msg::FriendTeam) onFriendTeam(data);

    if (tag == msg::PushCoachTrainInfo) {
        stepAnimationRunning_ = true;
        reloadControls(pageData_);
        _run_sprite();
    } else if (!stepAnimationRunning_) {
        reloadControls(pageData_);
    }
    PanelPage::onSucceed(tag, reply);
}

void CoachPage::onFailed(int tag, int result) {
    enableStartButton(true);
    PanelPage::onFailed(tag, result);
}

// The members without a ticket, by name: names are the players' own, so escaped before they
// enter the alert's markup.
void CoachPage::onTrainingNotStarted(const Dictionary& reply) {
    std::string text;
    for (const Dictionary& member : engine::dictionariesOf(reply.array("data"))) {
        std::string name = member.text("managerName");
        CBaseHtmlParser::AbsoluteURL2Relativity(name);
        text += name + " ";
    }
    if (text.empty()) return;
    if (auto alert = ui::AlertPanel::create(text + "没有票了.")) alert->show();
}

void CoachPage::onGroupInfo(const Dictionary& reply) {
    for (const char* key : {"critRate", "critEffect", "successRate"})
        pageData_->setText(std::string("team_") + key, reply.text(key));
    pageData_->setText("exerciseId", reply.text("exerciseId"));
    ReloadTeamData(reply, "coachMemberInfos", true);
    UpdateType();
    setGradeSprites();
    UpdateTrainBg(reply, false);
}

// The coach's own exercise is named to the server again after every look at the coach.
void CoachPage::onCoachInfo(const Dictionary& reply) {
    ui::appendOrUpdateDict(pageData_, &reply);
    auto fields = Dictionary::create();
    fields->setText("exerciseId", reply.text("exerciseId"));
    sendUnheard(msg::ChangeCoachMethod, fields);
    setGradeSprites();
}

// The price is the one the page showed before the change, kept in its data by the coach info.
void CoachPage::onCoachChanged() {
    requestCoachInfo();
    const int price = pageData_->intValue("refreshCoachTicket");
    if (price <= 0) return;
    if (auto toast = ui::SoonMessage::create())
        toast->Show(engine::format("刷新教练消耗%d球券", price), kFailureColor, 0);
}

void CoachPage::onFriendTeam(const Dictionary& reply) {
    for (const auto& slot : memberSlots()) slot->setVisible(false);
    entries_ = engine::Array::create();
    requestCoachInfo();
    // The reply may be shared with other listeners: the page sorts and completes a copy.
    Ref<Dictionary> team = reply.shallowCopy();
    std::vector<Ref<Dictionary>> members;
    for (Dictionary& member : engine::dictionariesOf(reply.array("teamList")))
        members.push_back(member.shallowCopy());
    if (members.empty()) {
        auto alone = Dictionary::create();
        alone->setText("managerId", manager() ? manager()->text("managerId") : "0");
        alone->setText("isTeamLeader", "1");
        members.push_back(alone);
    }
    pageData_->setInt("playerNum", static_cast<int64_t>(members.size()));
    if (takeNextTime_) {
        pageData_->setText("coachTime", pageData_->text("nextTime"));
        takeNextTime_ = false;
    }
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        return a->intValue("isTeamLeader") > b->intValue("isTeamLeader");
    });
    auto list = engine::Array::create();
    for (auto& member : members) list->add(member);
    team->set("teamList", list);
    ReloadTeamData(*team, "teamList", true);
}

void CoachPage::OpenCoachChooser(engine::Control* sender) {
    if (pageData_->has("isTeamLeader") && pageData_->intValue("isTeamLeader") == 0) {
        if (auto alert = ui::AlertPanel::create("只有队长才能选择.")) alert->show();
        return;
    }
    const int level = std::max(pageData_->intValue("coachLevel"), 1);
    auto modes = engine::Array::create();
    for (const Dictionary& exercise : engine::dictionariesOf(exercises_)) {
        Ref<Dictionary> mode = exercise.shallowCopy();
        mode->setInt("coachLevel", level);
        modes->add(mode);
    }
    const int exercise = pageData_->intValue("exerciseId");
    auto data = Dictionary::create();
    data->set("modes", modes);
    data->setInt("idx", exercise >= 1 ? exercise - 1 : 1);
    data->set("coach_page", Link::create(this));
    setRootDict(data);
    if (auto* config = ui::configureOf(sender)) config->setDictValue(data);
    openDetail(sender);
}

void CoachPage::OpenTeamMate(engine::Control*) {
    openScreen(kFriendsWindow, kFriendTeamTab);
}

engine::ControlHandler CoachPage::resolveControlSelector(engine::Object* target,
                                                         std::string_view name) {
    static const engine::SelectorTable<CoachPage> selectors{
        {"OpenCoachChooser", &CoachPage::OpenCoachChooser},
        {"OpenTeamMate", &CoachPage::OpenTeamMate},
    };
    return selectors.bind(this, target, name).orElse([&] {
        return PanelPage::resolveControlSelector(target, name);
    });
}

}  // namespace game

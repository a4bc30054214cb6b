// The coaching page's answers and pushes: the members without tickets, the group's update,
// the coach, a coach change and the friend team.
#include <algorithm>
#include <vector>

#include "engine/core/Format.h"
#include "game/data/StaticGameData.h"
#include "game/team/coach/CoachPage.h"
#include "game/team/coach/CoachTeamPlayer.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/coach.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/SoonMessage.h"
#include "ui/text/CBaseHtmlParser.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr int kFailureColor = 0xff0000;

const Dictionary* manager() {
    return StaticGameData::sharedInstance()->getManagerInfo();
}

}  // namespace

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

}  // namespace game

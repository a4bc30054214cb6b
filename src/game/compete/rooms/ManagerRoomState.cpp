// The room as the server tells it: the stage's row named from the clubs' table, the frame on
// the current opponent, a match under way joined, and a new report played on the score bar.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Clock.h"
#include "engine/io/JsonReader.h"
#include "game/compete/rooms/ManagerRoomInfoPanel.h"
#include "game/data/DataDmc.h"
#include "game/data/JsonData.h"
#include "ui/page/ScreenHost.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// The team's static row names it; teams without a row keep what the server sent.
void nameFromTable(Dictionary& opponent) {
    const Dictionary* rows = JsonData::curDataJson()->dictionary("team_npc");
    const Dictionary* row = rows ? rows->dict(opponent.text("teamId")) : nullptr;
    if (!row) return;
    opponent.setText("managerName", row->text("teamName"));
    opponent.setText("teamIcon", row->text("teamIcon"));
    opponent.setText("teamLevel", row->text("teamLevel"));
}

}  // namespace

void ManagerRoomInfoPanel::takeRoom(Dictionary* reply) {
    auto* endTime = controlNamed<ui::TimerLabel>("endTime");
    const bool standing = reply->intValue("matchEndTime") < 0;
    if (standing) reply->setInt("matchEndTime", kStandingEndTime);
    if (endTime) endTime->setAutoRun(!standing);
    reply->setInt("matchRecoveTime", reply->int64Value("matchRecoveTime") - engine::wallSeconds());
    // A stage outside the room's (a damaged reply) counts as its first or its end.
    const int stage = std::clamp(reply->intValue("roomProcess"), 0, kAllStages);
    reply->setInt("allFightTickNeed", (kAllStages - stage) * kTicketsPerStage);
    setRootDict(Ref<Dictionary>(reply));
    curRoomId_ = reply->text("roomId");
    const bool boss = stage >= kTeamStages;
    engine::Array* row = reply->array(boss ? "roomBosses" : "roomTeams");
    nameOpponents(row);
    aimAtCurrent(row, boss);
    isPoll_ = false;
    enableButtons(true);
    loadPageData(reply);
    joinMatchUnderWay();
}

void ManagerRoomInfoPanel::nameOpponents(engine::Array* row) {
    for (Dictionary& opponent : engine::dictionariesOf(row)) nameFromTable(opponent);
}

// The poll's answer moves the frame too, so that Fight takes on the framed opponent.
void ManagerRoomInfoPanel::aimAtCurrent(engine::Array* row, bool boss) {
    int index = 0;
    for (const Dictionary& opponent : engine::dictionariesOf(row)) {
        const int status = opponent.intValue("status");
        if (status == 1 || status == 4) break;
        ++index;
    }
    if (!row || static_cast<std::size_t>(index) >= row->count()) return;
    process_ = boss ? index + kTeamStages : index;
    engine::Node* bar = getControlByName(boss ? "elitebar" : "normalbar");
    if (!bar) return;
    const std::vector<Ref<engine::Node>> cards = bar->children();
    for (const Ref<engine::Node>& child : cards)
        if (auto* card = dynamic_cast<RoomTeamInfoCard*>(child.get());
            card && card->slot() == index)
            return frameCard(*card, boss);
}

// A match that began less than 18 s ago on the server's clock is joined where it stands, one
// stamped ahead of the clock from its start. A report is joined once: the room's answer at the
// end of its play, or any answer after, must not start it again.
void ManagerRoomInfoPanel::joinMatchUnderWay() {
    match::ManagerMatchPanel* bar = scoreBar();
    if (!bar) return;
    if (bar->getIsPlay()) return showMatchPlaying();  // the match on the bar goes on
    const Ref<Dictionary> kept(DataDmc::curDataDmc()->getManagerMatch());
    if (!kept || kept->intValue(kJoinedKey) != 0) return;
    const std::string text = kept->text("strReport");
    const auto report = engine::JsonReader::parseDictionary(text);
    if (!report) return;
    const Dictionary* info = report->dict("info");
    const int64_t began = info ? info->int64Value("timestamp") : 0;
    const int64_t elapsed = ui::ScreenHost::current().serverTime() - began;
    if (elapsed > kLatestJoinSeconds) return;
    markReportJoined();
    const int from = static_cast<int>(std::max<int64_t>(elapsed, 0));
    bar->initData(text);
    if (!bar->holds(from)) return;  // already over: the rows stay as they are
    showMatchPlaying();
    bar->play(from);
}

// The cache's report is shared: a copy carries the mark.
void ManagerRoomInfoPanel::markReportJoined() {
    const Dictionary* kept = DataDmc::curDataDmc()->getManagerMatch();
    if (!kept || kept->intValue(kJoinedKey) != 0) return;
    Ref<Dictionary> joined = kept->shallowCopy();
    joined->setInt(kJoinedKey, 1);
    DataDmc::curDataDmc()->setManagerMatch(joined);
}

void ManagerRoomInfoPanel::takeReport(Dictionary* report) {
    if (auto* endTime = controlNamed<ui::TimerLabel>("endTime")) {
        endTime->setAutoRun(true);
        endTime->setInterval(kRestartInterval, false);
        endTime->reloadData(getRootDict());
    }
    showMatch();
    if (auto* fight = controlNamed<engine::Control>("btn_fight")) fight->setEnabled(false);
    if (report->intValue("reportType") != kManagerRoomReport) return;
    auto kept = Dictionary::create();
    kept->setText("strReport", report->text("report"));
    DataDmc::curDataDmc()->setManagerMatch(kept);
    if (match::ManagerMatchPanel* bar = scoreBar()) {
        bar->initData(report->text("report"));
        bar->play();
    }
}

}  // namespace game

// The end of the compact view's play: in a room page the team bar comes back, the room is
// asked for again and the match's win or loss shows.
#include "game/data/DataDmc.h"
#include "game/hub/MainPanel.h"
#include "game/match/views/ManagerMatchPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/match_room.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"
#include "ui/page/ScreenHost.h"

namespace game::match {

using engine::Dictionary;

// reachedEnd is true only when playQuarter met an element without data; a report with no quarters,
// or a start beyond its steps, passes false. On a page without a "normalbar" only the playing flag
// changes and the view stays visible.
void ManagerMatchPanel::finish(bool reachedEnd) {
    isPlay_ = false;
    auto* page = ui::findPanelPage(this);
    engine::Node* normal = page ? page->getControlByName("normalbar") : nullptr;
    if (!normal) return;
    setVisible(false);
    normal->setVisible(true);
    if (engine::Node* bar = page->getControlByName("scorebar")) bar->setVisible(false);
    auto* room = dynamic_cast<ManagerMatchRoom*>(page);
    if (!reachedEnd || !room) return;
    room->setIsMatchFinish(1);
    auto fields = Dictionary::create();
    fields->setInt("roomId", room->currentRoomId());
    ConnectorProxy::Instance()->SendCommand(page, msg::MatchRoomInto, fields, msg::MatchRoomInto);
    // A guide status other than zero holds back the notice only; the room has been asked for by
    // then.
    if (ui::ScreenHost::current().guideStatus() == 0) showRoomResult();
}

void ManagerMatchPanel::showRoomResult() {
    // Without a reward dictionary neither notice appears. With one, any nonzero "success" picks
    // the win notice, which is filled from the same dictionary.
    Dictionary* reward = DataDmc::curDataDmc()->dict(DataDmc::kRewardDict);
    if (!reward) return;
    if (reward->intValue("success") != 0) {
        auto notice = ui::Panel::create("notice_award", "胜利");
        if (!notice) return;
        notice->show();
        if (notice->getPage()) notice->getPage()->reloadControls(reward);
        return;
    }
    auto notice = ui::Panel::create("notice_failed", "失败");
    if (!notice) return;
    // The button gets its handler before the notice is shown, so no press can come too early.
    if (auto* page = notice->getPage())
        if (auto* team = page->controlNamed<engine::Control>("btn_team"))
            team->addTarget({this, &ManagerMatchPanel::pressTeamMgr},
                            engine::ControlEvent::touchUpInside);
    notice->show();
}

void ManagerMatchPanel::pressTeamMgr(engine::Control*) {
    if (MainPanel* hub = MainPanel::curMainPanel()) hub->onTeam(nullptr);
}

}  // namespace game::match

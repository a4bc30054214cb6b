#include "game/match/result/MatchResultView.h"

#include "engine/core/Log.h"
#include "engine/layout/SelectorTable.h"
#include "game/compete/king/KingChallengeMainPanel.h"
#include "game/compete/world/WorldChallengePanel.h"
#include "game/data/DataDmc.h"
#include "game/match/MatchStatistics.h"
#include "protocol/ids/king_match.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"
#include "ui/page/ScreenHost.h"

namespace game {

namespace {

MatchResultView* current = nullptr;

// The server time with which a report plays from its first attack.
constexpr int64_t kFromTheStart = 0;

}  // namespace

engine::Ref<MatchResultView> MatchResultView::create() {
    auto view = engine::Ref<MatchResultView>::adopt(new MatchResultView);
    return view->init() ? view : nullptr;
}

MatchResultView* MatchResultView::curMatchResultView() {
    return current;
}

MatchResultView* MatchResultView::showResult(const match::ReplayOutcome& outcome) {
    DataDmc* cache = DataDmc::curDataDmc();
    cache->set(DataDmc::kResult, outcome.result);
    cache->set(DataDmc::kResultDetail, outcome.resultDetail);
    auto panel = ui::Panel::create(kPanel);
    if (!panel) return nullptr;
    panel->show();
    if (engine::Node* frameClose = panel->getCloseButton()) frameClose->setVisible(false);
    ui::PanelPage* page = panel->getPage();
    auto* view = page ? page->controlNamed<MatchResultView>(kContentName) : nullptr;
    if (!view) {
        engine::log("the result window \"%s\" has no result page", kPanel);
        return nullptr;
    }
    view->setJsonReport(outcome.jsonReport);
    return view;
}

bool MatchResultView::init() {
    if (!SubPage::init()) return false;
    current = this;
    scheduleOnce(&MatchResultView::initData, kFillDelay);
    return true;
}

// The king challenge's map under the result asks for its ladder again: the match may have
// beaten a club.
// During the tutorial the world challenge that played the match goes with the page, and the
// page's close button is reported: the next step is on the hub.
MatchResultView::~MatchResultView() {
    if (KingChallengeMainPanel* map = KingChallengeMainPanel::curKingChallengeMainPanel())
        ui::sendFor(map, {msg::KingMatchMain, engine::Dictionary::create()});
    if (current == this) current = nullptr;
    ui::ScreenHost& host = ui::ScreenHost::current();
    if (host.guideStatus() <= 0) return;
    if (WorldChallengePanel* challenge = WorldChallengePanel::curWorldChallengePanel())
        challenge->close(false);
    host.finishOperatingControl(getChildByTag(kCloseTag));
}

engine::Dictionary* MatchResultView::getResultDetial() {
    return DataDmc::curDataDmc()->dict(DataDmc::kResultDetail);
}

engine::Ref<engine::Dictionary> MatchResultView::calArray(engine::Array& rows) {
    return match::MatchStatistics::completeRows(rows);
}

void MatchResultView::onDetail(engine::Control*) {
    auto data = match::MatchStatistics::detailPage(getResultDetial());
    auto panel = ui::Panel::create(kDetailPanel);
    if (!panel) return;
    if (ui::PanelPage* page = panel->getPage()) page->setRootDict(data);
    panel->show();
}

// The main scene plays it again (through the screens' host); the replay starts before this
// window goes, so the hub never sees neither.
void MatchResultView::onReplay(engine::Control*) {
    const engine::Ref<MatchResultView> keep(this);
    if (jsonReport_.empty()) return;
    ui::ScreenHost::current().playMatchReport(jsonReport_, kFromTheStart);
    if (ui::PanelPage* page = ui::findPanelPage(this)) page->close(false);
}

void MatchResultView::onClose(engine::Control*) {
    if (ui::PanelPage* page = ui::findPanelPage(this)) page->close(true);
}

engine::ControlHandler MatchResultView::resolveControlSelector(engine::Object* target,
                                                               std::string_view name) {
    static const engine::SelectorTable<MatchResultView> selectors{
        {"onDetail", &MatchResultView::onDetail},
        {"onReplay", &MatchResultView::onReplay},
        {"onClose", &MatchResultView::onClose},
    };
    return selectors.bind(this, target, name);
}

}  // namespace game

// The elite match page's fights: the join answer, a fight under way joined where it stands
// on the server's clock, and each new fight report played on the compact match view.
#include <algorithm>
#include <cstdint>

#include "engine/core/Saturating.h"
#include "engine/io/JsonReader.h"
#include "game/compete/elite/EliteMatchPanel.h"
#include "game/data/DataDmc.h"
#include "game/data/NotificationCenter.h"
#include "protocol/ids/classic_boss.h"
#include "ui/widgets/SwitchButton.h"

namespace game {

namespace {

using engine::Dictionary;

constexpr int kCompactReport = 300;
constexpr int kAutoFighting = 2;
// A rejoin that the server asks for at once still waits this long, so that a cool-down of
// zero does not join again on every frame.
constexpr float kShortestRejoin = 1.0f;

}  // namespace

void EliteMatchPanel::takeJoinAnswer(const Dictionary& join) {
    sendRequest({msg::ClassicTeamRank, nullptr, nullptr, {}, ui::WhenBusy::Refuse});
    if (leftTime_) {
        leftTime_->setHorizontalAlignment(engine::TextAlign::Right);
        const int64_t now = NotificationCenter::sharedInstance()->currentServerTime();
        const int64_t left = engine::saturatingSub(
            engine::saturatingAdd(join.int64Value("beginTime"), join.intValue("duration")), now);
        leftTime_->setInterval(static_cast<unsigned>(std::clamp<int64_t>(left, 0, INT32_MAX)),
                               true);
    }
    const int state = join.intValue("state");
    if (state != 0) {
        continuePlayBattleReport();
        scheduleOnce(&EliteMatchPanel::rejoin,
                     std::max(kShortestRejoin, static_cast<float>(join.intValue("fightCD"))));
    }
    if (auto* autoFight = dynamic_cast<ui::SwitchButton*>(getChildByTag(kAutoFightSwitchTag)))
        autoFight->updateStatus(state == kAutoFighting);
}

void EliteMatchPanel::rejoin(float) {
    loadPageData();
}

void EliteMatchPanel::continuePlayBattleReport() {
    const Dictionary* stored = DataDmc::curDataDmc()->dict(DataDmc::kEliteReport);
    if (!stored) return;
    const std::string& text = stored->text("report");
    const auto report = engine::JsonReader::parseDictionary(text);
    const Dictionary* info = report ? report->dict("info") : nullptr;
    const int64_t start = info ? info->int64Value("timestamp") : 0;
    const int64_t elapsed = NotificationCenter::sharedInstance()->currentServerTime() - start;
    if (!report || elapsed <= 0) return;
    auto* view = dynamic_cast<match::ManagerMatchPanel*>(getChildByTag(kMatchViewTag));
    if (!view) return;
    view->initData(text);
    view->setStepTime(kMatchStepTime);
    view->play(static_cast<int>(std::min<int64_t>(elapsed, INT32_MAX / 8)));
}

void EliteMatchPanel::playReport(const std::string& report) {
    auto* view = dynamic_cast<match::ManagerMatchPanel*>(getChildByTag(kMatchViewTag));
    if (!view) return;
    view->initData(report);
    view->setStepTime(kMatchStepTime);
    view->play();
}

void EliteMatchPanel::takeReport(Dictionary* report) {
    DataDmc::curDataDmc()->set(DataDmc::kEliteReport, engine::Ref<engine::Object>(report));
    if (report->intValue("reportType") == kCompactReport) playReport(report->text("report"));
}

}  // namespace game

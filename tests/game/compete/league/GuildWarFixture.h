// The guild war at the hub against the practice server: the player in the league that
// takes him at once, the schedule on a Monday, its guild war's join button, the sign-up page
// and the war page it leads to, all by taps.
#pragma once

#include <ctime>
#include <string_view>

#include "engine/core/Clock.h"
#include "game/compete/league/LeagueFixture.h"
#include "game/compete/league/LeagueMatchApplyPanel.h"
#include "game/compete/league/LeagueMatchPanel.h"
#include "game/compete/league/SchedulePanel.h"
#include "ui/lists/GridCell.h"

namespace league_test {

// The local time of that day of December 2026 (the 28th is a Monday), on the device's clock.
inline engine::WallTime decemberTime(int day, int hour, int minute, int second = 0) {
    std::tm parts{};
    parts.tm_year = 2026 - 1900;
    parts.tm_mon = 11;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return engine::WallTime(std::chrono::seconds(std::mktime(&parts)));
}

class GuildWarTest : public LeagueTest {
  protected:
    void TearDown() override {
        engine::testclock::release();
        LeagueTest::TearDown();
    }
    // In the league that takes him at once, its window closed again.
    bool inALeague() {
        if (!joinByTaps()) return false;
        leagueWindow()->close(false);
        frames(3);
        return true;
    }
    // The hub's schedule on Monday at that time, and a tap on its guild war's join button.
    bool joinFromTheSchedule(int hour = 19, int minute = 0) {
        engine::testclock::freeze(decemberTime(28, hour, minute));
        tap(hub->getControlByName("act", hub->getChildByTag(109)));
        return tapText("参 加");
    }
    game::LeagueMatchApplyPanel* signUpPage() const {
        return dynamic_cast<game::LeagueMatchApplyPanel*>(
            page(game::LeagueMatchApplyPanel::kLayout));
    }
    game::LeagueMatchPanel* warPage() const {
        return dynamic_cast<game::LeagueMatchPanel*>(page(game::LeagueMatchPanel::kLayout));
    }
    bool openTheSignUp() {
        return joinFromTheSchedule() && until([&] { return signUpPage() && findText("烈焰王朝"); });
    }
    // Signs the league up, then enters the war by the schedule's join button again.
    bool openTheWar() {
        if (!inALeague() || !openTheSignUp() || !tapText("报名参战")) return false;
        if (!until([&] { return findText("联盟已报名，开战后从活动日程进入战场"); })) return false;
        window(game::LeagueMatchApplyPanel::kLayout)->close(false);
        frames(3);
        if (!joinFromTheSchedule()) return false;
        return until([&] {
            return warPage() && warPage()->getRootDict() &&
                   warPage()->getRootDict()->array("roleList") && findText("卡片 冰冻");
        });
    }
    const engine::Dictionary* root() const { return warPage()->getRootDict(); }
    std::string place(std::size_t index, std::string_view key) const {
        const engine::Dictionary* fighter = root()->array("roleList")->dictAt(index);
        return fighter ? fighter->text(key) : "<none>";
    }
    // The path's cell that shows the fighter of that name.
    ui::GridCell* fighterCell(std::string_view name) const {
        return dynamic_cast<ui::GridCell*>(findFirst([&](engine::Node* node) {
            auto* cell = dynamic_cast<ui::GridCell*>(node);
            return cell && cell->getDictValue() &&
                   cell->getDictValue()->text("managerName") == name;
        }));
    }
    std::size_t logLines() const {
        const engine::Array* logs = root()->array("logs");
        return logs ? logs->count() : 0;
    }
    std::string lastLog() const {
        const engine::Array* logs = root()->array("logs");
        return logs && !logs->empty() ? logs->dictAt(logs->count() - 1)->text("log") : "";
    }
};

}  // namespace league_test

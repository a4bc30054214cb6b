/*
 * Drives the fixture's client from login to the hub, and reads this process's memory from the proc
 * file system.
 */
#include "HubSession.h"

#include <fstream>
#include <string>

#include "game/hub/MainPanel.h"

namespace bench {

bool HubSession::reachHub(const Start& how) {
    if (!server) return false;
    server->addRole("qelmor10001", "老经理");
    start(how);
    if (!tap("选择服务器") || !tap(kPracticeZone)) return false;
    if (!until([&] { return shows(kPracticeZone); }) || !tap("开始游戏")) return false;
    if (!until([] { return game::MainPanel::curMainPanel() != nullptr; })) return false;
    play(3);  // the first start's toast has gone
    reachedHub = until([&] { return shows("386W"); });
    return reachedHub;
}

double residentKilobytes() {
    std::ifstream status("/proc/self/status");
    // For a line such as "VmRSS:  51200 kB", stod skips the blanks and stops at the unit, giving
    // 51200.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
    return 0;
}

}  // namespace bench

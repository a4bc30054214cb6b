// The desktop program: the game in a window, headless, or driven from standard input.
#include <cstdio>
#include <iostream>
#include <memory>

#include "PracticeServer.h"
#include "engine/io/Audio.h"
#include "engine/io/HostBridge.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlMessageBox.h"
#include "game/shell/GameApplication.h"
#include "game/shell/GameSettings.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopHostBridge.h"
#include "host/desktop/Driver.h"
#include "host/desktop/Options.h"

namespace {

void applyOptions(const host::Options& options) {
    auto& settings = game::GameSettings::shared();
    if (!options.serverList.empty()) settings.serverListBase = options.serverList;
    if (!options.roleCheck.empty()) settings.roleCheckAddress = options.roleCheck;
    engine::installHostBridge(std::make_unique<host::DesktopHostBridge>(options.user));
}

// Once the window is up: headless runs stay silent and keep their notices in the log.
void openDesktopDevices(const host::Options& options) {
    if (options.settings.headless) return;
    engine::SdlMessageBox::install();
    engine::installAudio(engine::SdlAudio::open());
}

// Without --server-list the practice server stands in for the game server and its two web
// services, inside this process, so that the game plays on any machine; at the same ports
// each time, so that the zone picked once is still the zone the next time.
std::unique_ptr<practice::PracticeServer> startPracticeServer(host::Options& options) {
    if (!options.serverList.empty()) return nullptr;
    auto server = practice::PracticeServer::start(practice::PracticeServer::playing());
    if (!server) {
        std::fprintf(stderr, "tipoff: the practice server cannot start; give --server-list\n");
        return nullptr;
    }
    options.serverList = server->serverListBase();
    if (options.roleCheck.empty()) options.roleCheck = server->roleCheckUrl();
    return server;
}

int reportNoStart(const host::Options& options, const std::string& error) {
    if (!options.settings.headless)
        std::fprintf(stderr,
                     "tipoff: no display to open a window on (%s); run with --headless, or "
                     "--drive to script it\n",
                     error.c_str());
    else
        std::fprintf(stderr, "tipoff: %s\n", error.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    host::Options options;
    if (const int code = host::parseOptions(argc, argv, options); code >= 0) return code;
    const auto practice = startPracticeServer(options);
    applyOptions(options);

    game::GameApplication game;
    host::DesktopHost desktop;
    std::string error;
    if (!desktop.start(options.settings, &game, error)) return reportNoStart(options, error);
    openDesktopDevices(options);
    if (options.drive) {
        host::Driver driver(desktop.backend());
        driver.run(std::cin, std::cout);
        return 0;
    }
    desktop.run();
    return 0;
}

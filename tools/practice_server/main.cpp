// The practice server as a program of its own: it prints where it listens and the client
// settings that point at it, and runs until interrupted.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "PracticeServer.h"

namespace {

// Blocked before any thread starts, so that only sigwait below receives them.
sigset_t stopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void printAddresses(const practice::PracticeServer& server) {
    std::printf("practice game server on 127.0.0.1:%u\n", server.gamePort());
    std::printf("server list and role check on %s\n", server.serverListBase().c_str());
    std::printf("client settings: --server-list %s --role-check %s\n",
                server.serverListBase().c_str(), server.roleCheckUrl().c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    practice::PracticeServer::Options options;
    CLI::App app("Stand-in for the game server and its web services, on 127.0.0.1");
    app.add_option("--data", options.dataDirectory, "folder of the JSON answer files");
    app.add_option("--game-port", options.gamePort, "game port (0: a free one)");
    app.add_option("--http-port", options.httpPort, "web services' port (0: a free one)");
    CLI11_PARSE(app, argc, argv);

    const sigset_t signals = stopSignals();
    const auto server = practice::PracticeServer::start(options);
    if (!server) return 1;
    printAddresses(*server);
    int received = 0;
    sigwait(&signals, &received);
    return 0;
}

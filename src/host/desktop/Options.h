// The command line of the desktop program.
#pragma once

#include <string>

#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopHostBridge.h"

namespace host {

struct Options {
    HostSettings settings;
    bool drive = false;
    // The platform user that the login reports.
    std::string user = DesktopHostBridge::kDefaultUser;
    // Empty: the build's settings.
    std::string serverList, roleCheck;
};

// Parses the flags into options. Returns -1 to go on, or the exit code to end with (after
// printing the help, or one line about a bad flag).
int parseOptions(int argc, char** argv, Options& options);

}  // namespace host

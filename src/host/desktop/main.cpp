// The desktop program: the game in a window, headless, or driven from standard input.
#include <cstdio>
#include <iostream>

#include "host/desktop/DesktopHost.h"
#include "host/desktop/Driver.h"
#include "host/desktop/Options.h"

int main(int argc, char** argv) {
    host::Options options;
    if (const int code = host::parseOptions(argc, argv, options); code >= 0) return code;

    host::DesktopHost desktop;
    std::string error;
    // The game shell plugs in here as the application delegate; until then the surface
    // shows the empty night scene.
    if (!desktop.start(options.settings, nullptr, error)) {
        if (!options.settings.headless)
            std::fprintf(stderr,
                         "tipoff: no display to open a window on (%s); run with --headless, or "
                         "--drive to script it\n",
                         error.c_str());
        else
            std::fprintf(stderr, "tipoff: %s\n", error.c_str());
        return 1;
    }
    if (options.drive) {
        host::Driver driver(desktop.backend());
        driver.run(std::cin, std::cout);
        return 0;
    }
    desktop.run();
    return 0;
}

// An X server of a test's own (Xvfb) on a display number no one else uses, ended with the
// test, for clicking and typing into real windows with xdotool.
//
// pinLoadedLibraries keeps every shared library loaded so far in memory to the end of the
// process. The display's drivers are loaded and unloaded on the fly, and a leak made inside
// a library that is gone can be neither named nor suppressed; pinned, they show under their
// names and tests/support/leaks.supp matches them, while our own code stays leak-checked.
#pragma once

#include <dlfcn.h>
#include <link.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace support {

inline void pinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

class VirtualDisplay {
  public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() { stop(); }

    // Empty when Xvfb and xdotool are both installed, else what is missing.
    static std::string missingTools() {
        std::string missing;
        for (const char* tool : {"Xvfb", "xdotool"})
            if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) != 0)
                missing += std::string(missing.empty() ? "" : " and ") + tool;
        return missing;
    }

    // Starts the server and points DISPLAY at it. The server picks a free display number
    // itself (its lock files make the choice safe against every other server starting at the
    // same time) and writes it down once it takes connections.
    bool start() {
        int ready[2];
        if (pipe(ready) != 0) return false;
        const std::string fd = std::to_string(ready[1]);
        const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen", "0",
                              "1280x800x24", "-nolisten",  "tcp",      nullptr};
        const bool spawned =
            posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) == 0;
        close(ready[1]);
        if (!spawned) pid_ = 0;
        const std::string number = spawned ? readLine(ready[0]) : std::string();
        close(ready[0]);
        if (number.empty()) {
            stop();
            return false;
        }
        name_ = ":" + number;
        setenv("DISPLAY", name_.c_str(), 1);
        return true;
    }
    const std::string& name() const { return name_; }

  private:
    // The digits the server writes before its line ends; empty when it ends first or says
    // nothing within half a minute.
    static std::string readLine(int fd) {
        std::string digits;
        pollfd entry{fd, POLLIN, 0};
        while (poll(&entry, 1, 30000) > 0) {
            char c = 0;
            if (read(fd, &c, 1) != 1 || c == '\n') break;
            if (c >= '0' && c <= '9') digits += c;
        }
        return digits;
    }
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    pid_t pid_ = 0;
    std::string name_;
};

}  // namespace support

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
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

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

    // Starts the server and points DISPLAY at it.
    bool start() {
        for (int number = 90 + getpid() % 100; number < 400; ++number) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            if (std::filesystem::exists(socket)) continue;
            name_ = ":" + std::to_string(number);
            const char* argv[] = {"Xvfb",        name_.c_str(), "-screen", "0",
                                  "1280x800x24", "-nolisten",   "tcp",     nullptr};
            if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ))
                return false;
            if (waitForSocket(socket)) {
                setenv("DISPLAY", name_.c_str(), 1);
                return true;
            }
            stop();  // another test took the number first
        }
        return false;
    }
    const std::string& name() const { return name_; }

  private:
    // Ready once the socket shows while our own server still runs.
    bool waitForSocket(const std::string& socket) {
        for (int tries = 0; tries < 100; ++tries) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = 0;
                return false;
            }
            if (std::filesystem::exists(socket)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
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

// Collects the engine's log lines while it lives, so a test can see what was reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace support {

class LogCapture {
  public:
    LogCapture() {
        previous_ =
            engine::setLogSink([this](std::string_view line) { lines_.emplace_back(line); });
    }
    ~LogCapture() { engine::setLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view part) const {
        for (const auto& line : lines_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

  private:
    engine::LogSink previous_;
    std::vector<std::string> lines_;
};

}  // namespace support

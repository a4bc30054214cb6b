// Reads the server's match report, a JSON text, into a MatchReport. The text is outside
// input: one that is no JSON object, or lacks the "Report" list or the "info" or
// "Statistic" object, is refused with a log line; anything smaller that is missing or of
// the wrong kind reads as 0, an empty text or nothing, and no list is read past its end.
#pragma once

#include <optional>
#include <string_view>

#include "game/match/MatchReport.h"

namespace game::match {

class ReportReader {
  public:
    static std::optional<MatchReport> read(std::string_view text);
};

}  // namespace game::match

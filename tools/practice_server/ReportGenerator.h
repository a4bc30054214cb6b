// Match reports for the practice server: the JSON text that a BattleReportResult carries,
// of a match played out from a seed (see MatchSimulation). Every list ends with the
// terminator element the client expects, and the text stays within the reply's 65499 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "MatchSimulation.h"

namespace practice {

inline constexpr std::size_t kReportTextCap = 65499;

// attacksPerPeriod 0 lets the seed choose; a match too long for the cap is played again
// with fewer attacks.
std::string generateReport(uint64_t seed, int attacksPerPeriod = 0, const MatchSides& sides = {});

// A report and the final score it shows, the manager's first: for a server that keeps the
// result of the match it played.
struct PlayedReport {
    std::string text;
    std::array<int, 2> score{};
};
PlayedReport playReport(uint64_t seed, const MatchSides& sides = {});

// The same match without the cap, for measuring the client on long reports.
std::string generateLongReport(uint64_t seed, int attacksPerPeriod, const MatchSides& sides = {});

}  // namespace practice

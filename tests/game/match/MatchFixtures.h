// Shared pieces of the replay tests: static tables that know the practice server's clubs,
// players, tactics and commentary, a small report written by hand, and a listener that
// writes down what it is shown.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/match/MatchTables.h"
#include "game/match/ReplayListener.h"

namespace match_test {

// Tables for ids 1 to 8 (tactics), 10001 to 10006 (computer clubs), npc ids 1 to 60
// (player table) and 5001 to 5060 (computer players' files), commentary 1 to 14 and
// moves 1 to 12.
const game::match::TableSet& tables();

// {"Y":1,"H":0,...} from key and value pairs.
std::string eventJson(std::initializer_list<std::pair<const char*, int>> keys);

// A whole report: the periods' event texts (each list closed by a terminator), the
// players 11 to 15 of a club against 21 to 25 of a computer team in every period, and
// rows for them.
std::string reportJson(const std::vector<std::vector<std::string>>& periods,
                       const std::string& extraInfo = "");

// Writes down what the replay shows, one line per call, with the frame it came in.
struct Recorder : game::match::ReplayListener {
    void periodStarted(const game::match::PeriodStart& start) override;
    void eventPlayed(const game::match::MatchEvent& event) override;
    void scoreChanged(int left, int right) override;
    void cardFlies(std::size_t card, const std::string& text) override;
    void vsBarShown(const game::match::VsBar& bar) override;
    void commentaryChanged(const std::string& line) override;
    void highlightShown(const game::match::Highlight& banner) override;
    void animationPlayed(game::match::Animation kind, int wave) override;
    void matchEnded(const game::match::ReplayOutcome& outcome) override;
    void replayClosed() override { lines.push_back("closed"); }

    bool saw(const std::string& line) const;
    int count(const std::string& prefix) const;

    int frame = 0;
    std::vector<std::string> lines;
    std::vector<std::pair<int, game::match::MatchEvent>> played;  // frame, event
    // The frames at which the attacks came.
    std::vector<int> attackFrames() const;
    game::match::ReplayOutcome outcome;
    int ended = 0;
};

}  // namespace match_test

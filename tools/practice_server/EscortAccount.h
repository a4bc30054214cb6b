// One account's mascot escort on the practice server, kept in its EscortPart: the run under
// way (its start on the server's clock and its mascot), the runs and robberies used and
// bought, the offered mascot with the refreshes made, the robberies made (which the rob
// history tells and the robbed balloons count), the gem stock and the mascots' levels and
// experience. The first look seeds it from the data files' answers.
#pragma once

#include <cstdint>
#include <vector>

#include "Account.h"
#include "Exchange.h"

namespace practice {

inline constexpr int kEscortSeconds = 600;

class EscortAccount {
  public:
    explicit EscortAccount(Exchange& exchange);

    EscortPart& part() const { return part_; }

    // Seconds the run has gone, -1 when none runs.
    int64_t runTime() const;
    void startRun(int mascot);
    // Ends the run and credits its gems; false when none ran.
    bool endRun(engine::Dictionary& gains);

    const std::vector<Robbery>& robberies() const { return part_.robberies; }
    int timesRobbed(int64_t victim) const;
    void rob(int64_t victim, bool won);

    int64_t gem(const char* gem) const;
    void addGem(const char* gem, int64_t by);

    // The reply of another request as the data files give it.
    engine::Ref<engine::Dictionary> fileAnswer(uint16_t id) const;

  private:
    void seed();

    Exchange& exchange_;
    EscortPart& part_;
};

// The gems by their reply fields, as the stock and the gains name them.
inline constexpr const char* kGemNames[] = {"blueGem", "purpleGem", "redGem", "diamond"};

}  // namespace practice

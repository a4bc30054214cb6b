// One account's mascot escort on the practice server, kept as marks in ServerState: the
// run under way (its start on the server's clock and its mascot), the runs and robberies
// used and bought, the offered mascot with the refreshes made, the robberies made (which
// the rob history tells and the robbed balloons count), the gem stock and the mascots'
// levels and experience. The first look seeds it from the data files' answers.
#pragma once

#include <cstdint>
#include <vector>

#include "Exchange.h"

namespace practice {

inline constexpr int kEscortSeconds = 600;

struct Robbery {
    int64_t victim;
    bool won;
};

class EscortAccount {
  public:
    explicit EscortAccount(Exchange& exchange);

    // A mark's number; `none` when nothing was kept under the name.
    int64_t get(const char* name, int64_t none = 0) const;
    void set(const char* name, int64_t value);
    void add(const char* name, int64_t by) { set(name, get(name) + by); }

    // Seconds the run has gone, -1 when none runs.
    int64_t runTime() const;
    void startRun(int mascot);
    // Ends the run and credits its gems; false when none ran.
    bool endRun(engine::Dictionary& gains);

    std::vector<Robbery> robberies() const;
    int timesRobbed(int64_t victim) const;
    void rob(int64_t victim, bool won);

    int64_t gem(const char* gem) const;
    void addGem(const char* gem, int64_t by);

    // The reply of another request as the data files give it.
    engine::Ref<engine::Dictionary> fileAnswer(uint16_t id) const;

  private:
    void seed();

    Exchange& exchange_;
};

// The gems by their reply fields, as the stock and the gains name them.
inline constexpr const char* kGemNames[] = {"blueGem", "purpleGem", "redGem", "diamond"};

}  // namespace practice

// What the elite instances keep of one account, each as one mark that the next change
// replaces: every instance's beaten teams, the teams fought since its last reset and its
// resets, the tickets spent, and the one sweep with its teams and times.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Exchange.h"
#include "engine/core/Array.h"

namespace practice::elite {

inline constexpr int kInstances = 7, kTeamsPerInstance = 5;
inline constexpr int64_t kSecondsPerTeam = 600;

// Team states as the instance list gives them.
inline constexpr int kNotBeaten = 0, kFoughtSinceReset = 1, kBeaten = 2;

// 10000 + instance x 10 + its place (1 to 5).
int64_t teamId(int instance, int place);

struct Sweep {
    int instance = 0;  // 0: none
    int64_t start = 0, end = 0;
    int places = 0;  // a bit for each swept place
    bool ended = false;

    std::vector<int64_t> teamIds() const;
    int count() const;
    int finished(int64_t now) const;
};

class Account {
  public:
    explicit Account(Exchange& e) : e_(e) {}

    // Teams beaten so far, in order; the data files' instance starts where they say.
    int beaten(int instance) const;
    void setBeaten(int instance, int count);
    // A bit for each place fought since the instance's last reset.
    int fought(int instance) const;
    void setFought(int instance, int places);
    int resets(int instance) const;
    void setResets(int instance, int count);
    int state(int instance, int place) const;

    // The manager's tickets now, and what the instances' resets have cost in all.
    int64_t tickets() const;
    int64_t ticketsSpent() const;
    void spend(int64_t tickets);

    // What one won fight gives (the data files' fight reward), `times` over; empty for 0.
    engine::Ref<engine::Array> rewardOf(int times) const;

    Sweep sweep() const;
    void keep(const Sweep& sweep);

  private:
    int64_t single(const std::string& name) const;
    void setSingle(const std::string& name, int64_t value);

    Exchange& e_;
};

}  // namespace practice::elite

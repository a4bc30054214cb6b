// What the elite instances keep of one account, in its EliteInstancePart: every instance's
// beaten teams, the teams fought since its last reset and its resets, and the one sweep with
// its teams and times. The tickets they cost are paid from the account's wallet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Account.h"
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
    explicit Account(Exchange& e) : e_(e), part_(competeOf(e).eliteInstances) {}

    // Teams beaten so far, in order; the data files' instance starts where they say.
    int beaten(int instance) const;
    void setBeaten(int instance, int count);
    // A bit for each place fought since the instance's last reset.
    int fought(int instance) const;
    void setFought(int instance, int places);
    int resets(int instance) const;
    void setResets(int instance, int count);
    int state(int instance, int place) const;

    // The manager's tickets now; paying some.
    int64_t tickets() const;
    void spend(int64_t tickets);

    // What one won fight gives (the data files' fight reward), `times` over; empty for 0.
    engine::Ref<engine::Array> rewardOf(int times) const;

    Sweep sweep() const;
    void keep(const Sweep& sweep);

  private:
    Exchange& e_;
    EliteInstancePart& part_;
};

}  // namespace practice::elite

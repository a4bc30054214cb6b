// One account's king challenge on the practice server, kept in its KingPart: the
// clubs beaten since the last reset, the highest reached, the resets bought, the training
// in progress (its clubs, its start on the server's clock, the matches finished at once),
// the rewards that won fights left waiting and the draw in progress. The first look seeds
// it from the data file's answer.
#pragma once

#include <cstdint>
#include <vector>

#include "Account.h"
#include "Exchange.h"

namespace practice {

inline constexpr int kKingClubs = 30, kRewardCards = 5, kSecondsPerTraining = 600;

// The item on a reward card, by its index among every club's five (any index, taken round).
int rewardItem(int index);

class KingAccount {
  public:
    explicit KingAccount(Exchange& exchange);

    bool beaten(int team) const;
    // The first club not beaten; the last when all are.
    int current() const;
    int highest() const;
    int resets() const;
    // The draws waiting, of one club or (0) of all.
    int rewardsWaiting(int team = 0) const;

    std::vector<int> trainingIds() const;
    // Matches of the training played by now, at most all of them.
    int trained() const;
    int trainingTimeLeft() const;

    // A fight won: the club is beaten, its reward waits, the next club is reached.
    void beat(int team);
    void startTraining(int count);
    void finishAtOnce(int count);
    // The clubs trained by now stay beaten.
    void endTraining();

    // The club whose reward is drawn now (the first waiting), or 0 when none waits.
    int startDraw();
    bool drawing() const;
    int picks() const;
    void pick();
    void reset();

  private:
    void seed();
    std::vector<int64_t> waiting() const;

    Exchange& exchange_;
    KingPart& part_;
};

}  // namespace practice

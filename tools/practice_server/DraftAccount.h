// What the draft keeps of one account for the server's run, in the account's draft part:
// the refreshes (each pool is drawn again from its number), who left the pool, the signings,
// the players who joined the club and those bought with scout points. Its prices leave the
// manager's money as they are paid.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "DraftPool.h"
#include "Exchange.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace practice {

// The players who joined the account's club, as the club's list shows them.
std::vector<engine::Ref<engine::Dictionary>> joinedPlayers(const Exchange& e);

class DraftAccount {
  public:
    explicit DraftAccount(Exchange& e);

    std::vector<int64_t> pool() const;
    bool inPool(int64_t npcId) const;
    void refresh(int64_t price);
    // Signs a player out of the pool; one who joins gets his player id (answered).
    int64_t sign(int64_t npcId, int64_t price, bool joins);

    int64_t money() const;
    int64_t scoutPoints() const;
    int64_t managerLevel() const;
    bool owns(int64_t npcId) const;

    engine::Ref<engine::Dictionary> scoutOffer(int64_t npcId) const;
    bool scouted(int64_t npcId) const;
    int64_t scout(int64_t npcId);

  private:
    int64_t join(int64_t npcId);

    Exchange& e_;
    DraftPart& part_;
};

}  // namespace practice

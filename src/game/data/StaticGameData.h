// The process-wide store of what many screens share: three packaged property lists read at
// start-up, and what the hub receives from the server after login: the manager's data, the
// club's roster with its display fields and the last elite boss notice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class StaticGameData final : public engine::Object {
  public:
    static StaticGameData* sharedInstance();
    // Ends the store; the next sharedInstance makes an empty one.
    static void killInstance();

    // --- packaged, kept for the whole process
    engine::Dictionary* getWorldChallengeTeamData() const { return worldChallengeTeamData_; }
    void setWorldChallengeTeamData(engine::Dictionary* d) { worldChallengeTeamData_ = d; }
    engine::Dictionary* getErrors() const { return errors_; }
    void setErrors(engine::Dictionary* d) { errors_ = d; }
    engine::Dictionary* getMissionDetail() const { return missionDetail_; }
    void setMissionDetail(engine::Dictionary* d) { missionDetail_ = d; }
    engine::Dictionary* getChallengeData() const { return challengeData_; }
    void setChallengeData(engine::Dictionary* d) { challengeData_ = d; }

    // --- from the server, for the account that is logged in
    // The role data (260) with "nextAwardTime" and "self_managerId", merged with every
    // manager information (5633).
    engine::Dictionary* getManagerInfo() const { return managerInfo_; }
    void setManagerInfo(engine::Dictionary* d) { managerInfo_ = d; }
    engine::Dictionary* getEliteBossInfo() const { return eliteBossInfo_; }
    void setEliteBossInfo(engine::Dictionary* d) { eliteBossInfo_ = d; }

    // The player list (2049), arranged: the manager's own players and the others sorted by
    // grade, then comprehensive, both descending; the players on loan ("present" 3) last,
    // sorted the same way and counted in "taken_seat". Every player gets its display fields.
    // The list kept already is left as it is, so every screen that hears the reply may
    // call it before reading the roster.
    void setTeamPlayersInfoDict(engine::Dictionary* playerList);
    engine::Dictionary* getTeamPlayersInfo() const { return teamPlayersInfo_; }
    // The manager's first own player shows another picture: the kept roster is replaced by
    // a copy that differs only there, so that a screen holding the old one keeps it whole.
    // Nothing changes while the roster has no manager's player.
    void setManagerPlayerIcon(const std::string& icon);
    // The NPC ids of the arranged roster, in its order.
    const std::vector<int32_t>& getTeamNpcIds() const { return teamNpcIds_; }

    // The display fields of one player (see PlayerDetail.h); a null table reads the
    // registry's "player_npc_info".
    static void loadDetailForPlayer(engine::Dictionary* player, engine::Dictionary* table);

    // At logout: nothing of the account stays for the next one. The packaged data stays.
    void clearAccountData();

  private:
    StaticGameData() = default;

    engine::Ref<engine::Dictionary> worldChallengeTeamData_, errors_, missionDetail_,
        challengeData_;
    engine::Ref<engine::Dictionary> managerInfo_, eliteBossInfo_, teamPlayersInfo_;
    std::vector<int32_t> teamNpcIds_;
};

}  // namespace game

// One player of a replay: who he is (from his report entry and his static record), what
// the cards show of him, and the points, rebounds and blocks counted while the match plays.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game::match {

class MatchPlayerInfo final : public engine::Object {
  public:
    static engine::Ref<MatchPlayerInfo> create() {
        return engine::Ref<MatchPlayerInfo>::adopt(new MatchPlayerInfo());
    }

    int getPlayerId() const { return playerId_; }
    void setPlayerId(int value) { playerId_ = value; }
    int getNpcId() const { return npcId_; }
    void setNpcId(int value) { npcId_ = value; }
    int getComprehensive() const { return comprehensive_; }
    void setComprehensive(int value) { comprehensive_ = value; }
    // Quality grade 1 to 8; picks the quality frame.
    int getAppraise() const { return appraise_; }
    void setAppraise(int value) { appraise_ = value; }
    int getScore() const { return score_; }
    void setScore(int value) { score_ = value; }
    int getRebound() const { return rebound_; }
    void setRebound(int value) { rebound_ = value; }
    int getBlock() const { return block_; }
    void setBlock(int value) { block_ = value; }
    // Playing position, 1 point guard to 5 centre.
    int getSuit() const { return suit_; }
    void setSuit(int value) { suit_ = value; }
    const std::string& getName() const { return name_; }
    void setName(std::string value) { name_ = std::move(value); }
    const std::string& getIcon() const { return icon_; }
    void setIcon(std::string value) { icon_ = std::move(value); }
    const std::string& getDesc() const { return desc_; }
    void setDesc(std::string value) { desc_ = std::move(value); }
    // The effect of this period's offensive tactic on him, 0 for none, and its name.
    int getTacticAtk() const { return tacticAtk_; }
    void setTacticAtk(int value) { tacticAtk_ = value; }
    const std::string& getTacticName() const { return tacticName_; }
    void setTacticName(std::string value) { tacticName_ = std::move(value); }

  private:
    MatchPlayerInfo() = default;

    int playerId_ = 0, npcId_ = 0, comprehensive_ = 0, appraise_ = 0;
    int score_ = 0, rebound_ = 0, block_ = 0, suit_ = 0;
    std::string name_, icon_, desc_;
    int tacticAtk_ = 0;
    std::string tacticName_;
};

}  // namespace game::match

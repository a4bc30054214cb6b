// The player data of the current login: the manager's live figures, the role data and a few
// plain keys through which screens hand data to each other. The hub makes a fresh one for
// every login, so nothing of one account reaches the next.
#pragma once

#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class DataDmc final : public engine::Object {
  public:
    // Plain keys and who fills them.
    static constexpr const char* kNextDayInfo = "next_day_info";   // the next-day gift (8210)
    static constexpr const char* kEliteReport = "eliteReport";     // the elite match's report
    static constexpr const char* kRewardDict = "rewardDict";       // manager-match rewards
    static constexpr const char* kResult = "result";               // the replay's summary
    static constexpr const char* kResultDetail = "result_detail";  // and its statistics

    // The current cache, made if there is none.
    static DataDmc* curDataDmc();
    // A new, empty cache that becomes the current one.
    static engine::Ref<DataDmc> create();

    // The last manager information (5633) as it came.
    engine::Dictionary* getManagerInfo() const { return managerInfo_; }
    void setManagerInfo(engine::Dictionary* d) { managerInfo_ = d; }
    // The role data (260): the very dictionary the static store keeps as manager data.
    engine::Dictionary* getRoleInfo() const { return roleInfo_; }
    void setRoleInfo(engine::Dictionary* d) { roleInfo_ = d; }
    // The manager-match room data the room screen keeps.
    engine::Dictionary* getManagerMatch() const { return managerMatch_; }
    void setManagerMatch(engine::Dictionary* d) { managerMatch_ = d; }

    // The plain keys; a null value removes the key.
    void set(std::string_view key, engine::Ref<engine::Object> value) {
        values_->set(key, std::move(value));
    }
    engine::Object* object(std::string_view key) const { return values_->object(key); }
    engine::Dictionary* dict(std::string_view key) const { return values_->dict(key); }
    engine::Dictionary& values() const { return *values_; }

  private:
    DataDmc() : values_(engine::Dictionary::create()) {}

    engine::Ref<engine::Dictionary> values_, managerInfo_, roleInfo_, managerMatch_;
};

}  // namespace game

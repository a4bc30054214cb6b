// The attribute training screen ("team_AddPoint1"): one player's eighteen attributes, each
// a row that takes points one at a time, a button that fills every row up to its current
// maximum while the training points last, and the save that sends the new totals (2052).
// Leaving without saving throws the additions away.
//
// It shows a copy of the player it is given, so that points not yet saved never reach the
// club's cached list; what the server confirms is written back into the given player.
#pragma once

#include <cstdint>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "game/team/players/SkillEnchantmentCell.h"
#include "ui/page/PageOf.h"
#include "ui/widgets/CcbLabelTTF.h"

namespace game {

class SkillEnchantmentPanel : public ui::PageOf<SkillEnchantmentPanel>,
                              public SkillEnchantmentCellDelegate {
  public:
    static constexpr int kPointLabelTag = 100;

    void reloadControls(engine::Dictionary* player) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    void onFailed(int tag, int result) override;
    void close(bool flag) override;
    void panelDidClose() override;
    static const engine::SelectorTable<SkillEnchantmentPanel> selectors;
    engine::MemberResult assignMemberVariable(engine::Object* target, std::string_view name,
                                              engine::Node* node) override;

    bool canSkillEnchantmentContinueAddPoint(int price) override;
    void enchantAllSkills(engine::Control* sender);
    void saveAllConfigration(engine::Control* sender);
    void discardAllChanges(engine::Control* sender);

    int64_t savedPoints() const { return savedPoints_; }
    int64_t remainingPoints() const { return remainingPoints_; }
    engine::Dictionary* getSourcePlayer() const { return source_; }

  private:
    std::vector<SkillEnchantmentCell*> rows() const;
    void showRemaining();
    void applySaved(const engine::Array& sent);
    void keepLaterAdditions(int64_t paidLater);

    engine::Ref<ui::CcbLabelTTF> pointLabel_;
    engine::Ref<engine::Dictionary> source_;
    // The totals of the save in flight, and the points left when it went.
    engine::Ref<engine::Array> sent_;
    int64_t savedPoints_ = 0, remainingPoints_ = 0, remainingAtSave_ = 0;
};

using SkillEnchantmentPanelLoader = ui::PageLoaderFor<SkillEnchantmentPanel>;

}  // namespace game

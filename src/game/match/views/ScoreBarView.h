// The bar along the top of the court: for the manager on the left and the opponent on the
// right the badge, the name, this period's offensive and defensive tactic and abilities,
// and a three-digit score drawn with digit pictures; in the middle the period and the clock.
#pragma once

#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/match/ReplayListener.h"

namespace game::match {

class ScoreBarView : public engine::Layer, public engine::MemberAssigner {
  public:
    static engine::Ref<ScoreBarView> create();
    // Whether its layout members include the name.
    static bool hasMember(std::string_view name);

    // One part of one side from a dictionary as its key needs it: a tactic record for
    // "adkTactics" and "defTactics", a form for "offAbility" and "defAbility", the player
    // dictionary for "icon" and "name"; "quarter", "time" and "score" need none.
    void setScoreBarInfo(const engine::Dictionary* data, std::string_view key, bool left);
    // A period's side: tactics, abilities, badge and name.
    void showSide(const SideShow& side, bool left);
    void showQuarter(std::string_view label);
    void showClock(int seconds);
    // Three digits, leading zeros included.
    void showScore(int score, bool left);

    engine::Label* getQuarter() const { return quarter_; }
    engine::Label* getTime() const { return time_; }
    engine::Label* getTeamName(bool left) const { return left ? teamNameL_ : teamNameR_; }
    engine::Label* getAtkTact(bool left) const { return left ? atkTactL_ : atkTactR_; }
    // Place 0 is the hundreds.
    engine::Sprite* getDigit(bool left, int place) const;

    engine::MemberResult assignMemberVariable(engine::Object* target, std::string_view name,
                                              engine::Node* node) override;

  protected:
    ScoreBarView() = default;

  private:
    void showTactics(std::string_view offence, std::string_view defence, bool left);
    void showAbilities(int offence, int defence, bool left);
    void showName(std::string_view name, bool left);
    void showIcon(std::string_view icon, bool left);

    engine::Ref<engine::Label> atkTactL_, atkTactR_, defTactL_, defTactR_;
    engine::Ref<engine::Label> offAbilityL_, offAbilityR_, defAbilityL_, defAbilityR_;
    engine::Ref<engine::Sprite> teamIconL_, teamIconR_;
    engine::Ref<engine::Label> teamNameL_, teamNameR_;
    engine::Ref<engine::Label> quarter_, time_;
    engine::Ref<engine::Sprite> score1L_, score2L_, score3L_, score1R_, score2R_, score3R_;
};

using ScoreBarViewLoader = engine::LoaderFor<ScoreBarView, engine::LayerLoader>;

}  // namespace game::match

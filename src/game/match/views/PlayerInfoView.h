// One half of the vs bar of a two-point attack: a player's picture in his quality frame,
// his name, the attack or defence mark and the name of his move. The attacker's and the
// defender's halves face each other, then slide apart and fade.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace game::match {

class PlayerInfoView : public engine::Layer, public engine::MemberAssigner {
  public:
    static constexpr int kAttacker = 0, kDefender = 1;

    static engine::Ref<PlayerInfoView> create();
    // "left" or "right"; null for anything else or a missing layout.
    static engine::Ref<PlayerInfoView> view(std::string_view side);

    void setVsBarInfo(int role, int quality, std::string_view icon, std::string_view move,
                      std::string_view name);
    // Direction 0 slides right, any other left.
    void fadeOut(int direction);

    engine::Label* getName() const { return name_; }
    engine::Label* getAction() const { return action_; }
    engine::Sprite* getAtkorDef() const { return atkOrDef_; }

    engine::MemberResult assignMemberVariable(engine::Object* target, std::string_view name,
                                              engine::Node* node) override;

  protected:
    PlayerInfoView() = default;

  private:
    engine::Ref<engine::Sprite> icon_, atkOrDef_, apprise_;
    engine::Ref<engine::Label> name_, action_;
};

using PlayerInfoViewLoader = engine::LoaderFor<PlayerInfoView, engine::LayerLoader>;

}  // namespace game::match

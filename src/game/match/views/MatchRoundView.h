// The two columns of player cards beside the court, five for the manager on the left and
// five for the opponent on the right, point guard at the bottom and centre at the top.
// Its layout holds one placeholder card per column; the real cards are made in their
// place on the court as the layout loads, so the court must be shown first.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"
#include "game/match/MatchReport.h"
#include "game/match/views/PlayerCardView.h"

namespace game::match {

class MatchRoundView : public engine::Layer, public engine::MemberAssigner {
  public:
    static constexpr const char* kLayout = "match_vs_info";

    static engine::Ref<MatchRoundView> create();
    // Loaded from its layout, as wide and high as the main scene; null without a court.
    static engine::Ref<MatchRoundView> view();

    // Cards 0 to 4 the manager's point guard to centre, 5 to 9 the opponent's; null for
    // an index out of range or a card the layout did not make.
    PlayerCardView* card(std::size_t index) const;

    engine::MemberResult assignMemberVariable(engine::Object* target, std::string_view name,
                                              engine::Node* node) override;

  protected:
    MatchRoundView() = default;
    ~MatchRoundView() override;

  private:
    void makeColumn(Side side, engine::Node* placeholder);

    engine::Ref<PlayerCardView> leftCardView_;
    std::array<engine::Ref<PlayerCardView>, kCardCount> playercardDict_;
};

using MatchRoundViewLoader = engine::LoaderFor<MatchRoundView, engine::LayerLoader>;

}  // namespace game::match

// A horizontal strip of team cards ("elite_part_teamcard"), one per row of the teams at its
// key ("rankList" unless the layout names another), 170 points apart; the own team's card
// (its "ranking" equal to the data's "ranking") carries "self" "1".
#pragma once

#include "engine/controls/ScrollView.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoader.h"
#include "ui/loaders/CcbControlLoader.h"
#include "ui/widgets/CcbControl.h"

namespace game {

class EliteCardList : public ui::CcbControl {
  public:
    inline static constexpr const char* kCardLayout = "elite_part_teamcard";
    inline static constexpr float kCardStep = 170;
    inline static constexpr int kFirstCardTag = 1000;

    static engine::Ref<EliteCardList> create();

    engine::ScrollView* getScrollView() const { return scrollView_; }
    void setScrollView(engine::ScrollView* view) { scrollView_ = view; }

    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* data) override;

  protected:
    EliteCardList() = default;

  private:
    void makeScrollView();
    engine::Node* cardAt(std::size_t index);

    engine::Ref<engine::ScrollView> scrollView_;
};

}  // namespace game

namespace game {
using EliteCardListLoader = engine::LoaderFor<EliteCardList, ui::CcbControlLoader<>>;
}  // namespace game

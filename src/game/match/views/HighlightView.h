// The short-lived banner in the middle of the court: one player's picture and name with a
// feat such as "篮板3个". It fades out while it rises, then goes back to the centre.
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

class HighlightView : public engine::Layer, public engine::MemberAssigner {
  public:
    static constexpr const char* kLayout = "match_highlight";

    static engine::Ref<HighlightView> create();
    // Loaded from its layout; null when the layout is missing.
    static engine::Ref<HighlightView> view();
    // Where a banner stands on a court of the given size while it shows in full; empty when
    // the layout is missing.
    static engine::Rect placeOn(engine::Size court);

    void setShorBarInfo(std::string_view name, std::string_view icon, int kind, int number);
    void playAction();
    void resetPos();

    engine::Label* getName() const { return name_; }
    engine::Label* getAction() const { return action_; }

    engine::MemberResult assignMemberVariable(engine::Object* target, std::string_view name,
                                              engine::Node* node) override;

  protected:
    HighlightView() = default;

  private:
    engine::Ref<engine::Sprite> icon_;
    engine::Ref<engine::Label> name_, action_;
};

using HighlightViewLoader = engine::LoaderFor<HighlightView, engine::LayerLoader>;

}  // namespace game::match

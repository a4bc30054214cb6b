/*
 * Builds one panel of the vs bar from its side's layout, fills it and plays its exit. The layout
 * loader assigns the child nodes by name, setVsBarInfo then writes to them, and fadeOut comes
 * last. The side picks only the layout; whether the panel shows an attacker or a defender is the
 * role given to setVsBarInfo, so either side can take either role.
 */
#include "game/match/views/PlayerInfoView.h"

#include "engine/core/Format.h"
#include "engine/layout/MemberTable.h"
#include "engine/scene/Fade.h"
#include "engine/scene/Instant.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Sequence.h"
#include "game/match/views/CourtPictures.h"
#include "ui/page/LayoutFile.h"

namespace game::match {

namespace {

// The slide starts at once and is over after 0.3 s; the fade begins at 0.4 s and ends at 0.7 s, so
// the panel stands still before it fades.
constexpr float kHold = 0.4f, kFade = 0.3f, kSlide = 30;

}  // namespace

engine::Ref<PlayerInfoView> PlayerInfoView::create() {
    auto view = engine::Ref<PlayerInfoView>::adopt(new PlayerInfoView);
    return view->init() ? view : nullptr;
}

engine::Ref<PlayerInfoView> PlayerInfoView::view(std::string_view side) {
    if (side != "left" && side != "right") return nullptr;
    auto node = ui::nodeFromCcb(side == "left" ? "match_vs_info_left" : "match_vs_info_right");
    return engine::Ref<PlayerInfoView>(dynamic_cast<PlayerInfoView*>(node.get()));
}

engine::MemberResult PlayerInfoView::assignMemberVariable(engine::Object* target,
                                                          std::string_view name,
                                                          engine::Node* node) {
    // Built once and shared by all panels. The names on the left are those the layouts use, so a
    // change has to be made in both.
    static const engine::MemberTable<PlayerInfoView> members{
        {"icon", &PlayerInfoView::icon_},       {"name", &PlayerInfoView::name_},
        {"atk", &PlayerInfoView::atkOrDef_},    {"action", &PlayerInfoView::action_},
        {"apprise", &PlayerInfoView::apprise_},
    };
    return members.assign(this, target, name, node);
}

// Any role but kAttacker gets the defence mark.
void PlayerInfoView::setVsBarInfo(int role, int quality, std::string_view icon,
                                  std::string_view move, std::string_view name) {
    showPicture(icon_, picture::portrait(std::string(icon)));
    showPicture(atkOrDef_, role == kAttacker ? "game_pic/zhandou/zd_info_atk.png"
                                             : "game_pic/zhandou/zd_info_def.png");
    showPicture(apprise_, picture::quality(quality));
    showText(name_, name);
    showText(action_, move);
}

// Stopping the earlier actions first keeps a repeated call from adding a second slide to one still
// running. The panel stays on its parent when the fade is over; removing it is left to the owner.
void PlayerInfoView::fadeOut(int direction) {
    stopAllActions();
    for (const auto& child : children()) {
        child->stopAllActions();
        // Each child gets a sequence of its own, because a running action keeps the state of a
        // single target.
        child->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kHold), engine::FadeOut::create(kFade)}));
    }
    runAction(engine::MoveBy::create(kFade, {direction == 0 ? kSlide : -kSlide, 0}));
}

}  // namespace game::match

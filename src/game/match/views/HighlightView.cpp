/*
 * Builds a banner from its layout, fills it with a player's picture, name and feat, and plays a
 * hold followed by a fade and a rise. Named layout nodes arrive through assignMemberVariable, and
 * setShorBarInfo has nothing to fill until they have. The fades run on the children and the move
 * on the banner itself, so the two share their timing constants to stay together.
 */
#include "game/match/views/HighlightView.h"

#include "engine/core/Format.h"
#include "engine/layout/MemberTable.h"
#include "engine/scene/Director.h"
#include "engine/scene/Fade.h"
#include "engine/scene/Instant.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Sequence.h"
#include "game/match/ReplayEffects.h"
#include "game/match/views/CourtPictures.h"
#include "ui/page/LayoutFile.h"

namespace game::match {

namespace {

constexpr float kHold = 0.5f, kFade = 0.5f;
constexpr engine::Vec2 kRise{0, 50};

}  // namespace

engine::Ref<HighlightView> HighlightView::create() {
    auto view = engine::Ref<HighlightView>::adopt(new HighlightView);
    return view->init() ? view : nullptr;
}

engine::Ref<HighlightView> HighlightView::view() {
    auto node = ui::nodeFromCcb(kLayout);
    // A layout whose root is of another class gives null, just as a missing one does.
    return engine::Ref<HighlightView>(dynamic_cast<HighlightView*>(node.get()));
}

// In the middle of the court, as the court puts each banner.
engine::Rect HighlightView::placeOn(engine::Size court) {
    // Loads a whole banner just to measure it. A banner of 200 by 60 on a court of 800 by 600 is
    // placed at (300, 270).
    const auto banner = view();
    if (!banner) return {};
    const engine::Size size = banner->contentSize();
    return {(court.width - size.width) / 2, (court.height - size.height) / 2, size.width,
            size.height};
}

engine::MemberResult HighlightView::assignMemberVariable(engine::Object* target,
                                                         std::string_view name,
                                                         engine::Node* node) {
    static const engine::MemberTable<HighlightView> members{
        {"icon", &HighlightView::icon_},
        {"name", &HighlightView::name_},
        {"action", &HighlightView::action_},
    };
    return members.assign(this, target, name, node);
}

void HighlightView::setShorBarInfo(std::string_view name, std::string_view icon, int kind,
                                   int number) {
    showPicture(icon_, picture::portrait(std::string(icon)));
    showText(name_, name);
    showText(action_, highlightText(kind, number));
}

void HighlightView::playAction() {
    // Without this, a second call during a play would run two moves at once, and the first one's
    // reset would pull the banner back in the middle of the second.
    stopAllActions();
    for (const auto& child : children()) {
        child->stopAllActions();
        child->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kHold), engine::FadeOut::create(kFade)}));
    }
    // The rise starts with the fade at 0.5 seconds and both end at 1.0, so the jump back to the
    // centre happens once the children have faded out.
    runAction(engine::Sequence::create({engine::DelayTime::create(kHold),
                                        engine::MoveBy::create(kFade, kRise),
                                        engine::CallFunc::create([this] { resetPos(); })}));
}

void HighlightView::resetPos() {
    // Uses the window's centre. MoveBy is relative, so without this reset each play would start 50
    // higher than the last.
    const engine::Size screen = engine::Director::instance().winSize();
    setPosition(screen.width / 2, screen.height / 2);
}

}  // namespace game::match

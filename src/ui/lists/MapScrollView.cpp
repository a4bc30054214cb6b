#include "ui/lists/MapScrollView.h"

#include <cmath>
#include <limits>

namespace ui {

using engine::Vec2;

namespace {

engine::Size wholeSize(engine::Size size) {
    return {std::trunc(size.width), std::trunc(size.height)};
}

}  // namespace

engine::Ref<MapScrollView> MapScrollView::create() {
    auto view = engine::Ref<MapScrollView>::adopt(new MapScrollView());
    return view->init() ? view : nullptr;
}

bool MapScrollView::init() {
    return initWithTouchPriority(1);
}

void MapScrollView::reloadData(engine::Dictionary* data) {
    dict_ = data;
    if (data) {
        const int fight = data->intValue("curFightId");
        scrollToFight(fight);
        markFight(fight);
    }
    reloadCells();
}

// A fight's node by its id, which can be any int a reply names: past the tags, none.
const engine::Node* MapScrollView::fightNode(int fight) const {
    if (fight < 0 || fight > std::numeric_limits<int>::max() - kFightTagBase) return nullptr;
    return container()->getChildByTag(kFightTagBase + fight);
}

// The map's three stretches each scroll their own way; fight 12 and others stay put.
void MapScrollView::scrollToFight(int fight) {
    const engine::Node* frame = parent() ? parent()->getChildByTag(kFrameTag) : nullptr;
    const engine::Node* first = fightNode(1);
    const engine::Node* current = fightNode(fight);
    if (!frame || !first || !current) return;
    const engine::Size map = wholeSize(frame->contentSize()), view = viewSize();
    const Vec2 stretch{map.width - view.width, map.height - view.height};
    if (fight >= 1 && fight <= 11)
        setContentOffset(first->position() - current->position() + stretch);
    else if (fight >= 13 && fight <= 21)
        setContentOffset(Vec2{300, map.height - 165} - current->position());
    else if (fight >= 22 && fight <= 30)
        setContentOffset({stretch.x, -30});
}

// The marker stands just above the fight's node; a map without a marker has none to move.
void MapScrollView::markFight(int fight) {
    const engine::Node* current = fightNode(fight);
    engine::Node* marker = container()->getChildByTag(kMarkerTag);
    if (!current || !marker) return;
    marker->setPosition(current->position() + Vec2{0, marker->contentSize().height});
}

}  // namespace ui

/*
 * Shows one team card per row of the loaded data, in a horizontally scrolling strip. Cards are
 * made on first need, tagged by their index and kept in the scroll container. Each reload hides
 * them all, then fills and shows as many as there are rows.
 */
#include "game/compete/elite/EliteCardList.h"

#include <algorithm>

#include "engine/core/Array.h"
#include "engine/scene/NineSliceSprite.h"
#include "ui/lists/GridCell.h"

namespace game {

namespace {

constexpr const char* kCardFrame = "jingjichang/jjc_emp.png";
constexpr const char* kChosenFrame = "jingying/hy_frame_choose.png";

}  // namespace

engine::Ref<EliteCardList> EliteCardList::create() {
    auto list = engine::Ref<EliteCardList>::adopt(new EliteCardList);
    return list->init() ? list : nullptr;
}

void EliteCardList::makeScrollView() {
    scrollView_ = engine::ScrollView::create(contentSize());
    scrollView_->setDirection(engine::ScrollDirection::horizontal);
    scrollView_->setClippingToBounds(true);
    addChild(scrollView_);
}

// Looks the card up by tag before making one, so reloads reuse it. The card for index 3 has tag
// 1003 and stands at x = 510.
engine::Node* EliteCardList::cardAt(std::size_t index) {
    engine::Node* container = scrollView_->container();
    const int tag = kFirstCardTag + static_cast<int>(index);
    if (engine::Node* card = container->getChildByTag(tag)) return card;
    auto card = ui::GridCell::create(kCardLayout);
    if (!card) return nullptr;
    if (auto frame = engine::NineSliceSprite::create(kCardFrame))
        card->setBackgroundForState(frame, engine::ControlState::normal);
    if (auto frame = engine::NineSliceSprite::create(kChosenFrame))
        card->setBackgroundForState(frame, engine::ControlState::disabled);
    card->setAnchorPoint({0, 0});
    card->setPosition({static_cast<float>(index) * kCardStep, 0});
    scrollView_->container()->addChild(card, 0, tag);
    return card;
}

void EliteCardList::reloadData(engine::Dictionary* data) {
    if (!scrollView_) makeScrollView();
    // Without this, a shorter list would leave old cards showing past its end. Children tagged
    // below 1000 are left alone.
    for (const auto& child : scrollView_->container()->children())
        if (child->tag() > kFirstCardTag - 1) child->setVisible(false);
    const std::string& key = getKey().empty() ? std::string("rankList") : getKey();
    const engine::Array* rows = data ? data->array(key) : nullptr;
    if (!rows) return;
    const int own = data->intValue("ranking");
    std::size_t index = 0;
    for (engine::Dictionary& row : engine::dictionariesOf(rows)) {
        auto* card = dynamic_cast<ui::GridCell*>(cardAt(index++));
        if (!card) continue;
        // Set before the row is handed to the card, which is filled from it.
        row.setText("self", row.intValue("ranking") == own ? "1" : "0");
        card->setItem(&row);
        card->setVisible(true);
    }
    const engine::Size view = contentSize();
    // Three rows need 510 points; in a view 600 wide the container still gets 600.
    scrollView_->setContainerSize(
        {std::max(static_cast<float>(rows->count()) * kCardStep, view.width), view.height});
    scrollView_->setContentOffset({0, 0});
}

}  // namespace game

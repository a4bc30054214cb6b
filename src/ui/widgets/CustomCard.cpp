/*
 * Finds the card's element in the page data and passes it to a sub-page, which is built from the
 * layout file when a reload first needs it.
 */
#include "ui/widgets/CustomCard.h"

#include "engine/core/TextNumber.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/LayoutFile.h"

namespace ui {

engine::Ref<CustomCard> CustomCard::create() {
    auto card = engine::Ref<CustomCard>::adopt(new CustomCard());
    return card->init() ? card : nullptr;
}

bool CustomCard::buildContent() {
    // Content once built is kept, so a layout name set later changes nothing; a failed build is
    // tried again at the next reload.
    if (cellContent_) return true;
    const engine::Ref<engine::Node> root = nodeFromCcb(ccb_);
    auto* content = dynamic_cast<SubPage*>(root.get());
    if (!content) return false;
    cellContent_ = content;
    placeContent(*cellContent_);
    addChild(cellContent_);
    return true;
}

void CustomCard::placeContent(SubPage& content) {
    content.setIgnoreAnchorPointForPosition(false);
    content.setAnchorPoint({0, 0});
}

void CustomCard::show(engine::Dictionary* element) {
    cellContent_->reloadData(element);
    dict_ = element;
}

// A negative position is past the end.
void CustomCard::reloadData(engine::Dictionary* data) {
    if (!buildContent()) return;
    const engine::Ref<engine::Array> elements = arrayForKey(data, arrKey_);
    // The cast turns -1 into 4294967295, so the one comparison below covers both ends of the
    // array.
    const auto index = static_cast<uint32_t>(engine::parseInt(pos_));
    if (!elements || index >= elements->count()) return setVisible(false);
    setVisible(true);
    show(elements->dictAt(index));
}

}  // namespace ui

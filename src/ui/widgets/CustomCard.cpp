#include "ui/widgets/CustomCard.h"

#include "engine/core/TextNumber.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/LayoutFile.h"

namespace ui {

engine::Ref<CustomCard> CustomCard::create() {
    auto card = engine::Ref<CustomCard>::adopt(new CustomCard());
    return card->init() ? card : nullptr;
}

CustomCardDelegate* CustomCard::getDelegate() const {
    return dynamic_cast<CustomCardDelegate*>(delegate_.get());
}

void CustomCard::setDelegate(CustomCardDelegate* delegate) {
    delegate_ = dynamic_cast<engine::Object*>(delegate);
}

bool CustomCard::buildContent() {
    if (cellContent_) return true;
    const engine::Ref<engine::Node> root = nodeFromCcb(ccb_);
    auto* content = dynamic_cast<SubPage*>(root.get());
    if (!content) return false;
    cellContent_ = content;
    cellContent_->setIgnoreAnchorPointForPosition(false);
    cellContent_->setAnchorPoint({0, 0});
    addChild(cellContent_);
    return true;
}

// A negative position is past the end.
void CustomCard::reloadData(engine::Dictionary* data) {
    if (!buildContent()) return;
    const engine::Ref<engine::Array> elements = arrayForKey(data, arrKey_);
    const auto index = static_cast<uint32_t>(engine::parseInt(pos_));
    if (!elements || index >= elements->count()) return setVisible(false);
    engine::Dictionary* element = elements->dictAt(index);
    setVisible(true);
    cellContent_->reloadData(element);
    dict_ = element;
}

}  // namespace ui

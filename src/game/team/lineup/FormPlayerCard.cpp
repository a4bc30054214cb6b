#include "game/team/lineup/FormPlayerCard.h"

#include "engine/core/TextNumber.h"
#include "game/team/lineup/LineupModel.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/LayoutFile.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// What an empty slot shows: the content's own "empty" parts.
Ref<Dictionary> emptySlot() {
    auto slot = Dictionary::create();
    slot->setText("slot_empty", "1");
    return slot;
}

}  // namespace

Ref<FormPlayerCard> FormPlayerCard::create() {
    auto card = Ref<FormPlayerCard>::adopt(new FormPlayerCard());
    return card->init() ? card : nullptr;
}

FormPlayerCardDelegate* FormPlayerCard::getDelegate() const {
    if (auto* set = dynamic_cast<FormPlayerCardDelegate*>(delegate_.get())) return set;
    engine::Node* page = parent();
    return page ? dynamic_cast<FormPlayerCardDelegate*>(page->parent()) : nullptr;
}

void FormPlayerCard::setDelegate(FormPlayerCardDelegate* delegate) {
    delegate_ = dynamic_cast<engine::Object*>(delegate);
}

// The card is as large as its scaled content, centred on its place, so that a finger
// finds it by its box.
bool FormPlayerCard::loadContent() {
    if (cellContent_) return true;
    const Ref<engine::Node> root = ui::nodeFromCcb(kContentLayout);
    auto* content = dynamic_cast<ui::SubPage*>(root.get());
    if (!content) return false;
    cellContent_ = content;
    cellContent_->setIgnoreAnchorPointForPosition(false);
    cellContent_->setAnchorPoint({0.5f, 0.5f});
    cellContent_->setScale(kContentScale);
    const engine::Size size = cellContent_->contentSize();
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({size.width * kContentScale, size.height * kContentScale});
    cellContent_->setPosition({contentSize().width / 2, contentSize().height / 2});
    addChild(cellContent_);
    return true;
}

void FormPlayerCard::reloadData(Dictionary* root) {
    if (parent()) parent()->reorderChild(this, 0);
    if (!cellContent_) {
        savePoint_ = position();
        if (!loadContent()) return;
    } else {
        setPosition(savePoint_);
    }
    Dictionary* player = playerOfSlot(root);
    if (!player) {
        dict_ = nullptr;
        return cellContent_->reloadData(emptySlot());
    }
    if (FormPlayerCardDelegate* owner = getDelegate()) owner->addCard(this);
    show(player);
}

// A court card's player stands in the root under its position; a bench card's is the
// bench list's entry at its index.
Dictionary* FormPlayerCard::playerOfSlot(Dictionary* root) const {
    if (!root || suit_.empty()) return nullptr;
    if (Dictionary* starter = root->dict(suit_)) return starter;
    const Ref<engine::Array> bench = ui::arrayForKey(root, "players3");
    if (!bench || !isBenchSuit(suit_)) return nullptr;
    const auto index = static_cast<std::size_t>(engine::parseInt(suit_));
    return index < bench->count() ? bench->dictAt(index) : nullptr;
}

void FormPlayerCard::show(Dictionary* player) {
    cellContent_->reloadData(player);
    dict_ = player;
}

void FormPlayerCard::myReloadData(engine::Array* items, int row) {
    if (cellContent_ || !loadContent()) return;
    if (items && row >= 0 && static_cast<std::size_t>(row) < items->count())
        if (Dictionary* player = items->dictAt(static_cast<std::size_t>(row))) show(player);
}

Ref<engine::NodeLoader> FormPlayerCardLoader::loader() {
    return Ref<engine::NodeLoader>::adopt(new FormPlayerCardLoader);
}

Ref<engine::Node> FormPlayerCardLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return FormPlayerCard::create();
}

void FormPlayerCardLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                  std::string_view name, std::string_view value,
                                                  engine::LayoutReader& reader) {
    auto* card = dynamic_cast<FormPlayerCard*>(node);
    if (card && name == "title") return card->setSuit(std::string(value));
    ConfigurableLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

}  // namespace game

/*
 * Fills a player card either from the page's root, through reloadData, or from a list row, through
 * myReloadData. The suit must be set before reloadData, because playerOfSlot finds the player by
 * it. A slot with a player reports to the delegate and can then be dragged; an empty one shows the
 * placeholder and stays out of the screen's cards.
 */
#include "game/team/lineup/FormPlayerCard.h"

#include "engine/core/TextNumber.h"
#include "game/team/lineup/LineupModel.h"
#include "ui/config/DictionaryHelpers.h"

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

// A delegate set explicitly wins. Otherwise the card's grandparent is tried, which gives null
// while the card has no parent or when that node is of another type.
FormPlayerCardDelegate* FormPlayerCard::getDelegate() const {
    if (auto* set = delegateAs<FormPlayerCardDelegate>()) return set;
    engine::Node* page = parent();
    return page ? dynamic_cast<FormPlayerCardDelegate*>(page->parent()) : nullptr;
}

// Content of 100 by 200 gives a card of 85 by 170 with the content centred at (42.5, 85).
void FormPlayerCard::placeContent(ui::SubPage& content) {
    content.setIgnoreAnchorPointForPosition(false);
    content.setAnchorPoint({0.5f, 0.5f});
    content.setScale(kContentScale);
    const engine::Size size = content.contentSize();
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({size.width * kContentScale, size.height * kContentScale});
    content.setPosition({contentSize().width / 2, contentSize().height / 2});
}

void FormPlayerCard::reloadData(Dictionary* root) {
    // A drag leaves the card at a raised z order, which the reload sets back to 0.
    if (parent()) parent()->reorderChild(this, 0);
    if (!getCellContent()) {
        // The first load records the card's place as its home; later loads return it there,
        // whatever a drag did.
        savePoint_ = position();
        if (!buildContent()) return;
    } else {
        setPosition(savePoint_);
    }
    Dictionary* player = playerOfSlot(root);
    if (!player) {
        // A slot that has lost its player must not go on handing out the old one through getDict.
        setDict(nullptr);
        return getCellContent()->reloadData(emptySlot());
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
    // Suit "2" means the third bench entry; with only two on the bench the result is null and the
    // slot shows empty.
    const auto index = static_cast<std::size_t>(engine::parseInt(suit_));
    return index < bench->count() ? bench->dictAt(index) : nullptr;
}

// Works once per card, as existing content makes it return. A null list or a row such as -1 leaves
// the card without a player, which liftReserve notices and discards the card.
void FormPlayerCard::myReloadData(engine::Array* items, int row) {
    if (getCellContent() || !buildContent()) return;
    if (items && row >= 0 && static_cast<std::size_t>(row) < items->count())
        if (Dictionary* player = items->dictAt(static_cast<std::size_t>(row))) show(player);
}

const engine::LoaderTable<FormPlayerCard> kFormPlayerCardProperties{
    .strings = {{"title", [](FormPlayerCard& card,
                             std::string_view suit) { card.setSuit(std::string(suit)); }}},
};

}  // namespace game

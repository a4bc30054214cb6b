// A player card of the line-up page: a court slot ("pg" … "c") or a bench slot ("0", "1",
// …), shown through the sub-page "common_player_card". At every reload it takes its player
// from the page data and, when it holds one, joins the line-up screen's cards that can be
// dragged. A floating copy of a reserve is made from a list row instead.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/layout/TableLoader.h"
#include "ui/loaders/ConfigurableLoader.h"
#include "ui/widgets/CustomCard.h"

namespace game {

class FormPlayerCard;

// The owner of the page's cards: the line-up screen.
class FormPlayerCardDelegate {
  public:
    virtual ~FormPlayerCardDelegate() = default;
    // The card holds a player and may be dragged; a card that joined already stays once.
    virtual void addCard(FormPlayerCard* card) = 0;
};

class FormPlayerCard : public ui::CustomCard {
  public:
    static constexpr float kContentScale = 0.85f;
    static constexpr const char* kContentLayout = "common_player_card";

    static engine::Ref<FormPlayerCard> create();

    // Held weakly; found as the window around the card's page when none is set.
    FormPlayerCardDelegate* getDelegate() const;
    void setDelegate(FormPlayerCardDelegate* delegate) { keepDelegate(delegate); }
    using ui::CustomCard::setDict;
    const std::string& getSuit() const { return suit_; }
    void setSuit(std::string suit) { suit_ = std::move(suit); }
    engine::Vec2 getSavePoint() const { return savePoint_; }
    void setSavePoint(engine::Vec2 point) { savePoint_ = point; }

    // The page's reload: the slot's player from the root, or the empty slot.
    using ui::CustomCard::reloadData;
    void reloadData(engine::Dictionary* root) override;
    // A floating copy of the list's row.
    void myReloadData(engine::Array* items, int row);

  protected:
    FormPlayerCard() { setCcb(kContentLayout); }
    // The card is as large as its scaled content, centred on its place, so that a finger
    // finds it by its box.
    void placeContent(ui::SubPage& content) override;

  private:
    engine::Dictionary* playerOfSlot(engine::Dictionary* root) const;

    std::string suit_;
    engine::Vec2 savePoint_;
};

// "title" sets the suit; every other property is the configuration's.
extern const engine::LoaderTable<FormPlayerCard> kFormPlayerCardProperties;
using FormPlayerCardLoader =
    engine::TableLoader<FormPlayerCard, ui::ConfigurableLoader<engine::SpriteLoader>,
                        kFormPlayerCardProperties>;

}  // namespace game

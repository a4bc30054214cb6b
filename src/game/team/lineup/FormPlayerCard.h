// A player card of the line-up page: a court slot ("pg" … "c") or a bench slot ("0", "1",
// …), shown through the sub-page "common_player_card". At every reload it takes its player
// from the page data and, when it holds one, joins the line-up screen's cards that can be
// dragged. A floating copy of a reserve is made from a list row instead.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/scene/Sprite.h"
#include "ui/config/ControlConfigure.h"
#include "ui/loaders/ConfigurableLoader.h"
#include "ui/page/SubPage.h"

namespace game {

class FormPlayerCard;

// The owner of the page's cards: the line-up screen.
class FormPlayerCardDelegate {
  public:
    virtual ~FormPlayerCardDelegate() = default;
    // The card holds a player and may be dragged; a card that joined already stays once.
    virtual void addCard(FormPlayerCard* card) = 0;
};

class FormPlayerCard : public engine::Sprite, public ui::ControlConfigure {
  public:
    static constexpr float kContentScale = 0.85f;
    static constexpr const char* kContentLayout = "common_player_card";

    static engine::Ref<FormPlayerCard> create();

    // Held weakly; found as the window around the card's page when none is set.
    FormPlayerCardDelegate* getDelegate() const;
    void setDelegate(FormPlayerCardDelegate* delegate);
    ui::SubPage* getCellContent() const { return cellContent_; }
    engine::Dictionary* getAttributes() const { return attributes_; }
    void setAttributes(engine::Ref<engine::Dictionary> data) { attributes_ = std::move(data); }
    engine::Dictionary* getDict() const { return dict_; }
    void setDict(engine::Ref<engine::Dictionary> player) { dict_ = std::move(player); }
    const std::string& getSuit() const { return suit_; }
    void setSuit(std::string suit) { suit_ = std::move(suit); }
    engine::Vec2 getSavePoint() const { return savePoint_; }
    void setSavePoint(engine::Vec2 point) { savePoint_ = point; }

    // The page's reload: the slot's player from the root, or the empty slot.
    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* root) override;
    // A floating copy of the list's row.
    void myReloadData(engine::Array* items, int row);

  protected:
    FormPlayerCard() = default;

  private:
    bool loadContent();
    engine::Dictionary* playerOfSlot(engine::Dictionary* root) const;
    void show(engine::Dictionary* player);

    engine::WeakRef<engine::Object> delegate_;
    engine::Ref<ui::SubPage> cellContent_;
    engine::Ref<engine::Dictionary> attributes_, dict_;
    std::string suit_;
    engine::Vec2 savePoint_;
};

// "title" sets the suit; every other property is the configuration's.
class FormPlayerCardLoader : public ui::ConfigurableLoader<engine::SpriteLoader> {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;

  protected:
    FormPlayerCardLoader() = default;
};

}  // namespace game

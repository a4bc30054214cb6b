// A tactic card: one quarter's offence or defence tactic, shown through the sub-page
// "squad_part_tracticcard". Its layout title names it: 'o' or 'd' first, the quarter's
// digit at index 4 ("off_1", "def_3").
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/layout/TableLoader.h"
#include "ui/loaders/ConfigurableLoader.h"
#include "ui/widgets/CustomCard.h"

namespace game {

// The owner of tactic cards, told by the screens that use them.
class FormTacticsCardDelegate {
  public:
    virtual ~FormTacticsCardDelegate() = default;
};

class FormTacticsCard : public ui::CustomCard {
  public:
    static constexpr const char* kContentLayout = "squad_part_tracticcard";

    static engine::Ref<FormTacticsCard> create();

    FormTacticsCardDelegate* getDelegate() const { return delegateAs<FormTacticsCardDelegate>(); }
    void setDelegate(FormTacticsCardDelegate* delegate) { keepDelegate(delegate); }
    const std::string& getTactics() const { return tactics_; }
    void setTactics(std::string title) { tactics_ = std::move(title); }

    // The quarter's tactic from the line-up's forms; hides when the title names none.
    using ui::CustomCard::reloadData;
    void reloadData(engine::Dictionary* root) override;
    void myReloadData(engine::Array* items, int row);

  protected:
    FormTacticsCard() { setCcb(kContentLayout); }
    // The card is as large as its content.
    void placeContent(ui::SubPage& content) override;

  private:
    engine::Ref<engine::Dictionary> cardData(engine::Dictionary* root) const;

    std::string tactics_;
};

// "title" sets the tactic; every other property is the configuration's.
extern const engine::LoaderTable<FormTacticsCard> kFormTacticsCardProperties;
using FormTacticsCardLoader =
    engine::TableLoader<FormTacticsCard, ui::ConfigurableLoader<engine::SpriteLoader>,
                        kFormTacticsCardProperties>;

}  // namespace game

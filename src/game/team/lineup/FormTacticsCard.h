// A tactic card: one quarter's offence or defence tactic, shown through the sub-page
// "squad_part_tracticcard". Its layout title names it: 'o' or 'd' first, the quarter's
// digit at index 4 ("off_1", "def_3").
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

// The owner of tactic cards, told by the screens that use them.
class FormTacticsCardDelegate {
  public:
    virtual ~FormTacticsCardDelegate() = default;
};

class FormTacticsCard : public engine::Sprite, public ui::ControlConfigure {
  public:
    static constexpr const char* kContentLayout = "squad_part_tracticcard";

    static engine::Ref<FormTacticsCard> create();

    FormTacticsCardDelegate* getDelegate() const;
    void setDelegate(FormTacticsCardDelegate* delegate);
    ui::SubPage* getCellContent() const { return cellContent_; }
    engine::Dictionary* getAttributes() const { return attributes_; }
    void setAttributes(engine::Ref<engine::Dictionary> data) { attributes_ = std::move(data); }
    engine::Dictionary* getDict() const { return dict_; }
    const std::string& getTactics() const { return tactics_; }
    void setTactics(std::string title) { tactics_ = std::move(title); }

    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* root) override;
    void myReloadData(engine::Array* items, int row);

  protected:
    FormTacticsCard() = default;

  private:
    bool loadContent();
    engine::Ref<engine::Dictionary> cardData(engine::Dictionary* root) const;

    engine::WeakRef<engine::Object> delegate_;
    engine::Ref<ui::SubPage> cellContent_;
    engine::Ref<engine::Dictionary> attributes_, dict_;
    std::string tactics_;
};

class FormTacticsCardLoader : public ui::ConfigurableLoader<engine::SpriteLoader> {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;

  protected:
    FormTacticsCardLoader() = default;
};

}  // namespace game

// One opponent slot of a manager room: a picture carrying its layout's properties that shows
// the team or boss at its position ("title") in the room's row ("arr key": "roomTeams" or
// "roomBosses") through its card layout ("ccb"). The card's button (tag 11) chooses the
// opponent: the frame moves onto the card and the room fights it next.
#pragma once

#include <string>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/loaders/CcbSpriteLoader.h"
#include "ui/page/SubPage.h"
#include "ui/widgets/CcbSprite.h"

namespace game {

class RoomTeamInfoCard : public ui::CcbSprite {
  public:
    static constexpr int kChooseButton = 11;

    static engine::Ref<RoomTeamInfoCard> create();

    ui::SubPage* getCellContent() const { return cellContent_; }
    engine::Dictionary* getAttributes() const { return attributes_; }
    void setAttributes(engine::Ref<engine::Dictionary> data) { attributes_ = std::move(data); }
    // The opponent shown, or null.
    engine::Dictionary* getDict() const { return dict_; }
    const std::string& getPositionKey() const { return position_; }
    void setPositionKey(std::string position) { position_ = std::move(position); }
    const std::string& getContentLayout() const { return contentLayout_; }
    void setContentLayout(std::string layout) { contentLayout_ = std::move(layout); }
    const std::string& getArrayKey() const { return arrayKey_; }
    void setArrayKey(std::string key) { arrayKey_ = std::move(key); }
    // The position as a number: the index in the row.
    int slot() const;

    using ui::CcbSprite::reloadData;
    void reloadData(engine::Dictionary* data) override;
    void onSelected(engine::Control* sender);

  protected:
    RoomTeamInfoCard() = default;

  private:
    bool buildContent();

    engine::Ref<ui::SubPage> cellContent_;
    engine::Ref<engine::Dictionary> attributes_, dict_;
    std::string position_, contentLayout_, arrayKey_;
};

// "title" the position, "ccb" the card layout, "arr key" the room's row.
class RoomTeamInfoCardLoader : public ui::CcbSpriteLoader {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;

  protected:
    RoomTeamInfoCardLoader() = default;
};

}  // namespace game

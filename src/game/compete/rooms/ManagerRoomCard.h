// One room on the room list: a picture that carries its layout's properties and shows the
// room at its position on the screen ("title", "1" … "9") through the card layout
// "manager_part_roomcard", whose button (tag 101) enters the room.
#pragma once

#include <string>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/loaders/CcbSpriteLoader.h"
#include "ui/page/SubPage.h"
#include "ui/widgets/CcbSprite.h"

namespace game {

class ManagerRoomCard : public ui::CcbSprite {
  public:
    static constexpr const char* kContentLayout = "manager_part_roomcard";
    static constexpr int kEnterButton = 101;

    static engine::Ref<ManagerRoomCard> create();

    ui::SubPage* getCellContent() const { return cellContent_; }
    engine::Dictionary* getAttributes() const { return attributes_; }
    void setAttributes(engine::Ref<engine::Dictionary> data) { attributes_ = std::move(data); }
    // The room shown, or null.
    engine::Dictionary* getDict() const { return dict_; }
    const std::string& getPositionKey() const { return positionKey_; }
    void setPositionKey(std::string key) { positionKey_ = std::move(key); }

    // Shows the room at the card's position in the list's root; hides without one.
    using ui::CcbSprite::reloadData;
    void reloadData(engine::Dictionary* data) override;
    void onOpenRoom(engine::Control* sender);

  protected:
    ManagerRoomCard() = default;

  private:
    bool buildContent();

    engine::Ref<ui::SubPage> cellContent_;
    engine::Ref<engine::Dictionary> attributes_, dict_;
    std::string positionKey_;
};

// "title" is the card's position; the rest as for any layout picture.
class ManagerRoomCardLoader : public ui::CcbSpriteLoader {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;

  protected:
    ManagerRoomCardLoader() = default;
};

}  // namespace game

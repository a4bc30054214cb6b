// One slot of the caddy grid: a button on the empty-slot frame that shows a caddy's card
// (a sub-page of "caddy_part_usercard", made on first use) or nothing, and the lock
// picture of the level or VIP level that opens the slot. A lock does not keep a caddy
// out: the card shows above it. An open slot with no caddy says that it is free.
#pragma once

#include "engine/controls/ControlButton.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/SubPage.h"

namespace game {

class CaddyCell : public engine::ControlButton {
  public:
    static constexpr const char* kFrame = "jingjichang/jjc_frame_slave_emp.png";
    static constexpr const char* kCardLayout = "caddy_part_usercard";
    static constexpr const char* kFreeText = "空闲位置\n在竞争对手中抓捕";

    static engine::Ref<CaddyCell> create();
    bool init() override;

    // Shows the caddy, or with none hides the card and forgets its data.
    void setCaddy(engine::Dictionary* caddy);
    void lockCellAtUnlockLevel(int level);
    void vipLockCell();

    bool getLocked() const { return locked_; }
    void setLocked(bool locked) { locked_ = locked; }
    ui::SubPage* getContent() const { return content_; }
    // The words of a free slot while they show, else null.
    engine::Label* freeHint() const;
    void setContent(ui::SubPage* content) { content_ = content; }

  protected:
    CaddyCell() = default;

  private:
    void addLockPicture(const std::string& file);
    void showFree(bool free);

    engine::Ref<ui::SubPage> content_;
    engine::Ref<engine::Label> freeHint_;
    bool locked_ = false;
};

}  // namespace game

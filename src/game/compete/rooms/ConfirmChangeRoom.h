// Asks a player who is in one room whether to leave it for another: the confirm button
// leaves the room (3075) and opens the chosen one, in the room screen of its kind. The page
// marks a boss room ("isBossRoom" "1") so that its layout shows the matching button.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace game {

class ConfirmChangeRoom : public ui::PageOf<ConfirmChangeRoom> {
  public:
    int getConfirmType() const { return confirmType_; }

    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<ConfirmChangeRoom> selectors;

    // Into a room (type 1) or a boss room (type 8).
    void on10001(engine::Control* sender);
    void on80001(engine::Control* sender);
    void onBack(engine::Control* sender);

  private:
    void leaveFor(int type, engine::Control* sender);

    int confirmType_ = 1;
};

using ConfirmChangeRoomLoader = ui::PageLoaderFor<ConfirmChangeRoom>;

}  // namespace game

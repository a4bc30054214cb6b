// The mode picker that the hub's arena button opens: four picture buttons for the caddies,
// the arena, the king challenge and the elite instances. A button's picture follows the
// finger; a release inside opens the mode when the manager's level reaches its gate, or
// says why not, and the picker closes either way. The labels show the day's counters of
// the all-in-one login summary (5637).
//
// Layout "pickcard_common": the four buttons tagged 201 to 204 and, beside each, its picture
// tagged 100 less, all direct children of the page.
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class PickcardView : public ui::PageOf<PickcardView> {
  public:
    inline static constexpr int kCaddyButton = 201, kArenaButton = 202;
    inline static constexpr int kKingButton = 203, kEliteButton = 204;
    // A button's picture is tagged this much below the button.
    inline static constexpr int kPictureOffset = 100;
    inline static constexpr int kArenaGate = 20, kKingGate = 40;

    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;

    void upInsideState(engine::Control* sender);
    void HighlightState(engine::Control* sender);
    void upOutsideState(engine::Control* sender);

  protected:
    ~PickcardView() override;

  private:
    void wirePressHandlers();
    void showPicture(engine::Control* sender, bool pressed);
    void openMode(int tag);
    void refuse(const char* text);
};

using PickcardViewLoader = ui::PageLoaderFor<PickcardView>;

}  // namespace game

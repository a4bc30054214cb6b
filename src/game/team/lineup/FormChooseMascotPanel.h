// The mascot page of the line-up: equips one of the club's mascots to the quarter shown on
// the line-up screen, or takes the quarter's mascot off. A quarter holds one mascot, so an
// equip the server refuses for that reason takes the old one off first and tries again.
#pragma once

#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace game {

class FormChooseMascotPanel : public ui::PageOf<FormChooseMascotPanel> {
  public:
    // The server's answer to an equip on a quarter that has a mascot already.
    static constexpr int kQuarterHasMascot = 38008;
    // "type" of the quarter action.
    static constexpr const char* kEquip = "1";
    static constexpr const char* kRemove = "2";
    // The detail controls that show the mascot last tapped.
    static constexpr int kDetailTags[] = {1, 2, 3};

    bool init() override;

    void onSucceed(int tag, engine::Dictionary* reply) override;
    void onFailed(int tag, int result) override;
    static const engine::SelectorTable<FormChooseMascotPanel> selectors;

    void onSelect(engine::Control* sender);
    void onSave(engine::Control* sender);
    void unEquip(engine::Control* sender);
    // Clear while a removal runs that an equip must follow.
    bool getClose() const { return close_; }

  private:
    void act(const char* type);
    bool removeQuarterMascot();
    static int section();

    bool close_ = true;
};

using FormChooseMascotPanelLoader = ui::PageLoaderFor<FormChooseMascotPanel>;

}  // namespace game

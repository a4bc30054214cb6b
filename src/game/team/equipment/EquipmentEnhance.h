// The strengthen and up-step page ("equipent_qianghua"), opened by the equipment page with a
// copy of the worn piece as its root. It shows the piece's strengthen level with the next
// level's cost, the strengthen cool-down, and the piece it steps up into with the material
// the step needs, and sends the two actions.
//
// Its requests go out without a listener of their own: the replies come through its standing
// registrations (and, for the cool-down, its required messages), so the page also follows
// the piece when the equipment page asks for it again. Keys it adds to the root: the current
// strengthen row's fields; "up_level", "up_money", "up_equipLv" and "up_addAttribute" of the
// next row; "upg_addition1", "upg_equipName" and "upg_equipIcon" of the piece it steps up
// into; "itemInfoName" and "material1_num" of the material; "overTime1" (cooling down) and
// "overTime2" (cooled too long to strengthen).
#pragma once

#include <functional>
#include <string_view>

#include "engine/controls/Control.h"
#include "engine/controls/ControlEvent.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"

namespace game {

class EquipmentEnhance : public ui::PageOf<EquipmentEnhance> {
  public:
    static constexpr const char* kLayout = "equipent_qianghua";
    static constexpr const char* kStrengthenTable = "equip_strengthen";
    // What a button of the page does, by its tag (a pressed one carries kPressed more).
    static constexpr int kStrengthenAction = 1, kUpStepAction = 2, kHelpAction = 99;
    static constexpr int kPressed = 1000;
    // The pictures beside the two buttons, lit while their button is held.
    static constexpr int kStrengthenCompanionTag = 3, kUpStepCompanionTag = 4;

    void loadPageData() override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    std::function<void()> effectOutside(int command) override;
    static const engine::SelectorTable<EquipmentEnhance> selectors;

    void pressBtn(engine::Control* sender, engine::ControlEvent event);

    // Asks for the material count and the cool-down, and fills the root from the tables.
    void _refresh_up_steps();
    // Asks for the changed piece, for this page and the equipment page.
    void _refresh_page_data();

  private:
    void lookUpTables();
    void fillStrengthenRows(engine::Dictionary& root) const;
    void fillUpStep(engine::Dictionary& root) const;
    void onPiece(const engine::Dictionary* reply);
    void onMaterialCount(const engine::Dictionary* reply);
    engine::Ref<engine::Dictionary> withCoolDown(const engine::Dictionary* reply) const;

    void followPress(int companionTag, const engine::Control& button);
    void strengthen(engine::Control* button);
    void upStep(engine::Control* button);
    void showHelp();

    bool registered_ = false, tablesLookedUp_ = false;
    engine::Ref<engine::Array> levels_;
    engine::Ref<engine::Dictionary> kinds_, items_;
};

using EquipmentEnhanceLoader = ui::PageLoaderFor<EquipmentEnhance>;

}  // namespace game

// The capture page and the revenge page of one target, opened from a target list with the
// target's record. Before the controls show it, the record gets the target's kind under
// "type", the field the fight sends: "4" a competitor (he carries "robName"), "9" an
// elite-match enemy (he carries "cardStatus"), else "2", a defeated opponent.
//
// Layouts "caddy_arrest1" and "caddy_lv3_revenge".
#pragma once

#include "ui/page/PageOf.h"

namespace game {

class CaddyArrestPanel : public ui::PageOf<CaddyArrestPanel> {
  public:
    // The record belongs to the list it came from: the page shows a marked copy.
    void reloadControls(engine::Dictionary* data) override;

  protected:
    ~CaddyArrestPanel() override;
};

using CaddyArrestPanelLoader = ui::PageLoaderFor<CaddyArrestPanel>;

}  // namespace game

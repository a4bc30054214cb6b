/*
 * Selects the row named by "idx" after the base class has reloaded the page, and closes the
 * chooser on successful answers other than the choice's own.
 */
#include "game/team/coach/CoachChooser.h"

#include "protocol/ids/coach.h"
#include "ui/lists/ListContainer.h"

namespace game {

void CoachChooser::reloadControls(engine::Dictionary* data) {
    PanelPage::reloadControls(data);
    auto* list = dynamic_cast<ui::ListContainer*>(getChildByTag(kModesList));
    const engine::Array* modes = data ? data->array("modes") : nullptr;
    // Rows count from 0; without data, -1 selects nothing.
    const int row = data ? data->intValue("idx") : -1;
    // A row the list does not have chooses nothing.
    if (list && modes && row >= 0 && static_cast<std::size_t>(row) < modes->count())
        list->selectCellAtIndex(row);
}

void CoachChooser::onSucceed(int tag, engine::Dictionary*) {
    if (tag == msg::ChangeCoachMethod) return;
    close(false);
}

}  // namespace game

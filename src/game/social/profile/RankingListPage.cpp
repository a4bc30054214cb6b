#include "game/social/profile/RankingListPage.h"

#include "engine/core/Dictionary.h"
#include "engine/layout/SelectorTable.h"
#include "game/shell/ScreenOpener.h"
#include "game/social/profile/ManagerInfoPanel.h"
#include "ui/config/ControlConfigure.h"

namespace game {

void RankingListPage::showManagerInfo(engine::Control* sender) {
    const ui::ControlConfigure* config = ui::configureOf(sender);
    const engine::Dictionary* row = config ? config->getDictValue() : nullptr;
    if (!row || row->intValue("id") == 0) return;
    auto root = engine::Dictionary::create();
    root->setText("roleId", row->text("id"));
    openScreenWithRoot(ManagerInfoPanel::kLayout, root);
    finishOperatingControl(sender);
}

engine::ControlHandler RankingListPage::resolveControlSelector(engine::Object* target,
                                                               std::string_view name) {
    static const engine::SelectorTable<RankingListPage> selectors{
        {"showManagerInfo", &RankingListPage::showManagerInfo},
    };
    return selectors.bind(this, target, name).orElse([&] {
        return PanelPage::resolveControlSelector(target, name);
    });
}

}  // namespace game

/*
 * Finds the tapped skill in the player, completes it from the skill table and opens a popup on it,
 * giving up with null as soon as a needed piece is missing.
 */
#include "game/team/players/SkillDetail.h"

#include <string>

#include "game/data/JsonData.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/PanelPage.h"

namespace game {

ui::InfoPanel* showSkillDetail(engine::Dictionary* player, const engine::Control* tapped) {
    if (!player || !tapped) return nullptr;
    engine::Dictionary* skill = player->dict("skill" + std::to_string(tapped->tag() + 1));
    if (!skill) return nullptr;
    const engine::Dictionary* table = JsonData::curDataJson()->dictionary("skill");
    // The entry is looked up by the skill's icon text. Without a table or entry the popup still
    // opens, with the skill's own fields.
    if (const engine::Dictionary* entry = table ? table->dict(skill->text("icon")) : nullptr)
        ui::appendOrUpdateDict(skill, entry);
    engine::Ref<ui::InfoPanel> popup = ui::InfoPanel::create(kSkillDetailLayout);
    if (!popup) return nullptr;
    popup->show();
    popup->setLayoutName(std::string(kSkillDetailLayout));
    if (popup->getPage()) popup->getPage()->reloadControls(skill);
    return popup.get();
}

}  // namespace game

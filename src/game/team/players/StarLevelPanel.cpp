/*
 * Merges star replies into the page's player and redraws it. Star information is added before the
 * base class handles the reply, while a star-up is applied, merged and followed by loadPageData
 * and a reload. The club window is refreshed through the function effectOutside returns, which
 * holds no pointer to this page.
 */
#include "game/team/players/StarLevelPanel.h"

#include "engine/layout/SelectorTable.h"
#include "game/data/PlayerDetail.h"
#include "game/team/players/GrowthRules.h"
#include "game/team/players/SkillDetail.h"
#include "game/team/players/TeamInfoPanel.h"
#include "protocol/ids/players.h"
#include "ui/config/DictionaryHelpers.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

// A player handed over from another page is copied once; the page's own is its own.
void StarLevelPanel::reloadControls(Dictionary* data) {
    if (!data) return PanelPage::reloadControls(data);
    Ref<Dictionary> own = data == getRootDict() ? Ref<Dictionary>(data) : data->shallowCopy();
    addStarFields(*own);
    PanelPage::reloadControls(own);
}

void StarLevelPanel::onSucceed(int tag, Dictionary* reply) {
    Dictionary* root = getRootDict();
    if (root && reply && tag == msg::PlayerStarInfo) addStarInfo(*root, *reply);
    if (root && reply && tag == msg::PlayerStarUp) onStarUp(*root, *reply);
    PanelPage::onSucceed(tag, reply);
}

void StarLevelPanel::onStarUp(Dictionary& root, const Dictionary& reply) {
    // Keeps the dictionary alive to the end of the method, even if the page lets go of its root on
    // the way.
    const Ref<Dictionary> keep(&root);
    // Runs before the merge, while root does not yet hold the reply's fields.
    applyStarUp(root, reply);
    ui::appendOrUpdateDict(&root, &reply);
    loadPageData();
    reloadControls(&root);
}

// The page opened from the roster, inside the club window.
std::function<void()> StarLevelPanel::effectOutside(int command) {
    if (command != msg::PlayerStarUp) return {};
    engine::WeakRef<TeamInfoPanel> club;
    // Climbs from the delegate to the nearest TeamInfoPanel. When there is none, or the window has
    // since been destroyed, the returned function does nothing.
    for (auto* up = dynamic_cast<engine::Node*>(getDelegtate()); up && !club; up = up->parent())
        club = dynamic_cast<TeamInfoPanel*>(up);
    return [club] {
        if (TeamInfoPanel* window = club.get()) window->refreshPlayers();
    };
}

void StarLevelPanel::showSkillDetail(engine::Control* sender) {
    // Unqualified, the name would find this method instead of the free function.
    game::showSkillDetail(getRootDict(), sender);
}

const engine::SelectorTable<StarLevelPanel> StarLevelPanel::selectors{
    {"showSkillDetail", &StarLevelPanel::showSkillDetail},
};

}  // namespace game

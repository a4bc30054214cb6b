#include "game/team/players/PlayerEnchantmentPanel.h"

#include "engine/layout/SelectorTable.h"
#include "game/data/JsonData.h"
#include "game/data/PlayerDetail.h"
#include "game/data/StaticGameData.h"
#include "game/team/players/AttributeTraining.h"
#include "game/team/players/RosterRules.h"
#include "game/tutorial/GuideManager.h"
#include "protocol/ids/players.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/SoonMessage.h"
#include "ui/widgets/CcbButton.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// The limits of the player as his template and his excitation give them now; false when
// he has no template.
bool withLimits(Dictionary& player) {
    return loadLimitsForPlayer(player, JsonData::curDataJson()->dictionary("player_npc_info"));
}

// Every trained attribute at its limit now.
void trainToCurrentMax(Dictionary& player) {
    if (!withLimits(player)) return;
    for (const char* attribute : kTrainedAttributes)
        player.setInt(attribute, valueIn(player, "current_max", attribute));
}

}  // namespace

// A copy of the list's root, so that the figure of the page's own stays out of the cache;
// the players are the club's own.
void PlayerEnchantmentPanel::reloadControls(Dictionary* data) {
    if (!data) return PanelPage::reloadControls(data);
    Ref<Dictionary> shown = data->shallowCopy();
    const Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    shown->setInt("trainPoint", manager ? manager->int64Value("trainPoint") : 0);
    PanelPage::reloadControls(shown);
}

void PlayerEnchantmentPanel::reloadRelatedControls(engine::Control* sender) {
    const ui::ControlConfigure* config = ui::configureOf(sender);
    if (Dictionary* player = config ? config->getDictValue() : nullptr) withLimits(*player);
    PanelPage::reloadRelatedControls(sender);
}

// The totals go out only once the limits are known: a player without them would be sent
// eighteen zeros.
void PlayerEnchantmentPanel::enchantAll(engine::Control* sender) {
    auto* button = dynamic_cast<ui::CcbButton*>(sender);
    if (!button) return;
    Dictionary* player = button->getDictValue();
    setCurrentPlayer(player);
    if (!player) return;
    const Ref<engine::Array> nodes = withLimits(*player) ? nodesAtCurrentMax(*player) : nullptr;
    if (!nodes) {
        if (!GuideManager::sharedInstance()->isRunning())
            ui::SoonMessage::create()->Show(kNoLimitsText, ui::SoonMessage::GetColor("red"), 0);
        return;
    }
    Ref<Dictionary> fields = deepCopy(*player);
    fields->set(kTrainingNodesKey, nodes);
    sendRequest({msg::PlayerTrainingPlayer, fields, Ref<engine::Control>(sender)});
}

// The answer trains the player the tap was made on, whether or not it names him. The club
// window's list may have been refreshed meanwhile: he is trained as the list now holds him too.
void PlayerEnchantmentPanel::onSucceed(int tag, Dictionary* reply) {
    const Ref<Dictionary> trained = currentPlayer_;
    if (tag != msg::PlayerTrainingPlayer || !reply || !trained)
        return PanelPage::onSucceed(tag, reply);
    if (Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo())
        manager->setInt("trainPoint", reply->int64Value("trainPoint"));
    trainToCurrentMax(*trained);
    for (Dictionary& player :
         engine::dictionariesOf(getRootDict() ? getRootDict()->array("players") : nullptr))
        if (&player != trained.get() && player.text("playerId") == trained->text("playerId"))
            trainToCurrentMax(player);
    reloadControls(getRootDict());
}

void PlayerEnchantmentPanel::detailPanelDidClose(ui::PanelPage*) {
    reloadControls(getRootDict());
}

void PlayerEnchantmentPanel::alertPanelDidFinishAndClose(engine::Object*) {
    reloadControls(getRootDict());
}

const engine::SelectorTable<PlayerEnchantmentPanel> PlayerEnchantmentPanel::selectors{
    {"enchantAll", &PlayerEnchantmentPanel::enchantAll},
};

}  // namespace game

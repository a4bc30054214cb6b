/*
 * Shows the roster as a shallow copy with two label fields added, and brings answers and closed
 * detail pages back into it. An answer has two sides: onSucceed updates this page, while
 * effectOutside returns a closure for the hub, the manager's record and the enclosing club window.
 * A sale or a rebirth reloads the page with a changed roster at once and leads to a fresh player
 * list through the club window.
 */
#include "game/team/players/TeamMainPanel.h"

#include "engine/core/Array.h"
#include "engine/layout/SelectorTable.h"
#include "game/data/JsonData.h"
#include "game/data/StaticGameData.h"
#include "game/hub/MainPanel.h"
#include "game/team/players/RebirthRules.h"
#include "game/team/players/RebornPanel.h"
#include "game/team/players/RosterRules.h"
#include "game/team/players/TeamInfoPanel.h"
#include "protocol/ids/chat.h"
#include "protocol/ids/players.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/ListContainer.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kWorldChannel = "1";

void refreshHub() {
    if (MainPanel* hub = MainPanel::curMainPanel()) hub->updataMainInfo();
}

}  // namespace

// The roster is the cache's list: the page shows a copy of it with its own figures added.
void TeamMainPanel::reloadControls(Dictionary* data) {
    if (!data) return PanelPage::reloadControls(data);
    Ref<Dictionary> shown = data->shallowCopy();
    const Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    shown->setText("seat", manager ? manager->text("seat") : std::string());
    const engine::Array* players = data->array("players");
    // Counted anew on each reload: a roster of 20 that lost one in onSold shows 19, and a missing
    // list shows 0.
    shown->setInt("player_count", players ? static_cast<int64_t>(players->count()) : 0);
    PanelPage::reloadControls(shown);
}

void TeamMainPanel::onSucceed(int tag, Dictionary* reply) {
    // A sale ends here without reaching the base handler, while a seat purchase goes on to it
    // after its reload.
    if (tag == msg::PlayerSalePlayer) return onSold(reply);
    if (tag == msg::ExtendAudience) onSeatBought();
    PanelPage::onSucceed(tag, getRootDict());
}

// The sold player leaves the roster at once; the club's list is asked for again, so that
// every screen that reads the cached list (the draft's owned players among them) agrees.
void TeamMainPanel::onSold(const Dictionary* reply) {
    if (Dictionary* roster = getRootDict(); roster && reply)
        reloadControls(withoutPlayer(*roster, reply->text("playerId")));
}

std::function<void()> TeamMainPanel::effectOutside(int command) {
    if (command == msg::ExtendAudience)
        return [] {
            // A missing manager record skips only the count; the hub is refreshed either way,
            // after the seats have risen.
            if (Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo())
                manager->setInt("seat", manager->int64Value("seat") + 1);
            refreshHub();
        };
    if (command != msg::PlayerSalePlayer) return {};
    // The club window is looked up now, while the page still hangs in its tree, because the
    // closure may run after the page has gone. The weak reference doesn't keep the window alive
    // and yields null once it is destroyed.
    engine::WeakRef<TeamInfoPanel> club;
    for (engine::Node* up = parent(); up && !club; up = up->parent())
        club = dynamic_cast<TeamInfoPanel*>(up);
    return [club] {
        refreshHub();
        if (TeamInfoPanel* window = club.get()) window->refreshPlayers();
    };
}

// The server answers a purchase with one seat more, whatever it was asked for: the seats are
// counted on as the answer comes (effectOutside).
void TeamMainPanel::onSeatBought() {
    reloadControls(getRootDict());
}

void TeamMainPanel::showPlayer(engine::Control* sender) {
    const ui::ControlConfigure* config = ui::configureOf(sender);
    const Dictionary* player = config ? config->getDictValue() : nullptr;
    if (!player) return;
    auto fields = Dictionary::create();
    fields->setText("content", shareText(*player));
    fields->setText("channel", kWorldChannel);
    sendRequest({msg::PlayerChat, fields, Ref<engine::Control>(sender)});
}

// The rebirth page reads the button's data: for the time it opens, that is the preview.
void TeamMainPanel::openRebirthPanel(engine::Control* sender) {
    ui::ControlConfigure* config = ui::configureOf(sender);
    // The strong reference keeps the player alive while the preview takes his place in the
    // button's data.
    const Ref<Dictionary> player = config ? Ref<Dictionary>(config->getDictValue()) : nullptr;
    if (!player) return;
    config->setDictValue(
        rebirthPreview(*player, JsonData::curDataJson()->dictionary("player_npc_info")));
    openPanel(sender);
    // Without this the button would keep the preview, and the next tap would build a preview from
    // a preview.
    config->setDictValue(player);
}

void TeamMainPanel::detailPanelDidClose(ui::PanelPage* page) {
    if (const auto* rebirth = dynamic_cast<const RebornPanel*>(page))
        return takeRebornPlayer(*rebirth);
    reloadControls(getRootDict());
}

engine::Node* TeamMainPanel::getControlByName(std::string_view name, engine::Node* in) {
    // The fallback serves only a search of the whole page: with a node given, a miss returns null
    // at once. It also gives null when the list has no cell at index 0.
    if (engine::Node* found = PanelPage::getControlByName(name, in); found || in) return found;
    auto* list = dynamic_cast<ui::ListContainer*>(PanelPage::getControlByName("list"));
    engine::TableView* table = list ? list->getTableView() : nullptr;
    auto* row = table ? dynamic_cast<ui::ListContainerCell*>(table->cellAtIndex(0)) : nullptr;
    return row && row->getContent() ? PanelPage::getControlByName(name, row->getContent())
                                    : nullptr;
}

void TeamMainPanel::takeRebornPlayer(const RebornPanel& rebirth) {
    Dictionary* roster = getRootDict();
    const Dictionary* reborn = rebirth.getRootDict();
    // A rebirth page closed without a completed rebirth leaves the roster as it stands.
    if (!rebirth.rebirthDone() || !roster || !reborn) return;
    reloadControls(
        withRebornPlayer(*roster, *reborn, JsonData::curDataJson()->dictionary("player_npc_info")));
    // Climbs to the nearest club window; a page outside one keeps just the local change.
    for (engine::Node* up = parent(); up; up = up->parent())
        if (auto* window = dynamic_cast<TeamInfoPanel*>(up)) return window->refreshPlayers();
}

const engine::SelectorTable<TeamMainPanel> TeamMainPanel::selectors{
    {"showPlayer", &TeamMainPanel::showPlayer},
    {"openRebirthPanel", &TeamMainPanel::openRebirthPanel},
};

}  // namespace game

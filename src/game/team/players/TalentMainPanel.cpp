#include "game/team/players/TalentMainPanel.h"

#include <algorithm>
#include <vector>

#include "engine/core/Array.h"
#include "engine/layout/SelectorTable.h"
#include "game/data/DataDmc.h"
#include "game/data/JsonData.h"
#include "game/data/PlayerDetail.h"
#include "game/data/StaticGameData.h"
#include "game/hub/MainPanel.h"
#include "game/team/players/TalentRules.h"
#include "game/team/players/TalentShopMainPanel.h"
#include "protocol/ids/genius.h"
#include "protocol/ids/players.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/AlertPanel.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kWithItems = "0";
constexpr const char* kWithTickets = "1";

const Dictionary* table(const char* name) {
    return JsonData::curDataJson()->dictionary(name);
}

const Dictionary* talentRow(const std::string& geniusId) {
    const Dictionary* talents = table("skill_v3");
    return talents ? talents->dict(geniusId) : nullptr;
}

// The first player of the list with that id, or null.
Dictionary* playerOf(const Dictionary& root, const std::string& playerId) {
    for (Dictionary& player : engine::dictionariesOf(root.array("players")))
        if (player.text("playerId") == playerId) return &player;
    return nullptr;
}

// The page's own entry of a club player: the cache's players are not written.
Ref<Dictionary> listEntry(const Dictionary& player) {
    Ref<Dictionary> entry = player.shallowCopy();
    const TalentStanding standing = talentStanding(player.int64Value("geniusLevel"));
    entry->setInt("_num", standing.level);
    entry->setInt("_sign", talentSign(standing));
    entry->setText("canup", "0");
    return entry;
}

}  // namespace

// The framework's steps run around the page's own: the request settled first, the control's
// follow-ups last.
int TalentMainPanel::Callback(int tag, Dictionary* reply, int result) {
    if (result != 0)
        onFailed(tag, result);
    else if (reply)
        onReply(tag, *reply);
    return 0;
}

void TalentMainPanel::onReply(int tag, Dictionary& reply) {
    if (tag == msg::PlayerList) return onPlayerList(reply);
    if (tag == msg::GeniusInfo) return onTalentInfo(reply);
    if (tag == msg::GeniusUp) onUpgraded();
}

// The hub keeps the same reply in the cache: it is arranged there once, whichever of the
// two sees it first, and the page works on a copy of it.
void TalentMainPanel::onPlayerList(Dictionary& reply) {
    StaticGameData::sharedInstance()->setTeamPlayersInfoDict(&reply);
    showTicketUpgrade();
    auto players = Array::create();
    for (const Dictionary& player : engine::dictionariesOf(reply.array("players")))
        players->add(listEntry(player));
    Ref<Dictionary> root = reply.shallowCopy();
    root->set("players", players);
    setRootDict(root);
    if (players->empty()) return reloadControls(root);
    // A list that shrank (a player sold meanwhile) keeps its last player chosen.
    selectedIndex_ = std::clamp(selectedIndex_, 0, static_cast<int>(players->count()) - 1);
    choose(*players->dictAt(static_cast<std::size_t>(selectedIndex_)));
    reloadControls(root);
    askTalentOf(root->text("playerId"));
}

void TalentMainPanel::onTalentInfo(const Dictionary& reply) {
    Dictionary* root = getRootDict();
    const std::string& playerId = reply.text("playerId");
    // The answer to an earlier choice: the one for the player shown is still to come.
    if (!root || playerId != root->text("playerId")) return;
    const int64_t level = reply.int64Value("geniusLevel");
    const Dictionary* row = talentRow(reply.text("geniusId"));
    talent::showStanding(*root, level, row);
    root->setText("needTicket", reply.text("needTicket"));
    talent::showNeededItems(*root, reply.text("needItems"), table("item_info"));
    if (const Dictionary* player = playerOf(*root, playerId); row && player)
        root->set("abilitys", talent::gains(*row, *player, level));
    for (const auto& id : engine::itemsOf(reply.array("playerIds")))
        if (auto* text = dynamic_cast<engine::String*>(id.get()))
            if (Dictionary* player = playerOf(*root, text->text())) player->setText("canup", "1");
    if (selected_)
        reloadAllButTheList();
    else
        reloadControls(root);
    selected_ = false;
}

void TalentMainPanel::onUpgraded() {
    sendRequest({msg::PlayerList, Dictionary::create()});
}

// The page asks for the club's list itself while it is open; the hub keeps it in the cache.
std::function<void()> TalentMainPanel::effectOutside(int command) {
    if (command != msg::GeniusUp) return {};
    const engine::WeakRef<TalentMainPanel> page(this);
    return [page] {
        MainPanel* hub = MainPanel::curMainPanel();
        if (hub) hub->updataMainInfo();
        if (!page) ui::sendFor(hub, {msg::PlayerList, Dictionary::create()});
    };
}

void TalentMainPanel::showTicketUpgrade() {
    const Dictionary* role = DataDmc::curDataDmc()->getRoleInfo();
    const bool shown = role && role->intValue("vipLevel") > kTicketUpgradeVip;
    for (const int tag : kTicketUpgradeTags)
        if (engine::Node* child = getChildByTag(tag)) child->setVisible(shown);
}

// The chosen player's fields, and his talent as far as they tell it.
void TalentMainPanel::choose(const Dictionary& player) {
    Dictionary& root = *getRootDict();
    talent::copyTexts(root, player);
    talent::showStanding(root, player.int64Value("geniusLevel"),
                         talentRow(player.text("geniusId")));
}

// What only the answer tells (prices, items, gains) must not stand for the next player.
void TalentMainPanel::forgetTheLastAnswer(Dictionary& root) {
    root.setText("needTicket", "");
    talent::showNeededItems(root, "", nullptr);
    root.remove("abilitys");
}

void TalentMainPanel::askTalentOf(const std::string& playerId) {
    auto fields = Dictionary::create();
    fields->setText("playerId", playerId);
    sendRequest({msg::GeniusInfo, fields});
}

void TalentMainPanel::segmentedButtonAction(engine::Control* sender) {
    const Ref<engine::Control> keep(sender);
    const ui::ControlConfigure* config = ui::configureOf(sender);
    const Ref<Dictionary> player(config ? config->getDictValue() : nullptr);
    Dictionary* root = getRootDict();
    // The list tells its choice again each time it reloads: only another player is news.
    if (!root || !player || player->text("playerId") == root->text("playerId")) return;
    int index = 0;
    for (const Dictionary& listed : engine::dictionariesOf(root->array("players"))) {
        if (listed.text("playerId") == player->text("playerId")) break;
        ++index;
    }
    selectedIndex_ = index;
    choose(*player);
    forgetTheLastAnswer(*root);
    selected_ = true;
    reloadAllButTheList();
    askTalentOf(player->text("playerId"));
}

void TalentMainPanel::reloadAllButTheList() {
    Dictionary* root = getRootDict();
    const std::vector<Ref<engine::Node>> shown = children();
    for (const auto& child : shown)
        if (auto* config = ui::configureOf(child.get()); config && config->getName() != kListName)
            config->reloadData(root);
}

void TalentMainPanel::onUpgrade(engine::Control* sender) {
    if (const Dictionary* root = getRootDict()) upgrade(root->text("playerId"), kWithItems, sender);
}

void TalentMainPanel::onUpgrade2(engine::Control*) {
    Dictionary* root = getRootDict();
    if (!root) return;
    const std::string tickets = std::to_string(root->int64Value("needTicket"));
    auto alert = ui::AlertPanel::create("确认花费" + tickets + "球券升级天赋？", true);
    if (!alert) return;
    alert->setRootDict(root->shallowCopy());
    alert->setTarget(this);
    alert->setAcceptAction(&TalentMainPanel::acceptUpgrade2);
    alert->show();
}

void TalentMainPanel::acceptUpgrade2(engine::Object* sender) {
    auto* alert = dynamic_cast<ui::AlertPanel*>(sender);
    Dictionary* asked = alert ? alert->getRootDict() : nullptr;
    if (!asked) return;
    asked->setText("useTicket", kWithTickets);
    upgrade(asked->text("playerId"), kWithTickets, nullptr);
}

// One upgrade at a time: a second tap while the first is answered asks nothing.
void TalentMainPanel::upgrade(const std::string& playerId, const char* useTicket,
                              engine::Control* sender) {
    auto fields = Dictionary::create();
    fields->setText("playerId", playerId);
    fields->setText("useTicket", useTicket);
    sendRequest({msg::GeniusUp, fields, Ref<engine::Control>(sender), {}, ui::WhenBusy::Refuse});
}

void TalentMainPanel::onOpenShop(engine::Control* sender) {
    if (auto shop = TalentShopMainPanel::create()) shop->show();
    finishOperatingControl(sender);
}

const engine::SelectorTable<TalentMainPanel> TalentMainPanel::selectors{
    {"onUpgrade", &TalentMainPanel::onUpgrade},
    {"onUpgrade2", &TalentMainPanel::onUpgrade2},
    {"onOpenShop", &TalentMainPanel::onOpenShop},
    {"segmentedButtonAction", &TalentMainPanel::segmentedButtonAction},
};

}  // namespace game

#include "game/team/players/RebornPanel.h"

#include <vector>

#include "engine/core/Array.h"
#include "game/team/players/RebirthRules.h"
#include "game/team/players/TeamInfoPanel.h"
#include "protocol/ids/players.h"
#include "protocol/ids/starback.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/Panel.h"
#include "ui/page/SoonMessage.h"
#include "ui/widgets/DoubleProgressBar.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// The page's child that holds the attribute bars.
constexpr int kAttributeBarsTag = 99;
// "canrebirth" of a manager's own player: the general requests serve him.
constexpr const char* kGeneralRebirth = "1";
constexpr const char* kPlayerRebirth = "2";
constexpr const char* kRebornText = "转生成功！";

bool isStart(int tag) {
    return tag == msg::StarbackStart || tag == msg::StarbackStartPlayer;
}

}  // namespace

bool RebornPanel::canReborn(const Dictionary& standing) {
    return rebirthAllowed(standing);
}

// The bars show the rebirth's addition after each attribute.
void RebornPanel::setupOtherSettings() {
    PanelPage::setupOtherSettings();
    engine::Node* bars = getChildByTag(kAttributeBarsTag);
    if (!bars) return;
    for (const auto& child : bars->children())
        if (auto* bar = dynamic_cast<ui::DoubleProgressBar*>(child.get()))
            bar->setShowsSecondBar(true);
}

bool RebornPanel::generalRebirth() const {
    return getRootDict() && getRootDict()->text("canrebirth") == kGeneralRebirth;
}

// The layout asks about a club player; the manager's own is asked about with no fields.
void RebornPanel::loadDataForPage(int index) {
    if (generalRebirth() && getPageDataCommand() != msg::StarbackInfo) {
        setPageDataCommand(msg::StarbackInfo);
        setParameters(nullptr);
    }
    PanelPage::loadDataForPage(index);
}

void RebornPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag == msg::StarbackInfo || tag == msg::StarbackInfoPlayer) return onStanding(reply);
    if (tag == msg::StarbackConfirm || tag == msg::StarbackConfirmPlayer)
        return onConfirmation(reply);
    if (isStart(tag)) return onStarted(reply);
    if (tag == msg::PlayerSingle) return onRebornPlayer(reply);
    PanelPage::onSucceed(tag, reply);
}

// A refused start is told by the confirmation that sent it.
void RebornPanel::onFailed(int tag, int result) {
    if (!isStart(tag)) PanelPage::onFailed(tag, result);
}

void RebornPanel::onStanding(Dictionary* reply) {
    Dictionary* root = getRootDict();
    if (!reply || !root) return;
    if (!canReborn(*reply)) return void(openOver(kRefusalLayout, reply));
    const std::string& kind = root->text("canrebirth");
    if (kind == kGeneralRebirth) return void(sendRequest({msg::StarbackConfirm}));
    if (kind != kPlayerRebirth) return;
    auto fields = Dictionary::create();
    fields->setText("playerId", root->text("playerId"));
    sendRequest({msg::StarbackConfirmPlayer, fields});
}

// What comes back, with the player's grade and id, shown over the preview.
void RebornPanel::onConfirmation(Dictionary* reply) {
    Dictionary* root = getRootDict();
    if (!reply || !root) return;
    reply->setText("appraise", root->text("appraise"));
    reply->setText("playerId", root->text("playerId"));
    ui::appendOrUpdateDict(root, reply);
    openOver(kConfirmationLayout, root);
}

void RebornPanel::onStarted(const Dictionary* reply) {
    Dictionary* root = getRootDict();
    if (!root) return;
    if (reply && reply->has("npcId")) root->setText("npcId", reply->text("npcId"));
    if (auto toast = ui::SoonMessage::create())
        toast->Show(kRebornText, ui::SoonMessage::GetColor("green"), 0);
    refreshClub();
    auto fields = Dictionary::create();
    fields->setText("managerId", root->text("managerId"));
    fields->setText("playerId", root->text("playerId"));
    sendRequest({msg::PlayerSingle, fields});
}

// Only the player the server sends back is merged into the roster, never the preview.
void RebornPanel::onRebornPlayer(const Dictionary* reply) {
    Ref<Dictionary> player = reply ? rebornPlayerOf(*reply) : nullptr;
    if (!player || !getRootDict()) return;
    setRootDict(player);
    rebirthDone_ = true;
    close(false);
}

// The rebirth is done on the server: the club's list is asked for again at once, so that the
// roster shows the new grade also when the reborn player's reload fails or never comes.
void RebornPanel::refreshClub() {
    auto* roster = dynamic_cast<engine::Node*>(getDelegtate());
    for (engine::Node* up = roster ? roster->parent() : nullptr; up; up = up->parent())
        if (auto* window = dynamic_cast<TeamInfoPanel*>(up)) return window->refreshPlayers();
}

Ref<ui::Panel> RebornPanel::openOver(const char* layout, Dictionary* data) {
    Ref<ui::Panel> panel = ui::Panel::create(layout);
    if (!panel) return nullptr;
    if (ui::PanelPage* page = panel->getPage()) page->reloadControls(data);
    setDetailPanel(panel);
    panel->show();
    return panel;
}

}  // namespace game

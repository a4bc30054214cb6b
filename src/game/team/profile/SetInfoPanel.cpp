#include "game/team/profile/SetInfoPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/layout/SelectorTable.h"
#include "game/data/StaticGameData.h"
#include "game/hub/MainPanel.h"
#include "protocol/ids/manager_settings.h"
#include "ui/lists/GridControl.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr int kTeamLogos = 20;
// The portraits on offer, in their order: 31000014 is not one of them.
constexpr struct {
    int first, last;
} kPortraitRanges[] = {{31000006, 31000013}, {31000015, 31000019}, {22000001, 22000005}};
// One save is answered by two replies.
constexpr int kRepliesOfASave = 2;

void addChoice(engine::Array& choices, int icon) {
    auto choice = Dictionary::create();
    choice->setText("icon", std::to_string(icon));
    choices.add(choice);
}

// The choice the hub wears now is marked "current" "1", the others "0".
Ref<engine::Array> markingCurrent(Ref<engine::Array> choices, const std::string& current) {
    for (Dictionary& choice : engine::dictionariesOf(choices.get()))
        choice.setText("current", choice.text("icon") == current ? "1" : "0");
    return choices;
}

// The other request of the pair that one save sends.
int partnerOf(int tag) {
    return tag == msg::managerSetInfo ? msg::managerSetInfoPlayerIcon : msg::managerSetInfo;
}

}  // namespace

Ref<engine::Array> SetInfoPanel::teamLogos() {
    auto logos = engine::Array::create();
    for (int icon = 1; icon <= kTeamLogos; ++icon) addChoice(*logos, icon);
    return logos;
}

Ref<engine::Array> SetInfoPanel::portraits() {
    auto portraits = engine::Array::create();
    for (const auto& range : kPortraitRanges)
        for (int icon = range.first; icon <= range.last; ++icon) addChoice(*portraits, icon);
    return portraits;
}

// The page shows whose profile it saves and which pictures the hub wears now; the caller's
// data stays as it is.
void SetInfoPanel::reloadControls(Dictionary* data) {
    Ref<Dictionary> root = data ? data->shallowCopy() : Dictionary::create();
    const MainPanel* hub = MainPanel::curMainPanel();
    const Dictionary* profile = hub ? hub->getRootDict() : nullptr;
    const std::string logo = profile ? profile->text("icon") : "";
    const std::string portrait = profile ? profile->text("icon2") : "";
    root->set("teams", markingCurrent(teamLogos(), logo));
    root->set("players", markingCurrent(portraits(), portrait));
    for (const char* key : {"teamName", "managerName"})
        if (profile && !root->has(key)) root->setText(key, profile->text(key));
    PanelPage::reloadControls(root);
}

const engine::SelectorTable<SetInfoPanel> SetInfoPanel::selectors{
    {"onSave", &SetInfoPanel::onSave},
};

std::string SetInfoPanel::chosen(int grid) const {
    const auto* choices = dynamic_cast<const ui::GridControl*>(getChildByTag(grid));
    const engine::Array* items = choices ? choices->getItems() : nullptr;
    const int index = choices ? choices->getCurrentSelectedIndex() : -1;
    if (!items || index < 0 || static_cast<std::size_t>(index) >= items->count()) return "";
    const Dictionary* item = items->dictAt(static_cast<std::size_t>(index));
    return item ? item->text("icon") : "";
}

// Both requests hold the button until both are answered; a save while they are out does
// nothing.
void SetInfoPanel::onSave(engine::Control* sender) {
    auto& requests = requestsInFlight();
    if (requests.busy(msg::managerSetInfo) || requests.busy(msg::managerSetInfoPlayerIcon)) return;
    const MainPanel* hub = MainPanel::curMainPanel();
    const Dictionary* profile = hub ? hub->getRootDict() : nullptr;
    // Without the hub's profile the save would blank the club's name.
    if (!profile) return engine::log("profile settings: no hub profile to save with");

    const std::string logo = chosen(kLogoGrid), portrait = chosen(kPortraitGrid);
    setSelectCount(int(!logo.empty()) + int(!portrait.empty()));
    setcmdCound(0);
    auto club = Dictionary::create();
    if (!logo.empty()) club->setText("icon", logo);
    club->setText("teamName", profile->text("teamName"));
    club->setText("teamDesc", profile->text("teamDesc"));
    club->setText("playerStarName", profile->text("managerName"));
    auto manager = Dictionary::create();
    if (!portrait.empty()) manager->setText("icon", portrait);
    const Ref<engine::Control> button(sender);
    sendRequest({msg::managerSetInfo, club, button});
    sendRequest({msg::managerSetInfoPlayerIcon, manager, button});
}

// Every reply is seen here, so that a refusal of either keeps the page open with its error.
int SetInfoPanel::Callback(int tag, Dictionary* reply, int result) {
    if (engine::Control* waiting = requestsInFlight().controlInFlight(partnerOf(tag)))
        waiting->setEnabled(false);
    if (result != 0)
        onFailed(tag, result);
    else if (answeredRequest() && reply)
        onSaved(tag, *reply);
    return 0;
}

void SetInfoPanel::onSaved(int tag, const Dictionary& reply) {
    const std::string& icon = reply.text("icon");
    if (tag == msg::managerSetInfo && !icon.empty()) wear("icon", icon);
    if (tag == msg::managerSetInfoPlayerIcon && !icon.empty()) {
        StaticGameData::sharedInstance()->setManagerPlayerIcon(icon);
        wear("icon2", icon);
    }
    if (tag == msg::managerSetInfo || tag == msg::managerSetInfoPlayerIcon) countSaved();
}

// The hub's profile is the manager's data that the caches hold too: the change is meant for
// every screen that reads it. The hub shows the portrait at once, as it shows the logo.
void SetInfoPanel::wear(const char* key, const std::string& icon) {
    MainPanel* hub = MainPanel::curMainPanel();
    Dictionary* profile = hub ? hub->getRootDict() : nullptr;
    if (!profile) return;
    profile->setText(key, icon);
    hub->reloadControls(profile);
}

void SetInfoPanel::countSaved() {
    setcmdCound(getcmdCound() + 1);
    if (getcmdCound() == kRepliesOfASave) close(true);
}

}  // namespace game

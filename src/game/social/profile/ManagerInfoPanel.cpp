/*
 * Completes what the opener gave and what the server answers before the page base shows either.
 * The root gets a role id and an own-or-other flag as it is loaded, the request takes its id from
 * that root, and the reply's two player lists become one. A root has to be in place before the
 * page data is asked for, or the request goes out without an id. The button methods lead on to
 * other screens, and the mail writer is filled from the same root.
 */
#include "game/social/profile/ManagerInfoPanel.h"

#include <string>

#include "engine/core/Array.h"
#include "engine/layout/SelectorTable.h"
#include "game/data/StaticGameData.h"
#include "game/shell/ScreenOpener.h"
#include "protocol/ids/role.h"
#include "ui/page/Panel.h"
#include "ui/page/TabItem.h"
#include "ui/page/TabPanel.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kFriendsLayout = "friend_main";
constexpr int kFriendTeamTab = 2;
constexpr const char* kWriterLayout = "mail_part_wrtie";

void showNodes(engine::Node& page, const int (&tags)[2], bool shown) {
    for (const int tag : tags)
        if (engine::Node* node = page.getChildByTag(tag)) node->setVisible(shown);
}

// A player's shown name: first and last name, with a dot only between two.
Ref<engine::Object> named(const Dictionary& player) {
    // The name is written into a copy, so the reply's own player entries gain no key.
    Ref<Dictionary> shown = player.shallowCopy();
    const std::string& first = player.text("npcFirstName");
    const std::string& last = player.text("npcLastName");
    // First "A" and last "B" give "A•B"; with either one empty the other stands alone.
    shown->setText("name", first + (first.empty() || last.empty() ? "" : "•") + last);
    return shown;
}

// The reply as the page shows it, in a copy: each player named, the manager's own card
// among his players.
Ref<Dictionary> withManagerCard(const Dictionary& reply) {
    Ref<Dictionary> shown = reply.shallowCopy();
    const Array* players = reply.array("players");
    const Array* card = reply.array("managerPlayer");
    // Without "players" the copy goes back with its lists as they came, and the manager's card is
    // not added.
    if (!players) return shown;
    auto all = Array::create();
    for (const Dictionary& player : engine::dictionariesOf(players)) all->add(named(player));
    // Added after the loop above, so the manager's own card comes last.
    if (card)
        for (const Dictionary& player : engine::dictionariesOf(card)) all->add(named(player));
    shown->set("players", all);
    return shown;
}

}  // namespace

void ManagerInfoPanel::reloadControls(Dictionary* data) {
    // A reload with the page's present root works on it in place, and null stays null, which skips
    // both defaults below.
    const Ref<Dictionary> root = data && data != getRootDict() ? data->shallowCopy() : Ref(data);
    // An opener's "roleId" wins; a root with only "managerId" 7 gets "roleId" 7.
    if (root && !root->has("roleId")) root->setText("roleId", root->text("managerId"));
    // A flag the opener set is kept. Otherwise the ids are compared as text, and without cached
    // manager information the profile counts as another manager's.
    if (root && !root->has("isSelf")) {
        const Dictionary* own = StaticGameData::sharedInstance()->getManagerInfo();
        const bool self = own && own->text("managerId") == root->text("managerId");
        root->setText("isSelf", self ? "1" : "0");
    }
    PanelPage::reloadControls(root);
}

void ManagerInfoPanel::loadPageData() {
    auto fields = Dictionary::create();
    if (const Dictionary* root = getRootDict())
        fields->setText("roleId",
                        root->has("roleId") ? root->text("roleId") : root->text("managerId"));
    sendRequest({msg::RoleInfo, fields});
}

void ManagerInfoPanel::onSucceed(int tag, Dictionary* reply) {
    // The merged copy is a temporary that lives until the base call has returned.
    if (tag == msg::RoleInfo && reply) return PanelPage::onSucceed(tag, withManagerCard(*reply));
    PanelPage::onSucceed(tag, reply);
}

void ManagerInfoPanel::segmentedButtonAction(engine::Control* sender) {
    PanelPage::segmentedButtonAction(sender);
    if (!sender) return;
    // Tag 0 shows the club and hides the players, tag 1 the reverse; another tag would hide both.
    showNodes(*this, kClubHalf, sender->tag() == 0);
    showNodes(*this, kPlayersHalf, sender->tag() == 1);
    for (const int tag : kOnTop)
        if (engine::Node* node = getChildByTag(tag)) reorderChild(node, kOnTopZ);
}

void ManagerInfoPanel::showRankingList(engine::Control*) {
    const Ref<Array> tabs = ui::TabItem::list({{"联盟", "ranklist_main"},
                                               {"经理", "ranklist_manager"},
                                               {"球队", "ranklist_team"},
                                               {"球员", "ranklist_player"}});
    if (Ref<ui::TabPanel> window = ui::TabPanel::create(tabs)) window->show();
}

void ManagerInfoPanel::showFriendsPanel(engine::Control*) {
    openScreen(kFriendsLayout);
}

void ManagerInfoPanel::showTeamPanel(engine::Control*) {
    openScreen(kFriendsLayout, kFriendTeamTab);
}

// The writer opens over the profile, which stays open.
void ManagerInfoPanel::sendMail(engine::Control*) {
    Ref<ui::Panel> writer = ui::Panel::create(kWriterLayout);
    Dictionary* root = getRootDict();
    // Checked before the root is written, so a writer that cannot open leaves no mail keys behind.
    if (!writer || !writer->getPage() || !root) return;
    root->setText("rtitle", "");
    root->setText("senderName", root->text("managerName"));
    // The writer copies a dictionary that is not its own root, so what is typed there does not
    // come back into the profile.
    writer->getPage()->reloadControls(root);
    writer->show();
}

const engine::SelectorTable<ManagerInfoPanel> ManagerInfoPanel::selectors{
    {"showRankingList", &ManagerInfoPanel::showRankingList},
    {"showFriendsPanel", &ManagerInfoPanel::showFriendsPanel},
    {"showTeamPanel", &ManagerInfoPanel::showTeamPanel},
    {"sendMail", &ManagerInfoPanel::sendMail},
};

}  // namespace game

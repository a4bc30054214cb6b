/*
 * Keeps one match count in step between the text field, the root dictionary and the cost label,
 * then sends it to the server. Typing and "onMax" both end in showCost, which writes the count and
 * its price into the root and redraws through reloadControls. A successful reply closes the page,
 * while the refresh of the other windows is handed out as a function by effectOutside.
 */
#include "game/compete/king/KCTrainQuickPanel.h"

#include "engine/core/TextNumber.h"
#include "engine/layout/SelectorTable.h"
#include "engine/scene/Label.h"
#include "game/compete/king/KCTrainPanel.h"
#include "game/compete/king/KCTrainPanel_2.h"
#include "game/compete/king/KingChallengeMainPanel.h"
#include "game/compete/king/KingLadder.h"
#include "protocol/ids/king_match.h"
#include "ui/page/ScreenHost.h"

namespace game {

using engine::Dictionary;

KCTrainQuickPanel::~KCTrainQuickPanel() {
    // Pairs with takeCountField in reloadControls, which was given a pointer to this page.
    releaseCountField(countField());
}

const engine::SelectorTable<KCTrainQuickPanel> KCTrainQuickPanel::selectors{
    {"onMax", &KCTrainQuickPanel::onMax},
    {"onFinish", &KCTrainQuickPanel::onFinish},
};

ui::TextField* KCTrainQuickPanel::countField() {
    return controlNamed<ui::TextField>("count");
}

// The window opens on the progress window's data: it counts on a copy of its own.
void KCTrainQuickPanel::reloadControls(Dictionary* data) {
    // showCost passes the root itself, so the comparison keeps it in place instead of copying it
    // on each change of the count; null data leaves the root alone too.
    if (data && data != getRootDict()) setRootDict(data->shallowCopy());
    ui::TextField* field = countField();
    takeCountField(field, this);
    engine::EditBox* box = field ? field->getEditBox() : nullptr;
    Dictionary* root = getRootDict();
    // An empty box means a first opening or a cleared field: the count starts at 1 for 5 tickets.
    // A box with text is left alone, or the figures showCost has just written would be lost.
    if (box && box->text().empty() && root) {
        root->setText("costNum", "1");
        root->setInt("costTicket", king::kTicketsPerQuickMatch);
        field->setText("1");
    }
    PanelPage::reloadControls(root);
}

void KCTrainQuickPanel::showCost(int count) {
    Dictionary* root = getRootDict();
    if (!root) return;
    root->setInt("costNum", count);
    // The count is widened before the multiplication, so a huge typed number does not overflow
    // int; 12 matches give 60.
    root->setInt("costTicket", int64_t{count} * king::kTicketsPerQuickMatch);
    reloadControls(root);
}

void KCTrainQuickPanel::editBoxReturn(engine::EditBox* box) {
    if (!box) return;
    // The field handles the event first, so the text parsed below is what it leaves in the box.
    if (ui::TextField* field = countField()) field->editBoxReturn(box);
    showCost(engine::parseInt(box->text()));
}

void KCTrainQuickPanel::onMax(engine::Control*) {
    const Dictionary* root = getRootDict();
    if (!root) return;
    const int left = root->intValue("trainLeft");
    // The field is filled before showCost, whose reload resets the count to 1 when the box is
    // empty.
    if (ui::TextField* field = countField()) field->setText(std::to_string(left));
    showCost(left);
}

// The count goes as the cost label shows it.
void KCTrainQuickPanel::onFinish(engine::Control* sender) {
    if (!getRootDict()) return;
    const auto* shown = dynamic_cast<engine::Label*>(getControlByName("cnt"));
    auto fields = Dictionary::create();
    fields->setText("num", shown ? shown->string() : getRootDict()->text("costNum"));
    sendRequest({msg::KingMatchTrainQuick, fields, engine::Ref<engine::Control>(sender)});
}

// The map and the progress window ask for the training's state again.
std::function<void()> KCTrainQuickPanel::effectOutside(int command) {
    if (command != msg::KingMatchTrainQuick) return {};
    // Captures nothing of the page and looks the windows up when it runs, so it works after the
    // page is gone.
    return [] {
        ui::sendFor(KingChallengeMainPanel::curKingChallengeMainPanel(),
                    {msg::KingMatchMain, Dictionary::create()});
        ui::sendFor(KCTrainPanel_2::curKCTrainPanel_2(),
                    {msg::KingMatchMain, Dictionary::create()});
        ui::ScreenHost::current().refreshHubTopBar();
    };
}

int KCTrainQuickPanel::Callback(int tag, Dictionary*, int result) {
    if (result != 0) {
        onFailed(tag, result);
    } else if (tag == msg::KingMatchTrainQuick) {
        close(false);
    }
    return 0;
}

}  // namespace game

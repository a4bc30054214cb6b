/*
 * Lets the player pick a mascot for a quarter of the line-up and equip or remove it. Selecting
 * merges the mascot's fields into the root dictionary, and act sends that same root with the
 * quarter and the action. When an equip is refused because the quarter is taken, the page removes
 * the mascot there and then repeats the equip; close_ carries this between the replies.
 */
#include "game/team/lineup/FormChooseMascotPanel.h"

#include "engine/layout/SelectorTable.h"
#include "game/team/lineup/FormInfoPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/mascot.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

bool FormChooseMascotPanel::init() {
    if (!PanelPage::init()) return false;
    ConnectorProxy* proxy = ConnectorProxy::Instance();
    proxy->PushCommand(this, msg::MascotSectionAction, msg::MascotSectionAction);
    proxy->PushCommand(this, msg::MascotList, msg::MascotList);
    // True means that no equip is waiting behind a removal; removeQuarterMascot clears it.
    close_ = true;
    return true;
}

int FormChooseMascotPanel::section() {
    const FormInfoPanel* lineup = FormInfoPanel::curFormInfoPanel();
    // Tabs count from 0 and sections from 1: the third tab, number 2, gives section 3. With no
    // line-up page open the result is 1.
    return (lineup ? lineup->getNumCurTab() : 0) + 1;
}

const engine::SelectorTable<FormChooseMascotPanel> FormChooseMascotPanel::selectors{
    {"onSelect", &FormChooseMascotPanel::onSelect},
    {"onSave", &FormChooseMascotPanel::onSave},
    {"unEquip", &FormChooseMascotPanel::unEquip},
};

void FormChooseMascotPanel::onSelect(engine::Control* sender) {
    const auto* config = ui::configureOf(sender);
    Dictionary* root = getRootDict();
    if (!config || !root) return;
    ui::appendOrUpdateDict(root, config->getDictValue());
    for (const int tag : kDetailTags)
        if (auto* detail = ui::configureOf(getChildByTag(tag))) detail->reloadData(root);
}

void FormChooseMascotPanel::onSave(engine::Control*) {
    act(kEquip);
}

void FormChooseMascotPanel::unEquip(engine::Control*) {
    act(kRemove);
}

void FormChooseMascotPanel::act(const char* type) {
    Dictionary* root = getRootDict();
    if (!root) return;
    // Written on the root itself, because removeQuarterMascot later compares the listed mascots
    // with this "section".
    root->setInt("section", section());
    root->setText("type", type);
    sendRequest({msg::MascotSectionAction, Ref<Dictionary>(root)});
}

void FormChooseMascotPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag == msg::MascotList) {
        if (!reply) return;
        reply->setInt("section", section());
        return reloadControls(reply);
    }
    if (tag != msg::MascotSectionAction) return PanelPage::onSucceed(tag, reply);
    // The second step of a swap: the removal has succeeded, so the equip goes out again. The root
    // still holds the chosen mascot, as the removal was sent with the listed mascot's dictionary
    // instead. close_ is set first, so a later removal's reply does not start another equip.
    if (!close_ && reply && reply->text("type") == kRemove) {
        close_ = true;
        return onSave(nullptr);
    }
    // The line-up's answer shows the quarter's new mascot; this page hears it too.
    ui::sendFor(FormInfoPanel::curFormInfoPanel(), {msg::MascotList, Dictionary::create()});
}

void FormChooseMascotPanel::onFailed(int tag, int result) {
    // The refusal is passed on to the base when no listed mascot has the root's section, since
    // then there is nothing to remove.
    if (tag == msg::MascotSectionAction && result == kQuarterHasMascot && removeQuarterMascot())
        return;
    // A removal that failed leaves no equip waiting: the next removal stays a removal.
    if (tag == msg::MascotSectionAction) close_ = true;
    PanelPage::onFailed(tag, result);
}

bool FormChooseMascotPanel::removeQuarterMascot() {
    Dictionary* root = getRootDict();
    const Ref<engine::Array> mascots = ui::arrayForKey(root, "mascotBaseInfo");
    if (!mascots) return false;
    for (const auto& item : *mascots) {
        auto* mascot = dynamic_cast<Dictionary*>(item.get());
        if (!mascot || mascot->text("section") != root->text("section")) continue;
        mascot->setText("type", kRemove);
        sendRequest({msg::MascotSectionAction, Ref<Dictionary>(mascot)});
        // From here the removal's reply leads to the equip in onSucceed, unless onFailed resets
        // the flag.
        close_ = false;
        return true;
    }
    return false;
}

}  // namespace game

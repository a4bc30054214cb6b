#include "game/team/lineup/FormAddpointPanel.h"

#include "engine/controls/Control.h"
#include "engine/layout/SelectorTable.h"
#include "game/team/lineup/FormTacticsPanel.h"
#include "game/team/lineup/TacticsBook.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/formation.h"
#include "ui/page/ControlLocks.h"
#include "ui/widgets/NumberPickerControl.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

const engine::SelectorTable<FormAddpointPanel> FormAddpointPanel::selectors{
    {"onSave", &FormAddpointPanel::onSave},
};

// The free points when the dialog opened are kept as "oldpoint", once.
void FormAddpointPanel::reloadControls(Dictionary* data) {
    if (data && !getRootDict()) data->setText("oldpoint", data->text("tacticPoint"));
    PanelPage::reloadControls(data);
}

void FormAddpointPanel::reloadRelatedControls(engine::Control* sender) {
    auto* picker = dynamic_cast<ui::NumberPickerControl*>(sender);
    Dictionary* root = getRootDict();
    if (!picker || !root) return PanelPage::reloadRelatedControls(sender);
    const int value = picker->getValue();
    if (!firstLoad_) {
        // In 64 bits: the server's figure may sit at either end of the range.
        root->setInt("tacticPoint", root->int64Value("tacticPoint") + lastCount_ - value);
        if (auto* count = ui::configureOf(getControlByName("count"))) count->reloadData(root);
    }
    // A save on its way keeps its button off.
    ui::enableUnlessLocked(dynamic_cast<engine::Control*>(getChildByTag(kSaveButtonTag)),
                           !firstLoad_ && value != root->intValue("addPoint"));
    lastCount_ = value;
    firstLoad_ = false;
}

void FormAddpointPanel::onSave(engine::Control* sender) {
    Dictionary* root = getRootDict();
    if (!root) return;
    auto fields = Dictionary::create();
    fields->set("addInfos", pointsSpent(*root));
    sendRequest({msg::FormAddTaticePoint, fields, Ref<engine::Control>(sender)});
}

// A saved dialog closes; the tactics page then asks for the points the server keeps.
void FormAddpointPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag != msg::FormAddTaticePoint) return PanelPage::onSucceed(tag, reply);
    saved_ = true;
    ui::sendFor(FormTacticsPanel::curFormTacticsPanel(),
                {msg::FormTaticePointList, Dictionary::create()});
    close(true);
}

// Points moved on the picker but never saved go back to the free points.
void FormAddpointPanel::panelDidClose() {
    Dictionary* root = getRootDict();
    if (saved_ || !root || !root->has("oldpoint")) return;
    root->setText("tacticPoint", root->text("oldpoint"));
    refreshTacticsPage();
}

void FormAddpointPanel::refreshTacticsPage() {
    if (FormTacticsPanel* page = FormTacticsPanel::curFormTacticsPanel())
        page->reloadControls(getRootDict());
}

}  // namespace game

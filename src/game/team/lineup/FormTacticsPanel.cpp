/*
 * Runs the tactics page on one root dictionary that holds the tactics and the quarters. The first
 * reloadControls builds it, and later reloads redraw it, so changes are made in the root and then
 * shown. The tabs set mode_, which picks the array the list shows and the look of the tabs. Until
 * the root exists, a tab press does nothing. Requests leave through send, with an optional step
 * that takes a local change back.
 */
#include "game/team/lineup/FormTacticsPanel.h"

#include "engine/layout/SelectorTable.h"
#include "engine/scene/NineSliceSprite.h"
#include "game/data/JsonData.h"
#include "game/team/lineup/FormInfoPanel.h"
#include "game/team/lineup/TacticsBook.h"
#include "network/ConnectorProxy.h"
#include "ui/lists/ListContainer.h"
#include "ui/page/InfoPanel.h"
#include "ui/page/ScreenHost.h"
#include "ui/widgets/CcbButton.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// The panel constructed last, or null. It is a plain pointer and keeps no panel alive.
FormTacticsPanel* current = nullptr;

constexpr int kTabTouchPriority = -1;

}  // namespace

FormTacticsPanel::FormTacticsPanel() {
    current = this;
}

FormTacticsPanel::~FormTacticsPanel() {
    // A newer panel may have registered itself before this one goes; its entry must then stay.
    if (current == this) current = nullptr;
}

FormTacticsPanel* FormTacticsPanel::curFormTacticsPanel() {
    return current;
}

const engine::SelectorTable<FormTacticsPanel> FormTacticsPanel::selectors{
    {"addPoint", &FormTacticsPanel::addPoint},
    {"onSave", &FormTacticsPanel::onSave},
    {"onSet", &FormTacticsPanel::onSet},
    {"onSelected", &FormTacticsPanel::onSelected},
};

ui::ListContainer* FormTacticsPanel::list() {
    // One list serves both modes, although its name is "off"; a tab press changes its key and not
    // the control.
    return controlNamed<ui::ListContainer>("off");
}

// The root is built once, from the line-up's data; every later reload shows it.
void FormTacticsPanel::reloadControls(Dictionary* data) {
    // The argument matters on the first call alone. Later callers may pass anything, since the
    // stored root is what gets shown.
    if (!tacticsRoot_) {
        tacticsRoot_ =
            buildTacticsRoot(JsonData::curDataJson()->dictionary("setting_tactics"), data);
        // The mode values double as the tags of the tab buttons, so changing one means changing
        // the layout too.
        for (const int tag : {kOffenceMode, kDefenceMode})
            if (auto* tab = dynamic_cast<engine::ControlButton*>(getChildByTag(tag)))
                tab->setTouchPriority(kTabTouchPriority);
        mode_ = kOffenceMode;
        showTabLooks();
    }
    PanelPage::reloadControls(tacticsRoot_);
}

void FormTacticsPanel::showTabLooks() {
    for (const int tag : {kOffenceMode, kDefenceMode}) {
        auto* tab = dynamic_cast<engine::ControlButton*>(getChildByTag(tag));
        const char* look = tag == mode_ ? "tongyong/ty_tab1.png" : "tongyong/ty_tab2.png";
        if (tab)
            tab->setBackgroundForState(engine::NineSliceSprite::create(look),
                                       engine::ControlState::normal);
    }
}

void FormTacticsPanel::segmentedButtonAction(engine::Control* sender) {
    if (!tacticsRoot_ || !sender) return;
    PanelPage::segmentedButtonAction(sender);
    // A sender with any tag but the defence tab's selects offence.
    mode_ = sender->tag() == kDefenceMode ? kDefenceMode : kOffenceMode;
    tacticsRoot_->setInt("select", mode_);
    if (ui::ListContainer* tactics = list()) {
        if (const Node* place = getChildByTag(kListPlaceTag))
            tactics->setPosition(place->position());
        // The key is switched before the reload below, so that the list is filled from the new
        // mode's array.
        tactics->setKey(tacticsKey(mode_));
    }
    showTabLooks();
    reloadControls(tacticsRoot_);
}

void FormTacticsPanel::reloadRelatedControls(engine::Control* sender) {
    const auto* config = ui::configureOf(sender);
    const Dictionary* entry = config ? config->getDictValue() : nullptr;
    // An entry at kTacticMaxPoint scales the bar to 22, one at half of it to 11. An entry without
    // "point" leaves the bar as it was.
    if (entry && entry->has("point"))
        if (Node* bar = getControlByName("spr_pointNum"))
            bar->setScaleX(static_cast<float>(entry->int64Value("point") * kBarScalePerHundred /
                                              kTacticMaxPoint));
    PanelPage::reloadRelatedControls(sender);
}

void FormTacticsPanel::send(int id, Ref<Dictionary> fields, engine::Control* control,
                            std::function<void()> undo) {
    // Missing fields become an empty dictionary, so requests without parameters can leave them
    // out.
    sendRequest({id, fields ? fields : Dictionary::create(), Ref<engine::Control>(control),
                 std::move(undo)});
}

}  // namespace game

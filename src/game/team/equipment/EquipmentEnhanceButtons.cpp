#include "engine/layout/SelectorTable.h"
#include "game/team/equipment/EquipmentEnhance.h"
#include "protocol/ids/equipment.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/SoonMessage.h"

// The page's buttons: one handler for all of them, the tag telling which.
namespace game {

using engine::Control;
using engine::ControlEvent;
using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kCoolingText = "冷却时间过后才能继续.";
constexpr const char* kNoMaterialText = "你的升阶材料不足";
constexpr const char* kHelpText =
    "强化等级：不可超过经理人等级\n"
    "冷却时间：超过30分钟后无法再次强化，使用球券可减少冷却时间\n"
    "装备升阶：所需装备设计图可通过精英副本获得";
constexpr ControlEvent kRelease = ControlEvent::touchUpInside | ControlEvent::touchUpOutside;

void refuse(const char* text) {
    if (auto toast = ui::SoonMessage::create())
        toast->Show(text, ui::SoonMessage::GetColor("red"), 0);
}

}  // namespace

// The layout binds the handler to the touch down; the first press binds it to the release
// too, and marks the button as bound by its tag. A release outside the button acts as well.
void EquipmentEnhance::pressBtn(Control* sender, ControlEvent event) {
    if (!sender) return;
    if (sender->tag() < kPressed) {
        const engine::ControlHandler self(this, &EquipmentEnhance::pressBtn);
        sender->addTarget(self, kRelease | ControlEvent::touchCancel);
        sender->setTag(sender->tag() + kPressed);
    }
    const int action = sender->tag() % kPressed;
    if (action == kStrengthenAction) followPress(kStrengthenCompanionTag, *sender);
    if (action == kUpStepAction) followPress(kUpStepCompanionTag, *sender);
    if (!any(event & kRelease)) return;  // a touch down, or a cancelled touch: nothing goes
    if (action == kStrengthenAction) strengthen(sender);
    if (action == kUpStepAction) upStep(sender);
    if (action == kHelpAction) showHelp();
    finishOperatingControl(sender);
}

void EquipmentEnhance::followPress(int companionTag, const Control& button) {
    auto* companion = dynamic_cast<Control*>(getChildByTag(companionTag));
    if (!companion) return;
    companion->setEnabled(button.isHighlighted());
    companion->setHighlighted(button.isHighlighted());
}

void EquipmentEnhance::strengthen(Control* button) {
    Dictionary* root = getRootDict();
    if (!root) return;
    if (root->int64Value("overTime2") != 0) return refuse(kCoolingText);
    sendRequest({msg::EquipStrengthen, Ref(root), Ref(button), {}, ui::WhenBusy::Refuse});
}

void EquipmentEnhance::upStep(Control* button) {
    Dictionary* root = getRootDict();
    if (!root || !root->has("number1") || !root->has("material1_num")) return;
    if (root->int64Value("material1_num") < root->int64Value("number1"))
        return refuse(kNoMaterialText);
    sendRequest({msg::EquipUpSteps, Ref(root), Ref(button), {}, ui::WhenBusy::Refuse});
}

void EquipmentEnhance::showHelp() {
    if (auto notice = ui::AlertPanel::create(kHelpText)) notice->show();
}

const engine::SelectorTable<EquipmentEnhance> EquipmentEnhance::selectors{
    {"pressBtn", &EquipmentEnhance::pressBtn},
};

}  // namespace game

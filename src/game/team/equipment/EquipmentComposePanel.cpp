/*
 * Lets the player pick a quality, then a chip of it, then how many times to compose, and sends the
 * order to the server. onStock builds the root; chooseQuality fills the chip list from it, and
 * chooseChip writes the chosen chip back into it and sets maxNum_. The count handlers and onMerge
 * depend on that chip and that limit. A successful compose asks for the stock again, and its
 * answer starts the page over with a new root.
 */
#include "game/team/equipment/EquipmentComposePanel.h"

#include <limits>
#include <string>

#include "engine/core/Format.h"
#include "engine/layout/SelectorTable.h"
#include "engine/scene/Label.h"
#include "game/data/JsonData.h"
#include "game/team/equipment/EquipmentChips.h"
#include "game/team/equipment/EquipmentPieces.h"
#include "protocol/ids/equipment.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/SoonMessage.h"
#include "ui/widgets/TextField.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

void toast(const std::string& text, const char* colour) {
    if (auto message = ui::SoonMessage::create())
        message->Show(text, ui::SoonMessage::GetColor(colour), 0);
}

}  // namespace

// Null when the layout has no such field or the field has no box yet, so callers test it.
engine::EditBox* EquipmentComposePanel::countBox() {
    auto* field = controlNamed<ui::TextField>(kCountField);
    return field ? field->getEditBox() : nullptr;
}

void EquipmentComposePanel::reloadControls(Dictionary* data) {
    if (engine::EditBox* box = countBox()) {
        box->setDelegate(this);
        box->setInputMode(engine::EditBoxInputMode::phoneNumber);
    }
    // Each reload starts with an empty count, no chips used and the merge button off, so a count
    // typed for an earlier stock cannot be sent by mistake.
    if (auto* field = controlNamed<ui::TextField>(kCountField)) field->setText("");
    showUsed(0, false);
    PanelPage::reloadControls(data);
}

void EquipmentComposePanel::showUsed(int composes, bool mergeable) {
    // The product is taken in 64 bits because three times a large int would overflow. Four
    // composes show "12".
    if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kUsedLabel)))
        label->setString(std::to_string(int64_t{composes} * equipment::kChipsPerCompose));
    if (auto* merge = controlNamed<engine::Control>(kMergeButton)) merge->setEnabled(mergeable);
}

void EquipmentComposePanel::reloadRelatedControls(engine::Control* sender) {
    const ui::ControlConfigure* config = ui::configureOf(sender);
    Dictionary* data = config ? config->getDictValue() : nullptr;
    if (sender && data && getRootDict()) {
        // The picked entry is completed before the base class gets the call, so that what it shows
        // from this dictionary has the new fields.
        if (sender->tag() == kQualityList) chooseQuality(*data);
        if (sender->tag() == kChipList) chooseChip(*data);
    }
    PanelPage::reloadRelatedControls(sender);
}

// The choice lists the stock's chips of its quality: the choice's id less one.
void EquipmentComposePanel::chooseQuality(Dictionary& choice) {
    // A choice with id 4 lists the chips whose "Appraise" is 3.
    const int64_t quality = choice.int64Value("id") - 1;
    auto chips = engine::Array::create();
    for (Dictionary& chip : engine::dictionariesOf(getRootDict()->array("chipInfos")))
        if (chip.int64Value("Appraise") == quality) {
            chip.setText("type", equipment::kQualityChip);
            // The list shares the root's chip dictionaries instead of copying them, so "type" here
            // and the fields chooseChip adds are written to the stock entries themselves. The list
            // is built anew at each choice, so picking a quality twice adds no duplicates.
            chips->add(Ref<Dictionary>(&chip));
        }
    choice.set("chipArr", chips);
}

// The chip gets the fields of the chip three of it make, with the suffix "_2".
void EquipmentComposePanel::chooseChip(Dictionary& chip) {
    const Dictionary* table = JsonData::curDataJson()->dictionary(equipment::kChipTable);
    // A chip whose "superiorID" is not in the table gets no "_2" fields here.
    if (const Dictionary* next = table ? table->dict(chip.text("superiorID")) : nullptr)
        for (const auto& [key, value] : *next) chip.set(key.text + "_2", value);
    // Chips left over are dropped by the division: 8 allow two composes, 2 allow none.
    maxNum_ = static_cast<int>(chip.int64Value("nums") / equipment::kChipsPerCompose);
    // This puts the chosen "chipId" into the root, where onMerge reads it.
    ui::appendOrUpdateDict(getRootDict(), &chip);
}

void EquipmentComposePanel::onMax(engine::Control*) {
    if (auto* field = controlNamed<ui::TextField>(kCountField))
        field->setText(std::to_string(maxNum_));
    // With no compose possible the field shows 0, and the label and button stay as they were.
    if (maxNum_ > 0) showUsed(maxNum_, true);
}

// A number above the most allowed becomes the most; what is no number uses no chips.
void EquipmentComposePanel::editBoxReturn(engine::EditBox* box) {
    if (!box || !getRootDict()) return;
    const std::string text = box->text();
    if (text.empty()) return showUsed(0, false);
    // The text is read against the largest int, not maxNum_, to tell a number that is too high
    // from text that is no number. With a limit of 4, "50" becomes 4 and "5x" becomes 0.
    int composes = equipment::composeCount(text, std::numeric_limits<int>::max()).value_or(0);
    if (composes > maxNum_) {
        composes = maxNum_;
        if (auto* field = controlNamed<ui::TextField>(kCountField))
            field->setText(std::to_string(composes));
    }
    showUsed(composes, true);
}

// The count goes as typed only when it is a number the stock allows.
void EquipmentComposePanel::onMerge(engine::Control* sender) {
    Dictionary* root = getRootDict();
    if (!root) return;
    engine::EditBox* box = countBox();
    if (sender) sender->setEnabled(false);
    const std::string text = box ? box->text() : std::string();
    if (text.empty()) return;
    // Here the stock's limit does apply, so "0", a sign or a number above maxNum_ is refused
    // before anything is sent.
    const std::optional<int> composes = equipment::composeCount(text, maxNum_);
    if (!composes) return refuseCount();
    auto fields = Dictionary::create();
    fields->setText("chipId", root->text("chipId"));
    // The number of composes, not of chips: 2 is sent for six chips.
    fields->setInt("nums", *composes);
    sendRequest(
        {msg::EquipChipCompose, fields, Ref<engine::Control>(sender), {}, ui::WhenBusy::Refuse});
}

void EquipmentComposePanel::refuseCount() {
    // With a limit of 0 the other message would ask for a number from 1 to 0, so too few chips get
    // a text of their own.
    if (maxNum_ < 1) return toast("该芯片不足三张，无法合成", "red");
    toast(engine::format("请输入1到%d之间的合成次数", maxNum_), "red");
}

void EquipmentComposePanel::onDesc(engine::Control*) {
    if (auto notice = ui::AlertPanel::create(kDescText)) notice->show();
}

int EquipmentComposePanel::Callback(int tag, Dictionary* reply, int result) {
    // Failure is tested first, so the success message cannot appear for a compose the server
    // refused.
    if (result != 0) {
        onFailed(tag, result);
    } else if (tag == msg::EquipChipList && reply) {
        onStock(*reply);
    } else if (tag == msg::EquipChipCompose) {
        toast(kComposedText, "green");
        sendRequest({msg::EquipChipList, Dictionary::create()});
    }
    return 0;
}

// The reply is the listeners' common copy: the page keeps one of its own.
void EquipmentComposePanel::onStock(const Dictionary& reply) {
    Ref<Dictionary> root = reply.shallowCopy();
    // No "type" is passed, unlike on the chip page; chooseQuality sets it on the chips it lists.
    root->set("chipInfos", equipment::stockWithDetails(
                               reply.array("chipInfos"),
                               JsonData::curDataJson()->dictionary(equipment::kChipTable)));
    // New choices come without a "chipArr", so lists made from the former stock go away with the
    // old root.
    root->set("selectArr", equipment::qualityChoices());
    reloadControls(root);
}

const engine::SelectorTable<EquipmentComposePanel> EquipmentComposePanel::selectors{
    {"typeSelected", &EquipmentComposePanel::typeSelected},
    {"onMax", &EquipmentComposePanel::onMax},
    {"onMerge", &EquipmentComposePanel::onMerge},
    {"onDesc", &EquipmentComposePanel::onDesc},
};

}  // namespace game

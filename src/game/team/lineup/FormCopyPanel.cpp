/*
 * Keeps one "0" or "1" text per section in btnStatus_, flips it as the player taps, and turns the
 * ticked ones into requests. reloadControls has to run first, since onSelected does nothing
 * without the array and onSave nothing without a source as well. Answers to the copies meet in
 * answered, which waits until none is in flight and then acts on the flags gathered over the
 * round.
 */
#include "game/team/lineup/FormCopyPanel.h"

#include "engine/controls/Control.h"
#include "engine/core/String.h"
#include "engine/layout/SelectorTable.h"
#include "game/team/lineup/FormInfoPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/players.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

const engine::SelectorTable<FormCopyPanel> FormCopyPanel::selectors{
    {"onSelected", &FormCopyPanel::onSelected},
    {"onSave", &FormCopyPanel::onSave},
};

void FormCopyPanel::reloadControls(Dictionary* data) {
    // Only the first load fills the array and hides the ticks, so a later load keeps the player's
    // choices.
    if (!btnStatus_) {
        btnStatus_ = engine::Array::create();
        for (int i = 1; i <= kSections; ++i) {
            btnStatus_->addText("0");
            if (Node* tick = getChildByTag(kTickTag + i)) tick->setVisible(false);
        }
    }
    PanelPage::reloadControls(data);
    if (!data || !data->has("curSection")) return;
    const int section = data->intValue("curSection");  // any int a reply may carry
    // curSection counts from 0, the tags from 1: a 2 makes source_ 3, whose entry is at index 2.
    // Outside 0 to 4, source_ becomes 0 and onSave sends nothing.
    if (section < 0 || section >= kSections) return void(source_ = 0);
    source_ = section + 1;
    if (auto* button = dynamic_cast<engine::Control*>(getChildByTag(source_)))
        button->setEnabled(false);
    btnStatus_->removeAt(static_cast<std::size_t>(source_ - 1));
    btnStatus_->insert(static_cast<std::size_t>(source_ - 1), engine::String::create("1"));
}

void FormCopyPanel::onSelected(engine::Control* sender) {
    const int tag = sender ? sender->tag() : 0;
    // The source cannot be toggled, and the range check keeps tag - 1 within the five entries.
    if (!btnStatus_ || tag < 1 || tag > kSections || tag == source_) return;
    const auto at = static_cast<std::size_t>(tag - 1);
    const bool ticked = btnStatus_->textAt(at) == "1";
    btnStatus_->removeAt(at);
    btnStatus_->insert(at, engine::String::create(ticked ? "0" : "1"));
    if (Node* tick = getChildByTag(kTickTag + tag)) tick->setVisible(!ticked);
}

void FormCopyPanel::onSave(engine::Control*) {
    // The flags below belong to one round, so a new one may not start while copies are unanswered.
    if (!btnStatus_ || source_ == 0 || requestsInFlight().busy(msg::FormCopySection)) return;
    copied_ = refused_ = send_ = false;
    // The copies go one after another, each answered on its own.
    for (int i = 1; i <= kSections; ++i) {
        // The source's own entry is "1" too and must be skipped. With source 2 and ticks on 1 and
        // 4, the requests are 2 to 1 and 2 to 4.
        if (i == source_ || btnStatus_->textAt(static_cast<std::size_t>(i - 1)) != "1") continue;
        auto fields = Dictionary::create();
        fields->setInt("fromSection", source_);
        fields->setInt("toSection", i);
        sendRequest({msg::FormCopySection, fields});
    }
}

void FormCopyPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag == msg::FormCopySection) return answered(true);
    PanelPage::onSucceed(tag, reply);
}

void FormCopyPanel::onFailed(int tag, int result) {
    PanelPage::onFailed(tag, result);
    if (tag == msg::FormCopySection) answered(false);
}

// Once every copy has answered: the line-up shows what was copied, and the page stays open
// on a refusal so that the player sees which.
void FormCopyPanel::answered(bool succeeded) {
    (succeeded ? copied_ : refused_) = true;
    if (requestsInFlight().busy(msg::FormCopySection)) return;
    // One success is enough for a refresh: of three copies with one refused, the line-up reloads
    // but the page stays open.
    if (copied_ && !send_) {
        send_ = true;
        ui::sendFor(FormInfoPanel::curFormInfoPanel(), {msg::PlayerList, Dictionary::create()});
    }
    if (!refused_) close(true);
}

}  // namespace game

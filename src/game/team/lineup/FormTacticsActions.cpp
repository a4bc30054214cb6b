// The tactics page's actions and replies. A tactic is assigned to a quarter at once and
// taken back when the server refuses it; points are saved above what the server last
// confirmed, so no point is sent twice.
#include "engine/controls/Control.h"
#include "game/team/lineup/FormInfoPanel.h"
#include "game/team/lineup/FormTacticsPanel.h"
#include "game/team/lineup/TacticsBook.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/players.h"
#include "ui/lists/ListContainer.h"
#include "ui/page/InfoPanel.h"
#include "ui/page/ScreenHost.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// A null answer covers a missing root or list, no selected row and a row past the end, so callers
// test one pointer. The row counts as an index into the array of the given mode, so the list must
// show that array in the same order.
Dictionary* selectedEntry(Dictionary* root, ui::ListContainer* list, int mode) {
    engine::Array* entries = root ? root->array(tacticsKey(mode)) : nullptr;
    const int row = list ? list->selectedIndex() : -1;
    if (!entries || row < 0 || static_cast<std::size_t>(row) >= entries->count()) return nullptr;
    return entries->dictAt(static_cast<std::size_t>(row));
}

}  // namespace

void FormTacticsPanel::onSelected(engine::Control* sender) {
    Dictionary* entry = selectedEntry(tacticsRoot_, list(), mode_);
    engine::Array* forms = tacticsRoot_ ? tacticsRoot_->array("forms") : nullptr;
    // Button tags run from 11, so tag 13 gives quarter 2, the third entry of "forms". A missing
    // sender gives -1 and ends in the return below.
    const int quarter = sender ? sender->tag() - kFirstQuarterTag : -1;
    if (!entry || !forms || quarter < 0 || static_cast<std::size_t>(quarter) >= forms->count())
        return;
    Dictionary* form = forms->dictAt(static_cast<std::size_t>(quarter));
    if (!form) return;
    const bool offence = mode_ == kOffenceMode;
    const std::string id = entry->text("tacticID");
    const char* key = offence ? "offTactic" : "defTactic";
    const char* nameKey = offence ? "offname" : "defname";
    // The quarter's card shows the points of the tactic it now plays.
    const char* pointKey = offence ? "offTacticPoint" : "defTacticPoint";
    // Taken back on a refusal, unless a later assignment of the quarter has replaced it.
    auto undo = [this, form = Ref<Dictionary>(form), key, id, old = form->text(key), nameKey,
                 oldName = form->text(nameKey), pointKey, oldPoint = form->text(pointKey)] {
        if (form->text(key) != id) return;
        form->setText(key, old);
        form->setText(nameKey, oldName);
        form->setText(pointKey, oldPoint);
        if (tacticsRoot_) reloadControls(tacticsRoot_);
    };
    form->setText(key, id);
    form->setText(nameKey, entry->text("nameCn"));
    if (entry->has("point")) form->setText(pointKey, entry->text("point"));
    auto fields = Dictionary::create();
    // The server counts quarters from 1, and the side that does not change is sent as "0". Offence
    // tactic "7" for the second quarter goes out as section 2, attackId "7", defenceId "0".
    fields->setInt("section", quarter + 1);
    fields->setText("attackId", offence ? id : "0");
    fields->setText("defenceId", offence ? "0" : id);
    send(msg::FormExchangeTatice, fields, nullptr, std::move(undo));
    finishOperatingControl(sender);
    reloadControls(tacticsRoot_);
}

// Nothing changes locally here. The reply asks for a new point list, and onPointList puts those
// points into the root.
void FormTacticsPanel::onSet(engine::Control* sender) {
    send(msg::FormTaticePointReset, nullptr, sender);
}

// Sends the difference between the root's points and oldArr_. The baseline does not move here but
// in the success reply, so after a refusal the same points are still counted as unsent.
void FormTacticsPanel::onSave(engine::Control*) {
    if (!tacticsRoot_) return;
    auto fields = Dictionary::create();
    fields->set("addInfos", pointsAbove(*tacticsRoot_, oldArr_));
    send(msg::FormAddTaticePoint, fields);
}

void FormTacticsPanel::addPoint(engine::Control* sender) {
    Dictionary* entry = selectedEntry(tacticsRoot_, list(), mode_);
    if (!entry) return;
    // The choice is written into the root before the dialog's page is loaded from that same root;
    // the other way round the page would load without it.
    chooseForDialog(*tacticsRoot_, *entry);
    Ref<ui::InfoPanel> dialog = ui::InfoPanel::create(kDialog);
    if (!dialog) return;
    if (dialog->getPage()) dialog->getPage()->reloadControls(tacticsRoot_);
    dialog->show();
    dialog->setLayoutName(kDialog);
    dialog->setTarget(this);
    setDetailPanel(dialog);
    finishOperatingControl(sender);
}

// A refused assignment is taken back when its request is settled.
int FormTacticsPanel::Callback(int tag, Dictionary* reply, int result) {
    // A zero result without a reply counts as a failure too. This is what lets onPointList use its
    // reply without a null test.
    if (result == 0 && reply)
        onReply(tag, reply);
    else
        onFailed(tag, result);
    return 0;
}

void FormTacticsPanel::onReply(int tag, Dictionary* reply) {
    switch (tag) {
        case msg::FormExchangeTatice:
            // The assignment concerns two pages: the line-up page gets a fresh player list, sent
            // in its own name, and this page a fresh point list.
            ui::sendFor(FormInfoPanel::curFormInfoPanel(), {msg::PlayerList, Dictionary::create()});
            send(msg::FormTaticePointList);
            break;
        case msg::FormAddTaticePoint:
            if (tacticsRoot_) oldArr_ = currentPoints(*tacticsRoot_);
            reloadControls(tacticsRoot_);
            break;
        case msg::FormTaticePointReset:
            // The reset reply is not read for points; they come with the list requested here. The
            // button is usable again without waiting for that list.
            send(msg::FormTaticePointList);
            enableReset();
            break;
        case msg::FormTaticePointList:
            onPointList(reply);
            break;
        default:
            onSucceed(tag, reply);
    }
}

// What the server confirms becomes the baseline of the next save.
void FormTacticsPanel::onPointList(Dictionary* reply) {
    if (!tacticsRoot_) return;
    // An empty baseline marks the first list taken. It has to be read before oldArr_ is refilled
    // below, or the reply's list would never be stored in the root.
    const bool first = oldArr_.empty();
    applyPointList(*tacticsRoot_, *reply);
    if (first)
        tacticsRoot_->set("tacticPointList", Ref<engine::Object>(reply->object("tacticPointList")));
    oldArr_ = currentPoints(*tacticsRoot_);
    reloadControls(tacticsRoot_);
    // The point bar follows the list's selected entry, so it is redrawn after the points have
    // changed.
    if (ui::ListContainer* tactics = list()) reloadRelatedControls(tactics);
}

void FormTacticsPanel::enableReset() {
    if (auto* reset = controlNamed<engine::Control>("btn_reset")) reset->setEnabled(true);
}

}  // namespace game

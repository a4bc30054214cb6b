/*
 * Turns the answer to a draw into a spin of the marker and a toast at its end. A tap reaches
 * sendCmd directly or through the price alert; Callback sorts the answers, and onDraw keeps the
 * won cell and the toast's text in members that the timed steps read later. onDraw disables the
 * start button and endSpin enables it again, so the step counters serve one spin at a time.
 */
#include "game/economy/activities/WelfareMainPanel.h"

#include "engine/core/Array.h"
#include "engine/core/Format.h"
#include "engine/layout/SelectorTable.h"
#include "game/economy/activities/WelfareText.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/gifts.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/SoonMessage.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

// The wheel's cells are tagged 1 to kWheelCells; a lap after the first starts again at 1
// once the step count reaches a multiple of kLap.
constexpr int kWheelCells = 10, kLap = 10;
constexpr const char* kGiftPrefix = "恭喜您获得 ";

}  // namespace

WelfareMainPanel::~WelfareMainPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

bool WelfareMainPanel::init() {
    if (!PanelPage::init()) return false;
    getGiftEveryDayMsg();
    schedule(&WelfareMainPanel::playMsg, kTickerSeconds);
    return true;
}

// Each wheel cell shows its prize as "prize<n>": cell n the prize n - 1 of the list.
void WelfareMainPanel::reloadControls(Dictionary* data) {
    const Array* prizes = data ? data->array("itemInfo") : nullptr;
    for (int cell = 1; prizes && cell <= kWheelCells; ++cell)
        if (Dictionary* prize = prizes->dictAt(std::size_t(cell - 1)))
            data->set(engine::format("prize%d", cell), Ref<Dictionary>(prize));
    PanelPage::reloadControls(data);
}

const engine::SelectorTable<WelfareMainPanel> WelfareMainPanel::selectors{
    {"onStart", &WelfareMainPanel::onStart},
};

void WelfareMainPanel::onStart(engine::Control*) {
    const Dictionary* root = getRootDict();
    if (!root) return;
    const int price = root->intValue("nextUseTicket");
    // Any free or lucky draw left, or a price below 1, draws without asking. With both counts 0
    // and a price of 5 the alert names 5 tickets, and accepting it leads to the same sendCmd.
    if (root->intValue("remainNums") != 0 || root->intValue("luckyNums") != 0 || price < 1)
        return sendCmd();
    auto alert = ui::AlertPanel::create(engine::format("您本次抽奖需要球券%d", price), true);
    if (!alert) return;
    alert->setTarget(this);
    alert->setAcceptAction(&WelfareMainPanel::acceptPrice);
    alert->show();
}

// The button stays disabled from the tap: a second tap before the answer draws nothing.
void WelfareMainPanel::sendCmd() {
    Ref<engine::Control> start = dynamic_cast<engine::Control*>(getChildByTag(kStartButtonTag));
    sendRequest({msg::GiftEveryDayLoginGet, Dictionary::create(), start, {}, ui::WhenBusy::Refuse});
}

void WelfareMainPanel::getGiftEveryDayMsg() {
    sendRequest({msg::GiftEveryDayMessage, Dictionary::create()});
}

int WelfareMainPanel::Callback(int tag, Dictionary* reply, int result) {
    // A failure is sorted out before the tags, so a refused draw never starts a spin. onDraw calls
    // the base onSucceed itself, as its answer does not pass through the last branch.
    if (result != 0)
        onFailed(tag, result);
    else if (tag == msg::GiftEveryDayLoginGet)
        onDraw(reply);
    else if (tag == msg::GiftEveryDayMessage)
        onTicker(reply);
    else
        onSucceed(tag, reply);
    return 0;
}

void WelfareMainPanel::onDraw(Dictionary* reply) {
    getGiftEveryDayMsg();
    setStartEnabled(false);
    rewardTag_ = reply ? reply->intValue("cell") : 0;
    // The name is read before the reply is merged into the root, so it comes from the prize list
    // the draw was made on.
    giftStr_ = kGiftPrefix + prizeName(rewardTag_);
    if (getRootDict() && reply) ui::appendOrUpdateDict(getRootDict(), reply);
    startSpin();
    if (getRootDict()) reloadControls(getRootDict());
    PanelPage::onSucceed(msg::GiftEveryDayLoginGet, reply);
}

// The name of the prize on the cell, as the toast shows it; empty when there is none.
std::string WelfareMainPanel::prizeName(int cell) const {
    const Array* prizes = getRootDict() ? getRootDict()->array("itemInfo") : nullptr;
    // The check for cell 1 and up comes before the cast: cell 0 would otherwise wrap to a huge
    // index.
    const Dictionary* prize = prizes && cell >= 1 ? prizes->dictAt(std::size_t(cell - 1)) : nullptr;
    return prize ? markupSafe(prize->text("itemInfoName")) : std::string();
}

// A cell the wheel lacks has nothing to spin to: the draw ends at once.
void WelfareMainPanel::startSpin() {
    if (!wheelCell(rewardTag_)) {
        total_ = 0;
        return endSpin();
    }
    // For cell 3 the total is 23. The count starts at 1 and the spin ends once it passes 23, so
    // changePos runs 23 times. The first lap covers cells 1 to 9, as the count reaches 10 after
    // nine steps; later laps cover all ten.
    total_ = rewardTag_ + kSpinLead;
    actionCount_ = 1;
    posIndex_ = 1;
    schedule(&WelfareMainPanel::changePos, kSpinStepSeconds, unsigned(total_), 0);
}

void WelfareMainPanel::changePos(float) {
    moveMarkerTo(posIndex_);
    ++actionCount_;
    ++posIndex_;
    if (actionCount_ % kLap == 0) posIndex_ = 1;
    if (total_ >= actionCount_) return;
    endSpin();
}

void WelfareMainPanel::endSpin() {
    unschedule(&WelfareMainPanel::changePos);
    // The last step need not stand on the won cell: for cell 3 it stands on cell 4. This move
    // settles the marker on the prize.
    moveMarkerTo(rewardTag_);
    setStartEnabled(true);
    if (getRootDict()) reloadControls(getRootDict());
    if (giftStr_.empty()) return;
    if (auto toast = ui::SoonMessage::create())
        toast->Show(giftStr_, ui::SoonMessage::GetColor("green"), 0);
    giftStr_.clear();
}

engine::Node* WelfareMainPanel::wheelCell(int cell) const {
    // The range keeps other children out: the marker and the start button are tagged 101 and 102
    // under the same parent.
    return cell >= 1 && cell <= kWheelCells ? getChildByTag(cell) : nullptr;
}

void WelfareMainPanel::moveMarkerTo(int cell) {
    engine::Node* marker = getChildByTag(kMarkerTag);
    engine::Node* target = wheelCell(cell);
    if (marker && target) marker->setPosition(target->position());
}

void WelfareMainPanel::setStartEnabled(bool enabled) {
    if (auto* start = dynamic_cast<engine::Control*>(getChildByTag(kStartButtonTag)))
        start->setEnabled(enabled);
}

}  // namespace game

#include "game/economy/activities/WelfareMainPanel.h"

#include "engine/core/Array.h"
#include "engine/core/Format.h"
#include "engine/layout/SelectorTable.h"
#include "network/ConnectorProxy.h"
#include "protocol/MessageIds.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/SoonMessage.h"
#include "ui/text/CBaseHtmlParser.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

// The wheel's cells are tagged 1 to kWheelCells; a lap after the first starts again at 1
// once the step count reaches a multiple of kLap.
constexpr int kWheelCells = 10, kLap = 10;
// The ticker keeps this many lines when it starts again.
constexpr std::size_t kKeptLines = 3;
constexpr const char* kGiftPrefix = "恭喜您获得 ";

// Server text as the rich-text ticker and the toast show it: markup characters stay text.
std::string escaped(std::string text) {
    CBaseHtmlParser::AbsoluteURL2Relativity(text);
    return text;
}

}  // namespace

Ref<WelfareMainPanel> WelfareMainPanel::create() {
    auto page = Ref<WelfareMainPanel>::adopt(new WelfareMainPanel);
    return page->init() ? page : nullptr;
}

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

engine::ControlHandler WelfareMainPanel::resolveControlSelector(engine::Object* target,
                                                                std::string_view name) {
    static const engine::SelectorTable<WelfareMainPanel> selectors{
        {"onStart", &WelfareMainPanel::onStart},
    };
    return selectors.bind(this, target, name).orElse([&] {
        return PanelPage::resolveControlSelector(target, name);
    });
}

void WelfareMainPanel::onStart(engine::Control*) {
    const Dictionary* root = getRootDict();
    if (!root) return;
    const int price = root->intValue("nextUseTicket");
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
    const Ref<WelfareMainPanel> keep(this);
    const Ref<Dictionary> keepReply(reply);
    const Ref<engine::Node> control = settleReply(tag, result);  // a refused draw frees start
    if (result != 0)
        onFailed(tag, result);
    else if (tag == msg::GiftEveryDayLoginGet)
        onDraw(reply);
    else if (tag == msg::GiftEveryDayMessage)
        onTicker(reply);
    else
        onSucceed(tag, reply);
    afterReply(control, tag, reply, result);
    return 0;
}

void WelfareMainPanel::onDraw(Dictionary* reply) {
    getGiftEveryDayMsg();
    setStartEnabled(false);
    rewardTag_ = reply ? reply->intValue("cell") : 0;
    Dictionary* root = getRootDict();
    const Array* prizes = root ? root->array("itemInfo") : nullptr;
    const Dictionary* prize =
        prizes && rewardTag_ >= 1 ? prizes->dictAt(std::size_t(rewardTag_ - 1)) : nullptr;
    giftStr_ = kGiftPrefix + (prize ? escaped(prize->text("itemInfoName")) : std::string());
    if (root && reply) ui::appendOrUpdateDict(root, reply);
    if (wheelCell(rewardTag_)) {
        total_ = rewardTag_ + kSpinLead;
        actionCount_ = 1;
        posIndex_ = 1;
        schedule(&WelfareMainPanel::changePos, kSpinStepSeconds, unsigned(total_), 0);
    } else {
        endSpin();  // a cell the wheel lacks has nothing to spin to
    }
    if (root) reloadControls(root);
    PanelPage::onSucceed(msg::GiftEveryDayLoginGet, reply);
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
    moveMarkerTo(rewardTag_);
    setStartEnabled(true);
    if (getRootDict()) reloadControls(getRootDict());
    if (giftStr_.empty()) return;
    if (auto toast = ui::SoonMessage::create())
        toast->Show(giftStr_, ui::SoonMessage::GetColor("green"), 0);
    giftStr_.clear();
}

void WelfareMainPanel::onTicker(Dictionary* reply) {
    Dictionary* root = getRootDict();
    Array* messages = reply ? reply->array("message") : nullptr;
    if (root && messages && !messages->empty()) {
        root->set("message", Ref<Array>(messages));
        root->remove("msg");
        msgCount_ = int(messages->count()) - 1;
        maxCount_ = int(messages->count());
    }
    PanelPage::onSucceed(msg::GiftEveryDayMessage, reply);
}

void WelfareMainPanel::playMsg(float) {
    Dictionary* root = getRootDict();
    const Array* messages = root ? root->array("message") : nullptr;
    if (!messages) return;
    if (msgCount_ < 0 || msgCount_ >= int(messages->count())) {
        msgCount_ = int(messages->count()) - 1;
        if (Array* shown = root->array("msg"))
            while (shown->count() > kKeptLines) shown->removeAt(shown->count() - 1);
        return;
    }
    Array* shown = root->array("msg");
    if (!shown || shown->empty()) {
        auto lines = Array::create();
        shown = lines.get();
        root->set("msg", lines);
    }
    if (const Dictionary* win = messages->dictAt(std::size_t(msgCount_))) {
        auto line = Dictionary::create();
        line->setText("msg", tickerLine(*win));
        shown->add(line);
    }
    --msgCount_;
    if (auto* list = ui::configureOf(getControlByName("list"))) list->reloadData(root);
}

std::string WelfareMainPanel::tickerLine(const Dictionary& win) const {
    return engine::format(
               "【%s】%s经理通过登陆抽奖获得了%s，%s!!!", escaped(win.text("groupName")).c_str(),
               escaped(win.text("managerName")).c_str(), escaped(win.text("itemName")).c_str(),
               escaped(win.text("itemDesc")).c_str()) +
           "\n\n";
}

engine::Node* WelfareMainPanel::wheelCell(int cell) const {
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

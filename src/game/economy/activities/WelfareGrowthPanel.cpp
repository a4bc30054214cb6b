#include "game/economy/activities/WelfareGrowthPanel.h"

#include "engine/core/Array.h"
#include "engine/core/Format.h"
#include "engine/layout/SelectorTable.h"
#include "game/economy/activities/WelfareText.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/gifts.h"
#include "ui/page/Panel.h"
#include "ui/page/SoonMessage.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

// A copy of the item with its place among the packs shown.
Ref<Dictionary> shownAs(const Dictionary& item, const char* status) {
    Ref<Dictionary> shown = item.shallowCopy();
    shown->setText("status", status);
    return shown;
}

}  // namespace

WelfareGrowthPanel::~WelfareGrowthPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

void WelfareGrowthPanel::reloadControls(Dictionary* data) {
    if (!getRootDict()) {
        askForPage(pages_.next());
    } else if (getRootDict()->empty()) {
        askForPage(pageCount_);
    }
    PanelPage::reloadControls(data);
}

// Each page is an answer to the page's own request: the pages that a page left behind was
// still loading are not this one's (a standing listener would take them too and show every
// pack twice).
void WelfareGrowthPanel::askForPage(int page) {
    if (!pages_.ask(page)) return;  // the one asked before comes first
    auto fields = Dictionary::create();
    fields->setInt("nowPage", page);
    sendRequest({msg::GiftGrowthShow, fields});
}

const engine::SelectorTable<WelfareGrowthPanel> WelfareGrowthPanel::selectors{
    {"onGet", &WelfareGrowthPanel::onGet},
};

// The button waits, disabled, for the answer; any answer frees it, a refusal too.
void WelfareGrowthPanel::onGet(engine::Control* sender) {
    if (!getRootDict()) return;
    takingLevel_ = getRootDict()->text("belongLevel");
    auto fields = Dictionary::create();
    fields->setText("belongLevel", takingLevel_);
    sendRequest(
        {msg::GiftGrowthGet, fields, Ref<engine::Control>(sender), {}, ui::WhenBusy::Refuse});
}

int WelfareGrowthPanel::Callback(int tag, Dictionary* reply, int result) {
    if (tag == msg::GiftGrowthShow && result != 0) pages_.failed();
    if (result != 0)
        onFailed(tag, result);
    else if (tag == msg::GiftGrowthShow && reply)
        onPage(reply);
    else if (tag == msg::GiftGrowthGet && reply)
        onTaken(reply);
    return 0;
}

// The packs of each page join those before. A page that does not move the list on (a
// server that answers the same page again) ends the loading there rather than ask for ever.
void WelfareGrowthPanel::onPage(Dictionary* reply) {
    Dictionary* root = getRootDict();
    const bool first = !root || !root->array("giftList");
    if (first) setRootDict(reply->shallowCopy());
    const Array* giftsBefore = first ? nullptr : root->array("giftList");
    const Array* itemsBefore = first ? nullptr : root->array("itemInfo");
    // Lists of the page's own, so that marking a pack taken leaves the replies as they came.
    getRootDict()->set("giftList", ui::Pager::joined(giftsBefore, reply->array("giftList")));
    getRootDict()->set("itemInfo", ui::Pager::joined(itemsBefore, reply->array("itemInfo")));
    pages_.came(reply->intValue("nowPage"), reply->intValue("allPage"));
    if (pages_.more()) return askForPage(pages_.next());
    updataGift();
}

void WelfareGrowthPanel::updataGift() {
    Dictionary* root = getRootDict();
    const Array* gifts = root ? root->array("giftList") : nullptr;
    if (!gifts) return;
    const Array* items = root->array("itemInfo");
    std::size_t now = 0;
    while (now < gifts->count() && (!gifts->dictAt(now) || gifts->dictAt(now)->intValue("isGet")))
        ++now;
    auto shown = Array::create();
    const bool anyLeft = now < gifts->count();
    const bool nextLeft = now + 1 < gifts->count();
    if (anyLeft) {
        if (const Dictionary* item = items ? items->dictAt(now) : nullptr)
            shown->add(shownAs(*item, "now"));
        if (const Dictionary* item = nextLeft && items ? items->dictAt(now + 1) : nullptr)
            shown->add(shownAs(*item, "next"));
        root->setText("belongLevel", gifts->dictAt(now)->text("belongLevel"));
    }
    // The last pack can still be taken; only once every pack is, the button goes.
    setShown(kGetButtonTag, anyLeft);
    setShown(kNextTag, nextLeft);
    setShown(kNoNextTag, !nextLeft);
    root->setText("allTaken", anyLeft ? "0" : "1");
    root->set("growths", shown);
    reloadControls(root);
}

// The pack taken is the one asked for, by its level: two packs may hold the same item.
void WelfareGrowthPanel::onTaken(Dictionary* reply) {
    const Array* won = reply->array("itemInfo");
    if (!won || won->empty() || !getRootDict()) return;
    if (const Dictionary* item = won->dictAt(0)) {
        const std::string name = markupSafe(item->text("itemInfoName"));
        if (auto toast = ui::SoonMessage::create())
            toast->Show(engine::format("恭喜您获得%s * 1", name.c_str()),
                        ui::SoonMessage::GetColor("green"), 0);
    }
    Array* gifts = getRootDict()->array("giftList");
    for (std::size_t i = 0; gifts && i < gifts->count(); ++i) {
        const Dictionary* gift = gifts->dictAt(i);
        if (!gift || gift->text("belongLevel") != takingLevel_) continue;
        Ref<Dictionary> taken = gift->shallowCopy();
        taken->setText("isGet", "1");
        gifts->removeAt(i);
        gifts->insert(i, taken);
        updataGift();
        if (auto* get = dynamic_cast<engine::Control*>(getChildByTag(kGetButtonTag)))
            get->setEnabled(true);
        return;
    }
}

void WelfareGrowthPanel::setShown(int tag, bool shown) {
    if (engine::Node* node = getChildByTag(tag)) node->setVisible(shown);
}

}  // namespace game

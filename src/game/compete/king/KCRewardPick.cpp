// The reward draw's picks: the first free, each after it for its price, the cards turned
// ahead of the answer and put back when it is refused.
#include <algorithm>

#include "engine/core/Format.h"
#include "game/compete/king/KCRewardPanel.h"
#include "game/data/JsonData.h"
#include "protocol/ids/king_match.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/SoonMessage.h"

namespace game {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

constexpr const char* kPriceQuestion = "确定花费%d球券?";
constexpr const char* kWonToast = "恭喜您获得 %s * 1";
// Keys of a dealt card that the row of the item won replaces; the row does not have them.
constexpr const char* kCardKeys[] = {"cost", "showType", "itemPos"};

}  // namespace

int pickPrice(int picks) {
    constexpr int kFirstPrice = 10, kLongestShift = 24;
    return kFirstPrice << std::clamp(picks, 0, kLongestShift);
}

bool KCRewardPanel::picking() const {
    auto& requests = const_cast<KCRewardPanel*>(this)->requestsInFlight();
    return requests.busy(msg::KingMatchGetReward) || requests.busy(msg::KingMatchReReward);
}

// A free pick goes at once; a paid one asks for its price first.
void KCRewardPanel::onSelectConfirm(engine::Control* sender) {
    Dictionary* root = getRootDict();
    const auto* config = ui::configureOf(sender);
    const Dictionary* item = config ? config->getDictValue() : nullptr;
    if (!root || !item || picking()) return;
    const int cost = item->intValue("cost");
    root->setText("itemPos", item->text("itemPos"));
    if (cost == 0) return onSelect();
    auto alert = ui::AlertPanel::create(engine::format(kPriceQuestion, pickPrice(cost)), true);
    alert->setTarget(this);
    alert->setAcceptAction(&KCRewardPanel::onSelect);
    alert->show();
    alert_ = alert;
}

// What a pick changes ahead of its answer, put back when it is refused: the count, the
// picked card and every card's price.
std::function<void()> KCRewardPanel::undoOfPick(int index) {
    Dictionary* root = getRootDict();
    const Ref<Array> items(root ? root->array("items") : nullptr);
    const Ref<Dictionary> item(items ? items->dictAt(static_cast<std::size_t>(index)) : nullptr);
    return [this, items, item, count = selectCount_, shown = item ? item->text("showType") : ""] {
        selectCount_ = count;
        if (item) item->setText("showType", shown);
        for (Dictionary& each : engine::dictionariesOf(items.get())) each.setInt("cost", count);
        reloadControls(getRootDict());
    };
}

void KCRewardPanel::onSelect(engine::Object*) {
    Dictionary* root = getRootDict();
    Array* items = root ? root->array("items") : nullptr;
    const int index = root ? root->intValue("itemPos") : -1;
    Dictionary* item =
        items && index >= 0 ? items->dictAt(static_cast<std::size_t>(index)) : nullptr;
    if (!item || picking()) return;
    auto undo = undoOfPick(index);
    item->setText("showType", "0");
    auto fields = Dictionary::create();
    fields->setInt("pos", index + 1);
    const int id = selectCount_ == 0 ? msg::KingMatchGetReward : msg::KingMatchReReward;
    ++selectCount_;
    for (Dictionary& each : engine::dictionariesOf(items)) each.setInt("cost", selectCount_);
    sendRequest({id, fields, nullptr, std::move(undo)});
}

// The card picked shows the item won, which keeps the card's own keys.
void KCRewardPanel::takePick(Dictionary* reply) {
    enableGo(true);
    for (int card = kFirstFace; card < kFirstFace + kCards; ++card) showFaces(card, false);
    Dictionary* root = getRootDict();
    Array* items = root ? root->array("items") : nullptr;
    const int pos = reply ? reply->intValue("pos") : 0;
    const Ref<Dictionary> table = JsonData::readDictionaryTable("item_info");
    const Dictionary* row = table ? table->dict(reply ? reply->text("itemInfoId") : "") : nullptr;
    Dictionary* replaced =
        items && pos >= 1 ? items->dictAt(static_cast<std::size_t>(pos - 1)) : nullptr;
    if (row && replaced) {
        Ref<Dictionary> won = row->shallowCopy();
        for (const char* key : kCardKeys) won->set(key, replaced->object(key));
        items->removeAt(static_cast<std::size_t>(pos - 1));
        items->insert(static_cast<std::size_t>(pos - 1), won);
    }
    reloadControls(root);
    if (row)
        if (auto toast = ui::SoonMessage::create())
            toast->Show(engine::format(kWonToast, row->text("itemInfoName").c_str()),
                        ui::SoonMessage::GetColor("green"), 0);
}

std::function<void()> KCRewardPanel::effectOutside(int command) {
    const bool takes = command == msg::KingMatchGetReward || command == msg::KingMatchReReward;
    return takes ? ui::refreshingHubTopBar() : std::function<void()>();
}

}  // namespace game

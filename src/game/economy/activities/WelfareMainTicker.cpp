// The lottery's ticker: other managers' wins, one line every two seconds from the last
// received to the first, then a pause, the lines shown trimmed back, and again.
#include "game/economy/activities/WelfareMainPanel.h"

#include "engine/core/Array.h"
#include "engine/core/Format.h"
#include "game/economy/activities/WelfareText.h"
#include "protocol/ids/gifts.h"
#include "ui/config/ControlConfigure.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

// The ticker keeps this many lines when it starts again.
constexpr std::size_t kKeptLines = 3;

}  // namespace

// A reply without messages changes nothing here, so the ticker goes on with the list it has. A new
// list drops the lines already shown and starts at its last entry: five messages give msgCount_ 4
// and maxCount_ 5.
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

// One line per call, with msgCount_ as the cursor. For five messages it runs from 4 down to 0; the
// call that finds -1 sets it back to 4 and adds no line, which makes the pause.
void WelfareMainPanel::playMsg(float) {
    Dictionary* root = getRootDict();
    const Array* messages = root ? root->array("message") : nullptr;
    if (!messages) return;
    // An empty list sets the cursor to -1 again, so later calls also end here and dictAt is not
    // reached.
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
        // The root's reference keeps the array alive once "lines" leaves this block; "shown" is
        // only a plain pointer.
        root->set("msg", lines);
    }
    if (const Dictionary* win = messages->dictAt(std::size_t(msgCount_))) {
        auto line = Dictionary::create();
        line->setText("msg", tickerLine(*win));
        shown->add(line);
    }
    // The cursor moves even when the entry was no dictionary, so such an entry is skipped and
    // cannot stall the ticker.
    --msgCount_;
    if (auto* list = ui::configureOf(getControlByName("list"))) list->reloadData(root);
}

// The temporary strings live until the whole return expression ends, so their c_str() pointers
// stay valid during format.
std::string WelfareMainPanel::tickerLine(const Dictionary& win) const {
    return engine::format(
               "【%s】%s经理通过登陆抽奖获得了%s，%s!!!", markupSafe(win.text("groupName")).c_str(),
               markupSafe(win.text("managerName")).c_str(),
               markupSafe(win.text("itemName")).c_str(), markupSafe(win.text("itemDesc")).c_str()) +
           "\n\n";
}

}  // namespace game

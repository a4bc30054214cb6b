/*
 * Takes a number of matches from the player and starts an auto battle with it. The room list's
 * root supplies the limit and the room level; from the level's table row the page builds data of
 * its own to show. The edit callbacks and the max button hold the number to maxCount_ and write
 * the time it needs into the root. A battle found running, or one just started, opens the progress
 * page and closes this one.
 */
#include "game/compete/rooms/ManagerAutoInfoPanel.h"

#include "engine/core/Array.h"
#include "engine/core/TextNumber.h"
#include "engine/layout/SelectorTable.h"
#include "game/compete/rooms/ManagerAutoBattlePanel.h"
#include "game/data/JsonData.h"
#include "game/shell/ScreenOpener.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/match_room.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/ControlLocks.h"
#include "ui/widgets/TextField.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// "经理没有挂机": no auto battle runs, which the page's first question expects.
constexpr int kNoAutoBattle = 11045;

// A copy of the level's row, with the reward items it names that the item table knows.
Ref<Dictionary> levelRow(const std::string& level) {
    JsonData* tables = JsonData::curDataJson();
    const Dictionary* levels = tables->dictionary("match_rooms_auto");
    const Dictionary* items = tables->dictionary("item_info");
    const Dictionary* row = levels ? levels->dict(level) : nullptr;
    // Copied because "rewardsList" and "matchNums" are added to it, which must not end up in the
    // shared table. A level without a row gives an empty dictionary.
    Ref<Dictionary> shown = row ? row->shallowCopy() : Dictionary::create();
    // Holds references to the item table's own entries, not copies. Empty pieces and unknown ids
    // are passed over, and the list is set even when nothing is in it.
    auto rewards = engine::Array::create();
    for (const std::string_view id : ui::splitText(shown->text("rewards"), ","))
        if (Dictionary* item = items && !id.empty() ? items->dict(id) : nullptr)
            rewards->add(Ref<Dictionary>(item));
    shown->set("rewardsList", rewards);
    return shown;
}

}  // namespace

// "1a2-3" becomes "123". A minus sign goes too, so the result cannot read as negative, and the
// bytes of multi-byte UTF-8 characters do not match the range.
std::string digitsOf(std::string_view text) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

ManagerAutoInfoPanel::~ManagerAutoInfoPanel() {
    // The box holds a plain pointer to its delegate, so it is detached before the page is gone.
    if (engine::EditBox* box = countBox()) box->setDelegate(nullptr);
    ConnectorProxy::Instance()->EraseCommand(this);
}

const engine::SelectorTable<ManagerAutoInfoPanel> ManagerAutoInfoPanel::selectors{
    {"onMax", &ManagerAutoInfoPanel::onMax},
    {"onBegin", &ManagerAutoInfoPanel::onBegin},
};

// Null when the layout has no such field or the field has no box; callers test for it.
engine::EditBox* ManagerAutoInfoPanel::countBox() {
    auto* field = controlNamed<ui::TextField>("count");
    return field ? field->getEditBox() : nullptr;
}

// Given the room list's root the first time; the page's own row after that.
void ManagerAutoInfoPanel::reloadControls(Dictionary* data) {
    if (!data) return;
    // A refresh with the page's own root must skip the rebuild below, which expects the room
    // list's fields.
    if (data == getRootDict()) return PanelPage::reloadControls(data);
    if (engine::EditBox* box = countBox()) box->setDelegate(this);
    // Without the key the earlier limit stays.
    if (data->has("matchNums")) maxCount_ = data->intValue("matchNums");
    Ref<Dictionary> row = levelRow(data->text("listRoomLevel"));
    row->setInt("matchNums", maxCount_);
    PanelPage::reloadControls(row);
}

// Only digits stay, wherever the others were typed or pasted.
void ManagerAutoInfoPanel::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    // Writing back just when something was dropped also ends the matter if setText reports a
    // change: the second pass finds nothing but digits.
    if (std::string digits = digitsOf(text); box && digits != text) box->setText(digits);
}

void ManagerAutoInfoPanel::editBoxReturn(engine::EditBox* box) {
    if (!box) return;
    int matches = engine::parseInt(box->text());
    // With a limit of 10, typing 25 puts 10 in the box and shows 10 * 300 = 3000 seconds.
    if (matches > maxCount_) {
        box->setText(std::to_string(maxCount_));
        matches = maxCount_;
    }
    // A start on its way keeps its button off.
    ui::enableUnlessLocked(dynamic_cast<engine::Control*>(getChildByTag(kBeginButton)), true);
    showNeededTime(matches);
}

void ManagerAutoInfoPanel::onMax(engine::Control*) {
    engine::EditBox* box = countBox();
    if (!box) return;
    // The box is filled by code here, so the button and the time are updated as editBoxReturn does
    // after typing.
    box->setText(std::to_string(maxCount_));
    ui::enableUnlessLocked(dynamic_cast<engine::Control*>(getChildByTag(kBeginButton)), true);
    showNeededTime(engine::parseInt(box->text()));
}

void ManagerAutoInfoPanel::showNeededTime(int matches) {
    Dictionary* root = getRootDict();
    if (!root) return;
    // Widened before the multiplication, so that a large count does not overflow int; 12 matches
    // give 3600.
    root->setInt("needTime", static_cast<int64_t>(matches) * kSecondsPerMatch);
    // Reloading this one control leaves the rest of the page, the edit field included, as it is.
    if (auto* needed = ui::configureOf(getChildByTag(kNeededTime))) needed->reloadData(root);
}

void ManagerAutoInfoPanel::onBegin(engine::Control* sender) {
    engine::EditBox* box = countBox();
    // An empty box sends nothing.
    if (!box || box->text().empty()) return;
    auto fields = Dictionary::create();
    fields->setText("matchNums", box->text());
    sendRequest({msg::MatchRoomAutoStart, fields, Ref<engine::Control>(sender)});
}

int ManagerAutoInfoPanel::Callback(int tag, Dictionary* reply, int result) {
    // Success here means that a battle is running, and its state can be shown at once. With none
    // running the answer is kNoAutoBattle, which passes without a message and leaves this page
    // open.
    if (result == 0 && tag == msg::MatchRoomAutoInfo) {
        openProgress(reply);
    } else if (result == 0 && tag == msg::MatchRoomAutoStart) {
        // The progress page asks for the state itself.
        openProgress(nullptr);
    } else if (result != 0 && result != kNoAutoBattle) {
        onFailed(tag, result);
    }
    return 0;
}

void ManagerAutoInfoPanel::openProgress(Dictionary* reply) {
    ui::Panel* window = openScreen(kProgressLayout);
    // Without a window or a page of the expected type the state is not handed over, but this page
    // closes all the same.
    auto* progress = window ? dynamic_cast<ManagerAutoBattlePanel*>(window->getPage()) : nullptr;
    if (progress && reply) progress->loadPage(reply);
    close(false);
}

}  // namespace game

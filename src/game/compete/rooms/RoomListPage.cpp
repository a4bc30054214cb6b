/*
 * Shows the rooms of one type screen by screen, joins or reopens a room, and opens the auto-battle
 * and purchase windows. The parent window's tab gives the room type, and screens_ decides whether
 * turning forward shows a screen at once or needs a server request through askForList. A redraw
 * drops the root and starts over from page 1; while there is no root, a press on a paging button
 * just disables it.
 */
#include "game/compete/rooms/RoomListPage.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/layout/SelectorTable.h"
#include "game/compete/rooms/ManagerRoomListPanel.h"
#include "game/data/DataDmc.h"
#include "game/shell/ScreenOpener.h"
#include "protocol/ids/match_room.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/TabPanel.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

RoomListPage* current = nullptr;

Ref<Dictionary> roomIdOnly(const std::string& roomId) {
    auto data = Dictionary::create();
    data->setText("roomId", roomId);
    return data;
}

// Opens the room's own screen with its id, which its first request asks for.
void openRoom(std::string_view layout, const std::string& roomId) {
    openScreenWithRoot(layout, roomIdOnly(roomId));
}

}  // namespace

// The first character of the id picks the layout: "1..." is a normal room, "8..." a boss room, and
// "9..." a normal room if the caller passes nines. Any other id, the empty one included, gives an
// empty layout, which the caller must test before opening a screen.
std::string_view roomLayoutOf(std::string_view roomId, bool nines) {
    const char first = roomId.empty() ? '\0' : roomId.front();
    if (first == '1' || (nines && first == '9')) return RoomListPage::kRoomLayout;
    if (first == '8') return RoomListPage::kBossRoomLayout;
    return {};
}

RoomListPage* RoomListPage::curRoomListPage() {
    return current;
}

RoomListPage::RoomListPage() {
    current = this;
}

RoomListPage::~RoomListPage() {
    // A list page created later may already be the current one, and its entry must survive this
    // page's end.
    if (current == this) current = nullptr;
}

// The windows the page opens itself (the auto battle's progress, the purchase) tell it of
// their closing; the list window decides what that changes.
void RoomListPage::detailPanelDidClose(ui::PanelPage* page) {
    if (auto* window = dynamic_cast<ManagerRoomListPanel*>(parent()))
        window->detailPanelDidClose(page);
}

const engine::SelectorTable<RoomListPage> RoomListPage::selectors{
    {"onNext", &RoomListPage::onNext},         {"onPre", &RoomListPage::onPre},
    {"onFastjoin", &RoomListPage::onFastJoin}, {"onBack", &RoomListPage::onBack},
    {"addNum", &RoomListPage::addNum},         {"onAuto", &RoomListPage::onAuto},
};

int RoomListPage::roomType() const {
    const auto* window = dynamic_cast<const ui::TabPanel*>(parent());
    // Tabs count from 0 and room types from 1, so tab 1 asks for type 2. A page whose parent is no
    // tab window counts as type 1.
    return (window ? window->getNumCurTab() : 0) + 1;
}

void RoomListPage::loadPageData(Dictionary* root) {
    PanelPage::reloadControls(root);
    // onNext and onPre each disable their button when pressed; loading the page's data frees both
    // again.
    for (const int tag : {kNextButton, kPreviousButton})
        if (auto* button = dynamic_cast<engine::Control*>(getChildByTag(tag)))
            button->setEnabled(true);
    const Dictionary* role = DataDmc::curDataDmc()->getRoleInfo();
    // Missing role data hides the button, just as too low a level does.
    if (engine::Node* autoButton = getControlByName("auto1"))
        autoButton->setVisible(role && role->intValue("vipLevel") >= kAutoBattleVip);
}

// The redrawn list is a first list again, so it starts from the first server page.
void RoomListPage::redraw() {
    // The dictionary is emptied in place, so other holders see it empty too; this reference keeps
    // it alive until the method ends. With no root nothing is asked for.
    const Ref<Dictionary> root(getRootDict());
    if (!root) return;
    root->clear();
    setRootDict(nullptr);
    screens_.restart();
    askForList(1, nullptr);
}

void RoomListPage::askForList(int page, engine::Control* sender, std::function<void()> undo) {
    auto fields = Dictionary::create();
    fields->setInt("roomType", roomType());
    fields->setInt("page", page);
    sendRequest({msg::MatchList, fields, Ref<engine::Control>(sender), std::move(undo)});
}

void RoomListPage::askForAutoBattle() {
    sendRequest({msg::MatchRoomAutoInfo, Dictionary::create()});
}

// A refused or lost page leaves the screen, its number and the button as they were.
void RoomListPage::onNext(engine::Control*) {
    auto* next = dynamic_cast<engine::Control*>(getChildByTag(kNextButton));
    if (next) next->setEnabled(false);
    if (!getRootDict()) return;
    switch (screens_.next()) {
        case RoomListScreens::Next::AtTheEnd:
            return engine::log("max page ! ! !");
        case RoomListScreens::Next::Shown:
            return showScreen();
        case RoomListScreens::Next::Ask:
            // By now next() has settled which page to ask for, so the undo reports a failure back
            // to screens_.
            return askForList(screens_.askedPage(), next, [this] { screens_.pageFailed(); });
    }
}

void RoomListPage::onPre(engine::Control*) {
    if (auto* previous = dynamic_cast<engine::Control*>(getChildByTag(kPreviousButton)))
        previous->setEnabled(false);
    if (!getRootDict()) return;
    if (screens_.screen() <= 1) return engine::log("min page ! ! !");
    // Going back never asks the server: if previous() has no earlier screen to give, the present
    // one stays.
    if (!screens_.previous()) return engine::log("saveDict nil~");
    showScreen();
}

void RoomListPage::onFastJoin(engine::Control* sender) {
    if (sender) sender->setEnabled(false);
    const bool tutorial = ui::ScreenHost::current().guideStatus() > 0;
    // The tutorial's rooms are of type 3, whatever the tab.
    auto fields = Dictionary::create();
    fields->setInt("roomType", tutorial ? 3 : roomType());
    // The request carries no sender, so the tutorial's button is remembered here instead.
    if (tutorial) savedSender_ = sender;
    sendRequest({msg::MatchRoomIntoQuick, fields});
}

void RoomListPage::onBack(engine::Control*) {
    const Dictionary* root = getRootDict();
    if (!root) return;
    const std::string roomId = root->text("roomId");
    // With nines false, an id such as "9001" finds no layout and ends at the log line.
    const std::string_view layout = roomLayoutOf(roomId, false);
    if (layout.empty()) return engine::log("RoomListPage::onBack ccb nil");
    openRoom(layout, roomId);
}

void RoomListPage::addNum(engine::Control* sender) {
    Dictionary* root = getRootDict();
    if (!root) return;
    const int64_t missing = root->int64Value("matchNumsMax") - root->int64Value("matchNums");
    const int64_t buyable = kMostBoughtMatches - root->int64Value("buyMatchNums");
    // The tighter limit wins: with 6 matches missing and 2 still buyable the result is 2. It is
    // stored before the purchase window opens, because the picker there is bound by it.
    root->setInt("leftBuyNums", std::min(missing, buyable));
    openDetail(sender);
}

void RoomListPage::onAuto(engine::Control*) {
    ui::Panel* window = openScreen(kAutoSetUpLayout);
    // The set-up page is filled from this page's own root; a window that did not open, or has no
    // page, is passed over.
    if (window && window->getPage()) window->getPage()->reloadControls(getRootDict());
}

}  // namespace game

/*
 * Answers the controls of the escort's start page. Most handlers collect their fields in a
 * Dictionary and pass it through send, and the page changes when the reply reaches onSucceed. The
 * page's state is its root dictionary, the count freeNum_ and the friend held in
 * selectFriendDict_; reloadControls turns the first two into what is shown. Starting the run works
 * on the map instead: onBegin writes to the map's root, sends the request for the map and closes
 * this page.
 */
#include "game/compete/escort/MascotChoosePanel.h"

#include "engine/layout/SelectorTable.h"
#include "engine/scene/Label.h"
#include "game/compete/escort/MascotMainPanel.h"
#include "game/shell/ScreenOpener.h"
#include "game/social/friends/QuickFriendMenu.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/mascot_escort.h"
#include "ui/lists/GridControl.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/ScreenHost.h"

namespace game {

namespace {

using engine::Dictionary;

// The page constructed last; its own destructor sets this back to null.
MascotChoosePanel* current = nullptr;

constexpr const char* kPaidRefreshQuestion =
    "今日免费次数已经用完，本次刷新消费需消费10球券（不能使用礼金），是否确认刷新?";
constexpr const char* kNoFriend = "请先选择好友";
// The quick friend picker, as the escort shows its friends.
constexpr const char* kFriendCard = "mascot_part_friendcard";
constexpr float kFriendCardHeight = 218;
constexpr int kFriendCardsPerRow = 3;

}  // namespace

MascotChoosePanel* MascotChoosePanel::curMascotChoosePanel() {
    return current;
}

MascotChoosePanel::MascotChoosePanel() {
    current = this;
}

MascotChoosePanel::~MascotChoosePanel() {
    // Takes back the listening that takeOffer set up with this page as its target, so that no push
    // is handed to a destroyed page.
    ConnectorProxy::Instance()->EraseCommand(this);
    // A newer page may have been constructed before this one goes; current then points to that one
    // and must stay.
    if (current == this) current = nullptr;
}

// Ties the handler names to the members. onOk is not among them, as onUpdate hands it straight to
// the alert.
const engine::SelectorTable<MascotChoosePanel> MascotChoosePanel::selectors{
    {"onBuy", &MascotChoosePanel::onBuy},
    {"onBegin", &MascotChoosePanel::onBegin},
    {"onSelectFriend", &MascotChoosePanel::onSelectFriend},
    {"onInvite", &MascotChoosePanel::onInvite},
    {"onUndoInvite", &MascotChoosePanel::onUndoInvite},
    {"onReInvite", &MascotChoosePanel::onReInvite},
    {"onUpdate", &MascotChoosePanel::onUpdate},
};

void MascotChoosePanel::show(std::string_view name, bool visible) {
    if (engine::Node* control = getControlByName(name)) control->setVisible(visible);
}

// Null fields go out as an empty dictionary, so a handler without fields can pass nullptr.
void MascotChoosePanel::send(int id, engine::Ref<Dictionary> fields, engine::Control* sender) {
    sendRequest({id, fields ? fields : Dictionary::create(), engine::Ref(sender)});
}

void MascotChoosePanel::reloadControls(Dictionary* data) {
    if (data && data->has("freeRefreshNum")) {
        // The label goes by freeNum_ and not by the number in data: takeRefresh raises freeNum_
        // but leaves the root's "freeRefreshNum" as the offer brought it. With freeNum_ at 1 the
        // label says free, at 2 it says paid.
        if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kRefreshLabel)))
            label->setString(freeNum_ >= kFreeRefreshes ? "付费刷新" : "免费刷新");
        if (data->intValue("checkMascotId") == kBestMascot)
            if (engine::Node* buy = getChildByTag(kBuyButton)) buy->setVisible(false);
    }
    // data can be null here, since takeRefresh passes its root on unchecked.
    PanelPage::reloadControls(data);
    // Comes after the base's reload and after the show calls in the reply handlers, so a status of
    // 1 or 2 hides "timecount" even where takeOffer has just shown it.
    if (data && (data->intValue("status") == 1 || data->intValue("status") == 2))
        show("timecount", false);
}

// --- the offered mascot

void MascotChoosePanel::onUpdate(engine::Control* sender) {
    // Refreshes at a count of 0 and 1 go out at once and without "pay"; from 2 on the player is
    // asked first, and onOk sends the request.
    if (freeNum_ < kFreeRefreshes) return send(msg::Refresh, nullptr, sender);
    auto alert = ui::AlertPanel::create(kPaidRefreshQuestion, true);
    alert->setTarget(this);
    alert->setAcceptAction(&MascotChoosePanel::onOk);
    alert->show();
}

// Runs when the paid refresh is accepted. The "pay" field is what sets this request apart from the
// free one, and no control of the page is passed as its sender.
void MascotChoosePanel::onOk(engine::Object*) {
    auto fields = Dictionary::create();
    fields->setText("pay", "1");
    send(msg::Refresh, fields);
}

// A purchase is a refresh that names the mascot wanted. Its reply therefore arrives as
// msg::Refresh and goes through takeRefresh like the others.
void MascotChoosePanel::onBuy(engine::Control* sender) {
    auto fields = Dictionary::create();
    fields->setText("pay", "1");
    fields->setInt("mascotId", kBestMascot);
    send(msg::Refresh, fields, sender);
}

// Moves the selection onto the picture whose tag is the mascot's id. An id without a picture
// leaves the selection where it was.
void MascotChoosePanel::select(int mascotId) {
    engine::Node* selection = getChildByTag(kSelection);
    const engine::Node* picture = getChildByTag(mascotId);
    if (selection && picture) selection->setPosition(picture->position());
}

// --- the friend who escorts the run

// The picker lists the friends who may escort a run, and hands the one picked back here.
void MascotChoosePanel::onSelectFriend(engine::Control*) {
    ui::Panel* picker = openScreen(QuickFriendMenu::kLayout);
    auto* page = picker ? dynamic_cast<QuickFriendMenu*>(picker->getPage()) : nullptr;
    // The screen may not open, or may hold another kind of page; nothing is requested then.
    if (!page) return;
    page->setIsMascotFriendList(true);
    if (auto* grid = page->controlNamed<ui::GridControl>("grid")) {
        // The grid gets its card, key and measures before the friends are asked for, so it is
        // ready when they arrive.
        grid->setCcb(kFriendCard);
        grid->setKey("data");
        grid->setCellHeight(kFriendCardHeight);
        grid->setNumbersOfCellsPerRow(kFriendCardsPerRow);
        grid->setVisible(true);
    }
    // Sent for the picker's page and not for this one, because the picker is what shows the
    // friends.
    ui::sendFor(page, {msg::GetFriends, Dictionary::create()});
}

void MascotChoosePanel::onInvite(engine::Control* sender) {
    // Stays null until setSelectFriendDict is called with a friend, so inviting before that shows
    // a notice and sends nothing.
    if (!selectFriendDict_) {
        if (auto alert = ui::AlertPanel::create(kNoFriend)) alert->show();
        return;
    }
    auto fields = Dictionary::create();
    fields->set("friendId", selectFriendDict_->object("managerId"));
    send(msg::InviteFriend, fields, sender);
}

void MascotChoosePanel::onUndoInvite(engine::Control* sender) {
    const Dictionary* root = getRootDict();
    auto fields = Dictionary::create();
    if (root) fields->set("friendId", root->object("friendId"));
    send(msg::InviteCancel, fields, sender);
}

// Sends no request: it clears the friend's fields in the root and sets "bInvite" to "1", the value
// takeOffer gives a page without a friend. The status of "0" also keeps reloadControls from hiding
// "timecount".
void MascotChoosePanel::onReInvite(engine::Control*) {
    Dictionary* root = getRootDict();
    if (!root) return;
    for (const char* key : {"friendId", "managerName", "leftTime", "status"})
        root->setText(key, "0");
    root->setText("bInvite", "1");
    reloadControls(root);
}

// --- the start

// The map shows the run at once; a refused start asks the map for how things stand.
void MascotChoosePanel::onBegin(engine::Control*) {
    MascotMainPanel* map = MascotMainPanel::curMascotMainPanel();
    Dictionary* mapRoot = map ? map->getRootDict() : nullptr;
    // The request is sent for the map, so without an open map no run can start and this page stays
    // open.
    if (!map) return;
    if (mapRoot) {
        mapRoot->setText("status", "1");
        // Widened before the subtraction so that it can't overflow an int; 3 runs left become 2.
        // The map's root is changed before any answer arrives.
        mapRoot->setInt("runLeft", static_cast<int64_t>(mapRoot->intValue("runLeft")) - 1);
        mapRoot->setInt("cdTime", MascotMainPanel::kRunSeconds);
    }
    auto fields = Dictionary::create();
    fields->setInt("timestamp", ui::ScreenHost::current().serverTime());
    // The map may be closed before the answer comes. The weak reference lets the callback find
    // that out instead of reaching a destroyed page.
    auto askAgain = [weak = engine::WeakRef<MascotMainPanel>(map)] {
        if (MascotMainPanel* open = weak.get()) open->loadPageData();
    };
    // This page closes on the next line, so the map is the one the request belongs to; the map's
    // onSucceed passes the reply for msg::Reg to takeOwnRun.
    ui::sendFor(map, {msg::Reg, fields, nullptr, askAgain});
    close(false);
}

}  // namespace game

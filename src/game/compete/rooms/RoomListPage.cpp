#include "game/compete/rooms/RoomListPage.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/layout/SelectorTable.h"
#include "game/compete/rooms/ManagerAutoBattlePanel.h"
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

std::string_view roomLayoutOf(std::string_view roomId, bool nines) {
    const char first = roomId.empty() ? '\0' : roomId.front();
    if (first == '1' || (nines && first == '9')) return RoomListPage::kRoomLayout;
    if (first == '8') return RoomListPage::kBossRoomLayout;
    return {};
}

Ref<RoomListPage> RoomListPage::create() {
    auto page = Ref<RoomListPage>::adopt(new RoomListPage());
    return page->init() ? page : nullptr;
}

RoomListPage* RoomListPage::curRoomListPage() {
    return current;
}

RoomListPage::RoomListPage() {
    current = this;
}

// A progress page open beside the list goes with it, without fetching its rewards.
RoomListPage::~RoomListPage() {
    if (current == this) current = nullptr;
    if (ManagerAutoBattlePanel* progress = ManagerAutoBattlePanel::curManagerAutoBattlePanel()) {
        progress->setSholdGetReward(false);
        progress->closeWithTheList();
    }
}

engine::ControlHandler RoomListPage::resolveControlSelector(engine::Object* target,
                                                            std::string_view name) {
    static const engine::SelectorTable<RoomListPage> selectors{
        {"onNext", &RoomListPage::onNext},         {"onPre", &RoomListPage::onPre},
        {"onFastjoin", &RoomListPage::onFastJoin}, {"onBack", &RoomListPage::onBack},
        {"addNum", &RoomListPage::addNum},         {"onAuto", &RoomListPage::onAuto},
    };
    return selectors.bind(this, target, name).orElse([&] {
        return PanelPage::resolveControlSelector(target, name);
    });
}

int RoomListPage::roomType() const {
    const auto* window = dynamic_cast<const ui::TabPanel*>(parent());
    return (window ? window->getNumCurTab() : 0) + 1;
}

void RoomListPage::loadPageData(Dictionary* root) {
    PanelPage::reloadControls(root);
    for (const int tag : {kNextButton, kPreviousButton})
        if (auto* button = dynamic_cast<engine::Control*>(getChildByTag(tag)))
            button->setEnabled(true);
    const Dictionary* role = DataDmc::curDataDmc()->getRoleInfo();
    if (engine::Node* autoButton = getControlByName("auto1"))
        autoButton->setVisible(role && role->intValue("vipLevel") >= kAutoBattleVip);
}

// The redrawn list is a first list again, so it starts from the first server page.
void RoomListPage::redraw() {
    const Ref<Dictionary> root(getRootDict());
    if (!root) return;
    root->clear();
    setRootDict(nullptr);
    savedPage_ = 1;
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

void RoomListPage::onNext(engine::Control*) {
    auto* next = dynamic_cast<engine::Control*>(getChildByTag(kNextButton));
    if (next) next->setEnabled(false);
    const Ref<Dictionary> root(getRootDict());
    if (!root) return;
    const int left = root->intValue("leftCount");
    const int screen = root->intValue("realPage");
    if (screen >= root->intValue("realTotalPage")) return engine::log("max page ! ! !");
    const Ref<engine::Object> formerBack(root->object("saveDict"));
    root->setInt("realPage", screen + 1);
    root->set("saveDict", root->shallowCopy());
    if (left > kRoomsPerScreen - 1) {
        const Ref<engine::Array> rooms(root->array("leftRooms"));
        auto rest = engine::Array::create();
        for (std::size_t i = 0; rooms && i < rooms->count(); ++i) {
            if (i < kRoomsPerScreen)
                root->set(std::to_string(i + 1), rooms->at(i));
            else
                rest->add(rooms->at(i));
        }
        root->setText("isleft", "1");
        root->setInt("leftCount", left - kRoomsPerScreen);
        root->set("leftRooms", rest);
        return loadPageData(root);
    }
    // A refused or lost page leaves the screen, its number and the button as they were.
    const int formerPage = savedPage_;
    savedPage_ = root->intValue("next");
    askForList(savedPage_, next, [this, root, screen, formerBack, formerPage] {
        if (getRootDict() != root.get()) return;
        root->setInt("realPage", screen);
        root->set("saveDict", formerBack);
        if (!formerBack) root->remove("saveDict");
        savedPage_ = formerPage;
    });
}

void RoomListPage::onPre(engine::Control*) {
    if (auto* previous = dynamic_cast<engine::Control*>(getChildByTag(kPreviousButton)))
        previous->setEnabled(false);
    const Ref<Dictionary> root(getRootDict());
    if (!root) return;
    if (root->intValue("realPage") <= 1) return engine::log("min page ! ! !");
    const Ref<Dictionary> saved(root->dict("saveDict"));
    if (!saved) return engine::log("saveDict nil~");
    saved->setInt("realPage", saved->intValue("realPage") - 1);
    root->clear();
    setRootDict(saved);
    loadPageData(saved);
}

void RoomListPage::onFastJoin(engine::Control* sender) {
    if (sender) sender->setEnabled(false);
    const bool tutorial = ui::ScreenHost::current().guideStatus() > 0;
    // The tutorial's rooms are of type 3, whatever the tab.
    auto fields = Dictionary::create();
    fields->setInt("roomType", tutorial ? 3 : roomType());
    if (tutorial) savedSender_ = sender;
    sendRequest({msg::MatchRoomIntoQuick, fields});
}

void RoomListPage::onBack(engine::Control*) {
    const Dictionary* root = getRootDict();
    if (!root) return;
    const std::string roomId = root->text("roomId");
    const std::string_view layout = roomLayoutOf(roomId, false);
    if (layout.empty()) return engine::log("RoomListPage::onBack ccb nil");
    openRoom(layout, roomId);
}

void RoomListPage::addNum(engine::Control* sender) {
    Dictionary* root = getRootDict();
    if (!root) return;
    const int64_t missing = root->int64Value("matchNumsMax") - root->int64Value("matchNums");
    const int64_t buyable = kMostBoughtMatches - root->int64Value("buyMatchNums");
    root->setInt("leftBuyNums", std::min(missing, buyable));
    openDetail(sender);
}

void RoomListPage::onAuto(engine::Control*) {
    ui::Panel* window = openScreen(kAutoSetUpLayout);
    if (window && window->getPage()) window->getPage()->reloadControls(getRootDict());
}

}  // namespace game

// The room list's replies: a first list, the next server page after a Next, the state of an
// auto battle, quick join, and refusals.
#include <algorithm>
#include <cstdint>

#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "game/compete/rooms/RoomListPage.h"
#include "game/shell/ScreenOpener.h"
#include "protocol/MessageIds.h"
#include "ui/page/LayoutFile.h"
#include "ui/page/Pager.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/TabPanel.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

constexpr int kCoachTab = 1;
constexpr int kLockTouchPriority = -1;
constexpr int64_t kFullBar = 20;
constexpr const char* kLevelTexts[] = {
    "20级房间单场产出：经理经验63球员经验63 NPC球队随机掉落D级球星卡",
    "30级房间单场产出：经理经验125球员经验125 NPC球队随机掉落C级球星卡",
    "40级房间单场产出：经理经验192球员经验192 NPC球队随机掉落B级球星卡",
    "50级房间单场产出：经理经验498球员经验498 NPC球队随机掉落B级球星卡",
    "60级房间单场产出：经理经验996球员经验498 NPC球队随机掉落A级球星卡",
};

// Each room names its level for the card: "lv" and the list's level, "tlv" in boss rooms. The
// rooms are the page's own copies: other listeners keep the reply as it came.
Ref<Array> roomsOf(const Dictionary& reply) {
    auto rooms = Array::create();
    const std::string level = reply.text("listRoomLevel");
    for (const Dictionary& room : engine::dictionariesOf(reply.array("rooms"))) {
        Ref<Dictionary> shown = room.shallowCopy();
        shown->setText("listRoomLevel",
                       (room.text("roomId").starts_with('8') ? "tlv" : "lv") + level);
        rooms->add(shown);
    }
    return rooms;
}

void describeLevel(Dictionary& reply) {
    const int level = reply.intValue("listRoomLevel");
    if (level >= 1 && level <= static_cast<int>(std::size(kLevelTexts)))
        reply.setText("desc", kLevelTexts[level - 1]);
}

void setShown(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

int RoomListPage::Callback(int tag, Dictionary* reply, int result) {
    const Ref<RoomListPage> keep(this);
    const Ref<Dictionary> keepReply(reply);
    const Ref<engine::Node> control = settleReply(tag, result);
    if (result == 0 && reply) {
        onReply(tag, reply);
    } else if (result != 0) {
        if (tag == msg::ConsumeBuyMatchNum) redraw();
        // No auto battle runs: nothing to say.
        if (tag != msg::MatchRoomAutoInfo) onFailed(tag, result);
    }
    afterReply(control, tag, reply, result);
    return 0;
}

void RoomListPage::onReply(int tag, Dictionary* reply) {
    switch (tag) {
        case msg::MatchList:
            return getRootDict() ? takeNextList(reply) : takeFirstList(reply);
        case msg::MatchRoomAutoInfo:
            if (auto* autoButton = dynamic_cast<engine::Control*>(getControlByName("auto1")))
                openPanel(autoButton);
            return;
        case msg::MatchRoomInto:
            if (getRootDict()) loadPageData(getRootDict());
            return;
        case msg::MatchRoomIntoQuick:
            return takeQuickJoin(reply);
        default:
            return;
    }
}

// The page's copy of a list, its rooms named by their level and the level described.
Ref<Dictionary> RoomListPage::listOf(const Dictionary& reply) {
    Ref<Dictionary> list = reply.shallowCopy();
    list->set("rooms", roomsOf(reply));
    describeLevel(*list);
    return list;
}

void RoomListPage::takeFirstList(Dictionary* reply) {
    showCoachLock(reply);
    askForAutoBattle();
    const Ref<Dictionary> list = listOf(*reply);
    list->setText("start", "0");
    list->setText("end", "8");
    list->setInt("buyLeftNum", kMostBoughtMatches - reply->int64Value("buyMatchNums"));
    screens_.takeFirst(list);
    showScreen();
}

void RoomListPage::takeNextList(Dictionary* reply) {
    askForAutoBattle();
    if (Dictionary* old = getRootDict()) old->clear();
    setRootDict(nullptr);
    screens_.takePage(listOf(*reply));
    showScreen(true);
}

// What the cards and labels read: the list's fields, the rooms of the screen at their
// places "1" … and where the screen stands.
void RoomListPage::showScreen(bool fromPage) {
    Dictionary* list = screens_.list();
    if (!list) return;
    const Ref<Dictionary> root = list->shallowCopy();
    const Array& shown = screens_.shown();
    for (std::size_t i = 0; i < shown.count(); ++i) root->set(std::to_string(i + 1), shown.at(i));
    root->setInt("realPage", screens_.screen());
    root->setInt("realTotalPage", screens_.lastScreen());
    root->setInt("next", screens_.nextPage());
    root->setInt("pre", screens_.previousPage());
    if (screens_.keeps()) {
        root->setText("isleft", "1");
        root->setInt("leftCount", screens_.keptCount());
        root->set("leftRooms", ui::Pager::joined(&screens_.kept(), nullptr));
    }
    if (fromPage) root->set("saverooms", ui::Pager::joined(&shown, nullptr));
    finishList(root);
}

void RoomListPage::finishList(Dictionary* root) {
    setRootDict(Ref<Dictionary>(root));
    // Worked in 64 bits and kept inside its well, whatever figures the server sends.
    if (auto* bar = dynamic_cast<engine::Sprite*>(getControlByName("spr_matchNums"))) {
        const int64_t most = root->intValue("matchNumsMax");
        const int64_t scale = most == 0 ? 0 : kFullBar * root->intValue("matchNums") / most;
        bar->setScaleX(static_cast<float>(std::clamp<int64_t>(scale, 0, kFullBar)));
    }
    loadPageData(root);
}

// Coach rooms wait behind a lock until the manager may coach.
void RoomListPage::showCoachLock(Dictionary* reply) {
    const auto* window = dynamic_cast<const ui::TabPanel*>(parent());
    const bool coachTab = window && window->getNumCurTab() == kCoachTab;
    const bool locked = coachTab && reply->intValue("isSuper") == 0;
    if (locked && !getChildByTag(kCoachLock)) {
        const Ref<engine::Node> lock = ui::nodeFromCcb(kCoachLockLayout);
        if (!lock) return;
        lock->setPosition({0, 0});
        for (const int tag : {1, 2, 3})
            if (auto* control = dynamic_cast<engine::Control*>(lock->getChildByTag(tag)))
                control->setTouchPriority(kLockTouchPriority);
        addChild(lock, 0, kCoachLock);
    } else if (!coachTab && getChildByTag(kCoachLock)) {
        removeChildByTag(kCoachLock);
    } else {
        return;
    }
    for (const int tag : {kNextButton, kPreviousButton, kJoinButton, kBackButton})
        setShown(getChildByTag(tag), !locked);
}

void RoomListPage::takeQuickJoin(Dictionary* reply) {
    const std::string roomId = reply->text("roomId");
    const std::string_view layout = roomLayoutOf(roomId, true);
    if (layout.empty()) return engine::log("RoomListPage::onBack ccb nil");
    auto data = Dictionary::create();
    data->setText("roomId", roomId);
    openScreenWithRoot(layout, data);
    ui::ScreenHost::current().finishOperatingControl(savedSender_);
}

}  // namespace game

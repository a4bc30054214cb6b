// The room list's replies: a first list, the next server page after a Next, the state of an
// auto battle, quick join, and refusals.
#include <algorithm>
#include <cstdint>

#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "game/compete/rooms/RoomListPage.h"
#include "game/shell/ScreenOpener.h"
#include "protocol/ids/consume.h"
#include "protocol/ids/match_room.h"
#include "ui/page/LayoutFile.h"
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

int screensOf(int totalRooms) {
    const int full = totalRooms / RoomListPage::kRoomsPerScreen;
    return full + (totalRooms % RoomListPage::kRoomsPerScreen > 0 ? 1 : 0);
}

// Each room names its level for the card: "lv" and the list's level, "tlv" in boss rooms.
Ref<Array> roomsOf(Dictionary& reply) {
    auto rooms = Array::create();
    const std::string level = reply.text("listRoomLevel");
    for (Dictionary& room : engine::dictionariesOf(reply.array("rooms"))) {
        const bool boss = room.text("roomId").starts_with('8');
        room.setText("listRoomLevel", (boss ? "tlv" : "lv") + level);
        rooms->add(Ref<Dictionary>(&room));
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

void RoomListPage::takeFirstList(Dictionary* reply) {
    showCoachLock(reply);
    askForAutoBattle();
    reply->setInt("realTotalPage", screensOf(reply->intValue("totalRoom")) - 1);
    reply->setText("next", "2");
    reply->setText("pre", "0");
    reply->setText("start", "0");
    reply->setText("end", "8");
    reply->setText("realPage", "1");
    reply->setInt("buyLeftNum", kMostBoughtMatches - reply->int64Value("buyMatchNums"));
    const Ref<Array> rooms = roomsOf(*reply);
    for (std::size_t i = 0; i < rooms->count(); ++i)
        reply->set(std::to_string(i + 1), rooms->at(i));
    const int count = static_cast<int>(rooms->count());
    if (count != kRoomsPerScreen) {
        auto left = Array::create();
        for (std::size_t i = kRoomsPerScreen; i < rooms->count(); ++i) left->add(rooms->at(i));
        reply->setText("isleft", "1");
        reply->setInt("leftCount", count - kRoomsPerScreen);
        reply->set("leftRooms", left);
    }
    describeLevel(*reply);
    finishList(reply);
}

void RoomListPage::takeNextList(Dictionary* reply) {
    askForAutoBattle();
    const Ref<Array> rooms = roomsOf(*reply);
    const Ref<Dictionary> old(getRootDict());
    const Ref<Array> left(old->array("leftRooms"));
    const int64_t page = reply->int64Value("page");
    reply->setInt("next", page + 1);
    reply->setInt("pre", page - 1);
    reply->setText("realPage", old->text("realPage"));
    if (old->dict("saveDict")) reply->set("saveDict", old->object("saveDict"));
    reply->setInt("realTotalPage", screensOf(reply->intValue("totalRoom")) - 1);
    auto shown = Array::create();
    const std::size_t fromLeft = left ? std::min<std::size_t>(left->count(), kRoomsPerScreen) : 0;
    for (std::size_t i = 0; i < fromLeft; ++i) shown->add(left->at(i));
    std::size_t taken = 0;
    for (; taken < rooms->count() && shown->count() < kRoomsPerScreen; ++taken)
        shown->add(rooms->at(taken));
    for (std::size_t i = 0; i < shown->count(); ++i)
        reply->set(std::to_string(i + 1), shown->at(i));
    reply->set("saverooms", shown);
    const int placed = static_cast<int>((left ? left->count() : 0) + rooms->count());
    if (placed != kRoomsPerScreen) {
        auto rest = Array::create();
        for (std::size_t i = taken; i < rooms->count(); ++i) rest->add(rooms->at(i));
        reply->setText("isleft", "1");
        reply->setInt("leftCount", placed - kRoomsPerScreen);
        reply->set("leftRooms", rest);
    }
    describeLevel(*reply);
    old->clear();
    setRootDict(nullptr);
    finishList(reply);
}

void RoomListPage::finishList(Dictionary* reply) {
    setRootDict(Ref<Dictionary>(reply));
    // Worked in 64 bits and kept inside its well, whatever figures the server sends.
    if (auto* bar = dynamic_cast<engine::Sprite*>(getControlByName("spr_matchNums"))) {
        const int64_t most = reply->intValue("matchNumsMax");
        const int64_t scale = most == 0 ? 0 : kFullBar * reply->intValue("matchNums") / most;
        bar->setScaleX(static_cast<float>(std::clamp<int64_t>(scale, 0, kFullBar)));
    }
    loadPageData(reply);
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

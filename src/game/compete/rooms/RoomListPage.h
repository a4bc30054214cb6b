// One tab of the manager-room list: the rooms of the tab's type, nine to a screen, with the
// next and previous screen, quick join, the way back to the player's own room, the purchase
// of extra matches and the auto battle. Its screens are cut from the server's pages
// (RoomListScreens); the root shows the screen: its rooms at "1" …, "realPage",
// "realTotalPage", "next", "pre", and the rooms kept for the next screen ("isleft",
// "leftCount", "leftRooms").
//
// Layout "manager_main": nine ManagerRoomCard (positions "1" … "9"), tag 1001 Next, 1002
// Previous, 1003 and 1004 the quick join and the way back, "auto1" the auto battle (its
// "open panel" the progress page), "spr_matchNums" the bar of remaining matches.
#pragma once

#include <algorithm>
#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "game/compete/rooms/RoomListScreens.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace game {

class RoomListPage : public ui::PageOf<RoomListPage> {
  public:
    RoomListPage();
    static constexpr std::string_view kLayout = "manager_main";
    static constexpr std::string_view kCoachLockLayout = "manager_coach_locked";
    static constexpr std::string_view kChangeRoomLayout = "manager_lv3_changeroom";
    static constexpr std::string_view kAutoSetUpLayout = "manager_lv3_autobattle1";
    static constexpr std::string_view kRoomLayout = "manager_room";
    static constexpr std::string_view kBossRoomLayout = "manager_room2";
    static constexpr int kNextButton = 1001, kPreviousButton = 1002;
    static constexpr int kJoinButton = 1003, kBackButton = 1004;
    static constexpr int kCoachLock = 1099;
    static constexpr int kMostBoughtMatches = 25;
    static constexpr int kAutoBattleVip = 2;

    // The list page that exists, or null.
    static RoomListPage* curRoomListPage();

    int Callback(int tag, engine::Dictionary* reply, int result) override;
    void detailPanelDidClose(ui::PanelPage* page) override;
    static const engine::SelectorTable<RoomListPage> selectors;

    using PanelPage::loadPageData;
    // Shows the root and sets the paging buttons and the auto-battle button.
    void loadPageData(engine::Dictionary* root);
    // Forgets the list and asks for its first server page again.
    void redraw();

    void onNext(engine::Control* sender);
    void onPre(engine::Control* sender);
    void onFastJoin(engine::Control* sender);
    void onBack(engine::Control* sender);
    void addNum(engine::Control* sender);
    void onAuto(engine::Control* sender);

    // The room type of the tab the page stands on (1 normal, 2 coach).
    int roomType() const;
    // The server page last asked for (the first before any).
    int getSavedPage() const { return std::max(1, screens_.askedPage()); }
    engine::Control* getSavedSender() const { return savedSender_; }

  protected:
    ~RoomListPage() override;

  private:
    // --- replies (RoomListReplies.cpp)
    void onReply(int tag, engine::Dictionary* reply);
    void takeFirstList(engine::Dictionary* reply);
    void takeNextList(engine::Dictionary* reply);
    static engine::Ref<engine::Dictionary> listOf(const engine::Dictionary& reply);
    void showScreen(bool fromPage = false);
    void finishList(engine::Dictionary* root);
    void showCoachLock(engine::Dictionary* reply);
    void takeQuickJoin(engine::Dictionary* reply);
    void askForList(int page, engine::Control* sender, std::function<void()> undo = {});
    void askForAutoBattle();

    RoomListScreens screens_;
    engine::Ref<engine::Control> savedSender_;
};

using RoomListPageLoader = ui::PageLoaderFor<RoomListPage>;

// The layout that shows a room, by its id's first character ('1' rooms, '8' boss rooms,
// '9' too when `nines` is set); empty for any other.
std::string_view roomLayoutOf(std::string_view roomId, bool nines);

}  // namespace game

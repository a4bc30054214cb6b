// The quick friend picker ("common_quickpick"): a small grid of friends from which another
// screen takes one. The mail writer opens it with its own data, into which the picked
// friend's "friendId" and "friendName" go; the chat sets the private-chat flag first and
// gets the friend as its private target; the escort sets the mascot-list flag, asks for
// the friends who may escort a run (the menu type turns 1) and gets the picked one on its
// start page. Its failures are only logged.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class QuickFriendMenu : public ui::PageOf<QuickFriendMenu> {
  public:
    static constexpr std::string_view kLayout = "common_quickpick";
    static constexpr int kMascotFriends = 1;

    bool getIsMascotFriendList() const { return isMascotFriendList_; }
    void setIsMascotFriendList(bool on) { isMascotFriendList_ = on; }
    int getQuickFriendMenuType() const { return quickFriendMenuType_; }
    void setQuickFriendMenuType(int type) { quickFriendMenuType_ = type; }
    int getIsPrivateChat() const { return isPrivateChat_; }
    void setIsPrivateChat(int on) { isPrivateChat_ = on; }

    void loadPageData() override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<QuickFriendMenu> selectors;

    void btn_PressQuickFriend(engine::Control* sender);

  private:
    void pickMascotFriend(engine::Dictionary& chosen);
    void pickFriend(engine::Dictionary& chosen);

    bool isMascotFriendList_ = false;
    int quickFriendMenuType_ = 0;
    int isPrivateChat_ = 0;
};

using QuickFriendMenuLoader = ui::PageLoaderFor<QuickFriendMenu>;

}  // namespace game

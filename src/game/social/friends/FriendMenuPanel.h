// The friend menu ("friend_lv3_menu"), opened on a friend of the list with that friend's
// row as its data: a private chat with him, a mail to him, or his manager profile.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class FriendMenuPanel : public ui::PageOf<FriendMenuPanel> {
  public:
    static constexpr std::string_view kLayout = "friend_lv3_menu";

    static const engine::SelectorTable<FriendMenuPanel> selectors;

    void sendPrivateMessage(engine::Control* sender);
    void sendMail(engine::Control* sender);
    void showManagerDetail(engine::Control* sender);
};

using FriendMenuPanelLoader = ui::PageLoaderFor<FriendMenuPanel>;

}  // namespace game

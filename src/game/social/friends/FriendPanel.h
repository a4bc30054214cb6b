// The list page of the friends window ("friend_main"): the friends or the blacklist, as the
// window's tab asks (the request's "type"). A friend opens the friend menu; a row's delete
// button asks first, naming the friend, and the list is asked for again once it is done.
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class FriendPanel : public ui::PageOf<FriendPanel> {
  public:
    void alertPanelDidFinishAndClose(engine::Object* sender) override;
    static const engine::SelectorTable<FriendPanel> selectors;

    // A row's delete button: the question names the row's friend, escaped for the markup.
    void askToDelete(engine::Control* sender);
};

using FriendPanelLoader = ui::PageLoaderFor<FriendPanel>;

}  // namespace game

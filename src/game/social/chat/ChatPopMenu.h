// The small menu a tapped name in a chat line opens: the player's details, a private chat,
// and five requests that each ask first (friend, team, challenge, league, blacklist). It
// closes at the first answer to any of them. Only one such menu is open at a time.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace game {

class ChatPanel;

// The one name menu that may be open, shared by the chat page and its window.
class OpenPopMenu {
  public:
    static ui::Panel* panel();
    static bool isOpen();
    static void remember(ui::Panel* menu);
    static void forget();
};

class ChatPopMenu : public ui::PageOf<ChatPopMenu> {
  public:
    // The action buttons' tags.
    inline static constexpr int kDetails = 1, kPrivateChat = 2, kAddFriend = 3, kTeam = 4,
                                kChallenge = 5, kLeague = 6, kBlacklist = 7;

    void loadPageData() override;
    void panelDidClose() override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<ChatPopMenu> selectors;

    void PressActions(engine::Control* button);
    void AlertOK(engine::Object* alert);
    void AlertNO(engine::Object*) {}

    ChatPanel* getChatPage() const;
    void setChatPage(ChatPanel* page);
    int getTargetId() const { return targetId_; }
    const std::string& getTargetName() const { return targetName_; }
    void setTarget(int id, std::string name);

  protected:
    ~ChatPopMenu() override;

  private:
    void closeMenu();
    void openDetails();
    void chatPrivately();
    void askFirst(int action);

    engine::WeakRef<engine::Object> chatPage_;
    int targetId_ = -1;
    std::string targetName_;
};

using ChatPopMenuLoader = ui::PageLoaderFor<ChatPopMenu>;

}  // namespace game

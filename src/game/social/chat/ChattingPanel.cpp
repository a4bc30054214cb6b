#include "game/social/chat/ChattingPanel.h"

#include "game/social/chat/ChatPanel.h"
#include "game/social/chat/ChatPopMenu.h"

namespace game {

namespace {

constexpr std::string_view kLayout = "chat";

engine::Ref<ChattingPanel>& instance() {
    static auto* window = new engine::Ref<ChattingPanel>;  // never destroyed: see Destroy
    return *window;
}

}  // namespace

ChattingPanel* ChattingPanel::Instance() {
    if (instance()) return instance();
    auto window = engine::Ref<ChattingPanel>::adopt(new ChattingPanel);
    if (!window->init(kLayout)) return nullptr;
    auto* chat = dynamic_cast<ChatPanel*>(window->getPage());
    if (!chat || !chat->MyInit()) return nullptr;
    instance() = window;
    // Showing registers the page for the chat's pushes; they keep coming while it is closed.
    window->show();
    window->close(false);
    return window;
}

void ChattingPanel::ToggleVisible() {
    ChattingPanel* window = Instance();
    if (!window) return;
    if (window->parent())
        window->close(false);
    else
        window->show();
}

void ChattingPanel::Destroy() {
    if (instance() && instance()->parent()) instance()->close(false);
    instance() = nullptr;
}

ChatPanel* ChattingPanel::page() {
    return instance() ? dynamic_cast<ChatPanel*>(instance()->getPage()) : nullptr;
}

void ChattingPanel::close(bool flag) {
    // The menu is closed, not only hidden: a hidden one would go on listening and answering.
    if (const engine::Ref<ui::Panel> menu(OpenPopMenu::panel()); menu) menu->close(false);
    OpenPopMenu::forget();
    Panel::close(flag);
}

}  // namespace game

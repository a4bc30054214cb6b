// The engine's message box: a notice the player must see even when no screen can show it,
// such as the network module failing to start. The host installs how it is shown; until
// then it is written to the log.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

using MessageBoxPresenter = std::function<void(std::string_view message, std::string_view title)>;

void showMessageBox(std::string_view message, std::string_view title);
// Replaces how message boxes are shown (null goes back to the log); returns the previous.
MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter presenter);

}  // namespace engine

/*
 * Hands each notice to the installed presenter, or to the log while none is set.
 */
#include "engine/io/MessageBox.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

MessageBoxPresenter& presenter() {
    static MessageBoxPresenter installed;
    return installed;
}

}  // namespace

void showMessageBox(std::string_view message, std::string_view title) {
    if (presenter()) {
        // The views are sure to be valid only during this call, so a presenter that shows the text
        // later must copy it.
        presenter()(message, title);
        return;
    }
    log("message box: %.*s: %.*s", static_cast<int>(title.size()), title.data(),
        static_cast<int>(message.size()), message.data());
}

MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter replacement) {
    return std::exchange(presenter(), std::move(replacement));
}

}  // namespace engine

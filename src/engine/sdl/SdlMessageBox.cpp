/*
 * Installs a presenter that logs each engine message, then shows it as an SDL error dialog.
 */
#include "engine/sdl/SdlMessageBox.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/io/MessageBox.h"

namespace engine {

void SdlMessageBox::install() {
    setMessageBoxPresenter([](std::string_view message, std::string_view title) {
        // SDL needs null-terminated text, which a string view does not promise.
        const std::string titleText(title), messageText(message);
        log("message box: %s: %s", titleText.c_str(), messageText.c_str());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, titleText.c_str(), messageText.c_str(),
                                 nullptr);
    });
}

}  // namespace engine

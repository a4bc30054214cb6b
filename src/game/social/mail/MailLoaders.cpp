/*
 * Registers the mail's three page classes by name and its window by layout. The library passed in
 * receives just the page loaders; the window goes through registerTabWindow whichever library is
 * given.
 */
#include "game/social/mail/MailLoaders.h"

#include "game/shell/ScreenOpener.h"
#include "game/social/mail/MailInfoPart.h"
#include "game/social/mail/MailPage.h"
#include "game/social/mail/MailTabPanel.h"
#include "game/social/mail/MailWritePart.h"

namespace game {

void registerMailLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("MailPage", MailPageLoader::loader());
    library.registerNodeLoader("MailInfoPart", MailInfoPartLoader::loader());
    library.registerNodeLoader("MailWritePart", MailWritePartLoader::loader());
    // The window is created when the function is called, not at registration, and is null if its
    // init fails.
    registerTabWindow(MailTabPanel::kLayout,
                      [] { return engine::Ref<ui::TabPanel>(MailTabPanel::create()); });
}

}  // namespace game

/*
 * Registers a loader for five chat classes under the names by which layouts refer to them. The
 * strings must match the layouts' spelling exactly, and the call has to precede the reading of a
 * chat layout through the same library.
 */
#include "game/social/chat/ChatLoaders.h"

#include "game/social/chat/ChatLoudSpeaker.h"
#include "game/social/chat/ChatPanel.h"
#include "game/social/chat/ChatPopMenu.h"
#include "game/social/chat/ChatTextField.h"
#include "game/social/chat/QuickChatLabel.h"

namespace game {

void registerChatLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("ChatPanel", ChatPanelLoader::loader());
    library.registerNodeLoader("ChatPopMenu", ChatPopMenuLoader::loader());
    library.registerNodeLoader("ChatLoudSpeaker", ChatLoudSpeakerLoader::loader());
    library.registerNodeLoader("QuickChatLabel", QuickChatLabelLoader::loader());
    library.registerNodeLoader("ChatTextField", ChatTextFieldLoader::loader());
}

}  // namespace game

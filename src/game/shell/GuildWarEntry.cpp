#include "game/shell/GuildWarEntry.h"

#include "engine/core/Ref.h"
#include "game/shell/ScreenOpener.h"
#include "protocol/ids/guild_craft.h"
#include "ui/page/PanelPage.h"

namespace game {

namespace {

// The states in which the club is signed up or the war is on.
constexpr int kSignedUp = 4, kWarRunning = 5;

GuildWarStep opened(ui::Panel* window) {
    return window ? GuildWarStep::Opened : GuildWarStep::Refused;
}

GuildWarStep openSignUp(engine::Ref<engine::Dictionary> data) {
    ui::Panel* window = openScreen(kGuildWarSignUpLayout);
    if (window && window->getPage()) window->getPage()->reloadControls(data);
    return opened(window);
}

}  // namespace

GuildWarStep followGuildWarEntry(int tag, engine::Dictionary* reply, int result) {
    if (tag == msg::GuildCraftCheck && result == 0) {
        const int state = reply ? reply->intValue("state") : 0;
        if (state == kSignedUp || state == kWarRunning) return GuildWarStep::Join;
        return openSignUp(reply ? engine::Ref<engine::Dictionary>(reply)
                                : engine::Dictionary::create());
    }
    if (tag != msg::GuildCraftJoin) return GuildWarStep::NotEntry;
    if (result == 0 && reply && reply->uintValue("sectId") != 0)
        return opened(openScreen(kGuildWarLayout));
    // The reply reaches other listeners too: the sign-up page gets a copy marked at war.
    engine::Ref<engine::Dictionary> shown =
        reply ? reply->shallowCopy() : engine::Dictionary::create();
    shown->setInt("state", kWarRunning);
    return openSignUp(shown);
}

}  // namespace game

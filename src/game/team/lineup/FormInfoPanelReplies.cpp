// The line-up screen's replies and pushes. A refused drop puts the line-up back as it was
// and lets the player drag again.
#include "game/data/DataDmc.h"
#include "game/data/StaticGameData.h"
#include "game/team/lineup/FormInfoPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/mascot.h"
#include "protocol/ids/players.h"
#include "ui/page/PanelPage.h"
#include "ui/page/ScreenHost.h"

namespace game {

using engine::Dictionary;

// A refused or dropped drop is undone by its own request, before the page reloads.
int FormInfoPanel::Callback(int tag, Dictionary* reply, int result) {
    const engine::Ref<FormInfoPanel> keep(this);
    const engine::Ref<Dictionary> keepReply(reply);
    requests_.settle(tag, result);
    if (result != 0)
        onFailure(tag, result);
    else if (reply)
        onReply(tag, reply);
    return 0;
}

bool FormInfoPanel::onReply(int tag, Dictionary* reply) {
    switch (tag) {
        case msg::SavePresentsDrag:
            onRegistered(reply);
            return true;
        case msg::MascotList:
            if (model_.root()) model_.root()->set("mascotList", engine::Ref<Dictionary>(reply));
            reloadMascotInfo();
            return true;
        case msg::FormExchangePlayer:
            onExchanged();
            return true;
        case msg::FormBuyPresents:
            onSlotBought(reply);
            return true;
        case msg::FormList:
            model_.takeFormList(reply, StaticGameData::sharedInstance()->getTeamPlayersInfo());
            reloadPage();
            return true;
        case msg::PlayerList:
            // The hub may hear this reply after the screen: the roster is arranged first.
            StaticGameData::sharedInstance()->setTeamPlayersInfoDict(reply);
            model_.setRoot(reply->shallowCopy());
            reloadPage();
            return true;
        default:
            return false;
    }
}

void FormInfoPanel::onRegistered(Dictionary* reply) {
    model_.applyRegistration(reply);
    showMascotName();
    skipMascotReload_ = false;
    reloadPage();
}

// Every answer to an exchange unlocks the page, whether or not a finger still holds a card.
void FormInfoPanel::onExchanged() {
    curCard_ = nullptr;
    skipMascotReload_ = false;
    if (guideSaveNode_ && ui::ScreenHost::current().isGuideControl(guideSaveNode_))
        ui::ScreenHost::current().finishOperatingControl(guideSaveNode_);
    guideSaveNode_ = nullptr;
    reloadPage();
    showMascotName();
}

void FormInfoPanel::onSlotBought(Dictionary* reply) {
    if (Dictionary* role = DataDmc::curDataDmc()->getRoleInfo())
        role->setInt("presentNums", role->int64Value("presentNums") + 1);
    model_.setBoughtPlayer(reply->intValue("playerId"));
    request(msg::PlayerList);
    ui::ScreenHost::current().refreshHubTopBar();
}

// The page shows the refusal; the refused drop is undone already, so the cards show what the
// server keeps, and the page takes drops again.
void FormInfoPanel::onFailure(int tag, int result) {
    if (ui::PanelPage* page = getPage()) page->onFailed(tag, result);
    if (tag == msg::FormExchangePlayer) {
        curCard_ = nullptr;
        guideSaveNode_ = nullptr;
    }
    if (tag == msg::FormExchangePlayer || tag == msg::SavePresentsDrag) {
        skipMascotReload_ = false;
        reloadPage();
        showMascotName();
    }
}

}  // namespace game

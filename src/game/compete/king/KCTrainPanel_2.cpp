#include "game/compete/king/KCTrainPanel_2.h"

#include "engine/layout/SelectorTable.h"
#include "game/compete/king/KingChallengeMainPanel.h"
#include "game/compete/king/KingLadder.h"
#include "protocol/ids/king_match.h"
#include "ui/page/Panel.h"

namespace game {

namespace {

using engine::Dictionary;

KCTrainPanel_2* current = nullptr;

}  // namespace

KCTrainPanel_2* KCTrainPanel_2::curKCTrainPanel_2() {
    return current;
}

KCTrainPanel_2::KCTrainPanel_2() {
    current = this;
}

KCTrainPanel_2::~KCTrainPanel_2() {
    if (current == this) current = nullptr;
}

bool KCTrainPanel_2::init() {
    return PanelPage::init();
}

const engine::SelectorTable<KCTrainPanel_2> KCTrainPanel_2::selectors{
    {"onStop", &KCTrainPanel_2::onStop},
    {"onBack", &KCTrainPanel_2::onBack},
};

void KCTrainPanel_2::reloadControls(Dictionary* data) {
    if (engine::Node* window = parent())
        if (engine::Node* closeButton = window->getChildByTag(ui::kCloseButtonTag))
            closeButton->setVisible(false);
    PanelPage::reloadControls(data);
}

// The reply is shared with the map, which listens for it too: the list goes into a copy.
int KCTrainPanel_2::Callback(int tag, Dictionary* reply, int result) {
    if (result != 0) {
        onFailed(tag, result);
    } else if (tag == msg::KingMatchTrainEnd) {
        close(false);
    } else if (tag == msg::KingMatchMain && reply) {
        const engine::Ref<Dictionary> progress = reply->shallowCopy();
        king::addTrainingProgress(*progress, king::loadedTables().kingMatch);
        reloadControls(progress);
    }
    return 0;
}

void KCTrainPanel_2::onStop(engine::Control* sender) {
    sendRequest(
        {msg::KingMatchTrainEnd, Dictionary::create(), engine::Ref<engine::Control>(sender)});
}

// With nothing left to wait for, leaving ends the training; else it goes on on the server
// and the king challenge closes.
void KCTrainPanel_2::onBack(engine::Control* sender) {
    const Dictionary* root = getRootDict();
    if (!root) return;
    if (root->intValue("needTime") < 1) return onStop(sender);
    const engine::Ref<KCTrainPanel_2> keep(this);
    if (KingChallengeMainPanel* map = KingChallengeMainPanel::curKingChallengeMainPanel())
        map->close(false);
    close(false);
}

}  // namespace game

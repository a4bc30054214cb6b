/*
 * Shows one club's detail and sends the request to fight it. reloadControls turns the reward text
 * into item names before the base draws the controls, and onFight takes the club's id from the
 * root dictionary.
 */
#include "game/compete/king/KingChallengeMInfoPanel.h"

#include "engine/layout/SelectorTable.h"
#include "game/compete/king/KingChallengeMainPanel.h"
#include "game/compete/king/KingLadder.h"
#include "protocol/ids/king_match.h"

namespace game {

using engine::Dictionary;

const engine::SelectorTable<KingChallengeMInfoPanel> KingChallengeMInfoPanel::selectors{
    {"onFight", &KingChallengeMInfoPanel::onFight},
};

void KingChallengeMInfoPanel::reloadControls(Dictionary* data) {
    if (data) {
        const std::string gifts =
            king::giftList(data->text("rewardGift"), king::loadedTables().items);
        if (!gifts.empty()) {
            // Writes into the dictionary it was given; the map passes the copy made by
            // opponentDetail, so the static table stays unchanged. Without any known item the data
            // goes on to the base as it came.
            data->setText("giftlist", gifts);
            setRootDict(engine::Ref<Dictionary>(data));
        }
    }
    PanelPage::reloadControls(data);
}

void KingChallengeMInfoPanel::onFight(engine::Control* sender) {
    const Dictionary* root = getRootDict();
    if (!root) return;
    auto fields = Dictionary::create();
    // The table row calls the id "teamId", the request "kingMatchId".
    fields->setInt("kingMatchId", root->intValue("teamId"));
    sendRequest({msg::KingMatchFight, fields, engine::Ref<engine::Control>(sender)});
}

// The fight closes the window. The map asks for its data again, which tells of the match
// being played; its report reaches the map too.
int KingChallengeMInfoPanel::Callback(int tag, Dictionary*, int result) {
    if (result != 0)
        onFailed(tag, result);
    else if (tag == msg::KingMatchFight) {
        ui::sendFor(KingChallengeMainPanel::curKingChallengeMainPanel(),
                    {msg::KingMatchMain, Dictionary::create()});
        close(false);
    }
    return 0;
}

}  // namespace game

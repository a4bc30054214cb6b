/*
 * Deals the reward cards, turns them face down step by step and leads back to the map. Replies
 * arrive in Callback: a reward reply starts a deal, while both kinds of pick go to takePick. A
 * deal resets the counters, fills the root and schedules removeAction, which advances actionCount_
 * on each run until the backs are shown.
 */
#include "game/compete/king/KCRewardPanel.h"

#include "engine/layout/SelectorTable.h"
#include "game/compete/king/KingChallengeMainPanel.h"
#include "game/compete/king/KingLadder.h"
#include "game/data/JsonData.h"
#include "protocol/ids/king_match.h"
#include "ui/widgets/CustomCard.h"

namespace game {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

}  // namespace

bool KCRewardPanel::init() {
    return PanelPage::init();
}

// A question still open about a paid pick goes with the window.
KCRewardPanel::~KCRewardPanel() {
    // The alert is held weakly, so one already gone yields nothing here. Its target is cleared
    // before closing, so that it no longer points at the page being destroyed.
    if (const Ref<ui::AlertPanel> alert = alert_.lock()) {
        alert->setTarget(nullptr);
        alert->close(false);
    }
}

const engine::SelectorTable<KCRewardPanel> KCRewardPanel::selectors{
    {"onSelectConfirm", &KCRewardPanel::onSelectConfirm},
    {"onContinue", &KCRewardPanel::onContinue},
};

void KCRewardPanel::reloadControls(Dictionary* data) {
    PanelPage::reloadControls(data);
}

Ref<Array> KCRewardPanel::getRewardsByMatchId(int opponent) const {
    king::Tables tables = king::loadedTables();
    // This reference holds the item table until rewardItems has returned.
    const Ref<Dictionary> items = JsonData::readDictionaryTable("item_info");
    tables.items = items;
    return king::rewardItems(opponent, tables);
}

int KCRewardPanel::Callback(int tag, Dictionary* reply, int result) {
    if (result != 0) {
        onFailed(tag, result);
    } else if (tag == msg::KingMatchReward) {
        deal(tag, reply);
    } else if (tag == msg::KingMatchGetReward || tag == msg::KingMatchReReward) {
        takePick(reply);
    }
    return 0;
}

// Hides the children of the card's content, not the card itself, which stays in place. A tag
// without such a card is passed over.
void KCRewardPanel::showFaces(int card, bool shown) {
    auto* face = dynamic_cast<ui::CustomCard*>(getChildByTag(card));
    ui::SubPage* content = face ? face->getCellContent() : nullptr;
    if (!content) return;
    for (const auto& child : content->children()) child->setVisible(shown);
}

void KCRewardPanel::enableGo(bool enabled) {
    if (auto* go = controlNamed<engine::Control>("btn_go")) go->setEnabled(enabled);
}

// Five faces up, then turned down one by one; the backs to pick come after them.
void KCRewardPanel::deal(int tag, Dictionary* reply) {
    if (!reply) return;
    selectCount_ = 0;
    // Steps count from 1, because removeAction finds the face from the step number.
    actionCount_ = 1;
    for (int card = kFirstFace; card < kFirstFace + kCards; ++card) showFaces(card, true);
    if (engine::Node* dealing = getChildByTag(kDealing)) dealing->setVisible(true);
    // The items are added to a copy, so the reply itself does not gain the key.
    const Ref<Dictionary> dealt = reply->shallowCopy();
    dealt->set("items", getRewardsByMatchId(reply->intValue("kingMatchId")));
    setRootDict(nullptr);  // the window may have opened on the map's data
    PanelPage::onSucceed(tag, dealt);
    for (int back = kFirstBack; back < kFirstBack + kCards; ++back)
        if (engine::Node* node = getChildByTag(back)) node->setVisible(false);
    // Stays off until takePick turns it on again with the answer to a pick.
    enableGo(false);
    // The repeat count excludes the first run: 5 repeats make 6 runs, five for the faces and one
    // for the backs.
    schedule(&KCRewardPanel::removeAction, kTurnInterval, kLastStep - 1, kTurnDelay);
}

void KCRewardPanel::removeAction(float) {
    if (actionCount_ >= 1 && actionCount_ <= kCards) {
        // Step 1 hides card 11 - 1 + 1 = 11, step 5 hides card 15.
        showFaces(kFirstFace - 1 + actionCount_, false);
    } else if (actionCount_ == kLastStep) {
        for (int back = kFirstBack; back < kFirstBack + kCards; ++back)
            if (engine::Node* node = getChildByTag(back)) node->setVisible(true);
        if (engine::Node* dealing = getChildByTag(kDealing)) dealing->setVisible(false);
        unschedule(&KCRewardPanel::removeAction);
    }
    ++actionCount_;
}

// The map opens what follows a reward.
void KCRewardPanel::onContinue(engine::Control* sender) {
    if (sender) sender->setEnabled(false);
    // Closing may drop the last other reference to the page; this one keeps it alive until the
    // method ends.
    const Ref<KCRewardPanel> keep(this);
    close(false);
    KingChallengeMainPanel* map = KingChallengeMainPanel::curKingChallengeMainPanel();
    auto* opener = map ? dynamic_cast<engine::Control*>(
                             map->getChildByTag(KingChallengeMainPanel::kRewardControl))
                       : nullptr;
    if (opener) map->openPanel(opener);
}

}  // namespace game

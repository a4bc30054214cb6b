// The training screen's answer to its save: the totals that were sent become the saved
// values, and points added while the save was on its way stay added, paid for.
#include <algorithm>
#include <cstdint>

#include "game/data/PlayerDetail.h"
#include "game/data/StaticGameData.h"
#include "game/team/players/AttributeTraining.h"
#include "game/team/players/SkillEnchantmentPanel.h"
#include "game/team/players/TrainCampRules.h"
#include "protocol/ids/players.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

void SkillEnchantmentPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag != msg::PlayerTrainingPlayer || !reply) return PanelPage::onSucceed(tag, reply);
    const Ref<engine::Array> sent = std::move(sent_);
    const int64_t paidLater = remainingAtSave_ - remainingPoints_;
    if (Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo())
        manager->setInt("trainPoint", reply->int64Value("trainPoint"));
    if (sent) applySaved(*sent);
    reloadControls(getRootDict());
    keepLaterAdditions(paidLater);
}

void SkillEnchantmentPanel::onFailed(int tag, int result) {
    if (tag == msg::PlayerTrainingPlayer) sent_ = nullptr;
    PanelPage::onFailed(tag, result);
}

// The club's own copy of the player takes the confirmed values too: the one given, and the
// one of his id in the club's list as it stands now, which a refresh while the screen was
// open may have replaced.
void SkillEnchantmentPanel::applySaved(const engine::Array& sent) {
    Dictionary* player = getRootDict();
    if (!player) return;
    const std::string& id = player->text("playerId");
    Dictionary* listed =
        id.empty() ? nullptr
                   : playerById(StaticGameData::sharedInstance()->getTeamPlayersInfo(), id);
    if (listed == source_.get()) listed = nullptr;
    Dictionary& added = additionsOf(*player);
    for (const Dictionary& node : engine::dictionariesOf(&sent)) {
        const int type = node.intValue("type");
        if (type < 1 || type > static_cast<int>(kTrainedAttributes.size())) continue;
        const char* attribute = kTrainedAttributes[static_cast<std::size_t>(type - 1)];
        const int total = node.intValue("num");
        const int64_t now = int64_t{player->intValue(attribute)} + added.intValue(attribute);
        player->setInt(attribute, total);
        added.setInt(attribute, std::max<int64_t>(0, now - total));
        if (source_) source_->setInt(attribute, total);
        if (listed) listed->setInt(attribute, total);
    }
}

// What the later points cost comes off the server's count; should it not cover them, they
// are dropped instead.
void SkillEnchantmentPanel::keepLaterAdditions(int64_t paidLater) {
    if (paidLater <= 0) return;
    if (remainingPoints_ - paidLater < 0) return discardAllChanges(nullptr);
    remainingPoints_ -= paidLater;
    showRemaining();
}

}  // namespace game

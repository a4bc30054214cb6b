/*
 * Works on player dictionaries matched by "playerId": it marks those in training, finds one, and
 * merges a fresh list over an earlier copy, beside two small formulas for price and excitation
 * limit.
 */
#include "game/team/players/TrainCampRules.h"

#include "ui/config/DictionaryHelpers.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

constexpr int kUsualPrice = 300;
constexpr int kTopExcitingLevel = 64, kTopExciting = 100;

}  // namespace

int markTraining(Array& players, const Array* trainingList) {
    for (Dictionary& player : engine::dictionariesOf(&players)) player.setText("training", "0");
    int found = 0;
    for (const Dictionary& listed : engine::dictionariesOf(trainingList)) {
        for (Dictionary& player : engine::dictionariesOf(&players)) {
            if (player.text("playerId") != listed.text("playerId")) continue;
            player.setText("training", "1");
            ++found;
            break;
        }
    }
    return found;
}

int durationPrice(int tag, int vipLevel) {
    if (tag != kLongTraining) return kUsualPrice;
    // Tiers are tested from the top down, so VIP 7 and 8 both pay 480.
    if (vipLevel > 8) return 540;
    if (vipLevel > 6) return 480;
    if (vipLevel > 4) return 420;
    if (vipLevel > 2) return 360;
    return kUsualPrice;
}

int maxExciting(int level) {
    // Integer division raises the limit every five levels: level 23 gives 20 + 35 = 55 and level
    // 64 gives 95, so the cap at 65 continues the steps.
    return level > kTopExcitingLevel ? kTopExciting : level / 5 * 5 + 35;
}

Dictionary* playerById(const Dictionary* root, const std::string& playerId) {
    for (Dictionary& player : engine::dictionariesOf(root ? root->array("players") : nullptr))
        if (player.text("playerId") == playerId) return &player;
    return nullptr;
}

Ref<Dictionary> campRoster(const Dictionary& players, const Dictionary* earlier) {
    Ref<Dictionary> own = players.shallowCopy();
    for (const char* key : kCampKeys)
        if (earlier && earlier->has(key)) own->set(key, Ref<engine::Object>(earlier->object(key)));
    if (!players.array("players")) return own;
    auto copies = Array::create();
    for (const Dictionary& player : engine::dictionariesOf(players.array("players"))) {
        const Dictionary* before = playerById(earlier, player.text("playerId"));
        // Fresh fields go over the earlier copy, so those that only the camp holds survive. The
        // fresh list decides who is in: a new player starts empty, and one no longer listed drops
        // out.
        Ref<Dictionary> copy = before ? before->shallowCopy() : Dictionary::create();
        ui::appendOrUpdateDict(copy, &player);
        copies->add(copy);
    }
    own->set("players", copies);
    return own;
}

}  // namespace game

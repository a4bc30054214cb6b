/*
 * Receives the listed pushes through Callback and keeps them by message id. Most are held as the
 * latest dictionary, while card effects build up in a list. The time notice also sets the pair of
 * clock readings from which currentServerTime counts on. Registration and stored data are
 * separate, so a reset empties the store without ending the listening.
 */
#include "game/data/NotificationCenter.h"

#include "engine/core/Array.h"
#include "engine/core/Clock.h"
#include "game/data/JsonData.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/challenge.h"
#include "protocol/ids/classic_boss.h"
#include "protocol/ids/system.h"
#include "ui/config/DictionaryHelpers.h"

namespace game {

namespace {

// In the order they are registered.
constexpr int kKeptMessages[] = {
    msg::ClassicCurrentBossNotify,
    msg::ClassicRoleClientJoinResult,
    msg::ClassicManagerCardNotify,
    msg::ClassicTeamInfoNotify,
    msg::SysTimeNotify,
    msg::ClassicCardEffectNotify,
    msg::PushChallengeFightReward,
};

}  // namespace

NotificationCenter* NotificationCenter::sharedInstance() {
    static NotificationCenter* shared = new NotificationCenter();  // lives as long as the process
    return shared;
}

void NotificationCenter::registerNotifications() {
    for (const int id : kKeptMessages) ConnectorProxy::Instance()->PushCommand(this, id, id);
}

engine::Dictionary* NotificationCenter::savedNotificationForMessageID(int id) const {
    return messages_ ? messages_->dict(id) : nullptr;
}

int64_t NotificationCenter::currentServerTime() const {
    // With a notice of 1000 that arrived at device time 400, a device time of 430 gives 1030.
    // While both fields are 0, the result is the device's own time.
    return serverTime_ + (engine::wallSeconds() - localTime_);
}

int NotificationCenter::Callback(int tag, engine::Dictionary* dictionary, int result) {
    // A failed delivery is neither kept nor trusted with the clock.
    if (result != 0 || !dictionary) return 0;
    // Made on the first delivery and again after a reset; keepCardEffect relies on it being there.
    if (!messages_) messages_ = engine::Dictionary::create();
    // Returns before the general store below, which would replace the collected log with a single
    // notice.
    if (tag == msg::ClassicCardEffectNotify) {
        keepCardEffect(dictionary);
        return 0;
    }
    messages_->set(tag, engine::Ref<engine::Object>(dictionary));
    if (tag == msg::SysTimeNotify) {
        // Both readings are taken together, as their difference is what the clock rests on.
        localTime_ = engine::wallSeconds();
        serverTime_ = dictionary->int64Value("time");
    }
    return 0;
}

// The card effects are a log of every notice, each with its card's row.
void NotificationCenter::keepCardEffect(engine::Dictionary* effect) {
    auto* cards = JsonData::curDataJson()->dictionary("classic_card_info");
    // The card's row is merged before the notice is stored; the row is null when the table or the
    // card is absent.
    ui::appendOrUpdateDict(effect, cards ? cards->dict(effect->text("cardId")) : nullptr);
    if (auto* kept = messages_->dict(msg::ClassicCardEffectNotify)) {
        if (auto* logs = kept->array("logs")) return logs->add(effect);
    }
    // First notice, or a kept entry without a list: a new list is started in the {"logs": [...]}
    // form.
    auto logs = engine::Array::create();
    logs->add(effect);
    auto kept = engine::Dictionary::create();
    kept->set("logs", logs);
    messages_->set(msg::ClassicCardEffectNotify, kept);
}

void NotificationCenter::reset() {
    messages_ = nullptr;
    localTime_ = serverTime_ = 0;
}

}  // namespace game

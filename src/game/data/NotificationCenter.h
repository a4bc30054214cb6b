// Keeps the server pushes that arrive while no interested screen is open, and the server's
// clock. Screens ask it for a saved push when they open; every countdown asks it for the
// server time: the time of the last successful time notice (771) plus the seconds the
// device counted since it arrived.
#pragma once

#include <cstdint>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "network/ProtocolCallback.h"

namespace game {

class NotificationCenter final : public ProtocolCallback {
  public:
    static NotificationCenter* sharedInstance();

    // Listens for good to the kept pushes, each with its message id as the tag. Registering
    // again adds nothing.
    void registerNotifications();
    // The last dictionary kept for the id (for the card effects, {"logs": [...]}), or null.
    engine::Dictionary* savedNotificationForMessageID(int id) const;
    // Seconds since the epoch on the server's clock; the device's clock before any notice.
    int64_t currentServerTime() const;

    int Callback(int tag, engine::Dictionary* dictionary, int result) override;

    engine::Dictionary* getMessages() const { return messages_; }
    void setMessages(engine::Dictionary* messages) { messages_ = messages; }
    // The device's time when the last time notice arrived; 0 before.
    int64_t getLocalTime() const { return localTime_; }
    void setLocalTime(int64_t seconds) { localTime_ = seconds; }
    // The "time" of that notice; 0 before.
    int64_t getServerTime() const { return serverTime_; }
    void setServerTime(int64_t seconds) { serverTime_ = seconds; }

    // At logout: the next account starts with no saved push and no clock.
    void reset();

  private:
    NotificationCenter() = default;
    void keepCardEffect(engine::Dictionary* effect);

    engine::Ref<engine::Dictionary> messages_;
    int64_t localTime_ = 0, serverTime_ = 0;
};

}  // namespace game

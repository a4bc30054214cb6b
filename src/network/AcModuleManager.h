// The network module: the process-wide owner of the protocol manager, the connector and
// the user handle. It starts the event loop and the network thread at start-up and carries
// out the login sequence: connect, start frame, login request.
#pragma once

#include <memory>

#include "network/AcConnector.h"
#include "network/AcProtocolManager.h"
#include "network/AcUser.h"

class AcModuleManager {
  public:
    static constexpr int kSocketSlots = 200;

    // The module, created on first use.
    static AcModuleManager* InstancePtr();

    AcModuleManager(const AcModuleManager&) = delete;
    AcModuleManager& operator=(const AcModuleManager&) = delete;
    ~AcModuleManager();

    // Starts the loop and the network thread once: 0, or -1.
    int Init();
    // Connects when needed and logs in with the connector's token. `force` replaces an open
    // connection. 1 when a connection exists and none is forced, 0 when the login request
    // was queued (or there is no token to log in with), -1 when it cannot be queued.
    int Login(bool force);

    AcProtocolManager* GetProtocolManager() const { return protocolManager_.get(); }
    AcConnector* GetConnector() const { return connector_.get(); }
    AcUser* GetUser() const { return user_.get(); }

  private:
    AcModuleManager();

    std::unique_ptr<AcProtocolManager> protocolManager_;
    std::unique_ptr<AcConnector> connector_;
    std::unique_ptr<AcUser> user_;
};

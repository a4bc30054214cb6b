// The single entry from the transport into the reply side: every accepted frame goes
// through Extract to the reply switch. It also keeps a table of per-id handler functions,
// which nothing in the game fills; Extract does not consult it.
#pragma once

#include <cstdint>
#include <map>

#include "transport/ac_package.h"

class AcUser;

class AcProtocolManager {
  public:
    using Handler = int (*)(AcUser*, ac_package_head*, ac_buffer*);

    AcProtocolManager() = default;
    AcProtocolManager(const AcProtocolManager&) = delete;
    AcProtocolManager& operator=(const AcProtocolManager&) = delete;
    virtual ~AcProtocolManager() = default;

    // 0, or -1 for a null handler or an id already in the table.
    int InsertFunction(uint16_t id, Handler handler);
    // The reply switch's answer for the frame: less than 0 closes the connection.
    int Extract(AcUser* user, ac_package_head* head, ac_buffer* body);

  private:
    std::map<uint16_t, Handler> handlers_;
};

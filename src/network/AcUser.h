// The handle through which the reply switch and the sending functions reach the connector.
#pragma once

#include "network/AcConnector.h"

class AcUser {
  public:
    explicit AcUser(AcConnector* connector) : connector_(connector) {}

    AcConnector* GetConnector() const { return connector_; }
    int fd() const { return connector_->fd(); }

  private:
    AcConnector* connector_;
};

// The journeys' fixture outside a test run: the client logged in on the practice server in
// this process, the way a player gets there, and left at the hub.
#pragma once

#include <memory>

#include "ClientJourney.h"

namespace bench {

class HubSession final : public journeys::ClientJourney {
  public:
    HubSession() { SetUp(); }
    ~HubSession() override { TearDown(); }

    // Logs in with the practice club and waits for its hub; false when it never came.
    bool reachHub(const Start& how = {});
    bool reachedHub = false;
    using journeys::ClientJourney::desktop;
    using journeys::ClientJourney::named;
    using journeys::ClientJourney::play;
    using journeys::ClientJourney::send;
    using journeys::ClientJourney::shows;
    using journeys::ClientJourney::Start;
    using journeys::ClientJourney::tap;
    using journeys::ClientJourney::window;

  private:
    void TestBody() override {}
};

// VmRSS from /proc/self/status, in kilobytes; 0 when it cannot be read.
double residentKilobytes();

}  // namespace bench

// Answers the frames of one connection: checks that it opens with the start frame,
// records every frame, decodes each request with the class of its id, and builds what
// goes back from the test's answer, else from the data files and the feature's rule.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Exchange.h"
#include "Frames.h"
#include "PracticeData.h"
#include "ServerState.h"

namespace practice {

struct Outcome {
    std::vector<Frame> frames;
    bool drop = false;
};

class RequestHandler {
  public:
    RequestHandler(const PracticeData& data, ServerState& state) : data_(data), state_(state) {}

    Outcome handle(Session& session, const Frame& frame);

    // The frame of a reply or push built from a JSON object's text (empty: defaults);
    // nothing when the id has no reply or push. Problems go to the log.
    static std::optional<Frame> message(uint16_t id, const std::string& json, uint16_t result);

  private:
    Outcome fromAnswer(uint16_t id, const Answer& answer) const;
    Outcome fromData(Session& session, uint16_t id, const engine::Dictionary& request);
    static std::optional<Frame> build(uint16_t id, const engine::Dictionary* fields,
                                      uint16_t result);

    const PracticeData& data_;
    ServerState& state_;
};

}  // namespace practice

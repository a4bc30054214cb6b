#include "Faults.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "MessageCodec.h"
#include "engine/io/JsonReader.h"
#include "protocol/MessageCatalogue.h"
#include "protocol/ids/login.h"

namespace {

using practice::Answer;
using practice::faultyResponder;

// What the responder makes of a run of requests: -1 where the usual answer stands.
std::vector<int> kinds(practice::FaultPlan plan, int requests) {
    auto responder = faultyResponder(plan);
    std::vector<int> out;
    for (int i = 0; i < requests; ++i) {
        const auto answer = responder(msg::PlayerGameData);
        out.push_back(answer ? static_cast<int>(answer->kind) * 100 + answer->result : -1);
    }
    return out;
}

TEST(Faults, TheSameSeedGivesTheSameFaultsAndTheShareHolds) {
    EXPECT_EQ(kinds({.seed = 9, .share = 0.3}, 200), kinds({.seed = 9, .share = 0.3}, 200));
    EXPECT_NE(kinds({.seed = 9, .share = 0.3}, 200), kinds({.seed = 10, .share = 0.3}, 200));
    EXPECT_EQ(std::set<int>{-1}, [] {
        const auto none = kinds({.seed = 9, .share = 0}, 200);
        return std::set<int>(none.begin(), none.end());
    }());

    std::set<Answer::Kind> seen;
    auto every = faultyResponder({.seed = 3, .share = 1});
    for (int i = 0; i < 200; ++i) {
        const auto answer = every(msg::PlayerGameData);
        ASSERT_TRUE(answer) << "a share of 1 faults every request";
        seen.insert(answer->kind);
    }
    EXPECT_EQ(seen.size(), 3u) << "replies, silences and drops all come";
}

// Every reply and push takes its extreme fields: encoded, or refused as too long for a
// frame, never a crash or a field that does not fit its class.
TEST(Faults, ExtremeFieldsFitEveryInboundClass) {
    std::mt19937_64 random(5);
    for (const auto& info : protocol::allMessages()) {
        if (!practice::MessageCodec::hasInbound(info.id)) continue;
        const auto json = practice::extremeFields(info.id, random);
        const auto fields = engine::JsonReader::parseDictionary(json);
        ASSERT_TRUE(fields) << info.name << ": " << json;
        std::vector<std::string> problems;
        practice::MessageCodec::encodeInbound(info.id, fields.get(), 0, problems);
        EXPECT_TRUE(problems.empty()) << info.name << ": " << problems.front();
    }
}

}  // namespace

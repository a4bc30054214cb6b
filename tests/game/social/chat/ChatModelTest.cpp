// The chat's rules on their own: the rate limit, the lists' trimming, the request of each
// channel and the text a chat field keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/social/chat/ChatChannels.h"
#include "game/social/chat/ChatHistory.h"
#include "game/social/chat/ChatRateLimit.h"
#include "game/social/chat/ChatTextField.h"
#include "protocol/ids/chat.h"

namespace chat_test {
namespace {

using namespace game::chat;

// A send counts as quick when it follows closely on the one before. In the first case 101, 102,
// 103 and 104 are quick, and 104, the fourth, is refused. The block then runs from the refusal:
// 110 is still refused, 111 passes. In the last case the pause before 112 does not clear the
// count: 101, 102 and 113 are the first three, so 114 is refused.
TEST(ChatRateLimit, TheFourthQuickSendIsRefusedAndOnlyTheBlocksEndForgivesIt) {
    struct Case {
        // Press times in ascending order; allowed holds the expected answer at the same index, so
        // both lists need the same length.
        std::vector<long long> seconds;
        std::vector<bool> allowed;
    };
    const Case cases[] = {
        {{100, 101, 102, 103, 104}, {true, true, true, true, false}},
        {{100, 101, 102, 103, 104, 110}, {true, true, true, true, false, false}},
        {{100, 101, 102, 103, 104, 111, 112}, {true, true, true, true, false, true, true}},
        {{100, 101, 102, 112, 113, 114}, {true, true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        // The limit remembers earlier presses, so each case starts with a new one.
        ChatRateLimit limit;
        for (std::size_t i = 0; i < c.seconds.size(); ++i)
            EXPECT_EQ(limit.allow(c.seconds[i]), c.allowed[i]) << "press at " << c.seconds[i];
    }
}

TEST(ChatHistory, AListPastItsCapLosesItsOlderHalfAndFreesTheLines) {
    ChatHistory history;
    // A weak reference does not keep the cell alive, so it turns null once the last list lets go
    // of the line.
    engine::WeakRef<game::ChatRecordCell> first;
    for (int i = 0; i < 101; ++i) {
        auto cell = game::ChatRecordCell::create();
        if (i == 0) first = cell.get();
        history.store(kWorld, cell);
    }
    // The 101 world lines have lost their older 50. The all list got the same lines but has a
    // higher cap, so it still has them all.
    EXPECT_EQ(history.list(kWorld)->size(), 51u);
    EXPECT_EQ(history.list(kAll)->size(), 101u);
    EXPECT_TRUE(first.get()) << "the all list still holds the first line";
    // Channel 7 has no list of its own, so these lines go to the all list alone: 101 + 100 = 201,
    // which trims to 101 and drops the first line.
    for (int i = 0; i < 100; ++i) history.store(7, game::ChatRecordCell::create());
    EXPECT_EQ(history.list(kAll)->size(), 101u) << "201 lines become 101";
    EXPECT_FALSE(first.get()) << "a line no list holds is gone";
    EXPECT_EQ(history.list(kWorld)->size(), 51u);
    EXPECT_EQ(history.list(7), nullptr);
}

TEST(ChatChannels, EachTabSendsAsItsChannelsRequestOrNotAtAll) {
    EXPECT_EQ(requestForChannel(kAll, false), msg::PlayerChat);
    EXPECT_EQ(requestForChannel(kTeam, false), msg::PlayerChat);
    // The flag says whether there is a private partner; of the tabs tried with both values,
    // private is the one where it changes the answer.
    EXPECT_EQ(requestForChannel(kPrivate, true), msg::PlayerPrivateChat);
    EXPECT_EQ(requestForChannel(kPrivate, false), std::nullopt);
    EXPECT_EQ(requestForChannel(kLoudspeaker, false), msg::PhpChat);
    for (const int none : {kSystem, kNews, 7, 11})
        EXPECT_EQ(requestForChannel(none, true), std::nullopt) << none;
}

TEST(ChatTextField, KeptTextIsCutToWholeCharactersWithinTheLimits) {
    std::string forty;
    for (int i = 0; i < 40; ++i) forty += "球";
    // Here the character limit cuts first: 30 characters of three bytes each are 90 bytes.
    EXPECT_EQ(game::keptText(forty, 30, 1023).size(), 90u);
    // One byte, then three-byte characters: 1023 bytes would end inside the 342nd one.
    std::string long_ = "a";
    for (int i = 0; i < 400; ++i) long_ += "球";
    const std::string kept = game::keptText(long_, 999, 1023);
    // Here the byte limit cuts first: 1 + 340 * 3 = 1021, and one more character would need 1024
    // bytes.
    EXPECT_EQ(kept.size(), 1021u);
    EXPECT_EQ(kept, long_.substr(0, 1021));
}

}  // namespace
}  // namespace chat_test

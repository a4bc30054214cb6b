// The practice server's bag for one account: uses, sales and merges take only what the bag
// holds, the starter pack gives its cards, a loudspeaker line uses up a loudspeaker, a
// star-up takes the player's own star card, and another account's bag stays as the data
// files give it.
#include <gtest/gtest.h>

#include <string>

#include "AccountServerTest.h"
#include "GameClient.h"
#include "engine/core/Array.h"
#include "protocol/ids/chat.h"
#include "protocol/ids/items.h"
#include "protocol/ids/players.h"
#include "support/TextDictionary.h"

namespace {

using practice_test::GameClient;
using practice_test::replyFields;
using support::textDictionary;

constexpr uint16_t kNoSuchItem = 10303, kUseFailed = 10306, kMergeFailed = 10307;
constexpr uint16_t kTooFewCards = 15001;

// Every test logs in as bag-one and counts from the bag's starting contents, so no change may
// carry over from one test to another.
class BagServerTest : public practice_test::AccountServerTest {
  protected:
    BagServerTest() : AccountServerTest("背包经理") {}
    void SetUp() override {
        // GoogleTest calls only the overriding SetUp, so the base's has to be called by hand, and
        // before the login.
        AccountServerTest::SetUp();
        client = loggedIn("bag-one");
    }
    // Gives only the result code, 0 for success. It hides the base's ask of the same name, which
    // also gives the reply and must therefore be called with its class name, as the star card test
    // does.
    uint16_t ask(GameClient& to, uint16_t id, engine::Ref<engine::Dictionary> fields) {
        return resultOf(to, id, std::move(fields));
    }
    // How many of the item the account's bag lists.
    int64_t held(GameClient& of, const char* itemInfoId) {
        of.send(msg::ItemList, nullptr);
        const auto frame = of.readId(msg::ItemList);
        // The reply stays in a local variable because the loop below walks entries that belong to
        // it.
        auto reply = frame ? replyFields(*frame) : nullptr;
        for (const engine::Dictionary& item :
             engine::dictionariesOf(reply ? reply->array("items") : nullptr))
            if (item.text("itemInfoId") == itemInfoId) return item.int64Value("nums");
        // An item that is not listed counts as 0, which is how the tests see that a stack has been
        // used up.
        return 0;
    }

    std::unique_ptr<GameClient> client;
};

// Requests name a bag entry by itemId, while held looks for the kind of item by itemInfoId: entry
// 1 is the stack of three 30000007.
TEST_F(BagServerTest, AUseOrASaleTakesOnlyWhatTheBagHolds) {
    EXPECT_EQ(ask(*client, msg::ItemUse, textDictionary({{"itemId", "1"}, {"nums", "4"}})),
              kUseFailed);
    EXPECT_EQ(ask(*client, msg::ItemUse, textDictionary({{"itemId", "1"}, {"nums", "0"}})),
              kUseFailed);
    EXPECT_EQ(ask(*client, msg::ItemUse, textDictionary({{"itemId", "99"}, {"nums", "1"}})),
              kNoSuchItem);
    // The three refusals must have taken nothing, so the count is read before the use that
    // succeeds.
    EXPECT_EQ(held(*client, "30000007"), 3);
    // Using 3 of 3 removes the entry itself, so the next use is told that there is no such item,
    // not that the use failed.
    EXPECT_EQ(ask(*client, msg::ItemUse, textDictionary({{"itemId", "1"}, {"nums", "3"}})), 0);
    EXPECT_EQ(held(*client, "30000007"), 0);
    EXPECT_EQ(ask(*client, msg::ItemUse, textDictionary({{"itemId", "1"}, {"nums", "1"}})),
              kNoSuchItem)
        << "used up";
    EXPECT_EQ(ask(*client, msg::ItemSale, textDictionary({{"itemId", "5"}})), 0);
    EXPECT_EQ(ask(*client, msg::ItemSale, textDictionary({{"itemId", "5"}})), kNoSuchItem);
}

TEST_F(BagServerTest, TheStarterPackGivesItsTrainingCards) {
    // The count before the pack is opened matters: 5 cards become 7, so the pack adds two to those
    // already held.
    EXPECT_EQ(held(*client, "30000006"), 5);
    EXPECT_EQ(ask(*client, msg::ItemUse, textDictionary({{"itemId", "3"}, {"nums", "1"}})), 0);
    EXPECT_EQ(held(*client, "30000000"), 0);
    EXPECT_EQ(held(*client, "30000006"), 7);
}

TEST_F(BagServerTest, AMergeTakesThreeCardsForEachNewOne) {
    // Here nums is the number of cards given up, not the number made. From eight cards, giving 6
    // leaves 8 - 6 = 2 and makes 6 / 3 = 2 of the next grade.
    const auto merge = [&](const char* card, const char* nums) {
        return ask(*client, msg::ItemMerge, textDictionary({{"itemInfoId", card}, {"nums", nums}}));
    };
    EXPECT_EQ(merge("60000001", "9"), kMergeFailed) << "eight held";
    EXPECT_EQ(merge("60000001", "2"), kMergeFailed) << "not even one new card";
    EXPECT_EQ(merge("60001001", "3"), kMergeFailed) << "the top grade makes nothing";
    EXPECT_EQ(merge("60000001", "6"), 0);
    EXPECT_EQ(held(*client, "60000001"), 2);
    EXPECT_EQ(held(*client, "60000002"), 2);
    // Three are asked for where only the two just made are held, so the merge fails for want of
    // cards.
    EXPECT_EQ(merge("60000002", "3"), kMergeFailed) << "two made";
}

TEST_F(BagServerTest, ALoudspeakerLineUsesOneUpAndTheCheckCountsThem) {
    client->send(msg::ItemCheck, textDictionary({{"itemInfoId", "60000010"}}));
    auto frame = client->readId(msg::ItemCheck);
    ASSERT_TRUE(frame);
    EXPECT_EQ(replyFields(*frame)->text("nums"), "5");
    // Channel 10 is the loudspeaker. Reading the line back before counting makes sure that the
    // server has dealt with it.
    client->send(msg::PhpChat, textDictionary({{"channel", "10"}, {"content", "主场见"}}));
    ASSERT_TRUE(client->readId(msg::PlayerChat)) << "the line comes back";
    EXPECT_EQ(held(*client, "60000010"), 4);
    client->send(msg::PhpChat, textDictionary({{"channel", "1"}, {"content", "世界"}}));
    EXPECT_EQ(held(*client, "60000010"), 4) << "only loudspeaker lines use one";

    auto other = loggedIn("bag-two");
    EXPECT_EQ(held(*other, "60000010"), 5);
}

// A star-up past a player's first star takes one of his own star cards (his NPC id plus
// 20000), which the bag holds and lists, and the star information counts them there.
TEST_F(BagServerTest, AStarUpSpendsThePlayersOwnStarCardsFromTheBag) {
    // Reads the count from the star information, to be compared with what the bag lists. The reply
    // is used only when the result is 0; "refused" can equal no count, so a refusal shows up as a
    // failed comparison.
    const auto cardsOf = [&](const char* playerId) {
        uint16_t result = 0;
        const auto info = AccountServerTest::ask(*client, msg::PlayerStarInfo, result,
                                                 textDictionary({{"playerId", playerId}}));
        return result == 0 ? info->text("nums") : "refused";
    };
    const auto starUp = [&](const char* playerId) {
        return ask(*client, msg::PlayerStarUp, textDictionary({{"playerId", playerId}}));
    };
    // Player 103 has NPC id 3, so his cards are item 20000 + 3 = 20003.
    ASSERT_EQ(held(*client, "20003"), 4) << "赵一鸣's own cards";
    EXPECT_EQ(cardsOf("103"), "4");
    EXPECT_EQ(cardsOf("102"), "0") << "林远川 has none";
    EXPECT_EQ(starUp("102"), kTooFewCards);

    // Four star-ups take the count from 4 to 0, and after each one the bag and the star
    // information must agree. The fatal check stops at the first refusal.
    for (const char* left : {"3", "2", "1", "0"}) {
        ASSERT_EQ(starUp("103"), 0);
        EXPECT_EQ(held(*client, "20003"), std::stoll(left));
        EXPECT_EQ(cardsOf("103"), left);
    }
    // Another player's cards in the same bag must not pay for these star-ups.
    EXPECT_EQ(held(*client, "20001"), 4) << "陈子航's are his";

    auto other = loggedIn("bag-two");
    EXPECT_EQ(held(*other, "20003"), 4) << "another account's cards are its own";
}

}  // namespace

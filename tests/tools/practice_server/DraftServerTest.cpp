// The practice server's draft for one account: refreshes, signings and scout purchases cost
// what they say, the signed players join the club's list, and another account sees none of it.
#include <gtest/gtest.h>

#include <string>

#include "AccountServerTest.h"
#include "GameClient.h"
#include "engine/core/Array.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/excite_ly.h"
#include "protocol/ids/items.h"
#include "protocol/ids/players.h"
#include "support/TextDictionary.h"

namespace {

using practice_test::GameClient;
using practice_test::replyFields;
using support::textDictionary;

// The money an account starts with and the price of one refresh: after a refresh 3860000 - 20000 =
// 3840000 is left.
constexpr int64_t kMoney = 3860000, kRefresh = 20000;

// Every test logs in under an account name of its own and counts from the same starting money,
// pool and players.
class DraftServerTest : public practice_test::AccountServerTest {
  protected:
    DraftServerTest() : AccountServerTest("选秀经理") {}
    using AccountServerTest::ask;
    // The short form for requests that should succeed: it reports any result but 0 and gives the
    // reply. The using line above keeps the base's four-argument ask visible, which this one would
    // otherwise hide; tests call that form when they expect a refusal and want its code.
    engine::Ref<engine::Dictionary> ask(GameClient& client, uint16_t id,
                                        engine::Ref<engine::Dictionary> fields = nullptr) {
        uint16_t result = 0;
        auto reply = ask(client, id, result, std::move(fields));
        EXPECT_EQ(result, 0) << id;
        return reply;
    }
    // Tells whether any entry of the array under key has the value in field. The reply only has to
    // last for the call, so a temporary will do.
    static bool lists(const engine::Dictionary& reply, const char* key, const char* field,
                      const std::string& value) {
        for (const engine::Dictionary& e : engine::dictionariesOf(reply.array(key)))
            if (e.text(field) == value) return true;
        return false;
    }
    static engine::Ref<engine::Dictionary> npc(const std::string& id) {
        return textDictionary({{"playerNpcId", id.c_str()}});
    }
};

TEST_F(DraftServerTest, ARefreshAndASigningCostMoneyAndTheSignedPlayerJoinsTheClub) {
    auto client = loggedIn("qelmor501");
    const auto pool = ask(*client, msg::PlayerDraftCache);
    ASSERT_TRUE(pool && pool->array("players"));
    EXPECT_EQ(pool->array("players")->count(), 6u);

    const auto refreshed = ask(*client, msg::PlayerDraftList, textDictionary({{"type", "1"}}));
    ASSERT_TRUE(refreshed);
    ASSERT_EQ(refreshed->array("players")->count(), 6u);
    EXPECT_EQ(refreshed->int64Value("money"), kMoney - kRefresh);
    EXPECT_EQ(refreshed->text("scoutPoint"), "160");
    EXPECT_EQ(ask(*client, msg::PlayerDraftCache)->array("players")->count(), 6u)
        << "the cache is the new pool";

    // The club has the NPC players 1 to 15; the first of the new pool beyond them.
    std::string id;
    // The pool differs from draw to draw, so the player is looked for, not named. One the club
    // already has would come as a star card instead of joining, so ids up to 15 are passed over.
    // The loop ends with the first id found.
    for (std::size_t i = 0; i < refreshed->array("players")->count() && id.empty(); ++i)
        if (refreshed->array("players")->intAt(i) > 15) id = refreshed->array("players")->textAt(i);
    ASSERT_FALSE(id.empty());
    const auto signedUp = ask(*client, msg::PlayerMakeContract, npc(id));
    ASSERT_TRUE(signedUp);
    // A player who joins gets a new playerId, 1000 for the first, and itemId 0 says that no card
    // was given.
    EXPECT_EQ(signedUp->text("playerId"), "1000");
    EXPECT_EQ(signedUp->text("itemId"), "0");
    // The price depends on who was drawn, so only a drop is checked here; the next check holds the
    // manager's information to the same sum.
    EXPECT_LT(signedUp->int64Value("money"), kMoney - kRefresh);
    EXPECT_EQ(ask(*client, msg::AutoManagerInfo)->int64Value("money"),
              signedUp->int64Value("money"));
    EXPECT_TRUE(lists(*ask(*client, msg::PlayerList), "players", "playerId", "1000"));
    // The signed player leaves the pool without being replaced: 6 - 1 = 5.
    EXPECT_EQ(ask(*client, msg::PlayerDraftCache)->array("players")->count(), 5u);

    uint16_t result = 0;
    ask(*client, msg::PlayerMakeContract, result, npc(id));
    EXPECT_EQ(result, 10701) << "he has left the pool";

    auto other = loggedIn("qelmor502");
    // The other account is checked for both effects, the player and the money spent.
    EXPECT_FALSE(lists(*ask(*other, msg::PlayerList), "players", "playerId", "1000"));
    EXPECT_EQ(ask(*other, msg::AutoManagerInfo)->int64Value("money"), kMoney);
}

TEST_F(DraftServerTest, APlayerTheClubHasComesAsHisStarCard) {
    auto client = loggedIn("qelmor503");
    // NPC 9 is signed from the pool as it stands at login, with no refresh, so the only cost is
    // his own.
    const auto card = ask(*client, msg::PlayerMakeContract, npc("9"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->text("playerId"), "0");
    // The card's item id is the NPC id plus 20000, here 20009, and playerId 0 above says that
    // nobody joined. The signing still costs money: 3860000 - 400000 = 3460000.
    EXPECT_EQ(card->text("itemId"), "20009");
    EXPECT_EQ(card->int64Value("money"), kMoney - 400000);
    EXPECT_EQ(ask(*client, msg::PlayerList)->array("players")->count(), 14u) << "nobody joined";

    // Gives the count and the name as one string, so a single comparison checks both; "none" means
    // that the bag does not list the card.
    const auto cardInTheBag = [&]() -> std::string {
        const auto bag = ask(*client, msg::ItemList);
        for (const engine::Dictionary& item : engine::dictionariesOf(bag->array("items")))
            if (item.text("itemInfoId") == "20009")
                return item.text("nums") + " " + item.text("itemInfoName");
        return "none";
    };
    EXPECT_EQ(cardInTheBag(), "1 冯思远球星卡");
}

TEST_F(DraftServerTest, ScoutPointsBuyUnlockedPlayersOnly) {
    auto client = loggedIn("qelmor504");
    uint16_t result = 0;
    ask(*client, msg::PlayerMakeContractScout, result, npc("19"));
    EXPECT_EQ(result, 12002) << "level 65 is above the manager's 62";
    // This purchase leaves 90 points, the balance that the refusal of NPC 59 at 120 points depends
    // on.
    EXPECT_EQ(ask(*client, msg::PlayerMakeContractScout, npc("43"))->text("scoutPoint"), "90");
    ask(*client, msg::PlayerMakeContractScout, result, npc("43"));
    EXPECT_EQ(result, 10701) << "bought already";
    ask(*client, msg::PlayerMakeContractScout, result, npc("59"));
    EXPECT_EQ(result, 12027) << "120 points, 90 left";

    const auto offers = ask(*client, msg::PlayerScout);
    EXPECT_EQ(offers->text("scoutPoint"), "90");
    // Only the player just bought may be marked 1. The two refused purchases must leave their
    // offers at 0.
    for (const engine::Dictionary& offer :
         engine::dictionariesOf(offers->array("scoutPlayerNpcInfo")))
        EXPECT_EQ(offer.text("scoutStatus"), offer.text("npcId") == "43" ? "1" : "0");
    EXPECT_TRUE(lists(*ask(*client, msg::PlayerList), "players", "npcId", "43"));
}

TEST_F(DraftServerTest, APlayerWhoJoinedTrainsLikeTheClubsOwn) {
    auto client = loggedIn("qelmor505");
    const std::string id = ask(*client, msg::PlayerMakeContractScout, npc("43"))->text("playerId");
    ASSERT_EQ(id, "1000");
    // Asks for the list anew on each call, so it shows the value the server holds now. A player
    // who is not listed gives -1, which the check for more than 0 below also catches.
    const auto shotInside = [&] {
        const auto list = ask(*client, msg::PlayerList);
        for (const engine::Dictionary& player : engine::dictionariesOf(list->array("players")))
            if (player.text("playerId") == id) return player.intValue("shotInside");
        return -1;
    };
    const int before = shotInside();
    ASSERT_GT(before, 0);
    // A rookie stands at what his excitation allows: one excitation more lets him rise.
    ASSERT_TRUE(ask(*client, msg::ExciteLyExcite, textDictionary({{"playerId", id.c_str()}})));
    // Read after the excitation, so the drop checked at the end comes from the training alone.
    const int64_t points = ask(*client, msg::AutoManagerInfo)->int64Value("trainPoint");

    // Here num is the value to reach, not the amount to add: a player at 40 is sent 41 and must
    // then stand at 41.
    auto node = textDictionary({{"type", "1"}, {"num", std::to_string(before + 1).c_str()}});
    auto nodes = engine::Array::create();
    nodes->add(node);
    auto training = textDictionary({{"playerId", id.c_str()}});
    training->set("trainingNodes", nodes);
    ASSERT_TRUE(ask(*client, msg::PlayerTrainingPlayer, training));
    EXPECT_EQ(shotInside(), before + 1);
    EXPECT_LT(ask(*client, msg::AutoManagerInfo)->int64Value("trainPoint"), points);
}

}  // namespace

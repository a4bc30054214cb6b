// One account's figures across its features: what one window spends is gone from what
// another window's price is checked against, the role data and the hub's refresh show the
// same figures, what each feature charges or gives reaches them, what the mall sells lands
// in the bag, and a gift's pack opens there into what it lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "AccountServerTest.h"
#include "GameClient.h"
#include "MarketRules.h"
#include "SponsorRules.h"
#include "engine/core/Array.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/coach.h"
#include "protocol/ids/equipment.h"
#include "protocol/ids/exchange_codes.h"
#include "protocol/ids/excite_ly.h"
#include "protocol/ids/gifts.h"
#include "protocol/ids/items.h"
#include "protocol/ids/login.h"
#include "protocol/ids/mall.h"
#include "protocol/ids/missions.h"
#include "protocol/ids/players.h"
#include "protocol/ids/sponsor.h"
#include "protocol/ids/training.h"
#include "support/FrozenDay.h"
#include "support/TextDictionary.h"

namespace {

using practice_test::GameClient;
using support::textDictionary;

// Each helper here asks the server anew, so a figure read after a step comes from the server's
// reply and not from something a client kept.
class WalletServerTest : public practice_test::AccountServerTest {
  protected:
    WalletServerTest() : AccountServerTest("钱包经理") {}
    // Also carries the group purchase's good 5101, so the answer tells which check refused:
    // kTooLittleMoney for the group purchase, kMarketNoMoney for the mall. 0 means bought.
    uint16_t buy(GameClient& client, const char* good, const char* count) {
        return resultOf(client, msg::MallBuyInGame,
                        textDictionary({{"commodityId", good}, {"num", count}}));
    }
    // The reply's result code is dropped, so a refused request shows up only as a text that
    // differs from the expected one. Figures are compared as text, exactly as sent.
    std::string figure(GameClient& client, uint16_t reply, const char* key) {
        uint16_t result = 0;
        return ask(client, reply, result)->text(key);
    }
    // The bag's count of the item kind, and its name.
    std::pair<std::string, std::string> held(GameClient& client, int64_t kind) {
        uint16_t result = 0;
        const auto bag = ask(client, msg::ItemList, result);
        // The first stack of the kind answers, and counts are not summed over stacks. A kind the
        // bag lacks gives "0" and an empty name, which lets a test check the bag before the first
        // one arrives.
        for (engine::Dictionary& stack : engine::dictionariesOf(bag->array("items")))
            if (stack.int64Value("itemInfoId") == kind)
                return {stack.text("nums"), stack.text("itemInfoName")};
        return {"0", ""};
    }

    // The hub's money and tickets.
    std::pair<int64_t, int64_t> moneyAndTickets(GameClient& client) {
        // Read as numbers, unlike figure(), so that callers can subtract one reading from another.
        uint16_t result = 0;
        const auto figures = ask(client, msg::AutoManagerInfo, result);
        return {figures->int64Value("money"), figures->int64Value("ticket")};
    }

    // A client of a manager whose role is made on this server, as a new player's is.
    std::unique_ptr<GameClient> newManager(const std::string& token) {
        // The login reply is awaited before the role is asked for, and the role's reply before the
        // client is handed out, so callers start with a finished role. EXPECT is used because
        // ASSERT cannot leave a function that returns a value.
        auto client = std::make_unique<GameClient>(server->gamePort());
        client->login(token);
        EXPECT_TRUE(client->readId(msg::PlayerLogin));
        client->send(msg::CreateRole, textDictionary({{"managerName", "新来经理"}}));
        EXPECT_TRUE(client->readId(msg::CreateRole));
        return client;
    }
    // The mission of that id in the reply's lists: whether it is done, or "" for none.
    std::string missionDone(GameClient& client, int64_t missionId) {
        // The three lists are searched in turn and the first match answers. The empty string for a
        // missing mission differs from "0", so a test expecting "0" also proves that the mission
        // is listed.
        uint16_t result = 0;
        const auto lists = ask(client, msg::ListMission, result);
        for (const char* list : {"m1", "m2", "m3"})
            for (engine::Dictionary& row : engine::dictionariesOf(lists->array(list)))
                if (row.int64Value("missionId") == missionId) return row.text("isComplete");
        return "";
    }

    // Daily allowances, such as the three free excitations and the free draw, depend on the day
    // staying put during a test. As a member it is in place before the test body runs and goes
    // after it.
    support::FrozenDay day{{2026, 3, 14}};
};

// Payment goes in the order free, potion, ticket. The first excitation brings 2 potions, the
// second and third are free, the fourth and fifth use the potions up, and the sixth costs 20
// tickets.
TEST_F(WalletServerTest, TheFirstExcitationsPotionsPayForExcitationsBeforeTickets) {
    auto client = newManager("qelmor905");
    const auto excite = [&] {
        return resultOf(*client, msg::ExciteLyExcite, textDictionary({{"playerId", "100"}}));
    };
    // Asked before each paid excitation, so the quoted price can be held against what is then
    // really taken.
    const auto nextPrice = [&] {
        return figure(*client, msg::ExciteLyListPlayer, "nextExciteTicket");
    };
    // Without this zero the two potions found after the first excitation could have been there
    // from the start.
    ASSERT_EQ(held(*client, 30000009).first, "0");
    ASSERT_EQ(excite(), 0);
    EXPECT_EQ(held(*client, 30000009), std::make_pair(std::string("2"), std::string("激发药剂")))
        << "the tutorial's 激发奖励";
    ASSERT_EQ(excite(), 0);
    ASSERT_EQ(excite(), 0);  // the day's three free ones
    // Read once the free excitations are used up; both potion rounds must leave exactly this
    // balance, and the last round exactly 20 less.
    const int64_t tickets = moneyAndTickets(*client).second;
    // Each value is the potion count after that round's excitation: 2 falls to 1, then to 0.
    for (const char* left : {"1", "0"}) {
        EXPECT_EQ(nextPrice(), "0") << "a potion pays";
        ASSERT_EQ(excite(), 0);
        EXPECT_EQ(held(*client, 30000009).first, left);
        EXPECT_EQ(moneyAndTickets(*client).second, tickets);
    }
    EXPECT_EQ(nextPrice(), "20");
    ASSERT_EQ(excite(), 0);
    EXPECT_EQ(moneyAndTickets(*client).second, tickets - 20) << "tickets pay once none is left";
}

TEST_F(WalletServerTest, TheMainLinesRookieSigningIsDoneOnceTheDraftSignsOne) {
    auto client = loggedIn("qelmor906");
    // Mission 1 is claimed first, and mission 3 is then expected in the lists. If it were absent,
    // missionDone would answer "" and the check for "0" would fail.
    ASSERT_EQ(resultOf(*client, msg::RewardMission, textDictionary({{"missionId", "1"}})), 0);
    EXPECT_EQ(missionDone(*client, 3), "0") << "签下新秀 leads the main line, not yet done";
    uint16_t result = 0;
    // The player to sign is taken from the pool the server offers, so the test does not depend on
    // who is drafted.
    const auto pool = ask(*client, msg::PlayerDraftCache, result);
    ASSERT_TRUE(pool->array("players") && !pool->array("players")->empty());
    // Kept in a named string because the request is built from its c_str(), which must stay valid
    // during the call.
    const std::string first = pool->array("players")->textAt(0);
    ASSERT_EQ(resultOf(*client, msg::PlayerMakeContract,
                       textDictionary({{"playerNpcId", first.c_str()}})),
              0);
    EXPECT_EQ(missionDone(*client, 3), "1");
}

// Both figures are checked after each step, so a price taken from the wrong currency fails just as
// a wrong amount does.
TEST_F(WalletServerTest, EachFeaturesPriceLeavesTheFiguresTheHubShows) {
    struct Step {
        const char* what;
        uint16_t id;
        // The backing arrays live as long as the steps array because they are written inside its
        // own braces. A list returned from a function or stored from elsewhere would dangle here.
        std::initializer_list<std::pair<const char*, const char*>> fields;
        int64_t money, tickets;  // the change each step makes
    };
    // The order matters: the cool-down can be bought off only after the coaching that starts it,
    // and the second draw costs 20 tickets because the first used the free one. Together the steps
    // take 100 300 money and 80 tickets.
    const Step steps[] = {
        {"a camp cell", msg::BuyCell, {}, -100000, 0},
        {"a camp training", msg::StartTrain, {{"playerId", "101"}, {"hour", "8"}}, -300, 0},
        {"a coaching with a guide card", msg::SelfGuide, {{"playerId", "101"}}, 0, 0},
        {"the coaching's cool-down, a ticket a minute", msg::TrainRemoveCd, {}, 0, -10},
        {"another coach", msg::ChangeMyCoach, {}, 0, -20},
        {"a coach training", msg::AddMyCoachTrainNums, {}, 0, -10},
        {"the day's free draw", msg::GiftEveryDayLoginGet, {}, 0, 0},
        {"a paid draw", msg::GiftEveryDayLoginGet, {}, 0, -20},
        {"a chip slot", msg::EquipChipOpenSlot, {{"eid", "1001"}}, 0, -20},
    };
    auto client = loggedIn("qelmor903");
    auto [money, tickets] = moneyAndTickets(*client);
    for (const Step& step : steps) {
        ASSERT_EQ(resultOf(*client, step.id, textDictionary(step.fields)), 0) << step.what;
        const auto [moneyNow, ticketsNow] = moneyAndTickets(*client);
        EXPECT_EQ(moneyNow - money, step.money) << step.what;
        EXPECT_EQ(ticketsNow - tickets, step.tickets) << step.what;
        // The next step is measured from here, so one wrong price does not make the steps after it
        // fail too.
        money = moneyNow, tickets = ticketsNow;
    }
}

// Both requests name a stack in the bag by its itemId, not by the item kind that held() looks for.
TEST_F(WalletServerTest, ATrainingCardGivesItsPointsWhenUsedAndNoneWhenSold) {
    auto client = loggedIn("qelmor904");
    const auto points = [&] { return figure(*client, msg::AutoManagerInfo, "trainPoint"); };
    ASSERT_EQ(points(), "8600");
    // Had the sale credited the cards' points, the figure would now be 9100 (8600 + 5 × 100).
    // Using two cards of the other stack later gives 8600 + 2 × 200 = 9000.
    EXPECT_EQ(resultOf(*client, msg::ItemSale, textDictionary({{"itemId", "7"}})), 0);
    EXPECT_EQ(points(), "8600") << "five 100-point cards sold";
    EXPECT_EQ(resultOf(*client, msg::ItemUse, textDictionary({{"itemId", "1"}, {"nums", "2"}})), 0);
    EXPECT_EQ(points(), "9000") << "two 200-point cards used";
}

// The sums rest on the account's opening 3 860 000: the four purchases take 3 670 000 and leave
// 190 000. A change to that opening figure or to a price moves each later number.
TEST_F(WalletServerTest, MoneySpentInTheMallIsGoneFromWhatTheGroupPurchaseMayTake) {
    auto client = loggedIn("qelmor901");
    EXPECT_EQ(buy(*client, "21100001", "3"), 0);   // 2 400 000
    EXPECT_EQ(buy(*client, "21000002", "10"), 0);  // 1 200 000
    EXPECT_EQ(buy(*client, "21000004", "1"), 0);   // 10 000
    EXPECT_EQ(buy(*client, "21000001", "3"), 0);   // 60 000
    EXPECT_EQ(figure(*client, msg::AutoManagerInfo, "money"), "190000");
    EXPECT_EQ(figure(*client, msg::PlayerGameData, "money"), "190000") << "both replies agree";

    // 190 000 is 10 000 short of the price. The refusal must also take nothing, which the later
    // total of 115 000 confirms.
    EXPECT_EQ(buy(*client, "5101", "1"), practice::kTooLittleMoney)
        << "the group purchase's 200 000 is more than is left";
    // The sponsor's payment lifts the balance to 315 000, so the same purchase now passes and
    // leaves 115 000.
    EXPECT_EQ(resultOf(*client, msg::SponsorGet), 0);  // 125 000
    EXPECT_EQ(buy(*client, "5101", "1"), 0);
    EXPECT_EQ(figure(*client, msg::AutoManagerInfo, "money"), "115000");
    EXPECT_EQ(buy(*client, "21000008", "3"), practice::kMarketNoMoney)
        << "and the mall sees what the group purchase took";
}

// The mall's good ids are not the bag's item kinds: good 21000008 arrives as kind 30000000, and
// good 21000001 as kind 60000020.
TEST_F(WalletServerTest, WhatTheMallSellsIsInTheBag) {
    auto client = loggedIn("qelmor902");
    ASSERT_EQ(held(*client, 30000000).first, "1");
    EXPECT_EQ(buy(*client, "21000008", "1"), 0);
    EXPECT_EQ(held(*client, 30000000).first, "2") << "the training pack joins its stack";
    EXPECT_EQ(buy(*client, "21000001", "2"), 0);
    EXPECT_EQ(held(*client, 60000020), std::make_pair(std::string("2"), std::string("体力药水")))
        << "a kind the bag did not hold comes with its name";
}

// Each gift is checked the same way: absent, claimed, one in the bag under its name, the wallet
// changed by its price, and a second claim refused without adding another.
TEST_F(WalletServerTest, AGiftCodesPackAndADaysGiftReachTheBagAndTheGiftsPriceLeavesTheWallet) {
    struct Gift {
        const char* what;
        uint16_t id;
        std::initializer_list<std::pair<const char*, const char*>> fields;
        int64_t kind;
        const char* name;
        int64_t money;  // the change it makes
    };
    const Gift gifts[] = {
        {"a gift code", msg::CodeExchange, {{"code", "TIPOFF2026"}}, 31000001, "新秀礼包", 0},
        {"the second day's gift", msg::Gift7DayGet, {{"day", "2"}}, 34000002, "第二天礼包", -20000},
    };
    auto client = loggedIn("qelmor905");
    for (const Gift& gift : gifts) {
        ASSERT_EQ(held(*client, gift.kind).first, "0") << gift.what;
        // Read again for each gift, since the one before may have been paid for.
        const int64_t money = moneyAndTickets(*client).first;
        ASSERT_EQ(resultOf(*client, gift.id, textDictionary(gift.fields)), 0) << gift.what;
        EXPECT_EQ(held(*client, gift.kind),
                  std::make_pair(std::string("1"), std::string(gift.name)))
            << gift.what;
        EXPECT_EQ(moneyAndTickets(*client).first - money, gift.money) << gift.what;
        EXPECT_NE(resultOf(*client, gift.id, textDictionary(gift.fields)), 0) << gift.what;
        EXPECT_EQ(held(*client, gift.kind).first, "1") << gift.what << " is taken once";
    }
}

// Every pack a gift hands out lies in the bag until it is opened, and opening it gives what
// its description lists ("名称×数量", separated by "、"), money and tickets into the figures,
// once.
TEST_F(WalletServerTest, EachGiftsPackOpensIntoWhatItsDescriptionListsOnce) {
    // The pack field is the item kind expected in the bag, while fields holds what the claim
    // itself needs.
    struct Gift {
        const char* what;
        uint16_t id;
        std::initializer_list<std::pair<const char*, const char*>> fields;
        int64_t pack;
    };
    const Gift gifts[] = {
        {"the level 20 growth pack", msg::GiftGrowthGet, {{"belongLevel", "20"}}, 33000020},
        {"the level 30 growth pack", msg::GiftGrowthGet, {{"belongLevel", "30"}}, 33000030},
        {"the level 40 growth pack", msg::GiftGrowthGet, {{"belongLevel", "40"}}, 33000040},
        {"the level 50 growth pack", msg::GiftGrowthGet, {{"belongLevel", "50"}}, 33000050},
        {"the level 60 growth pack", msg::GiftGrowthGet, {{"belongLevel", "60"}}, 33000060},
        {"a gift code's pack", msg::CodeExchange, {{"code", "TIPOFF2026"}}, 31000001},
        {"another gift code's pack", msg::CodeExchange, {{"code", "HOOPS888"}}, 31000002},
        {"the second day's gift", msg::Gift7DayGet, {{"day", "2"}}, 34000002},
    };
    auto client = loggedIn("qelmor907");
    // The bag's counts by name, with the money and tickets under their names.
    const auto holdings = [&] {
        // Counts are added up by name because a description lists contents by name, and two stacks
        // may share one.
        std::map<std::string, int64_t> counts;
        uint16_t result = 0;
        const auto bag = ask(*client, msg::ItemList, result);
        for (engine::Dictionary& stack : engine::dictionariesOf(bag->array("items")))
            counts[stack.text("itemInfoName")] += stack.int64Value("nums");
        // Both map entries are created here and assigned through references, which std::map keeps
        // valid when the second key is inserted. Money or tickets listed by a pack under these
        // names then add to the same entries.
        std::tie(counts["资金"], counts["球券"]) = moneyAndTickets(*client);
        return counts;
    };
    for (const Gift& gift : gifts) {
        ASSERT_EQ(resultOf(*client, gift.id, textDictionary(gift.fields)), 0) << gift.what;
        uint16_t result = 0;
        const auto bag = ask(*client, msg::ItemList, result);
        engine::Ref<engine::Dictionary> pack;
        for (engine::Dictionary& stack : engine::dictionariesOf(bag->array("items")))
            if (stack.int64Value("itemInfoId") == gift.pack) pack = &stack;
        // Stops the test before the reads below when no stack matched, as pack is then still null.
        ASSERT_TRUE(pack) << gift.what << " is in the bag";
        EXPECT_EQ(pack->text("nums"), "1") << gift.what;

        // A description such as "内含A×2、B×1。" is cut down to "A×2、B×1", leaving only the parts and
        // their separators.
        std::string listed = pack->text("desc");
        for (const std::string_view frame : {"内含", "。"})
            if (const auto at = listed.find(frame); at != std::string::npos)
                listed.erase(at, frame.size());
        // Taken just before opening, because one account opens the packs one after another and
        // keeps their contents. The pack's own entry is removed, since its only copy is used up.
        std::map<std::string, int64_t> expected = holdings();
        expected.erase(pack->text("itemInfoName"));
        // Positions count bytes. In UTF-8 "A×2、B×1" has 11: the parts start at 0 and 7, and the
        // next start, 14, ends the loop. With <=, an empty list or a trailing separator yields an
        // empty part, which fails below instead of passing unnoticed.
        for (std::size_t start = 0; start <= listed.size();) {
            // find answers npos, the largest value, when no separator is left, so min turns it
            // into the end of the text.
            const std::size_t end = std::min(listed.find("、", start), listed.size());
            const std::string part = listed.substr(start, end - start);
            const std::size_t times = part.find("×");
            ASSERT_NE(times, std::string::npos) << gift.what << ": " << part;
            // Adds to what the bag already holds, or starts from zero for a name it lacks.
            expected[part.substr(0, times)] +=
                std::stoll(part.substr(times + std::string_view("×").size()));
            start = end + std::string_view("、").size();
        }

        // Opening needs the stack's own itemId, which is read from the bag rather than known
        // beforehand like the kind.
        const std::string itemId = pack->text("itemId");
        const auto open = textDictionary({{"itemId", itemId.c_str()}, {"nums", "1"}});
        ASSERT_EQ(resultOf(*client, msg::ItemUse, open), 0) << gift.what;
        // Whole maps are compared, so an unlisted extra, a missing item or a changed unrelated
        // count fails as well.
        EXPECT_EQ(holdings(), expected) << gift.what << " opens into " << pack->text("desc");
        EXPECT_NE(resultOf(*client, msg::ItemUse, open), 0) << gift.what << " opens once";
        EXPECT_EQ(holdings(), expected) << gift.what;
    }
}

}  // namespace

// Each account's own line-up, league standing and fights on one server: what one account
// sets or plays is shown to it in every window that shows it, and to no other account.
#include <gtest/gtest.h>

#include <chrono>

#include <set>
#include <string>

#include "AccountServerTest.h"
#include "GameClient.h"
#include "engine/core/Array.h"
#include "engine/core/Clock.h"
#include "protocol/ids/arena.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/guild.h"
#include "protocol/ids/mascot_escort.h"
#include "protocol/ids/match_room.h"
#include "support/TextDictionary.h"

namespace {

using engine::Dictionary;
using engine::Ref;
using practice_test::GameClient;
using support::textDictionary;

// The result of asking for one's own league while belonging to none.
constexpr uint16_t kNoLeague = 10403;

// Most checks here pair a change by one account with a second look, through another window or
// another account, to see where the change shows and where it must not.
class CompeteServerTest : public practice_test::AccountServerTest {
  protected:
    CompeteServerTest() : AccountServerTest("对抗经理") {}

    // For requests that should succeed: a result other than 0 is reported as a failure, yet the
    // test goes on. Without a reply an empty dictionary is returned instead of null, so callers
    // can read a field straight from the result. Tests that expect a refusal use ask or resultOf.
    Ref<Dictionary> reply(GameClient& client, uint16_t id, Ref<Dictionary> fields = nullptr) {
        uint16_t result = 0;
        Ref<Dictionary> fieldsOut = ask(client, id, result, std::move(fields));
        EXPECT_EQ(result, 0) << "request " << id;
        return fieldsOut ? fieldsOut : Dictionary::create();
    }
    // The first quarter's player at that place and its attacking tactic, as the line-up shows.
    std::string firstQuarter(GameClient& client, const char* key) {
        // The list is held by name because forms and first are plain pointers into it and would
        // dangle once the reply was released.
        const Ref<Dictionary> list = reply(client, msg::FormList);
        const engine::Array* forms = list->array("forms");
        const Dictionary* first = forms ? forms->dictAt(0) : nullptr;
        // No line-up gives an empty string, which matches none of the expected ids.
        return first ? first->text(key) : "";
    }
    std::string tacticPoint(GameClient& client, std::size_t tactic) {
        const Ref<Dictionary> points = reply(client, msg::FormTaticePointList);
        const engine::Array* list = points->array("tacticPointList");
        // The place counts from 0, and one past the end gives an empty string.
        return list && tactic < list->count() ? list->textAt(tactic) : "";
    }
    // Being a set, it drops repeated ids, so its size counts different managers. A league that
    // listed one manager twice would come out one short.
    std::set<int64_t> memberIds(GameClient& client) {
        std::set<int64_t> ids;
        const Ref<Dictionary> info = reply(client, msg::MyGroupInfo);
        for (const Dictionary& member : engine::dictionariesOf(info->array("members")))
            ids.insert(member.int64Value("managerId"));
        return ids;
    }
    // The pointer returned belongs to the list passed in and lasts only as long as the caller
    // keeps that list. It is null when the league is not listed, so callers check it before the
    // first use.
    const Dictionary* listed(const Ref<Dictionary>& list, int64_t groupId) {
        for (const Dictionary& group : engine::dictionariesOf(list->array("groups")))
            if (group.int64Value("groupId") == groupId) return &group;
        return nullptr;
    }
};

TEST_F(CompeteServerTest, EachAccountPlaysItsOwnLineupAndTactics) {
    auto first = loggedIn("qelmor951");
    auto second = loggedIn("qelmor952");
    ASSERT_EQ(firstQuarter(*first, "pg"), "101");
    ASSERT_EQ(firstQuarter(*second, "pg"), "101");
    // The second account's points serve as the starting value for both, as neither has changed
    // anything yet.
    const std::string points = tacticPoint(*second, 0);

    reply(*first, msg::FormExchangePlayer,
          textDictionary({{"section", "1"}, {"pos", "1"}, {"playerId", "106"}}));
    reply(*first, msg::FormExchangeTatice,
          textDictionary({{"section", "1"}, {"attackId", "5"}, {"defenceId", "0"}}));
    tacticPoint(*first, 0);
    // The request nests its data: addInfos is an array of entries, here a single one giving 5
    // points to type 1. Type 1 is place 0 in the points list, which is why tacticPoint is asked
    // for 0.
    auto add = Dictionary::create(), info = Dictionary::create();
    info->setText("type", "1");
    info->setText("point", "5");
    auto infos = engine::Array::create();
    infos->add(info);
    add->set("addInfos", infos);
    reply(*first, msg::FormAddTaticePoint, add);

    EXPECT_EQ(firstQuarter(*first, "pg"), "106");
    EXPECT_EQ(firstQuarter(*first, "offTactic"), "5");
    // The first account must have gained exactly 5 over the shared starting value: 20 would become
    // 25.
    EXPECT_EQ(tacticPoint(*first, 0), std::to_string(std::stoi(points) + 5));
    EXPECT_EQ(firstQuarter(*second, "pg"), "101") << "the other account's line-up is its own";
    EXPECT_EQ(firstQuarter(*second, "offTactic"), "2");
    EXPECT_EQ(tacticPoint(*second, 0), points);
}

TEST_F(CompeteServerTest, EachAccountHasItsOwnStandingInTheLeaguesTheyShare) {
    constexpr int64_t kLeague = 11;  // takes an application at once
    auto first = loggedIn("qelmor953");
    auto second = loggedIn("qelmor954");
    // Read through the second account before anybody applies, so size is the league's membership
    // without either of them.
    const Ref<Dictionary> before = reply(*second, msg::GroupList);
    ASSERT_TRUE(listed(before, kLeague));
    const int64_t size = listed(before, kLeague)->int64Value("groupCount");

    // The key is spelled "cancle" in the protocol's fields. With the value 0 the request applies
    // to the league.
    reply(*first, msg::GroupApply, textDictionary({{"groupId", "11"}, {"cancle", "0"}}));
    const std::set<int64_t> withFirst = memberIds(*first);
    EXPECT_EQ(static_cast<int64_t>(withFirst.size()), size + 1);

    uint16_t result = 0;
    // Calls ask directly, since reply would count the expected refusal as a failure.
    ask(*second, msg::MyGroupInfo, result);
    EXPECT_EQ(result, kNoLeague) << "the second account is in no league yet";
    const Ref<Dictionary> shared = reply(*second, msg::GroupList);
    // The same list mixes what is the account's own with what is shared: myGroup must still be 0
    // for the second account while groupCount has already risen by one.
    EXPECT_EQ(listed(shared, kLeague)->int64Value("myGroup"), 0);
    EXPECT_EQ(listed(shared, kLeague)->int64Value("groupCount"), size + 1)
        << "but it sees the first one's membership in the league they share";

    reply(*second, msg::GroupApply, textDictionary({{"groupId", "11"}, {"cancle", "0"}}));
    const std::set<int64_t> withBoth = memberIds(*second);
    // If both accounts were entered under one manager id, the set would hold size + 1 ids and this
    // would fail.
    EXPECT_EQ(static_cast<int64_t>(withBoth.size()), size + 2) << "two members, not one twice";
    EXPECT_EQ(memberIds(*first), withBoth) << "one league, seen alike from both";
}

TEST_F(CompeteServerTest, ALeagueFoundedAfterAnotherWasDisbandedTakesANewId) {
    auto first = loggedIn("qelmor959");
    auto second = loggedIn("qelmor960");
    // Founds a league for the account and gives its id.
    const auto found = [&](GameClient& client, const char* name, const char* shortName) {
        return reply(client, msg::CreateMyGroup,
                     textDictionary({{"groupName", name}, {"groupShort", shortName}}))
            ->int64Value("groupId");
    };
    const int64_t dawn = found(*first, "晨曦联盟", "晨曦");
    const int64_t dusk = found(*second, "暮色联盟", "暮色");
    EXPECT_NE(dawn, dusk);
    // Leaves dusk standing while dawn goes. An id taken from the number of leagues would now
    // repeat: with dawn as 1 and dusk as 2, one league remains, and the next would be 2 again.
    reply(*first, msg::DisbandGroup);
    const int64_t noon = found(*first, "正午联盟", "正午");
    EXPECT_NE(noon, dusk) << "the other account's league keeps its id to itself";
    // The names show that each account still reaches its own league after the new one was founded.
    EXPECT_EQ(reply(*second, msg::MyGroupInfo)->text("groupName"), "暮色联盟");
    EXPECT_EQ(reply(*first, msg::MyGroupInfo)->text("groupName"), "正午联盟");
}

TEST_F(CompeteServerTest, ARoomFightCountsDownTheMatchesTheHubShows) {
    auto client = loggedIn("qelmor955");
    // The same count is read from the match list, the match information and the login information;
    // all three must agree both before the fight and after it.
    const std::string left =
        reply(*client, msg::MatchList, textDictionary({{"roomType", "1"}}))->text("matchNums");
    EXPECT_EQ(reply(*client, msg::AutoMatchInfo)->text("matchNums"), left);
    EXPECT_EQ(reply(*client, msg::AutoManagerAllLoginInfo)->text("matchNums"), left);

    // The room is entered first, and the fight then names that room and one of its teams.
    reply(*client, msg::MatchRoomInto, textDictionary({{"roomId", "1001"}}));
    reply(*client, msg::MatchRoomFight, textDictionary({{"roomId", "1001"}, {"teamId", "20001"}}));
    const std::string after = std::to_string(std::stoi(left) - 1);
    EXPECT_EQ(reply(*client, msg::AutoMatchInfo)->text("matchNums"), after);
    EXPECT_EQ(reply(*client, msg::AutoManagerAllLoginInfo)->text("matchNums"), after);
}

TEST_F(CompeteServerTest, AnAutoBattleHoldsItsMatchesUntilItStops) {
    constexpr uint16_t kNoMatchesLeft = 11006;
    auto client = loggedIn("qelmor958");
    const int left = std::stoi(reply(*client, msg::AutoMatchInfo)->text("matchNums"));
    // One more than is left is the smallest number that must be refused. The string has a name so
    // that the pointer from c_str stays valid during the request.
    const std::string tooMany = std::to_string(left + 1);
    EXPECT_EQ(resultOf(*client, msg::MatchRoomAutoStart,
                       textDictionary({{"matchNums", tooMany.c_str()}})),
              kNoMatchesLeft);

    const Ref<Dictionary> started =
        reply(*client, msg::MatchRoomAutoStart, textDictionary({{"matchNums", "3"}}));
    // The three matches are taken off at the start, before any is played: with 10 left, the reply
    // and both windows show 7.
    EXPECT_EQ(started->text("matchNums"), std::to_string(left - 3));
    EXPECT_EQ(reply(*client, msg::AutoMatchInfo)->text("matchNums"), std::to_string(left - 3));
    EXPECT_EQ(
        reply(*client, msg::MatchList, textDictionary({{"roomType", "1"}}))->text("matchNums"),
        std::to_string(left - 3));

    // Stopped before its first match ends, it played none: all three come back.
    EXPECT_EQ(reply(*client, msg::MatchRoomAutoEnd)->text("matchNums"), std::to_string(left));
    EXPECT_EQ(reply(*client, msg::AutoMatchInfo)->text("matchNums"), std::to_string(left));
}

TEST_F(CompeteServerTest, TheArenaFightOfOneAccountIsInItsStandingAndLogAlone) {
    auto first = loggedIn("qelmor956");
    auto second = loggedIn("qelmor957");
    // The standing is copied because the reply it sits in is a temporary, released at the end of
    // this statement.
    const Ref<Dictionary> before =
        reply(*first, msg::ArenaLogin)->array("my")->dictAt(0)->shallowCopy();
    // Only the number of log lines is kept, as the fight must add exactly one.
    const std::size_t lines = reply(*first, msg::ArenaGetReport, textDictionary({{"type", "1"}}))
                                  ->array("report")
                                  ->count();

    reply(*first, msg::ArenaFight, textDictionary({{"type", "1"}, {"objectId", "2101"}}));
    const Ref<Dictionary> mine = reply(*first, msg::ArenaLogin);
    EXPECT_EQ(mine->array("my")->dictAt(0)->int64Value("againstNums"),
              before->int64Value("againstNums") - 1);
    EXPECT_EQ(reply(*first, msg::ArenaGetReport, textDictionary({{"type", "1"}}))
                  ->array("report")
                  ->count(),
              lines + 1);
    // The array is tested for null before it is counted, and the check is fatal.
    ASSERT_TRUE(mine->array("buffers") && mine->array("buffers")->count() == 1)
        << "the fight's cool-down runs";

    // The second account is measured against the first one's values from before the fight, as both
    // start out alike.
    EXPECT_EQ(reply(*second, msg::ArenaLogin)->array("my")->dictAt(0)->int64Value("againstNums"),
              before->int64Value("againstNums"));
    EXPECT_EQ(reply(*second, msg::ArenaGetReport, textDictionary({{"type", "1"}}))
                  ->array("report")
                  ->count(),
              lines);
}

}  // namespace

// The escort's runs are the day's: a run made today counts until the day changes.
TEST_F(CompeteServerTest, TheEscortsRunsMadeStartAfreshEachDay) {
    auto client = loggedIn("qelmor962");
    const auto runs = [&] { return reply(*client, msg::EnterShipDart)->text("runNum"); };
    // The account starts the day with one run already made, so the run below brings it to 2.
    ASSERT_EQ(runs(), "1");
    reply(*client, msg::Reg);
    reply(*client, msg::SpeedUp, textDictionary({{"speedUpType", "2"}}));
    EXPECT_EQ(runs(), "2");
    // A full 24 hours reaches the next date whatever the time of day at which the test runs.
    engine::testclock::advance(std::chrono::hours(24));
    // The count falls from 2 to 0, so the run the account started with goes along with the one
    // made here.
    EXPECT_EQ(runs(), "0") << "the next day";
    reply(*client, msg::Reg);
    EXPECT_EQ(runs(), "1");
}

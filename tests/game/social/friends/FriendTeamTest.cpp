// The friend team: its seats worked out from the server's members (a table of cases), and
// by taps from the profile's team button: handing the lead over, leaving, a member's
// profile, inviting a friend into an empty seat, and a refusal.
#include <gtest/gtest.h>

#include "FriendsFixture.h"
#include "game/data/StaticGameData.h"
#include "game/social/friends/FriendTeamPanel.h"
#include "game/social/friends/FriendTeamSeats.h"
#include "protocol/ids/friends.h"
#include "protocol/ids/role.h"
#include "support/TextDictionary.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/GridCell.h"

namespace friends_test {
namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

// The seats' keys in one line per seat: "isSelf can_turn canLeave selfLeader", "+1" or "+0"
// for an empty seat that may or may not be filled.
std::vector<std::string> seatLines(const Dictionary& reply) {
    std::vector<std::string> lines;
    // teamList2 is the list of seats worked out on the client; the server's own members are in
    // teamList.
    for (const Dictionary& seat : engine::dictionariesOf(reply.array("teamList2")))
        lines.push_back(seat.text("teamId") == "0"
                            ? "+" + seat.text("can_add")
                            : seat.text("isSelf") + seat.text("can_turn") + seat.text("canLeave") +
                                  seat.text("selfLeader"));
    return lines;
}

// One entry of teamList with its values as text. All members share team 7.
Ref<Dictionary> member(const char* id, bool leads) {
    return support::textDictionary(
        {{"teamId", "7"}, {"managerId", id}, {"isTeamLeader", leads ? "1" : "0"}});
}

// The last digit is about the player and is the same in every filled seat. Led by himself with
// 9003, he gets "1011", 9003 gets "0101" since the lead can go to him, and the third seat is "+1".
// Led by 9003, his seat is "1010", the other "0000", and the empty one "+0", as only the leader
// invites. Without a team he counts as leader but has nothing to leave: "1001".
TEST(FriendTeamSeats, EachSeatSaysWhatThePlayerMayDoWithIt) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, bool>> members;  // id, leads; the player is "1"
        std::vector<std::string> seats;
        const char* selfLeader;
    } cases[] = {
        {"no team", {}, {"1001", "+1", "+1"}, "1"},
        {"the player alone is no team", {{"1", false}}, {"1001", "+1", "+1"}, "1"},
        {"three, led by another",
         {{"9001", true}, {"1", false}, {"9002", false}},
         {"0000", "1010", "0000"},
         "0"},
        {"two, led by the player", {{"1", true}, {"9003", false}}, {"1011", "0101", "+1"}, "1"},
        {"two, led by the other", {{"1", false}, {"9003", true}}, {"1010", "0000", "+0"}, "0"},
    };
    // One dictionary serves all the cases, so anything written to it by one of them would still be
    // there at the last check.
    const Ref<Dictionary> self =
        support::textDictionary({{"managerId", "1"}, {"managerName", "我"}});
    for (const Case& c : cases) {
        auto reply = Dictionary::create();
        // Without members the key is left out altogether, so fillSeats has to cope with a reply
        // that has no teamList.
        if (!c.members.empty()) {
            auto list = Array::create();
            for (const auto& [id, leads] : c.members) list->add(member(id, leads));
            reply->set("teamList", list);
        }
        game::friends::fillSeats(*reply, self);
        EXPECT_EQ(seatLines(*reply), c.seats) << c.name;
        EXPECT_EQ(reply->text("selfLeader"), c.selfLeader) << c.name;
    }
    // The lone player's seat needs a teamId other than "0" to count as filled. It has to be set on
    // a copy, or it would turn up here.
    EXPECT_FALSE(self->has("teamId")) << "the manager information is not written to";
}

// Opens the team page from the profile and reads the seats from the page's own data, in the same
// short form as the table above.
class FriendTeam : public FriendsTest {
  protected:
    // Null while the tab shows a page of another type.
    game::FriendTeamPanel* team() const { return dynamic_cast<game::FriendTeamPanel*>(tabPage()); }
    bool openTeam() {
        // The request's arrival is not enough: the seats exist only once the answer has been
        // worked into teamList2.
        return openFromProfile("组队", msg::FriendTeam) &&
               until([&] { return team() && team()->getRootDict()->has("teamList2"); });
    }
    // The lines of the seats shown now.
    std::vector<std::string> seats() const { return seatLines(*team()->getRootDict()); }
    // The first seat on screen whose data has this value under the key, or null. Cells without
    // data are passed over.
    engine::Node* seatOf(std::string_view key, std::string_view value) const {
        return findFirst([&](engine::Node* node) {
            auto* cell = dynamic_cast<ui::GridCell*>(node);
            return cell && onScreen(cell) && cell->getDictValue() &&
                   cell->getDictValue()->text(key) == value;
        });
    }
    // Takes the member off the team after the question that names him.
    bool removeMember(std::string_view id) {
        // Counted before the tap, so that an earlier removal's request cannot be taken for this
        // one.
        const std::size_t sent = server->count(msg::DelFriendTeam);
        tap(buttonFor("managerId", id, "移出队伍"));
        if (!accept() || !arrived(msg::DelFriendTeam, sent + 1)) return false;
        // The members left move up and the empty seat comes last, so the last seat turning "+1"
        // shows that the page has the new team.
        return lastBody(msg::DelFriendTeam)->text("roleId") == id &&
               until([&] { return seats().back() == "+1"; });
    }
};

// The practice team: the player leads 银湾海燕 (2001) and 墨谷山猫 (2002).
TEST_F(FriendTeam, TheLeaderRemovesAMemberHandsTheLeadOverAndLeaves) {
    // Taken before the page opens, to show at the end that working out the seats left the cached
    // information alone.
    const engine::Dictionary* cached = game::StaticGameData::sharedInstance()->getManagerInfo();
    const std::size_t cachedKeys = cached->count();
    const std::string cachedTeam = cached->text("teamId");
    ASSERT_TRUE(openTeam());
    // The player sits in the middle and leads; both others may be given the lead.
    EXPECT_EQ(seats(), (std::vector<std::string>{"0101", "1011", "0101"}));
    EXPECT_TRUE(until([&] { return shows("银湾海燕") && shows("墨谷山猫"); }));
    shot("friend_team");

    ASSERT_TRUE(removeMember("2002"));
    EXPECT_EQ(seats(), (std::vector<std::string>{"0101", "1011", "+1"}));

    engine::Node* handOver = buttonFor("managerId", "2001", "移交队长");
    ASSERT_TRUE(handOver);
    tap(handOver);
    // The question's text is filled in with the name from the seat that was tapped.
    EXPECT_EQ(ui::configureOf(handOver)->getAlertText(), "确定将队长移交给银湾海燕吗？");
    ASSERT_TRUE(accept());
    ASSERT_TRUE(arrived(msg::ChangeFriendTeamLeader));
    EXPECT_EQ(lastBody(msg::ChangeFriendTeamLeader)->text("roleId"), "2001");
    ASSERT_TRUE(until([&] {
        // Without the lead the player can still leave, but can neither pass the lead on nor fill
        // the empty seat.
        return seats() == std::vector<std::string>{"0000", "1010", "+0"};
    })) << "the other manager leads";

    tap(buttonFor("managerId", "1", "退出队伍"));
    ASSERT_TRUE(accept());
    ASSERT_TRUE(arrived(msg::FriendTeamQuit));
    EXPECT_EQ(lastBody(msg::FriendTeamQuit)->text("managerId"), "1");
    // After leaving he is shown alone, as a leader with two seats to fill.
    ASSERT_TRUE(until([&] { return seats() == std::vector<std::string>{"1001", "+1", "+1"}; }));
    // The count catches keys added to the cache, the check after it a changed teamId.
    EXPECT_EQ(cached->count(), cachedKeys)
        << "the player's seat is a copy of his cached information";
    EXPECT_EQ(cached->text("teamId"), cachedTeam);
    // The lone seat has its own teamId, which keeps it from reading as empty.
    EXPECT_EQ(team()->getRootDict()->array("teamList2")->dictAt(0)->text("teamId"), "1");
    shot("friend_team_alone");
}

TEST_F(FriendTeam, AnEmptySeatInvitesAFriendWhoJoinsWithThePush) {
    ASSERT_TRUE(openTeam());
    // The practice team fills all three seats, so one has to be freed before anyone can be
    // invited.
    ASSERT_TRUE(removeMember("2002"));
    tap(seatOf("can_add", "1"));
    ui::PanelPage* invitation = openPage(game::FriendTeamPanel::kInviteLayout);
    ASSERT_TRUE(invitation);
    ASSERT_TRUE(arrived(msg::FriendList));
    // The page opens before its friend list is answered, so the button has to be waited for.
    EXPECT_TRUE(until([&] { return buttonFor("friendId", "9001", "邀请") != nullptr; }));
    shot("common_lv3_addteammate");
    tap(buttonFor("friendId", "9001", "邀请"));
    ASSERT_TRUE(arrived(msg::InviteFriendTeam));
    EXPECT_EQ(lastBody(msg::InviteFriendTeam)->text("roleId"), "9001");
    EXPECT_EQ(lastBody(msg::InviteFriendTeam)->text("roleName"), "赤岩猛犸");
    // Nothing is tapped after the invitation: the push alone has to bring the new member into the
    // seats.
    ASSERT_TRUE(until([&] {
        return seats() == std::vector<std::string>{"0101", "1011", "0101"};
    })) << "the team's push makes the page ask again";
    EXPECT_TRUE(shows("赤岩猛犸"));
    EXPECT_TRUE(until([&] { return openPage(game::FriendTeamPanel::kInviteLayout) == nullptr; }));
}

TEST_F(FriendTeam, AMembersSeatOpensHisProfile) {
    ASSERT_TRUE(openTeam());
    // The profile this page was opened from may already have asked for a role, so only one request
    // more than now counts.
    const std::size_t asked = server->count(msg::RoleInfo);
    tap(seatOf("managerId", "2001"));
    ASSERT_TRUE(arrived(msg::RoleInfo, asked + 1));
    EXPECT_EQ(lastBody(msg::RoleInfo)->text("roleId"), "2001");
    EXPECT_TRUE(until([&] { return pageOf(game::FriendTeamPanel::kProfileLayout); }));
}

TEST_F(FriendTeam, ARefusedHandOverShowsItsReasonAndTheSeatsStay) {
    // Set before the page opens, so the hand-over below meets this refusal and not the practice
    // server's own answer.
    server->reply(msg::ChangeFriendTeamLeader, "{}", 13020);
    ASSERT_TRUE(openTeam());
    const std::size_t asked = server->count(msg::FriendTeam);
    tap(buttonFor("managerId", "2001", "移交队长"));
    ASSERT_TRUE(accept());
    EXPECT_TRUE(until([&] { return toastSays("转让队长失败"); }));
    // The page asks for the team again after a refusal too, so the seats come from the server and
    // not from a guess.
    ASSERT_TRUE(arrived(msg::FriendTeam, asked + 1));
    // Lets the new answer reach the page; checked at once, the seats could still be the old ones
    // and would prove nothing.
    frames(5);
    EXPECT_EQ(seats(), (std::vector<std::string>{"0101", "1011", "0101"}));
}

}  // namespace
}  // namespace friends_test

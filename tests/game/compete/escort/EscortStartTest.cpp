// The escort's start from the map's button: the offered mascot and its refreshes (free,
// then paid after a question), the purchase of the best one, the invitation without a
// friend, and the start, which the map shows as the player's own balloon, or undoes when
// the server refuses it.
#include <gtest/gtest.h>

#include "game/compete/escort/EscortFixture.h"
#include "game/compete/escort/MascotChoosePanel.h"
#include "game/social/friends/FriendLoaders.h"
#include "game/social/friends/QuickFriendMenu.h"
#include "protocol/ids/friends.h"
#include "protocol/ids/mascot_escort.h"
#include "support/MessageJson.h"
#include "support/TextDictionary.h"

namespace compete_test {
namespace {

using game::MascotChoosePanel;
using game::MascotMainPanel;

// The tests tap the real pages' buttons and check both ends of each step: the messages sent, by
// count() and lastBody(), and what the page then holds or shows. An answer takes some frames to
// come, so a check that depends on one sits behind until() or arrived(), while a check that
// nothing was sent first lets a few frames pass.
class EscortStartTest : public EscortTest {
  protected:
    // Needs the map open, since the button tapped is the map's. Gives null when the page or its
    // data never comes, so callers assert on the result before they use it.
    MascotChoosePanel* openStart() {
        tap(button("护 送"));
        // The page can be there before its data is, so both are waited for; getRootDict() stays
        // null until then.
        if (!until([] {
                auto* page = MascotChoosePanel::curMascotChoosePanel();
                return page && page->getRootDict();
            }))
            return nullptr;
        frames(2);
        return MascotChoosePanel::curMascotChoosePanel();
    }
    // Whether the selection stands on the mascot's picture.
    static bool selects(MascotChoosePanel* page, int mascot) {
        // The page is asked for no index: the selection counts as standing on a mascot when both
        // nodes have exactly the same position. The mascot ids double as the tags of the pictures.
        return page->getChildByTag(MascotChoosePanel::kSelection)->position() ==
               page->getChildByTag(mascot)->position();
    }
    // The second argument is the total of refreshes sent once this tap is done, not how many to
    // send. It also serves as the expected getFreeNum(), which fits only a page whose count began
    // at zero. A failed ASSERT here leaves the helper alone; the calling test goes on.
    void refreshAndWait(MascotChoosePanel* page, std::size_t sent) {
        tap(page->getChildByTag(MascotChoosePanel::kRefreshLabel));
        ASSERT_TRUE(arrived(msg::Refresh, sent));
        // The message being sent does not mean it was answered. The count moves with the answer,
        // so waiting for it lets the caller check the selection straight away.
        ASSERT_TRUE(until([&] { return page->getFreeNum() == static_cast<int>(sent); }));
    }
    std::string refreshTitle(MascotChoosePanel* page) const {
        // The label is both the button that is tapped and the text that tells whether the next
        // refresh is free.
        return dynamic_cast<engine::Label*>(page->getChildByTag(MascotChoosePanel::kRefreshLabel))
            ->string();
    }
};

// The selection goes 1, 2, 3, back to 1, then 4, so each answer shows as a move. Refresh messages
// are counted through the whole test: two free ones, the paid one as the third and the purchase as
// the fourth.
TEST_F(EscortStartTest, TwoRefreshesAreFreeTheThirdAsksAndPaysAndBuyingTheBestHidesTheBuy) {
    ASSERT_TRUE(openMap());
    MascotChoosePanel* page = openStart();
    ASSERT_TRUE(page);
    EXPECT_TRUE(arrived(msg::RegInit));
    EXPECT_TRUE(selects(page, 1));
    EXPECT_EQ(refreshTitle(page), "免费刷新");
    EXPECT_TRUE(findText("疾风飞鹰") && findText("闪电猎豹"));
    shot("mascot_choose");

    refreshAndWait(page, 1);
    EXPECT_EQ(lastBody(msg::Refresh)->text("pay"), "0");
    EXPECT_TRUE(selects(page, 2));
    refreshAndWait(page, 2);
    EXPECT_TRUE(selects(page, 3));
    // The title turns as soon as two refreshes are counted, before the third is tapped.
    EXPECT_EQ(refreshTitle(page), "付费刷新");

    // Tapped directly and not by refreshAndWait(), which would expect the message at once; this
    // one goes out only after the question is answered.
    tap(page->getChildByTag(MascotChoosePanel::kRefreshLabel));
    EXPECT_EQ(count(msg::Refresh), 2u) << "not before the player agrees";
    ASSERT_TRUE(answer(true));
    ASSERT_TRUE(arrived(msg::Refresh, 3));
    EXPECT_EQ(lastBody(msg::Refresh)->text("pay"), "1");
    ASSERT_TRUE(until([&] { return selects(page, 1); }));

    tap(button("购买闪电猎豹"));
    ASSERT_TRUE(arrived(msg::Refresh, 4));
    // The purchase travels as a Refresh too; the mascotId in its body names the one bought.
    EXPECT_EQ(lastBody(msg::Refresh)->text("mascotId"), "4");
    ASSERT_TRUE(until([&] { return selects(page, 4); }));
    EXPECT_FALSE(page->getChildByTag(MascotChoosePanel::kBuyButton)->isVisible());
    // Three refreshes and one purchase make 4.
    EXPECT_EQ(page->getFreeNum(), 4) << "a purchase counts as a refresh";
}

// The refreshes counted so far may be any int the offer says: a further one counts no
// further than the largest, and stays paid.
TEST_F(EscortStartTest, RefreshesCountedToTheLargestIntCountNoFurther) {
    ASSERT_TRUE(openMap());
    MascotChoosePanel* page = openStart();
    ASSERT_TRUE(page);
    // 2147483647 is the largest 32-bit int; one more would overflow, which is undefined for a
    // signed int. The offer goes in before the refresh because the refresh counts on from it. Both
    // are handed straight to onSucceed(), so nothing has to be waited for.
    auto offer = support::messageJson(R"({"checkMascotId": 1, "freeRefreshNum": 2147483647})");
    page->onSucceed(msg::RegInit, offer.get());
    auto refreshed = support::messageJson(R"({"mascotId": 2})");
    page->onSucceed(msg::Refresh, refreshed.get());
    EXPECT_EQ(page->getFreeNum(), 2147483647);
    // The title follows the count: had it wrapped to a negative number, a refresh would look free
    // again.
    EXPECT_EQ(refreshTitle(page), "付费刷新");
}

TEST_F(EscortStartTest, AnInvitationWantsAFriendFirst) {
    ASSERT_TRUE(openMap());
    ASSERT_TRUE(openStart());
    tap(button("发送邀请"));
    frames(2);
    EXPECT_TRUE(findText("请先选择好友"));
    // The hint alone would not prove the invitation was held back, so the messages are counted
    // too.
    EXPECT_EQ(count(msg::InviteFriend), 0u);
}

// The picker lists the friends who may escort (16391) in place of the friend list.
TEST_F(EscortStartTest, AFriendPickedInThePickerIsTheOneInvited) {
    game::registerFriendLoaders();
    ASSERT_TRUE(openMap());
    MascotChoosePanel* page = openStart();
    ASSERT_TRUE(page);
    tap(button("邀请好友"));
    ASSERT_TRUE(arrived(msg::GetFriends));
    auto* picker = dynamic_cast<game::QuickFriendMenu*>(window("common_quickpick")->getPage());
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->getIsMascotFriendList());
    // The picker opens with the escort's own request, GetFriends; the FriendList awaited here
    // comes after it, and the friend's name shows only once the data is in.
    ASSERT_TRUE(arrived(msg::FriendList));
    ASSERT_TRUE(until([&] { return findText("金港海狮") != nullptr; }));
    frames(5);
    EXPECT_EQ(picker->getQuickFriendMenuType(), game::QuickFriendMenu::kMascotFriends);
    shot("common_quickpick_mascot");
    // A friend list that comes after the escort's own is not shown either.
    auto late = support::textDictionary({{"type", "0"}});
    auto friends = engine::Array::create();
    friends->add(support::textDictionary({{"friendId", "9001"}, {"friendName", "晚来的好友"}}));
    late->set("friends", friends);
    // Handed straight to the picker's Callback(), as an answer that arrives after the escort's
    // list is already shown.
    picker->Callback(msg::FriendList, late, 0);
    frames(2);
    // The late list must not even be stored: once in the dictionary, a later redraw could bring it
    // up.
    EXPECT_FALSE(picker->getRootDict()->has("friends"));
    EXPECT_FALSE(findText("晚来的好友"));

    // One tap both closes the picker and carries the friend over to the mascot page, which is why
    // the name is then looked for on that page.
    tap(findText("金港海狮"));
    EXPECT_TRUE(until([&] { return window("common_quickpick") == nullptr; }));
    auto* name = dynamic_cast<engine::Label*>(page->getChildByTag(MascotChoosePanel::kFriendName));
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(name->string(), "金港海狮");
    auto* invite = dynamic_cast<engine::Control*>(page->getControlByName("btn_invite"));
    ASSERT_TRUE(invite && invite->isEnabled() && invite->isVisible());
    tap(invite);
    ASSERT_TRUE(arrived(msg::InviteFriend));
    // The friend was picked by name, but the invitation carries the id, so the picked entry's id
    // has to reach the page along with its name.
    EXPECT_EQ(lastBody(msg::InviteFriend)->text("friendId"), "2201");
}

// Three stages on one map: a start that is accepted, its run finished early, and a start the
// server refuses. Each relies on the status the one before left, so the run has to be over before
// the second start.
TEST_F(EscortStartTest, TheStartShowsTheOwnBalloonAtOnceAndARefusalAsksTheMapAgain) {
    MascotMainPanel* map = openMap();
    ASSERT_TRUE(map);
    ASSERT_TRUE(openStart());
    tap(button("开始护送"));
    ASSERT_TRUE(arrived(msg::Reg));
    EXPECT_EQ(lastBody(msg::Reg)->text("timestamp"), std::to_string(kNow));
    // Read without a wait after the message is seen: the map is to show the run at once, not after
    // asking again.
    EXPECT_EQ(map->getRootDict()->text("status"), "1");
    EXPECT_EQ(map->getRootDict()->text("runLeft"), "1");
    frames(2);
    EXPECT_FALSE(window("mascot_choose"));
    ASSERT_TRUE(until([&] { return balloon(map, "1") != nullptr; }));
    ui::CustomCard* mine = balloon(map, "1");
    EXPECT_TRUE(mine->getCellContent()->getChildByTag(MascotMainPanel::kOwnMarker)->isVisible());
    // The player's own balloon carries the marker, and its button is off.
    EXPECT_FALSE(dynamic_cast<engine::Control*>(balloonButton(mine))->isEnabled());
    EXPECT_EQ(map->getRootDict()->text("cdTime"), "600");
    EXPECT_EQ(map->getMascotCnt(), 7);
    frames(3);
    shot("mascot_main_running");

    // The run ends by a speed-up of all of it: the gems it brought count at once.
    tap(button("立即完成"));
    ASSERT_TRUE(arrived(msg::SpeedUp));
    EXPECT_EQ(lastBody(msg::SpeedUp)->text("speedUpType"), "2");
    ASSERT_TRUE(until([&] { return map->getRootDict()->text("status") == "0"; }));
    EXPECT_EQ(map->getRootDict()->text("blueGem"), "22") << "12 and the first mascot's 10";
    // One frame that carries 2.5 seconds lets the balloon's timed leaving run out without a real
    // wait.
    engine::Director::instance().stepFrame(2.5f);
    frames(2);
    EXPECT_FALSE(balloon(map, "1"));

    // Set only now, because the first start had to succeed. The last argument is the error code
    // the answer carries, and it is what leads to the text checked at the end.
    server->reply(msg::Reg, "{}", 24101);
    // Opening the map has already sent this message, so the new request is told by one more than
    // the count taken here.
    const std::size_t entries = count(msg::EnterShipDart);
    ASSERT_TRUE(openStart());
    tap(button("开始护送"));
    ASSERT_TRUE(arrived(msg::EnterShipDart, entries + 1)) << "a refused start asks again";
    // The start puts the status to 1 ahead of the answer; the refusal has to bring it back to 0,
    // or the map would go on showing a run that never began.
    ASSERT_TRUE(until([&] { return map->getRootDict()->text("status") == "0"; }));
    EXPECT_TRUE(until([&] { return findText("护送次数已经用完") != nullptr; }));
}

TEST_F(EscortStartTest, WithoutAnOpenMapTheStartDoesNothing) {
    // Opened by its screen name, since openStart() would need the map's button. The wait is the
    // same as in openStart().
    ASSERT_TRUE(game::openScreen("mascot_choose"));
    ASSERT_TRUE(until([] {
        auto* page = MascotChoosePanel::curMascotChoosePanel();
        return page && page->getRootDict();
    }));
    tap(button("开始护送"));
    // A few frames, so that a start sent late would still be counted.
    frames(5);
    EXPECT_EQ(count(msg::Reg), 0u);
}

}  // namespace
}  // namespace compete_test

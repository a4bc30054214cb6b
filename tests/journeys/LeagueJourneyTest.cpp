// A player's league as a player lives it: from outside every league into the one that
// takes him at once, where he frees a member held as a caddy, buys in the shops and gives
// flags, and finds it all still so after logging out and in; then out of it again and into
// a league of his own, founded after a refusal, with an applicant taken in and a mail to
// every member.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "engine/scene/Director.h"
#include "protocol/ids/arena.h"
#include "protocol/ids/guild.h"
#include "protocol/ids/guild_shop.h"
#include "ui/page/Panel.h"
#include "ui/widgets/TextField.h"

namespace journeys {
namespace {

// What the test checks after the second login comes from the server, which keeps the league, the
// captives, the purchases and the flags while the client logs out. Most steps pair a wait for the
// screen with a look at the last message sent, so both what is shown and what was asked are
// covered.
class LeagueJourney : public ClientJourney {
  protected:
    void logInToTheHub() {
        logIn();
        ASSERT_TRUE(closeTheSignIn()) << "the day's sign-in comes up with the hub";
        play(3);
    }
    void startAtTheHub() {
        server->addRole("qelmor10001", "老经理");
        start();
        chooseThePracticeZone();
        logInToTheHub();
    }
    // The awaited word is there both outside a league and inside one, so callers go on to wait for
    // something that tells the two apart.
    bool openTheLeague() {
        return tap(named("league")) && until([&] { return shows("联盟"); });
    }
    // Taps the field until its keyboard is open, then types.
    bool typeInto(std::string_view field, const std::string& text) {
        // A name that is missing or is no text field leaves input null: the loop is skipped and
        // the result is false.
        auto* input = dynamic_cast<ui::TextField*>(named(field));
        for (int taps = 0; input && taps < 3; ++taps) {
            // Compares with this field's own edit box. A keyboard still open for the field filled
            // before does not count, so the text cannot land there.
            if (engine::Director::instance().textInput() == input->getEditBox()) break;
            tap(input);
            settle(0.1);
        }
        // Checked once more because the loop ends right after its third tap without looking
        // whether that tap opened the keyboard.
        if (!input || engine::Director::instance().textInput() != input->getEditBox()) return false;
        type(text);
        settle();
        return true;
    }
    void closeTheLeague() {
        // Windows that are not open are passed over, so this can be called from any point. The
        // mail window is not in the list; the test closes that one itself.
        for (const char* name : {"league_main", "league_shop", "league_list", "league_rescue",
                                 "league_contribution", "league_application", "league_member"})
            if (ui::Panel* open = window(name)) ASSERT_TRUE(tap(open->getCloseButton())) << name;
        play(1);
    }
};

TEST_F(LeagueJourney, AMembersRescueTradesAndFlagsStayAndAFounderMailsEveryMember) {
    startAtTheHub();
    ASSERT_TRUE(openTheLeague());
    ASSERT_TRUE(until([&] { return shows("加入") && shows("星河联盟【星河】"); }));
    // Checked only after the list is drawn, since on an unfinished window the shop would be
    // missing anyway.
    EXPECT_FALSE(shows("联盟商店")) << "outside a league only the list";
    shot("league_outside");
    ASSERT_TRUE(tap("星河联盟【星河】"));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return shows("星河老船长") && shows("联盟商店"); }));
    EXPECT_EQ(lastField(msg::GroupApply, "groupId"), "11");
    EXPECT_FALSE(shows("成员管理")) << "a new member";

    ASSERT_TRUE(tap("成员解救"));
    ASSERT_TRUE(until([&] { return shows("墨谷山猫  Lv.61"); }));
    ASSERT_TRUE(tap("解救"));
    // Waits for one captive to go while the other stays; a list that is merely empty during a
    // reload does not satisfy it.
    ASSERT_TRUE(until([&] { return !shows("翠岭角鹿  Lv.58") && shows("墨谷山猫  Lv.61"); }));
    EXPECT_EQ(lastField(msg::ArenaFight, "slaveId"), "2204");
    EXPECT_EQ(lastField(msg::ArenaFight, "type"), "3");

    ASSERT_TRUE(tap("联盟商店"));
    ASSERT_TRUE(tap("初级训练卡"));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return shows("老经理 兑换 初级训练卡×1"); }));
    ASSERT_TRUE(tap("高级商店"));
    ASSERT_TRUE(tap("S级球员卡"));
    ASSERT_TRUE(tap("兑换"));
    ASSERT_TRUE(until([&] { return shows("剩余 1") && shows("老经理 兑换 S级球员卡×1"); }));
    EXPECT_EQ(lastField(msg::SeniorExchange, "commodityId"), "401");
    shot("league_shop_bought");

    ASSERT_TRUE(tap("联盟贡献"));
    ASSERT_TRUE(until([&] { return shows("680"); })) << "1600 less 120 and 800";
    ASSERT_TRUE(tap("贡献"));
    // Giving flags adds 20 to the contribution: 680 becomes 700.
    ASSERT_TRUE(until([&] { return shows("700") && shows("11 面"); }));
    closeTheLeague();

    logOut();
    logInToTheHub();
    ASSERT_TRUE(openTheLeague());
    ASSERT_TRUE(until([&] { return shows("星河老船长") && shows("联盟商店"); }))
        << "still a member";
    ASSERT_TRUE(tap("成员解救"));
    ASSERT_TRUE(until([&] { return shows("墨谷山猫  Lv.61"); }));
    // The wait for the other captive comes first, so this absence is read from a filled list.
    EXPECT_FALSE(shows("翠岭角鹿  Lv.58")) << "freed for good";
    ASSERT_TRUE(tap("联盟贡献"));
    EXPECT_TRUE(until([&] { return shows("700") && shows("11 面"); }));
    ASSERT_TRUE(tap("联盟商店"));
    EXPECT_TRUE(until([&] { return shows("老经理 兑换 S级球员卡×1"); }));

    // Out again, and a league of his own.
    closeTheLeague();
    ASSERT_TRUE(openTheLeague());
    ASSERT_TRUE(tap("退出联盟"));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return window("league_main") == nullptr; }));
    EXPECT_EQ(server->count(msg::GroupQuit), 1u);
    ASSERT_TRUE(openTheLeague());
    ASSERT_TRUE(until([&] { return shows("加入") && shows("创建我的联盟"); }));
    ASSERT_TRUE(tap("创建我的联盟"));
    // Tapped with every field still empty, to get the refusal. The window stays open after it, so
    // the same button is used again once the fields are filled.
    ASSERT_TRUE(tap("创建"));
    ASSERT_TRUE(until([&] { return shows("联盟名含有非法字符"); })) << "a league needs a name";
    play(3);  // the refusal's words float over the fields until they fade
    // Only the first entry spells out std::pair; the loop's list takes its element type from it,
    // and the bare braces after it are converted to that type.
    for (const auto& [field, text] : {std::pair{"groupShort", "飞龙"},
                                      {"groupName", "飞龙联盟"},
                                      {"groupDesc", "一起打进总决赛"}}) {
        ASSERT_TRUE(typeInto(field, text)) << field;
    }
    ASSERT_TRUE(tap("创建"));
    ASSERT_TRUE(until([&] { return shows("解散联盟") && shows("一起打进总决赛"); }));
    EXPECT_EQ(lastField(msg::CreateMyGroup, "groupName"), "飞龙联盟");
    shot("league_founded");

    ASSERT_TRUE(tap("审核"));
    ASSERT_TRUE(until([&] { return shows("Lv.57") && shows("Lv.55"); }));
    ASSERT_TRUE(tap("同意"));  // the lower row's, drawn last
    // 57 still there and 55 gone shows that exactly the tapped applicant was handled, and makes
    // the Lv.55 seen next come from the member list.
    ASSERT_TRUE(until([&] { return shows("Lv.57") && !shows("Lv.55"); }));
    EXPECT_EQ(lastField(msg::GroupVerifyApply, "managerId"), "2502");
    ASSERT_TRUE(tap("成员管理"));
    ASSERT_TRUE(until([&] { return shows("Lv.55"); })) << "the applicant is a member";

    closeTheLeague();
    ASSERT_TRUE(openTheLeague());
    ASSERT_TRUE(tap("群发邮件"));
    ASSERT_TRUE(until([&] { return shows("今日还可群发 5 封"); }));
    ASSERT_TRUE(tap("发送"));
    ASSERT_TRUE(until([&] { return shows("请输入邮件内容"); })) << "an empty mail is refused";
    play(3);
    ASSERT_TRUE(typeInto("content", "今晚八点训练"));
    ASSERT_TRUE(tap("发送"));
    // A mail that is accepted closes its window by itself, unlike the empty one refused above.
    ASSERT_TRUE(until([&] { return window("league_mail") == nullptr; }));
    EXPECT_EQ(lastField(msg::SendGroupMail, "content"), "今晚八点训练");
    ASSERT_TRUE(tap("群发邮件"));
    // From 5 to 4: the mail sent used up one, the refused empty one none.
    EXPECT_TRUE(until([&] { return shows("今日还可群发 4 封"); }));
    if (ui::Panel* mail = window("league_mail")) ASSERT_TRUE(tap(mail->getCloseButton()));
    closeTheLeague();
}

}  // namespace
}  // namespace journeys

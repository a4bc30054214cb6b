// The league window's pages of merit and help: the three shops with the senior shop's
// refresh and quantity window, the contribution page, the rescue page and group mail.
#include <gtest/gtest.h>

#include "game/compete/league/LeagueConstructionPanel.h"
#include "game/compete/league/LeagueFixture.h"
#include "game/compete/league/LeagueShopPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/arena.h"
#include "protocol/ids/guild.h"
#include "protocol/ids/guild_shop.h"
#include "protocol/ids/mail.h"
#include "ui/lists/GridControl.h"

namespace league_test {
namespace {

using game::LeagueShopPanel;

// Opens the league window's pages by taps and checks what they send, what they show and what their
// root dictionary keeps. Most tests enter as a plain member through joinByTaps and pick a tab;
// group mail needs a league of one's own, and the star test feeds a bare page. A purchase or
// contribution is followed from its tap through the request's fields to the reloaded page. A few
// answers are set by hand, through server->reply or by calling onSucceed, to reach cases that
// tapping alone would not.
class LeaguePages : public LeagueTest {
  protected:
    LeagueShopPanel* openShop() {
        // These are EXPECTs because gtest's ASSERT returns without a value and cannot stand in a
        // function that returns a pointer. The caller asserts the returned shop instead.
        EXPECT_TRUE(joinByTaps());
        EXPECT_TRUE(selectTab("联盟商店"));
        auto* shop = dynamic_cast<LeagueShopPanel*>(leagueWindow()->getPage());
        EXPECT_TRUE(shop);
        // The goods and the exchange log come from two separate requests. Waiting for a text of
        // each keeps a test from tapping while one of them is still on its way.
        EXPECT_TRUE(
            until([&] { return findText("初级训练卡") && findText("银湾海燕 兑换 S级球员卡×1"); }));
        return shop;
    }
    bool gridShown(LeagueShopPanel& shop, int tag) const {
        // A grid that does not exist counts as not shown, so a false here does not prove that the
        // grid was built and then hidden.
        engine::Node* grid = shop.getChildByTag(tag);
        return grid && grid->isVisible();
    }
};

TEST_F(LeaguePages, TheGeneralShopAsksItsPriceAndTheBoughtGoodTakesNoTap) {
    LeagueShopPanel* shop = openShop();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(arrived(msg::GroupShopGeneralShop));
    EXPECT_TRUE(arrived(msg::ExchangeLogs));
    EXPECT_TRUE(gridShown(*shop, LeagueShopPanel::kGoodsGrid));
    EXPECT_FALSE(gridShown(*shop, LeagueShopPanel::kSeniorGrid));
    shot("league_shop");

    ASSERT_TRUE(tapText("联盟礼包"));  // isGet 0: not to be had
    EXPECT_FALSE(alert());
    ASSERT_TRUE(tapText("初级训练卡"));
    // Position 0 means the alert's words begin with the question; the captions of its buttons
    // follow in the same string, so comparing for equality would fail.
    EXPECT_EQ(alertWords().find("确定花费120功勋兑换这件商品吗？"), 0u);
    ASSERT_TRUE(tapText("确 定"));
    ASSERT_TRUE(arrived(msg::GeneralExchange));
    EXPECT_EQ(lastBody(msg::GeneralExchange)->text("commodityId"), "301");
    ASSERT_TRUE(until([&] {
        // The newest exchange stands first in the log. While the test polls, the array or its
        // first entry may be absent, hence the two checks before the name is read.
        engine::Array* logs = shop->getRootDict()->array("logs");
        return logs && logs->dictAt(0) && logs->dictAt(0)->text("name") == "初级训练卡";
    }));
}

TEST_F(LeaguePages, TheSeniorShopSellsByQuantityAndReloadsItsGoods) {
    LeagueShopPanel* shop = openShop();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(tapText("高级商店"));
    ASSERT_TRUE(arrived(msg::GroupSeniorShop));
    EXPECT_TRUE(gridShown(*shop, LeagueShopPanel::kSeniorGrid));
    EXPECT_FALSE(gridShown(*shop, LeagueShopPanel::kGoodsGrid));
    ASSERT_TRUE(until([&] { return findText("S级球员卡") && findText("已售罄"); }));
    shot("league_shop_senior");

    ASSERT_TRUE(tapText("高级训练卡"));  // none left
    EXPECT_FALSE(shop->isBusy());
    // Opening the shop has loaded the goods once; one request more than this, after the exchange,
    // is the reload.
    const std::size_t lists = server->count(msg::GroupSeniorShop);
    ASSERT_TRUE(tapText("S级球员卡"));
    // The shop is busy from the tap on a good until its exchange is done. A sold-out good, tried
    // just above, must not set that state, as no quantity window opens for it.
    EXPECT_TRUE(shop->isBusy());
    ASSERT_TRUE(until([&] { return findText("共需 800 功勋") != nullptr; }));
    shot("league_shop_quantity");
    ASSERT_TRUE(tapText("兑换"));
    ASSERT_TRUE(arrived(msg::SeniorExchange));
    EXPECT_EQ(lastBody(msg::SeniorExchange)->text("commodityId"), "401");
    // The quantity is left as the window opens it, so the 800 shown is the price of a single
    // piece.
    EXPECT_EQ(lastBody(msg::SeniorExchange)->text("num"), "1");
    ASSERT_TRUE(arrived(msg::GroupSeniorShop, lists + 1));
    EXPECT_TRUE(until([&] { return findText("剩余 1") != nullptr; }));
    EXPECT_FALSE(shop->isBusy());
}

TEST_F(LeaguePages, TheSeniorRefreshAsksWhatItCosts) {
    struct Case {
        int free, cards;
        const char* question;  // empty: no question, the refresh goes at once
    };
    // The order of payment is a free refresh first, then a refresh card, then tickets. With a free
    // one left the two cards are not touched; with none free, two cards mean one card is asked
    // for, and only without cards does the question name the 20 tickets from refreshTicket.
    const Case cases[] = {
        {1, 2, ""},
        {0, 0, "是否消耗20球券刷新高级商店？"},
        {0, 2, "是否消耗1张刷新券刷新高级商店？拥有刷新券数量:  2"},
    };
    LeagueShopPanel* shop = openShop();
    ASSERT_TRUE(shop);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        server->reply(msg::GroupSeniorShop, R"({"refreshTicket": 20, "refreshFreeNum": )" +
                                                std::to_string(c.free) + R"(, "useItemNum": )" +
                                                std::to_string(c.cards) + "}");
        // Going by the general shop makes the next tap open the senior shop again, which brings in
        // this round's reply.
        ASSERT_TRUE(tapText("普通商店") || true);
        ASSERT_TRUE(tapText("高级商店"));
        // Both numbers are compared because the last two rounds differ only in cards, 0 against 2.
        // Checking the free count alone would let the third round start on the second's data.
        ASSERT_TRUE(until([&] {
            return shop->getRootDict()->intValue("refreshFreeNum") == c.free &&
                   shop->getRootDict()->intValue("useItemNum") == c.cards && shown("刷新商品");
        }));
        frames(5);
        const std::size_t before = server->count(msg::GroupSeniorShop);
        ASSERT_TRUE(tapText("刷新商品"));
        if (*c.question == 0) {
            EXPECT_FALSE(alert()) << alertWords();
        } else {
            EXPECT_EQ(alertWords().find(c.question), 0u) << alertWords();
            ASSERT_TRUE(tapText("确 定"));
        }
        // Listing the goods and refreshing them use the same message, and refreshNum 1 marks the
        // refresh. The search starts at the count taken before the tap, so the refresh of an
        // earlier round is not taken for this one.
        EXPECT_TRUE(until([&] {
            const auto asked = server->received(msg::GroupSeniorShop);
            for (std::size_t i = before; i < asked.size(); ++i)
                if (asked[i].fields->text("refreshNum") == "1") return true;
            return false;
        })) << "the refresh went out";
        // Gives the refresh time to be answered before the next round puts another reply in place.
        frames(10);
    }
}

// The page writes next_star_lv into the very dictionary it is given, so no window or server is
// needed. Star 8 still leads to 9, but 9 stays 9.
TEST_F(LeaguePages, TheNextStarStopsAtTheTopStar) {
    for (const auto& [star, next] : {std::pair{"3", "4"}, {"8", "9"}, {"9", "9"}}) {
        SCOPED_TRACE(star);
        auto data = engine::Dictionary::create();
        data->setText("starLev", star);
        auto page = game::LeagueConstructionPanel::create();
        page->reloadControls(data);
        EXPECT_EQ(data->text("next_star_lv"), next);
    }
}

TEST_F(LeaguePages, ContributingFlagsShowsTheNewMeritOnlyFromThePagesOwnData) {
    ASSERT_TRUE(joinByTaps());
    ASSERT_TRUE(selectTab("联盟贡献"));
    ASSERT_TRUE(until([&] { return findText("联盟星级 3 星 → 4 星") && findText("1600"); }));
    shot("league_contribution");
    ASSERT_TRUE(tapText("功勋说明"));
    // The alert's labels are joined without breaks, so the two merit lines read as one string.
    EXPECT_EQ(alertWords().find("可用功勋：1600历史累计获得功勋：2400"), 0u) << alertWords();
    ASSERT_TRUE(tapText("确 定"));

    const std::size_t pages = server->count(msg::GroupMeritorious);
    ASSERT_TRUE(tapText("贡献"));
    ASSERT_TRUE(arrived(msg::GroupContribute));
    // One flag is contributed, and the reloaded page raises the merit by 20, from 1600 to 1620.
    EXPECT_EQ(lastBody(msg::GroupContribute)->text("contributeflagNums"), "1");
    ASSERT_TRUE(arrived(msg::GroupMeritorious, pages + 1));
    EXPECT_TRUE(until([&] { return findText("1620") != nullptr; }));

    auto* page = leagueWindow()->getPage();
    auto exchanged = engine::Dictionary::create();
    // An answer to the money exchange is handed straight to the page with a merit no reload would
    // give. The page takes over the times left but not the 99999; its merit stays what its own
    // request last brought.
    exchanged->setText("meritorious", "99999");
    exchanged->setText("exchangeUseMoneyLeftTimes", "2");
    page->onSucceed(msg::GroupExchangeUseMoney, exchanged);
    EXPECT_EQ(page->getRootDict()->text("exchangeUseMoneyLeftTimes"), "2");
    EXPECT_EQ(page->getRootDict()->text("meritorious"), "1620");
}

TEST_F(LeaguePages, ARescueFreesTheMemberForGood) {
    ASSERT_TRUE(joinByTaps());
    ASSERT_TRUE(selectTab("成员解救"));
    ASSERT_TRUE(until([&] { return findText("墨谷山猫  Lv.61") && findText("翠岭角鹿  Lv.58"); }));
    shot("league_rescue");
    ASSERT_TRUE(tapText("解救规则"));
    EXPECT_EQ(alertWords().find("联盟解救会正常消耗球童抢夺次数"), 0u);
    ASSERT_TRUE(tapText("确 定"));
    ASSERT_TRUE(tapText("解救"));
    ASSERT_TRUE(arrived(msg::ArenaFight));
    // A rescue travels as an arena fight of type 3, with one id for the opponent and another for
    // the slave. The first button found belongs to the first row, so that member goes and the
    // second remains.
    EXPECT_EQ(lastBody(msg::ArenaFight)->text("objectId"), "2601");
    EXPECT_EQ(lastBody(msg::ArenaFight)->text("slaveId"), "2203");
    EXPECT_EQ(lastBody(msg::ArenaFight)->text("type"), "3");
    ASSERT_TRUE(until([&] { return !findText("墨谷山猫  Lv.61") && findText("翠岭角鹿  Lv.58"); }));
}

TEST_F(LeaguePages, GroupMailShowsWhatIsLeftAndClosesOnceSent) {
    // The player has to lead a league here, as a plain member has no button for group mail.
    ASSERT_TRUE(createByTaps());
    ASSERT_TRUE(tapText("群发邮件"));
    ASSERT_TRUE(arrived(msg::SendGroupMail));
    // The same message serves twice: isSend 0 only asks how many mails are left today, and isSend
    // 1 sends the text. Only the second closes the window.
    EXPECT_EQ(lastBody(msg::SendGroupMail)->text("isSend"), "0");
    ASSERT_TRUE(until([&] { return findText("今日还可群发 5 封") != nullptr; }));
    EXPECT_TRUE(window("league_mail")) << "a price check leaves it open";
    shot("league_mail");

    ASSERT_TRUE(typeInto("content", "今晚八点联盟集合"));
    ASSERT_TRUE(tapText("发送"));
    ASSERT_TRUE(arrived(msg::SendGroupMail, 2));
    EXPECT_EQ(lastBody(msg::SendGroupMail)->text("content"), "今晚八点联盟集合");
    EXPECT_EQ(lastBody(msg::SendGroupMail)->text("isSend"), "1");
    EXPECT_TRUE(until([&] { return window("league_mail") == nullptr; }));

    // It lands in the mail of every member, the sender's own included (texts in Base64).
    struct Mailbox : ProtocolCallback {
        // The Ref holds the answer after Callback has returned, so the test can read it later.
        engine::Ref<engine::Dictionary> reply;
        int Callback(int, engine::Dictionary* answer, int) override {
            reply = answer;
            return 0;
        }
    } mailbox;
    ConnectorProxy::Instance()->SendCommand(&mailbox, msg::PlayerGetMailList,
                                            engine::Dictionary::create(), msg::PlayerGetMailList);
    ASSERT_TRUE(until([&] { return mailbox.reply != nullptr; }));
    // The mailbox lives on this test's stack, so it is taken off the connector before it goes out
    // of scope.
    ConnectorProxy::Instance()->EraseCommand(&mailbox);
    // The newest mail comes first.
    engine::Array* mails = mailbox.reply->array("mails");
    ASSERT_TRUE(mails && mails->count() >= 1);
    EXPECT_EQ(mails->dictAt(0)->text("content"), "5LuK5pma5YWr54K56IGU55uf6ZuG5ZCI");
}

}  // namespace
}  // namespace league_test

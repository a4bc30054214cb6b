// The login lottery against the practice server: the draw, free or for tickets, the spin to
// the won cell, a refused draw, the ticker, and the window going while it waits.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "game/economy/activities/WelfareFixture.h"
#include "protocol/ids/gifts.h"
#include "ui/page/SoonMessage.h"

namespace economy_test {
namespace {

using game::WelfareMainPanel;

// Opening the window sends two requests, one for the lottery's state and one for the ticker's
// wins, and the tests build on both. A draw disables the start button, sends its request and, on a
// good answer, moves the marker step by step to the won cell; the button comes back when the spin
// or a refusal ends. Time is stepped by hand, so the spin and the ticker are checked at chosen
// moments. A reply for the opening state must be scripted before the window opens.
TEST_F(WelfareTest, TheLotteryAsksOnceForItsStateAndItsTicker) {
    WelfareMainPanel* page = openWelfare();
    ASSERT_TRUE(page);
    EXPECT_EQ(server->count(msg::GiftEveryDayLoginShow), 1u);
    EXPECT_EQ(server->count(msg::GiftEveryDayMessage), 1u);
    EXPECT_TRUE(findText("今日免费抽奖 1 次"));
    EXPECT_TRUE(findText("B级球星卡")) << "the ninth prize on its cell";
    EXPECT_TRUE(findText("已连续登陆 3 天 · 今日已花费 0 球券"));
}

// The practice wheel's first draw of the day wins cell 7: 27 steps of a tenth of a second.
TEST_F(WelfareTest, AFreeDrawSpinsOnceToTheWonCellAndShowsThePrize) {
    WelfareMainPanel* page = openWelfare();
    ASSERT_TRUE(page);
    engine::Control* start = control(page, WelfareMainPanel::kStartButtonTag);
    tap(start);
    // The second tap falls on a button that the first has already disabled; the count at the end
    // proves that it sent nothing.
    tap(start);
    EXPECT_FALSE(start->isEnabled()) << "disabled from the tap";
    ASSERT_TRUE(until([&] { return page->getTotal() == 27; }));
    ASSERT_TRUE(arrived(msg::GiftEveryDayMessage, 2)) << "the ticker asked again";
    // 25 of the 27 steps, so the marker is still on its way. The 0.4 s below bring the time to 2.9
    // s, past the 2.7 s the spin needs.
    seconds(2.5f);
    EXPECT_FALSE(start->isEnabled()) << "still spinning";
    EXPECT_FALSE(findText("恭喜您获得 高级训练卡"));
    seconds(0.4f);
    EXPECT_TRUE(start->isEnabled());
    EXPECT_TRUE(findText("恭喜您获得 高级训练卡"));
    // A cell's tag is its number, so the marker must stand exactly on the child tagged 7.
    EXPECT_EQ(page->getChildByTag(WelfareMainPanel::kMarkerTag)->position(),
              page->getChildByTag(7)->position());
    EXPECT_TRUE(findText("再抽一次需 20 球券")) << "the draw's counts merged";
    EXPECT_EQ(server->count(msg::GiftEveryDayLoginGet), 1u) << "a double tap draws once";
}

TEST_F(WelfareTest, ADrawForTicketsAsksForThePriceFirst) {
    // No free or lucky draw is left and the next costs 20, the one state that asks first. The
    // prize name must stay in the reply, because openWelfare waits until it is shown.
    server->reply(msg::GiftEveryDayLoginShow,
                  R"({"day": 3, "remainNums": 0, "luckyNums": 0, "nextUseTicket": 20,
                      "itemInfo": [{"itemInfoId": 30000006, "itemInfoName": "初级训练卡",
                                    "itemIcon": "bb_train_1"}]})");
    WelfareMainPanel* page = openWelfare();
    ASSERT_TRUE(page);
    tap(control(page, WelfareMainPanel::kStartButtonTag));
    ASSERT_TRUE(until([&] { return findText("您本次抽奖需要球券20"); }));
    tap(findText("取 消"));
    // Leaves time for a request to arrive, so that the zero below means the cancelled draw sent
    // none.
    frames(10);
    EXPECT_EQ(server->count(msg::GiftEveryDayLoginGet), 0u);
    tap(control(page, WelfareMainPanel::kStartButtonTag));
    ASSERT_TRUE(until([&] { return findText("确 定"); }));
    tap(findText("确 定"));
    EXPECT_TRUE(arrived(msg::GiftEveryDayLoginGet));
}

// Free draws, a lucky draw or no price draw at once; only a price without either asks.
TEST_F(WelfareTest, WhetherTheDrawAsksFirst) {
    struct Case {
        int remain, lucky, price;
        bool asks;
    };
    // The first two rows keep the price of 20 to show that a free or a lucky draw outweighs it;
    // the third has neither, but costs nothing. Only the last row has a price and no way around
    // it.
    const Case cases[] = {{1, 0, 20, false}, {0, 1, 20, false}, {0, 0, 0, false}, {0, 0, 20, true}};
    WelfareMainPanel* page = openWelfare();
    ASSERT_TRUE(page);
    for (const Case& c : cases) {
        // The page decides from its root dictionary at the moment of the draw, so writing the
        // counts there replaces a new reply for each case.
        page->getRootDict()->setInt("remainNums", c.remain);
        page->getRootDict()->setInt("luckyNums", c.lucky);
        page->getRootDict()->setInt("nextUseTicket", c.price);
        server->reply(msg::GiftEveryDayLoginGet, "{}", 12009);  // no spin between the cases
        const std::size_t drawn = server->count(msg::GiftEveryDayLoginGet);
        // Called directly rather than by a tap, so the decision is tested apart from the button's
        // state.
        page->onStart(nullptr);
        frames(2);
        EXPECT_EQ(findText(engine::format("您本次抽奖需要球券%d", c.price)) != nullptr, c.asks)
            << c.remain << " " << c.lucky << " " << c.price;
        if (c.asks) {
            tap(findText("取 消"));
        } else {
            EXPECT_TRUE(arrived(msg::GiftEveryDayLoginGet, drawn + 1));
            // The refusal has to be handled before the next case, or that case would start while
            // this draw is still open.
            ASSERT_TRUE(until(
                [&] { return control(page, WelfareMainPanel::kStartButtonTag)->isEnabled(); }));
        }
    }
}

TEST_F(WelfareTest, ARefusedDrawShowsWhyAndFreesTheStartButton) {
    server->reply(msg::GiftEveryDayLoginGet, "{}", 12009);
    WelfareMainPanel* page = openWelfare();
    ASSERT_TRUE(page);
    const engine::Vec2 marker = page->getChildByTag(WelfareMainPanel::kMarkerTag)->position();
    tap(control(page, WelfareMainPanel::kStartButtonTag));
    ASSERT_TRUE(until([&] { return findText("您的球券不足，请补充"); }));
    EXPECT_TRUE(control(page, WelfareMainPanel::kStartButtonTag)->isEnabled());
    // Longer than the 2.7 s of a full spin, so a marker that had started in spite of the refusal
    // would have moved by now.
    seconds(3);
    EXPECT_EQ(page->getChildByTag(WelfareMainPanel::kMarkerTag)->position(), marker);
}

// A cell the wheel lacks ends the draw at once rather than spin for ever.
TEST_F(WelfareTest, ADrawOfACellOffTheWheelDoesNotSpin) {
    // The largest 32-bit int: a step count made by adding laps to it would overflow, so the cell
    // has to be checked before the sum.
    server->reply(msg::GiftEveryDayLoginGet, R"({"cell": 2147483647, "remainNums": 0})");
    WelfareMainPanel* page = openWelfare();
    ASSERT_TRUE(page);
    tap(control(page, WelfareMainPanel::kStartButtonTag));
    ASSERT_TRUE(arrived(msg::GiftEveryDayLoginGet));
    // Looks for a toast of whatever text, since this answer names no prize.
    ASSERT_TRUE(until([&] {
        return findFirst([](engine::Node* n) { return dynamic_cast<ui::SoonMessage*>(n); });
    })) << "the draw's toast";
    EXPECT_TRUE(control(page, WelfareMainPanel::kStartButtonTag)->isEnabled());
    EXPECT_EQ(page->getTotal(), 0) << "no spin";
}

// The lines of the ticker shown, as markup.
std::vector<std::string> tickerLines(const WelfareMainPanel& page) {
    std::vector<std::string> lines;
    // "msg" holds the lines shown so far, while "message" holds the wins as the server sent them.
    for (const engine::Dictionary& line : engine::dictionariesOf(page.getRootDict()->array("msg")))
        lines.push_back(line.text("msg"));
    return lines;
}

TEST_F(WelfareTest, TheTickerShowsTheWinsLastFirstWithNamesAsText) {
    // The second name carries markup of its own. It must come out escaped, its space included, or
    // a player's name could colour the ticker's line.
    server->reply(msg::GiftEveryDayMessage, R"({"message": [
        {"groupName": "星火", "managerName": "赤岩猛犸", "itemName": "球券", "itemDesc": "100"},
        {"groupName": "疾风", "managerName": "<font color='#ff0000'>银湾</font>",
         "itemName": "喇叭", "itemDesc": "一个"}]})");
    WelfareMainPanel* page = openWelfare();
    ASSERT_TRUE(page);
    // The wins must be there before the first tick, or that tick would have no line to add.
    ASSERT_TRUE(until([&] { return page->getRootDict()->array("message"); }));
    const auto tick = [] {
        // One frame of exactly the ticker's interval, so a tick adds one line at most.
        engine::Director::instance().stepFrame(WelfareMainPanel::kTickerSeconds);
    };
    tick();
    ASSERT_EQ(tickerLines(*page).size(), 1u);
    EXPECT_EQ(tickerLines(*page)[0],
              "【疾风】&lt;font&nbsp;color='#ff0000'&gt;银湾&lt;/font&gt;经理通过登陆抽奖获得了"
              "喇叭，一个!!!\n\n");
    tick();
    ASSERT_EQ(tickerLines(*page).size(), 2u);
    EXPECT_EQ(tickerLines(*page)[1], "【星火】赤岩猛犸经理通过登陆抽奖获得了球券，100!!!\n\n");
    tick();
    EXPECT_EQ(tickerLines(*page).size(), 2u) << "a pause before it starts again";

    // An empty ticker answer changes nothing; the ticker goes on with the old wins.
    server->reply(msg::GiftEveryDayMessage, R"({"message": []})");
    page->getGiftEveryDayMsg();
    ASSERT_TRUE(arrived(msg::GiftEveryDayMessage, 2));
    frames(10);
    tick();
    // The tick after the pause starts over and adds a third line below the two already shown. Had
    // the empty answer replaced the wins, the count would have stayed at 2.
    EXPECT_EQ(tickerLines(*page).size(), 3u);
}

// The window and its page listen while they wait; once gone, their answers find nobody.
TEST_F(WelfareTest, AnAnswerAfterTheWindowWentReachesNobody) {
    ASSERT_TRUE(openHub());
    // Forgets the requests the hub sent, so the two awaited below come from this window.
    server->clearReceived();
    ui::Panel* shown = game::openScreen("welfare_main");
    ASSERT_TRUE(shown);
    // Closed in the same frame it was opened, so both answers are still on their way when the page
    // goes.
    shown->close(false);
    frames();
    ASSERT_TRUE(arrived(msg::GiftEveryDayLoginShow));
    ASSERT_TRUE(arrived(msg::GiftEveryDayMessage));
    // Time for the answers to come back and be handed out while no page is there to take them.
    frames(30);
    EXPECT_FALSE(window("welfare_main"));
}

}  // namespace
}  // namespace economy_test

// The seven-day targets and the gift-code tab: the gifts paired with their items, a day's
// gift taken and refused, and codes exchanged and refused.
#include <gtest/gtest.h>

#include "engine/io/JsonReader.h"
#include "game/economy/activities/WeekTargetsPanel.h"
#include "game/economy/activities/WelfareFixture.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/exchange_codes.h"
#include "protocol/ids/gifts.h"
#include "ui/widgets/TextField.h"

namespace economy_test {
namespace {

// Builds a reply of numbered gifts and items for the pairing test: days count from 1 and item ids
// from 101, so the position of an item can be read from its id. The pairing is tested on such
// replies alone; the pages are then driven by taps, and the requests they send and the texts they
// show are checked. Gifts and codes are taken in an order that matters, because the practice
// server remembers what was taken before. A count of zero leaves that list empty.
engine::Ref<engine::Dictionary> weekReply(int gifts, int items) {
    std::string json = R"({"giftList": [)";
    for (int day = 1; day <= gifts; ++day)
        json += engine::format("%s{\"day\": \"%d\"}", day > 1 ? "," : "", day);
    json += R"(], "itemInfo": [)";
    for (int item = 1; item <= items; ++item)
        json += engine::format("%s{\"itemInfoId\": \"%d\"}", item > 1 ? "," : "", 100 + item);
    return engine::JsonReader::parseDictionary(json + "]}");
}

TEST(WeekGifts, EachGiftTakesTheNextItemLeft) {
    struct Case {
        int gifts, items;
        std::vector<std::string> details;  // the item of each gift, "" for none
        std::size_t itemsLeft;
    };
    // Gifts and items pair by position, and the shorter list decides: with 5 gifts and 3 items the
    // last two gifts get none, and with 2 gifts and 4 items two items stay behind. A paired item
    // leaves "itemInfo", which is why five for five ends at 0.
    const Case cases[] = {
        {5, 5, {"101", "102", "103", "104", "105"}, 0},
        {5, 3, {"101", "102", "103", "", ""}, 0},
        {2, 4, {"101", "102"}, 2},
        {3, 0, {"", "", ""}, 0},
    };
    for (const Case& c : cases) {
        const auto reply = weekReply(c.gifts, c.items);
        // Changes the reply in place: the item moves under the gift's "detail".
        game::pairWeekGifts(*reply);
        std::vector<std::string> details;
        for (const engine::Dictionary& gift : engine::dictionariesOf(reply->array("giftList"))) {
            const engine::Dictionary* item = gift.dict("detail");
            // A gift that found no item has no "detail" at all, which the table writes as an empty
            // text.
            details.push_back(item ? item->text("itemInfoId") : "");
        }
        EXPECT_EQ(details, c.details) << c.gifts << " gifts, " << c.items << " items";
        EXPECT_EQ(reply->array("itemInfo")->count(), c.itemsLeft);
    }
}

// With the shell's answer to a purchase: the hub asks for its top bar's figures again.
class WeekTargetsTest : public WelfareTest {
  protected:
    void SetUp() override {
        WelfareTest::SetUp();
        // Installed after the base's set-up, so that this host is the one in place when the test
        // starts. It is a member of the fixture and so outlives the test body and the tear-down.
        ui::ScreenHost::install(&spending);
    }
    hub_test::SpendingHost spending;
};

TEST_F(WeekTargetsTest, ADayGiftIsTakenOnceItsTargetsAreMet) {
    ASSERT_TRUE(openHub());
    game::openScreen("activity_7daytarget");
    ASSERT_TRUE(arrived(msg::Gift7DayShow));
    ASSERT_TRUE(until([&] { return findText("第二天礼包"); })) << "each day shows its item";
    EXPECT_TRUE(findText("创建球队第 3 天"));
    EXPECT_TRUE(inRowOf("第1天", "已领取"));

    // Taken before the tap, because the hub has already asked for its figures while opening; only
    // requests beyond this count belong to the gift.
    const std::size_t figures = server->count(msg::AutoManagerInfo);
    tap(inRowOf("第2天", "领 取"));
    ASSERT_TRUE(arrived(msg::Gift7DayGet));
    EXPECT_EQ(lastField(msg::Gift7DayGet, "day"), "2");
    // The first request came from opening the page, so the second can only follow the gift taken.
    ASSERT_TRUE(arrived(msg::Gift7DayShow, 2)) << "the list asked again";
    EXPECT_TRUE(until([&] { return inRowOf("第2天", "已领取"); }));
    EXPECT_TRUE(arrived(msg::AutoManagerInfo, figures + 1)) << "the money paid, in the top bar";

    // The team is on its third day, so this gift's time has come and its targets are what is
    // missing. The fourth day's gift below is refused for its time instead, with another text.
    tap(inRowOf("第3天", "领 取"));
    EXPECT_TRUE(until([&] { return findText("未完成领取礼包需达到的目标"); }));
    EXPECT_EQ(server->count(msg::AutoManagerInfo), figures + 1) << "nothing paid for a refusal";
    tap(inRowOf("第4天", "领 取"));
    EXPECT_TRUE(until([&] { return findText("还没有到领取的时间"); }));
    EXPECT_TRUE(inRowOf("第4天", "领 取")->isVisible());
}

// Returns void because gtest's ASSERT macros need it. A missing page or field is recorded as a
// failure and ends this helper only, not the test that called it.
void typeCode(ui::PanelPage* page, std::string_view code) {
    auto* field = page ? page->controlNamed<ui::TextField>("code") : nullptr;
    ASSERT_TRUE(field);
    field->setText(code);
}

TEST_F(WelfareTest, AGiftCodeIsExchangedOnceAndBadCodesShowWhy) {
    ASSERT_TRUE(openWelfare());
    tap(findText("激活码兑换"));
    // The code tab opens as a window of its own, so its page can be fetched only once that window
    // is there.
    ASSERT_TRUE(until([&] { return window("welfare_cdkey") != nullptr; }));
    ui::PanelPage* page = window("welfare_cdkey")->getPage();
    typeCode(page, "TIPOFF2026");
    tap(findText("兑 换"));
    ASSERT_TRUE(arrived(msg::CodeExchange));
    EXPECT_EQ(lastField(msg::CodeExchange, "code"), "TIPOFF2026");
    EXPECT_TRUE(until([&] { return findText("已兑换：新秀礼包"); }));

    struct Refusal {
        const char* code;
        const char* text;
    };
    // The first row repeats the code exchanged above, so it is refused only because that exchange
    // came before. The loop has to stay after it.
    const Refusal refusals[] = {{"TIPOFF2026", "您已兑换过相同的礼包，不能再兑换该礼包"},
                                {"NOSUCHCODE", "激活码不存在"},
                                {"USED0001", "激活码已被兑换"},
                                {"", "无效激活码"}};
    for (const Refusal& refusal : refusals) {
        frames(200);  // the toast before goes
        typeCode(page, refusal.code);
        tap(findText("兑 换"));
        EXPECT_TRUE(until([&] { return findText(refusal.text); })) << refusal.code;
    }
}

}  // namespace
}  // namespace economy_test

// The strengthen page as a player reaches it, from the equipment tab's worn piece: a level
// is strengthened and the piece asked for again, the cool-down blocks only once it is full
// and is cleared for tickets, a step needs all its drawings, and a button acts once a press,
// on its release, with its sign lit while it is held.
#include <gtest/gtest.h>

#include "StrengthenFixture.h"
#include "engine/controls/Control.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/equipment.h"
#include "protocol/ids/items.h"

namespace equipment_test {
namespace {

using game::EquipmentEnhance;

// Gives null for a closed page, a missing tag or a node that is not a control, so the caller
// asserts once.
engine::Control* companion(EquipmentEnhance* page, int tag) {
    return page ? dynamic_cast<engine::Control*>(page->getChildByTag(tag)) : nullptr;
}

// Takes shoes 1001 from level 5 to level 6 and checks each follower of the answer: the page, the
// equipment page under it and the top bar.
TEST_F(StrengthenTest, AStrengthenedLevelCostsItsMoneyAndThePieceIsAskedForAgain) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(choosePlayer("100"));
    // Read before the page opens, so a material request made by the opening would show as a higher
    // count.
    const std::size_t counts = server->count(msg::ItemNum);
    ASSERT_TRUE(tapEnhance());
    EXPECT_EQ(server->count(msg::ItemNum), counts) << "the shoes step up into nothing";
    EXPECT_EQ(rootText("up_money"), "12000");
    EXPECT_EQ(rootText("up_equipLv"), "20");
    // Level 5 gives 10 and level 6 gives 12; the label shows both, while this key holds the row
    // the piece is on now.
    EXPECT_EQ(rootText("addAttribute"), "10") << "the current row's";
    EXPECT_TRUE(findText("强化等级  +5  →  +6"));
    EXPECT_TRUE(findText("属性加成  +10  →  +12"));

    // The counts are read before the tap, so waiting for one more than each can be met by a new
    // request alone.
    const std::size_t worn = server->count(msg::EquipGetUserSingle);
    const std::size_t fitting = server->count(msg::EquipGetUserList);
    const std::size_t figures = server->count(msg::AutoManagerInfo);
    tap(pageButton("强化"));
    ASSERT_TRUE(arrived(msg::EquipStrengthen));
    EXPECT_EQ(lastField(msg::EquipStrengthen, "eid"), "1001");
    EXPECT_TRUE(arrived(msg::EquipGetUserList, fitting + 1));
    EXPECT_TRUE(arrived(msg::EquipGetUserSingle, worn + 1));
    EXPECT_TRUE(arrived(msg::AutoManagerInfo, figures + 1)) << "the top bar's money";
    EXPECT_TRUE(until([&] { return findText("强化等级  +6  →  +7"); }));
    // The price moves with the level: 12000 was for the step from 5 to 6, 14000 is for 6 to 7.
    EXPECT_EQ(rootText("up_money"), "14000");
    EXPECT_TRUE(until([&] { return rootText("overTime1") == "600"; })) << "ten minutes more";
    EXPECT_TRUE(until([&] { return summary("strengthenLevel") == "6"; }))
        << "the equipment page follows";
}

// The page's own rules put the limit past thirty minutes, which is 1800 seconds: 900 lies under it
// and goes through, 2400 in both buffers lies over it and is refused.
TEST_F(StrengthenTest, OnlyAFullCoolDownBlocksStrengthening) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(choosePlayer("100"));
    const struct {
        const char* buffers;
        bool blocked;
    } cases[] = {
        {R"([{"buffersId":1,"overTime":900},{"buffersId":2,"overTime":0}])", false},
        {R"([{"buffersId":1,"overTime":2400},{"buffersId":2,"overTime":2400}])", true},
    };
    // The refused case runs last, so its message cannot linger into the case that expects none.
    for (const auto& c : cases) {
        // Set before the page opens, since opening it is what asks for the cool-down.
        server->reply(msg::EquipStrengthenRemoveCdInfo,
                      std::string(R"({"minute":40,"ticket":40,"buffers":)") + c.buffers + "}");
        ASSERT_TRUE(tapEnhance()) << c.buffers;
        // A cool-down that still allows strengthening is kept under overTime1 and a full one under
        // overTime2, with the other key at "0".
        EXPECT_EQ(rootText(c.blocked ? "overTime2" : "overTime1"), c.blocked ? "2400" : "900");
        EXPECT_EQ(rootText(c.blocked ? "overTime1" : "overTime2"), "0");
        const std::size_t sent = server->count(msg::EquipStrengthen);
        tap(pageButton("强化"));
        // A refusal is the page's own and shows at once; a strengthening reaches the server.
        if (!c.blocked) EXPECT_TRUE(arrived(msg::EquipStrengthen, sent + 1)) << c.buffers;
        // Gives a request that should not go out, or a second one, the time to show up in the
        // count.
        frames(10);
        EXPECT_EQ(server->count(msg::EquipStrengthen), sent + (c.blocked ? 0 : 1)) << c.buffers;
        EXPECT_EQ(findText("冷却时间过后才能继续.") != nullptr, c.blocked) << c.buffers;
        // The next case needs a page opened afresh, which then asks for its own cool-down.
        closeStrengthen();
    }
}

// Clearing takes a question, an accept and a request, after which the page asks for the cool-down
// again rather than assuming it is zero.
TEST_F(StrengthenTest, TheCoolDownIsClearedForItsTicketsAndAskedForAgain) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(choosePlayer("100"));
    server->reply(msg::EquipStrengthenRemoveCdInfo,
                  R"({"minute":15,"ticket":15,"buffers":[{"buffersId":1,"overTime":900}]})");
    ASSERT_TRUE(tapEnhance());
    // The prepared 900 seconds must not answer the second request as well, or the page would never
    // say that strengthening is possible. The count is read after this for the same comparison.
    server->forget(msg::EquipStrengthenRemoveCdInfo);
    const std::size_t asked = server->count(msg::EquipStrengthenRemoveCdInfo);
    tap(pageButton("清除冷却"));
    // The price in the question is the 15 tickets of the reply above.
    EXPECT_TRUE(findText("清除强化冷却需要15球券，确定清除吗？"));
    tap(accept());
    ASSERT_TRUE(arrived(msg::EquipStrengthenRemoveCd));
    EXPECT_TRUE(arrived(msg::EquipStrengthenRemoveCdInfo, asked + 1));
    EXPECT_TRUE(until([&] { return findText("可以强化"); }));
    // With nothing left to clear, the button is no longer offered.
    EXPECT_EQ(pageButton("清除冷却"), nullptr);
}

// The shoes' step needs three drawings: with 3 of 3 one request goes out, with 2 of 3 the page
// refuses and sends nothing.
TEST_F(StrengthenTest, AStepGoesOnlyWithAllItsDrawings) {
    ASSERT_TRUE(openEquipment());  // the first player, a small forward, wears no shoes
    tap(findText("一键装备"));
    ASSERT_TRUE(until([&] { return summary("hasWear") == "1"; }));
    EXPECT_EQ(summary("eid"), "1008");
    for (const char* owned : {"3", "2"}) {  // the refusal's toast stays a while
        server->reply(msg::ItemNum, std::string(R"({"itemInfoId":30000022,"num":)") + owned + "}");
        ASSERT_TRUE(tapEnhance()) << owned;
        // The owned number has its own reply, so it is waited for before the step is tried;
        // tapping earlier could judge the step on a number not yet there.
        ASSERT_TRUE(until([&] { return rootText("material1_num") == owned; })) << owned;
        EXPECT_EQ(lastField(msg::ItemNum, "itemInfoId"), "30000022");
        EXPECT_TRUE(findText(std::string("球鞋设计图  ") + owned + "/3"));
        EXPECT_EQ(rootText("upg_equipName"), "传奇·小前球鞋");
        const std::size_t sent = server->count(msg::EquipUpSteps);
        tap(pageButton("升阶"));
        // Comparing with a std::string compares the characters; two const char* would compare
        // addresses.
        const bool enough = owned == std::string("3");
        // The refusal is the page's own and shows at once; a step sent reaches the server.
        if (enough) EXPECT_TRUE(arrived(msg::EquipUpSteps, sent + 1)) << owned;
        frames(10);
        EXPECT_EQ(server->count(msg::EquipUpSteps), sent + (enough ? 1 : 0)) << owned;
        EXPECT_EQ(findText("你的升阶材料不足") != nullptr, !enough) << owned;
        closeStrengthen();
    }
}

// Lifting the finger sends the strengthening wherever it is lifted, while a cancelled touch sends
// nothing; the sign is lit just between the two.
TEST_F(StrengthenTest, APressActsOnItsReleaseInsideOrOutAndNotWhenCancelled) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(choosePlayer("100"));
    EquipmentEnhance* open = tapEnhance();
    ASSERT_TRUE(open);
    engine::Control* sign = companion(open, EquipmentEnhance::kStrengthenCompanionTag);
    ASSERT_TRUE(sign);
    // At rest the sign is disabled; being enabled and highlighted together is its lit state.
    EXPECT_FALSE(sign->isEnabled());

    // The sent column is the running total after each press: 1, then 2, and still 2 after the
    // cancelled one. The level follows it from 5 to 6 to 7 and stays there.
    const struct {
        bool cancelled, inside;
        std::size_t sent;
        const char* level;
    } presses[] = {{false, true, 1, "6"}, {false, false, 2, "7"}, {true, false, 2, "7"}};
    for (const auto& p : presses) {
        engine::Node* button = pageButton("强化");
        press(button);
        EXPECT_TRUE(sign->isEnabled() && sign->isHighlighted()) << p.sent;
        // Checked with the finger still down, so the totals are 0, 1 and 2: the press alone sends
        // nothing.
        EXPECT_EQ(server->count(msg::EquipStrengthen), p.sent - (p.cancelled ? 0 : 1));
        p.cancelled ? cancelTouches() : release(button, p.inside);
        EXPECT_FALSE(sign->isEnabled() || sign->isHighlighted()) << p.sent;
        // For the cancelled press this wait is met at once; the exact count after the ten frames
        // is what rules out a third request.
        EXPECT_TRUE(arrived(msg::EquipStrengthen, p.sent));
        EXPECT_TRUE(until([&] { return rootText("strengthenLevel") == p.level; })) << p.level;
        frames(10);
        EXPECT_EQ(server->count(msg::EquipStrengthen), p.sent);
    }

    // The second round would find more than one notice if the button acted twice a press or the
    // first notice had stayed.
    for (int round = 0; round < 2; ++round) {
        tap(pageButton("规则说明"));
        EXPECT_EQ(noticesShown(), 1u) << "once a press, round " << round;
        for (const char* line :
             {"强化等级：不可超过经理人等级", "冷却时间：超过30分钟后", "装备升阶：所需装备设计图"})
            EXPECT_TRUE(containsText(line)) << line;
        tap(accept());
        EXPECT_EQ(noticesShown(), 0u);
    }
}

// A piece beyond the table's last level whose step and material the tables do not know.
TEST_F(StrengthenTest, AtTheTopLevelNothingIsLeftToPayAndUnknownEntriesAreSkipped) {
    // The reply stands before the equipment page opens, because that page asks for the worn piece
    // as well. Level 20 is the last row, and neither step 99999 nor material 88888 has a table
    // entry.
    server->reply(msg::EquipGetUserSingle, R"({"equipListInfos":[{"eid":1001,"equipId":51023,
        "playerId":100,"equipName":"传奇·小前球鞋","equipIcon":"zb_51023","equipPos":2,
        "strengthenLevel":20,"upgradeId":99999,"material1":88888,"number1":2}]})");
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(choosePlayer("100"));
    ASSERT_TRUE(tapEnhance());
    // The material's number is asked for even though its name cannot be looked up.
    EXPECT_EQ(lastField(msg::ItemNum, "itemInfoId"), "88888");
    // The keys must be absent, not just blank, so nothing of a next level or an unknown item is
    // left in the dictionary.
    for (const char* key : {"up_money", "up_equipLv", "up_addAttribute", "upg_addition1",
                            "upg_equipName", "itemInfoName"})
        EXPECT_FALSE(strengthenPage()->getRootDict()->has(key)) << key;
    EXPECT_EQ(rootText("addAttribute"), "40") << "the last row's";
    EXPECT_TRUE(findText("已强化至最高等级"));
    EXPECT_EQ(pageButton("强化"), nullptr);
}

// The level before's price is not left standing once the piece reaches the top.
TEST_F(StrengthenTest, APieceThatReachesTheTopShowsNoPriceOfTheLevelBefore) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(choosePlayer("100"));
    ASSERT_TRUE(tapEnhance());
    ASSERT_EQ(rootText("up_money"), "12000");
    // Changed once the page already shows level 5, so the refresh after the strengthening jumps
    // straight to 20 and the old price has to be taken away.
    server->reply(msg::EquipGetUserSingle, R"({"equipListInfos":[{"eid":1001,"equipId":51023,
        "playerId":100,"equipName":"传奇·小前球鞋","equipIcon":"zb_51023","equipPos":2,
        "strengthenLevel":20}]})");
    tap(pageButton("强化"));
    ASSERT_TRUE(until([&] { return rootText("strengthenLevel") == "20"; }));
    EXPECT_FALSE(strengthenPage()->getRootDict()->has("up_money"));
    EXPECT_TRUE(findText("已强化至最高等级"));
    EXPECT_EQ(findText("消耗资金 12000"), nullptr);
}

// The player closes the page while the strengthening is on its way: the piece the equipment
// page shows and the money in the top bar follow the answer all the same.
TEST_F(StrengthenTest, ClosedBeforeItsAnswerTheStrengtheningStillReachesTheEquipmentPage) {
    // Neither the piece nor the money may depend on the strengthen page being alive when the
    // answer comes.
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(choosePlayer("100"));
    ASSERT_TRUE(tapEnhance());
    // The answer waits until this flag turns true, which leaves time to close the page between
    // request and reply.
    const auto answer = holdAnswers(msg::EquipStrengthen);
    const std::size_t worn = server->count(msg::EquipGetUserSingle);
    const std::size_t fitting = server->count(msg::EquipGetUserList);
    const std::size_t figures = server->count(msg::AutoManagerInfo);
    tap(pageButton("强化"));
    ASSERT_TRUE(arrived(msg::EquipStrengthen));
    // A weak reference does not keep the page alive, so its turning empty proves that the page was
    // destroyed and not just hidden.
    engine::WeakRef<EquipmentEnhance> page(strengthenPage());
    closeStrengthen();
    ASSERT_FALSE(page) << "gone before its answer";

    *answer = true;
    // No strengthen page exists by now, so these requests cannot have come through it.
    EXPECT_TRUE(arrived(msg::EquipGetUserList, fitting + 1));
    EXPECT_TRUE(arrived(msg::EquipGetUserSingle, worn + 1));
    EXPECT_TRUE(arrived(msg::AutoManagerInfo, figures + 1)) << "the top bar's money";
    EXPECT_TRUE(until([&] { return summary("strengthenLevel") == "6"; }))
        << "the equipment page follows";
    server->setResponder(nullptr);
}

}  // namespace
}  // namespace equipment_test

// The mail window by taps from the hub: its tabs and their kinds, a mail opened and read,
// its items taken, a fight invitation answered, a mail written and answered, paging, and
// damaged mail shown as far as it can be.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MailFixture.h"
#include "engine/core/Array.h"
#include "game/social/mail/MailInfoPart.h"
#include "protocol/ids/mail.h"
#include "support/SceneSearch.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/ListContainer.h"
#include "ui/page/SoonMessage.h"
#include "ui/page/WindowStack.h"

namespace mail_test {
namespace {

// The mails the list shows now.
engine::Array* shownMails(game::MailPage* page) {
    // Null while the page or its data is missing, as well as when the data has no mails.
    return page && page->getRootDict() ? page->getRootDict()->array("mails") : nullptr;
}
std::size_t shownCount(game::MailPage* page) {
    return shownMails(page) ? shownMails(page)->count() : 0;
}

// How many labels on the screen show the text, hidden ones left out.
std::size_t labelsShowing(engine::Node* node, std::string_view text) {
    // A hidden node ends the count for everything below it, since its children do not show either.
    if (!node || !node->isVisible()) return 0;
    // The comparison adds 1 or 0. Only labels count, so a parent that showsText also accepts for
    // its child's text is not counted a second time.
    std::size_t count = dynamic_cast<engine::Label*>(node) && support::showsText(node, text);
    for (const auto& child : node->children()) count += labelsShowing(child.get(), text);
    return count;
}

TEST_F(MailTest, TheHubsMailButtonOpensTheTabsEachAskingForItsKind) {
    ASSERT_TRUE(openMail());
    EXPECT_EQ(lastBody(msg::PlayerGetMailList)->text("nowPage"), "0");
    EXPECT_EQ(lastBody(msg::PlayerGetMailList)->text("type"), "0");
    EXPECT_TRUE(until([&] { return shows("赛季中期奖励"); })) << "titles decoded";
    EXPECT_TRUE(shows("来自 赤岩猛犸"));
    EXPECT_EQ(listPage()->tag(), ui::kPageTag);
    // Starts at 1 because openMail has already shown and checked tab 0.
    for (int tab = 1; tab < game::MailTabPanel::kTabs; ++tab) {
        ASSERT_TRUE(chooseTab(tab)) << tab;
        EXPECT_EQ(lastBody(msg::PlayerGetMailList)->text("type"), std::to_string(tab));
        for (const engine::Dictionary& mail : engine::dictionariesOf(shownMails(listPage())))
            EXPECT_EQ(mail.intValue("type"), tab) << "tab " << tab << " shows its kind";
    }
    // The loop ends on the last tab, whose list is empty; its rows were therefore not checked
    // above, and the notice is looked for over the whole scene.
    EXPECT_EQ(labelsShowing(scene.get(), "暂无邮件"), 1u) << "nothing sent yet, said once";
    shot("mail_sent_empty");

    // The hub's button closes its own window again.
    hub->onEmail(nullptr);
    frames(2);
    EXPECT_FALSE(mailWindow());
}

TEST_F(MailTest, AnUnreadMailIsMarkedReadAsItOpensAndAReadOneSendsNothing) {
    ASSERT_TRUE(openMail());
    ASSERT_TRUE(tapText("联赛合作"));
    ASSERT_TRUE(arrived(msg::PlayerOpenMail));
    EXPECT_EQ(lastBody(msg::PlayerOpenMail)->text("mailId"), "1003");
    auto* detail = dynamic_cast<game::MailInfoPart*>(pageOf("mail_info"));
    ASSERT_TRUE(detail);
    EXPECT_TRUE(
        until([&] { return shows("你好！我们联盟正在招募活跃的经理，周末一起打联赛吗？"); }));
    EXPECT_EQ(detail->getRootDict()->text("rtitle"), "[回复]");
    // Reads the list's record of the mail, apart from the open detail: "1" is a read mail and "0"
    // an unread one, as the next test expects after a refusal.
    EXPECT_EQ(listPage()->performMail("1003", "status", ""), "1") << "shown as read";
    window("mail_info")->close(false);
    frames(2);

    ASSERT_TRUE(tapText("竞技场战报"));
    EXPECT_TRUE(until([&] { return pageOf("mail_info") != nullptr; }));
    // Leaves time for a request that should not be sent; the one counted below belongs to the
    // first mail.
    frames(10);
    EXPECT_EQ(server->count(msg::PlayerOpenMail), 1u) << "a read mail opens without asking";
}

TEST_F(MailTest, ARefusedOpeningLeavesTheMailUnread) {
    ASSERT_TRUE(openMail());
    // Scripted before the mail is tapped, as the tap itself sends the request to be refused.
    server->reply(msg::PlayerOpenMail, "{}", 10205);
    ASSERT_TRUE(tapText("联赛合作"));
    EXPECT_TRUE(until([&] { return shows("该邮件不属于您"); }));
    // Polled, because the status may reach its final value only after the refusal has been
    // handled.
    EXPECT_TRUE(until([&] { return listPage()->performMail("1003", "status", "") == "0"; }));
}

TEST_F(MailTest, TakingTheItemsToastsTheirNamesAndTheButtonGoes) {
    ASSERT_TRUE(openMail());
    ASSERT_TRUE(tapText("赛季中期奖励"));
    EXPECT_TRUE(until([&] { return shows("附件：喇叭,中级训练卡"); }));
    shot("mail_info");
    ASSERT_TRUE(tapText("领取附件"));
    ASSERT_TRUE(arrived(msg::PlayerGetMailItem));
    EXPECT_EQ(lastBody(msg::PlayerGetMailItem)->text("mailId"), "1001");
    // The toast names the items in the order and with the comma of the attachment line in the
    // detail.
    EXPECT_TRUE(until([&] { return toastSays("附件领取成功, 恭喜您获得 喇叭,中级训练卡"); }));
    EXPECT_TRUE(until([&] { return !shows("领取附件"); }));
    EXPECT_EQ(listPage()->performMail("1001", "attachment", ""), "") << "the list's mail too";

    // Taken once, the server keeps it: asked again, it refuses.
    window("mail_info")->close(false);
    // Changing the tab asks the server for the list again, so the mail opened next comes from the
    // server's record and not from what the window changed locally.
    ASSERT_TRUE(chooseTab(1));
    ASSERT_TRUE(tapText("赛季中期奖励"));
    // The detail must be open before the button's absence means anything.
    EXPECT_TRUE(until([&] { return pageOf("mail_info") != nullptr; }));
    EXPECT_FALSE(shows("领取附件"));
}

// The row under a mail stands centred as a group: 删除 alone in the middle of a mail that
// cannot be answered, 删除 and 回复 either side of the middle of one that can.
TEST_F(MailTest, TheButtonRowIsCentredWhetherOrNotTheMailCanBeAnswered) {
    struct Case {
        const char* mail;
        std::vector<const char*> row;
    };
    // One mail that cannot be answered and one that can; the size of row is the number of buttons
    // expected.
    const Case cases[] = {{"赛季中期奖励", {"删除"}}, {"联赛合作", {"删除", "回复"}}};
    ASSERT_TRUE(openMail());
    for (const Case& c : cases) {
        ASSERT_TRUE(tapText(c.mail)) << c.mail;
        ASSERT_TRUE(until([&] { return pageOf("mail_info") != nullptr; })) << c.mail;
        frames(2);
        ui::PanelPage* detail = pageOf("mail_info");
        // The starting values lie at the opposite ends, so the first button found sets both. With
        // a page 600 wide and buttons from 180 to 280 and from 320 to 420, left ends at 180 and
        // right at 420, and their middle, 300, is the page's.
        float left = detail->contentSize().width, right = 0;
        std::size_t shown = 0;
        for (const char* title : {"删除", "回复"}) {
            std::size_t count = 0;
            support::findFirst(
                detail,
                [&](engine::Node* node) {
                    // The callback returns false for each node, so the search never stops early
                    // and visits all the shown buttons, gathering their edges on the way.
                    if (!dynamic_cast<engine::ControlButton*>(node) ||
                        !support::showsText(node, title))
                        return false;
                    // The box is measured on the detail page, the same space as the content width
                    // it is compared with below.
                    const engine::Rect box = ui::boxOnRoot(*node, *detail);
                    left = std::min(left, box.minX());
                    right = std::max(right, box.maxX());
                    ++count;
                    return false;
                },
                support::Hidden::skipped);
            EXPECT_LE(count, 1u) << c.mail << " shows one " << title;
            shown += count;
        }
        // Needed beside the check of the middle: with no button found, left and right keep their
        // starting values, whose middle is also half the width.
        EXPECT_EQ(shown, c.row.size()) << c.mail;
        EXPECT_NEAR((left + right) / 2, detail->contentSize().width / 2, 1) << c.mail;
        window("mail_info")->close(false);
        frames(2);
    }
}

TEST_F(MailTest, ARefusedTakingKeepsTheItemsAndSaysWhy) {
    ASSERT_TRUE(openMail());
    // The refusal is scripted for the taking only; the list and the mail still come from the
    // practice server.
    server->reply(msg::PlayerGetMailItem, "{}", 10302);
    ASSERT_TRUE(tapText("赛季中期奖励"));
    ASSERT_TRUE(tapText("领取附件"));
    EXPECT_TRUE(until([&] { return shows("抱歉，您的背包空间不足"); }));
    EXPECT_TRUE(shows("领取附件"));
    // The list's record keeps its attachment too, so the items can be asked for again when the
    // mail is reopened.
    EXPECT_NE(listPage()->performMail("1001", "attachment", ""), "");
}

// A page count no list can have: the list shows its mails and counts as no more pages.
TEST_F(MailTest, APageCountFromNowhereShowsTheMailsItCameWith) {
    server->reply(msg::PlayerGetMailList,
                  R"({"type": 0, "nowPage": 0, "allPage": -2147483648, "mails": [{"mailId": 7,
        "status": 1, "title": "5aWW5Yqx"}]})");
    ASSERT_TRUE(openMail());
    EXPECT_TRUE(until([&] { return shows("奖励"); }));
    // The total is otherwise pages times mails, which a negative page count must not turn into a
    // negative or overflowing number.
    EXPECT_EQ(listPage()->getRootDict()->intValue("total"), 0);
}

TEST_F(MailTest, ItemNamesEnterTheToastAsText) {
    // The attachment is JSON text within a JSON string: the quotes around its own names are
    // escaped once, those inside the item's name a second time. After both readings the name is a
    // font tag with plain quotes around the colour.
    server->reply(msg::PlayerGetMailList,
                  R"({"type": 0, "nowPage": 0, "allPage": 0, "mails": [{"mailId": 7, "status": 1,
        "title": "5aWW5Yqx", "attachment":
        "[{\"itemInfoName\": \"<font color=\\\"#FF0000\\\">金</font>\"}]"}]})");
    server->reply(msg::PlayerGetMailItem, R"({"mailId": 7})");
    ASSERT_TRUE(openMail());
    ASSERT_TRUE(tapText("奖励"));
    ASSERT_TRUE(tapText("领取附件"));
    // A toast that took the name as markup would show only 金; the tags must be in the text of its
    // labels.
    EXPECT_TRUE(until([&] {
        return toastSays("附件领取成功, 恭喜您获得 <font color=\"#FF0000\">金</font>");
    })) << "the markup shows as the name it is";
}

TEST_F(MailTest, AFightInvitationIsAnsweredOnce) {
    ASSERT_TRUE(openMail());
    ASSERT_TRUE(tapText("约战邀请"));
    EXPECT_TRUE(until([&] { return shows("对方向你发起约战"); }));
    ASSERT_TRUE(tapText("拒绝"));
    // Refusing sends an answer as well, with isFight "0"; it does not merely close the mail.
    ASSERT_TRUE(arrived(msg::PlayerMailFightAccept));
    EXPECT_EQ(lastBody(msg::PlayerMailFightAccept)->text("mailId"), "1002");
    EXPECT_EQ(lastBody(msg::PlayerMailFightAccept)->text("isFight"), "0");
    EXPECT_TRUE(until([&] { return !shows("对方向你发起约战"); })) << "answered";
    // The list's record is marked as answered too, so the detail would not ask again from the old
    // data.
    EXPECT_EQ(listPage()->performMail("1002", "mark", ""), "0");
}

TEST_F(MailTest, TheWriterRefusesShortTitlesAndNamesAndSendsPlainText) {
    ASSERT_TRUE(openMail());
    ASSERT_TRUE(tapText("写邮件"));
    ASSERT_TRUE(until([&] { return pageOf("mail_part_wrtie") != nullptr; }));
    // Each case has one fault only: the first two pair a good name with a title of one byte or
    // none, the last a good title with a name of one byte.
    struct Case {
        const char* name;
        const char* title;
        const char* refusal;
    } refused[] = {
        {"银湾海燕", "a", "标题太短,请重新填写"},
        {"银湾海燕", "", "标题太短,请重新填写"},
        {"x", "约战", "收信人姓名不符合要求,请重新填写"},
    };
    for (const Case& c : refused) {
        typeInto("send_name", c.name);
        typeInto("send_title", c.title);
        ASSERT_TRUE(tapText("发送"));
        EXPECT_TRUE(until([&] { return shows(c.refusal); })) << c.title << c.name;
    }
    // Gives a wrongly sent mail time to reach the server before the count is checked.
    frames(10);
    EXPECT_EQ(server->count(msg::PlayerSendMail), 0u);

    // One Chinese character is three bytes: long enough.
    typeInto("send_name", "银湾海燕");
    typeInto("send_title", "战");
    typeInto("send_content", "周末来一场？");
    ASSERT_TRUE(tapText("发送"));
    ASSERT_TRUE(arrived(msg::PlayerSendMail));
    // The fields go out as typed, unlike the titles in the server's lists, which arrive in Base64.
    const auto sent = lastBody(msg::PlayerSendMail);
    EXPECT_EQ(sent->text("receiverName"), "银湾海燕");
    EXPECT_EQ(sent->text("title"), "战");
    EXPECT_EQ(sent->text("content"), "周末来一场？");
    EXPECT_TRUE(until([&] { return pageOf("mail_part_wrtie") == nullptr; })) << "it closes";

    // Her answer lands in the box: the push asks for news and the list starts again.
    ASSERT_TRUE(arrived(msg::PlayerCheckNewMail));
    EXPECT_TRUE(until([&] { return shows("[回复]战"); }));
    // Tab 4 holds the sent mail, whose rows name the receiver where the others name the sender.
    ASSERT_TRUE(chooseTab(4));
    EXPECT_TRUE(until([&] { return shows("发给 银湾海燕"); }));
}

TEST_F(MailTest, AReplyIsAddressedToTheSenderAndTheMailStaysAsItWas) {
    ASSERT_TRUE(openMail());
    ASSERT_TRUE(tapText("联赛合作"));
    ASSERT_TRUE(tapText("回复"));
    ui::PanelPage* writer = pageOf("mail_part_wrtie");
    ASSERT_TRUE(writer);
    // The writer opens with the sender of the answered mail as the receiver, and with the mark
    // alone as the title.
    EXPECT_EQ(ui::configureOf(writer->getControlByName("send_name"))->getStringValue(),
              std::optional<std::string>("银湾海燕"));
    EXPECT_EQ(ui::configureOf(writer->getControlByName("send_title"))->getStringValue(),
              std::optional<std::string>("[回复]"));

    // The picker gives the recipient; the title typed so far stays.
    typeInto("send_title", "[回复]好的");
    ASSERT_TRUE(tapText("选择好友"));
    ASSERT_TRUE(window("common_quickpick"));
    ASSERT_TRUE(tapText("墨谷山猫"));
    // The name field is read only after the picker has gone, when the pick has been carried over
    // to the writer.
    ASSERT_TRUE(until([&] { return window("common_quickpick") == nullptr; }));
    EXPECT_EQ(ui::configureOf(writer->getControlByName("send_name"))->getStringValue(),
              std::optional<std::string>("墨谷山猫"));
    EXPECT_EQ(ui::configureOf(writer->getControlByName("send_title"))->getStringValue(),
              std::optional<std::string>("[回复]好的"));
    EXPECT_EQ(listPage()->performMail("1003", "senderName", ""), "银湾海燕")
        << "the writer changes its own copy";
}

// The server's page number can be either end of an int: the next page asked for, and the
// page before the one that came, are counted without overflowing.
TEST_F(MailTest, PageNumbersAtEitherEndOfAnIntAreCountedWhole) {
    // The page number is passed as text, so both ends of the int range can be written into the
    // JSON exactly.
    auto page = [](const char* now) {
        return std::string(R"({"type": 0, "allPage": 3, "nowPage": )") + now +
               R"(, "mails": [{"mailId": 7, "status": 1, "title": "5aWW5Yqx", "addTime": "0"}]})";
    };
    server->reply(msg::PlayerGetMailList, page("2147483647"));
    ASSERT_TRUE(openMail());
    // The index is held one below the greatest int, so adding one for the next page gives
    // 2147483647, the number the request below carries, without overflowing.
    EXPECT_EQ(listPage()->pageIndex(), 2147483646);
    server->reply(msg::PlayerGetMailList, page("-2147483648"));
    listPage()->loadItemsForNextPage(nullptr);
    ASSERT_TRUE(arrived(msg::PlayerGetMailList, 2));
    EXPECT_EQ(lastBody(msg::PlayerGetMailList)->text("nowPage"), "2147483647");
    // At the lower end -2147483648 is held at -2147483647, which leaves room to subtract one.
    EXPECT_TRUE(until([&] { return listPage()->pageIndex() == -2147483647; }))
        << "the page that came, held one short of the least int";
}

TEST_F(MailTest, FurtherPagesFollowTheServersPageAndAreAppended) {
    // Builds a page of three mails with ids counted from first: page(1, 200) holds 200, 201 and
    // 202. Different ids on each page keep its rows apart from those of the others.
    auto page = [](int now, int first) {
        std::string mails;
        for (int i = 0; i < 3; ++i)
            mails += (i ? "," : "") + std::string(R"({"mailId": )") + std::to_string(first + i) +
                     R"(, "status": 1, "title": "5aWW5Yqx", "addTime": "0"})";
        return R"({"type": 0, "allPage": 3, "nowPage": )" + std::to_string(now) +
               R"(, "mails": [)" + mails + "]}";
    };
    server->reply(msg::PlayerGetMailList, page(0, 100));
    ASSERT_TRUE(openMail());
    EXPECT_EQ(listPage()->getRootDict()->text("total"), "9") << "three pages of three";
    // The next reply is set before the page is asked for, or the request would be answered with
    // page 0 again.
    server->reply(msg::PlayerGetMailList, page(1, 200));
    listPage()->loadItemsForNextPage(nullptr);
    ASSERT_TRUE(arrived(msg::PlayerGetMailList, 2));
    // The page that came plus one: 0 + 1. The type stays that of the open tab.
    EXPECT_EQ(lastBody(msg::PlayerGetMailList)->text("nowPage"), "1");
    EXPECT_EQ(lastBody(msg::PlayerGetMailList)->text("type"), "0");
    // The three new rows join the three already there; only then has the answer been taken in and
    // the index can be read.
    ASSERT_TRUE(until([&] { return shownCount(listPage()) == 6; }));
    EXPECT_EQ(listPage()->pageIndex(), 1) << "the page that came, not one past it";
    server->reply(msg::PlayerGetMailList, page(2, 300));
    listPage()->loadItemsForNextPage(nullptr);
    ASSERT_TRUE(arrived(msg::PlayerGetMailList, 3));
    EXPECT_EQ(lastBody(msg::PlayerGetMailList)->text("nowPage"), "2") << "no page skipped";
    // 3 + 3 + 3, with all the earlier rows kept.
    ASSERT_TRUE(until([&] { return shownCount(listPage()) == 9; }));

    // A new mail starts the list again from its first page, without the old rows.
    server->reply(msg::PlayerGetMailList, page(0, 100));
    // The push sets off both requests awaited below, the check for news and the fourth one of the
    // list, so page 0 is scripted before it.
    server->push(msg::PushSendMailClient, R"({"managerId": 1})");
    ASSERT_TRUE(arrived(msg::PlayerCheckNewMail));
    ASSERT_TRUE(arrived(msg::PlayerGetMailList, 4));
    EXPECT_EQ(lastBody(msg::PlayerGetMailList)->text("nowPage"), "0");
    // Three and not twelve: a first page replaces the rows, while later pages are added to them.
    EXPECT_TRUE(until([&] { return shownCount(listPage()) == 3; }));
}

TEST_F(MailTest, TheTotalCountsThePagesOrTheLastPage) {
    // On the last page the total is the number of mails it brought: page 2 of 2 with 5 mails gives
    // 5. Before that it is pages times mails: page 0 of 3 with 10 mails gives 3 * 10 = 30. An
    // empty box gives 0.
    struct Case {
        int nowPage, allPage, mails;
        const char* total;
    } cases[] = {{2, 2, 5, "5"}, {0, 3, 10, "30"}, {0, 0, 0, "0"}};
    for (const Case& c : cases) {
        std::string mails;
        for (int i = 0; i < c.mails; ++i)
            mails += (i ? "," : "") + std::string(R"({"mailId": )") + std::to_string(i + 1) + "}";
        server->reply(msg::PlayerGetMailList, R"({"allPage": )" + std::to_string(c.allPage) +
                                                  R"(, "nowPage": )" + std::to_string(c.nowPage) +
                                                  R"(, "mails": [)" + mails + "]}");
        ASSERT_TRUE(openMail());
        EXPECT_EQ(listPage()->getRootDict()->text("total"), c.total) << c.nowPage << c.allPage;
        EXPECT_EQ(listPage()->getRootDict()->text("typeIdx"), "0");
        // The hub's handler closes the window it opened, so the next case opens a new one and asks
        // for the list again.
        hub->onEmail(nullptr);
        frames(2);
    }
}

TEST_F(MailTest, DamagedMailShowsWhatCanBeShownAndNeverCrashes) {
    // With the 900 bytes of content below, the two long fields make 3900 bytes and stay under that
    // limit.
    const std::string huge(3000, 'Q');  // a list row holds at most 4096 bytes
    // The fields are put into the mail's JSON as they stand, so each case damages one mail while
    // the reply around it can still be read. A null shown means that the exact title is not
    // checked, only its length.
    struct Case {
        const char* what;
        std::string fields;  // of the one mail
        const char* shown;   // its title as the row shows it
    } cases[] = {
        {"bad Base64", R"("title": "5q+U!!!!", "content": "%%%")", "比"},
        {"cut UTF-8", R"("title": "5q+U6LU=")", "比"},
        {"bad JSON", R"("title": "5aWW5Yqx", "attachment": "[{\"itemInfoName\": ")", "奖励"},
        {"huge", R"("title": ")" + huge + R"(", "content": ")" + huge.substr(0, 900) + "\"",
         nullptr},
        {"wrong kinds", R"("title": 5, "addTime": "明天", "status": "x", "mailId": "abc")",
         nullptr},
    };
    for (const Case& c : cases) {
        server->reply(msg::PlayerGetMailList,
                      R"({"allPage": 1, "nowPage": 1, "mails": [{)" + c.fields + "}]}");
        ASSERT_TRUE(openMail()) << c.what;
        // Damage must not make the mail vanish from the list; the ASSERT also guards the access to
        // row 0 just below.
        ASSERT_EQ(shownCount(listPage()), 1u) << c.what;
        engine::Dictionary* mail = shownMails(listPage())->dictAt(0);
        if (c.shown) EXPECT_EQ(mail->text("d_title"), c.shown) << c.what;
        // The long title would decode to 3000 / 4 * 3 = 2250 bytes, so it has to be cut to pass;
        // the other titles are far shorter.
        EXPECT_LE(mail->text("d_title").size(), 1023u) << c.what;
        // A missing attachment and one whose inner JSON breaks off both count as no items.
        EXPECT_EQ(mail->text("d_hasItems"), "0") << c.what;
        // The row opens its detail all the same.
        auto* list = dynamic_cast<ui::ListContainer*>(listPage()->getControlByName("mails"));
        ASSERT_TRUE(list) << c.what;
        // Chosen by index, since a cut or unreadable title gives no known text to tap.
        list->selectCellAtIndex(0);
        EXPECT_TRUE(until([&] { return pageOf("mail_info") != nullptr; })) << c.what;
        frames(3);
        // The detail and then the mail window are closed, so the next case starts from the hub
        // with a fresh request.
        window("mail_info")->close(false);
        hub->onEmail(nullptr);
        frames(2);
    }
}

}  // namespace
}  // namespace mail_test

// Pages and their controls talking to a loopback game server through the real client.
#include <gtest/gtest.h>

#include "engine/core/Array.h"
#include "engine/scene/Director.h"
#include "network/ConnectorProxy.h"
#include "network/ProtocolCallback.h"
#include "protocol/ResultCode.h"
#include "protocol/ids/arena.h"
#include "protocol/ids/general_manager.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/PanelPage.h"
#include "ui/page/SoonMessage.h"
#include "ui/page/SubPage.h"
#include "ui/support/TestWidgets.h"
#include "ui/support/UiFixture.h"

namespace ui_test {
namespace {

using engine::Dictionary;
using engine::Ref;

// A ranking that comes a page at a time.
constexpr const char* kScoresLayout = R"(
<PanelPage size="700 460" int:command="9249" page-key="nowPage"
           item-key="arenaKingManagerScoreInfos" other-parameters="orderScore:1">
  <TestLabel name="stop" key="stopTime" at="100 400"/>
</PanelPage>)";

// A card used on a target, with a field from every kind of source: the manager, the
// button's own data, a named control, a segment and the block around the button.
constexpr const char* kCardLayout = R"(
<PanelPage size="700 460">
  <TestButton segment="side" check:default-select="true" tag="2" at="40 400" size="100 44"
              title="左" on-tap="segmentedButtonAction"/>
  <TestButton segment="side" tag="3" at="160 400" size="100 44" title="右"
              on-tap="segmentedButtonAction"/>
  <TestButton name="picker" at="280 400" size="100 44" title="数量"/>
  <SubPage name="block" size="400 200" at="100 100">
    <TestButton name="use" at="120 60" size="160 52" title="使用" int:command="2838"
                parameters="managerId:managerId,objectId1:target.id,objectId2:picker,objectId3:side,cardId:card.id"
                alert="确定使用&amp;？" alert-keys="cardName" alert-soon="使用成功"
                on-tap="controlAction"/>
  </SubPage>
</PanelPage>)";

// An empty name list still gives a reply with a row array in it, only with no rows, so it stands
// for a further page that holds nothing.
Ref<Dictionary> scoresReply(std::initializer_list<const char*> names, const char* stopTime) {
    auto reply = Dictionary::create();
    auto rows = engine::Array::create();
    for (const char* name : names) {
        auto row = Dictionary::create();
        row->setText("managerName", name);
        rows->add(row);
    }
    reply->set("arenaKingManagerScoreInfos", rows);
    reply->setText("stopTime", stopTime);
    return reply;
}

// Reads the rows from the page's root data, not from what is drawn. Before the first reply there
// may be no root or no array; both give an empty list, so a test can poll this while it waits.
std::vector<std::string> shownRows(ui::PanelPage* page) {
    std::vector<std::string> names;
    auto* rows =
        page->getRootDict() ? page->getRootDict()->array("arenaKingManagerScoreInfos") : nullptr;
    for (std::size_t i = 0; rows && i < rows->count(); ++i)
        names.push_back(rows->dictAt(i)->text("managerName"));
    return names;
}

// Opening only makes the window; each test shows it itself, so data can be put in first.
class PageRequestsTest : public UiTest {
  protected:
    // The page is returned as a plain pointer and lives through the window held in the fixture, so
    // it must not be used once that is closed and let go. The check is an EXPECT because gtest's
    // ASSERT macros cannot stand in a function that returns a value.
    ui::PanelPage* open(const char* name) {
        window = ui::Panel::create(name);
        EXPECT_TRUE(window && window->getPage());
        return window ? window->getPage() : nullptr;
    }
    // The next request, which must be the one asked for.
    ReceivedRequest expectRequest(int id) {
        auto request = receive();
        EXPECT_TRUE(request);
        EXPECT_EQ(request ? request->id : 0, id);
        // When nothing came, an empty request goes back, so the caller's comparisons of fields
        // fail as ordinary checks instead of reading an empty optional.
        return request.value_or(ReceivedRequest{});
    }

    Ref<ui::Panel> window;
};

// Follows the page number through the requests: 0 on showing, 1 for the next page, 2 asked twice
// because the first try is refused, then 0 again on reloading.
TEST_F(PageRequestsTest, APageLoadsItsDataPageByPageAndReloadingReplacesTheRows) {
    writeLayout("scores", kScoresLayout);
    connect();
    ui::PanelPage* page = open("scores");
    window->show();
    EXPECT_EQ(expectRequest(msg::GetArenaKingScoreInfo).text("nowPage"), "0");
    reply(msg::GetArenaKingScoreInfo, scoresReply({"青岚", "赤岩"}, "21:00"));
    ASSERT_TRUE(until([&] { return shownRows(page).size() == 2; }));
    EXPECT_EQ(page->controlNamed<TestLabel>("stop")->string(), "21:00");

    page->loadItemsForNextPage(nullptr);
    // Both the page number and the layout's fixed parameter must be in the further request, or the
    // server would be asked for another ranking order.
    const auto second = expectRequest(msg::GetArenaKingScoreInfo);
    EXPECT_EQ(second.text("nowPage"), "1");
    EXPECT_EQ(second.text("orderScore"), "1");
    reply(msg::GetArenaKingScoreInfo, scoresReply({"墨谷"}, "21:00"));
    // This flag ends the wait for every further page, since it is cleared by rows, by a refusal
    // and by an empty page alike.
    ASSERT_TRUE(until([&] { return !page->isLoadingNextPage(); }));
    EXPECT_EQ(shownRows(page), (std::vector<std::string>{"青岚", "赤岩", "墨谷"}));
    EXPECT_EQ(page->pageIndex(), 1);

    // A further page that fails is asked for again on the next pull.
    page->loadItemsForNextPage(nullptr);
    EXPECT_EQ(expectRequest(msg::GetArenaKingScoreInfo).text("nowPage"), "2");
    reply(msg::GetArenaKingScoreInfo, 1);
    ASSERT_TRUE(until([&] { return !page->isLoadingNextPage(); }));
    // The index moves only when a page succeeds: it stays 1 after the refusal, so the next pull
    // asks for 1 + 1 = 2 again.
    EXPECT_EQ(page->pageIndex(), 1);
    page->loadItemsForNextPage(nullptr);
    EXPECT_EQ(expectRequest(msg::GetArenaKingScoreInfo).text("nowPage"), "2");
    reply(msg::GetArenaKingScoreInfo, scoresReply({}, "21:00"));
    ASSERT_TRUE(until([&] { return !page->isLoadingNextPage(); }));

    // Reloading from the first page shows that page's rows, not the old ones and them.
    page->loadPageData();
    EXPECT_EQ(expectRequest(msg::GetArenaKingScoreInfo).text("nowPage"), "0");
    reply(msg::GetArenaKingScoreInfo, scoresReply({"金沙", "翠岭"}, "22:00"));
    // The wait is on the stop time because it is what tells the new reply from the old state:
    // 21:00 becomes 22:00. Three rows stood before, so rows added instead of replaced would make
    // five here, not two.
    ASSERT_TRUE(until([&] { return page->controlNamed<TestLabel>("stop")->string() == "22:00"; }));
    EXPECT_EQ(shownRows(page), (std::vector<std::string>{"金沙", "翠岭"}));
}

// Another listener of the same id, as a cache would be, keeps each reply as it came.
struct KeepingListener : ProtocolCallback {
    int Callback(int, Dictionary* reply, int) override {
        // Holds the reply itself, not a copy, so anything a page later changed in that same
        // dictionary would show up in what is kept.
        if (reply) kept.emplace_back(reply);
        return 0;
    }
    std::vector<Ref<Dictionary>> kept;
};

std::size_t rowsIn(const Dictionary& reply) {
    const engine::Array* rows = reply.array("arenaKingManagerScoreInfos");
    return rows ? rows->count() : 0;
}

// Turning a page joins rows for display, and that joining must happen outside the replies, which
// other listeners of the id share.
TEST_F(PageRequestsTest, APageTurnedLeavesTheRepliesAsEveryOtherListenerGotThem) {
    writeLayout("scores", kScoresLayout);
    connect();
    KeepingListener cache;
    // Registered before the window opens, so that it gets the first page's reply as well as the
    // second's.
    ConnectorProxy::Instance()->PushCommand(&cache, msg::GetArenaKingScoreInfo, 0);
    ui::PanelPage* page = open("scores");
    window->show();
    expectRequest(msg::GetArenaKingScoreInfo);
    reply(msg::GetArenaKingScoreInfo, scoresReply({"青岚", "赤岩"}, "21:00"));
    ASSERT_TRUE(until([&] { return shownRows(page).size() == 2; }));
    page->loadItemsForNextPage(nullptr);
    expectRequest(msg::GetArenaKingScoreInfo);
    reply(msg::GetArenaKingScoreInfo, scoresReply({"墨谷"}, "21:30"));
    ASSERT_TRUE(until([&] { return !page->isLoadingNextPage(); }));
    EXPECT_EQ(shownRows(page), (std::vector<std::string>{"青岚", "赤岩", "墨谷"}));
    ConnectorProxy::Instance()->EraseCommand(&cache);
    ASSERT_EQ(cache.kept.size(), 2u);
    // The page now shows 2 + 1 = 3 rows, yet the first reply must still hold 2 and the second 1.
    // The second reply's stop time, 21:30, must not have got into the first either.
    EXPECT_EQ(rowsIn(*cache.kept[0]), 2u);
    EXPECT_EQ(cache.kept[0]->text("stopTime"), "21:00") << "the first page, not the page's root";
    EXPECT_EQ(rowsIn(*cache.kept[1]), 1u);
}

// How the request ends: result 0, a refusal with result 2, or a connection already gone when the
// button is tapped.
enum class Outcome { succeeds, fails, dropped };

// Tests written with TEST_F share this fixture and run once each; only those written with TEST_P
// may call GetParam.
class ButtonFlowTest : public PageRequestsTest, public ::testing::WithParamInterface<Outcome> {
  protected:
    // The card window, filled, with the button that sends the command.
    TestButton* openCardWindow(const char* cardName = "金卡") {
        writeLayout("card", kCardLayout);
        screenHost.manager = Dictionary::create();
        // Each source gets its own value, so a field taken from the wrong place shows in the
        // request: manager 77, target 11, picker 5, card 9, and the tag of the chosen segment.
        screenHost.manager->setText("managerId", "77");
        ui::PanelPage* page = open("card");
        auto data = Dictionary::create();
        auto target = Dictionary::create();
        target->setText("id", "11");
        data->set("target", target);
        data->setText("cardName", cardName);
        page->reloadControls(data);
        page->controlNamed<TestButton>("picker")->setStringValue("5");
        auto* block = page->controlNamed<ui::SubPage>("block");
        auto card = Dictionary::create();
        card->setText("id", "9");
        auto blockData = Dictionary::create();
        blockData->set("card", card);
        // The card is put in the block's data only, not in the page's, so card.id can be found
        // only through the block around the button.
        block->setDictValue(blockData);
        window->show();
        frames();
        return page->controlNamed<TestButton>("use", block);
    }
    ui::AlertPanel* alert() { return findOnScene<ui::AlertPanel>(); }
    // The server goes away and the client has noticed.
    void loseConnection() {
        server.cut();
        // Waits until the client has dropped its socket; a tap made earlier could still be sent as
        // if connected.
        ASSERT_TRUE(until([&] { return connector().fd() == 0; }));
    }
    std::string toastText() {
        auto* toast = findOnScene<ui::SoonMessage>();
        return toast ? toast->label()->laidOutText() : "(none)";
    }
};

// One path for three endings: the button is locked from the tap, through the question and the
// request, until the outcome is known, and must be free again in each of them.
TEST_P(ButtonFlowTest, AButtonGathersItsFieldsAsksSendsAndIsEnabledAgain) {
    connect();
    if (GetParam() == Outcome::dropped) loseConnection();
    TestButton* use = openCardWindow();
    ASSERT_TRUE(use);
    // Moves the segment from its default, tag 2, to tag 3, so that objectId3 proves the current
    // choice is sent and not the layout's default.
    tap(findText("右"));

    tap(use);
    EXPECT_FALSE(use->isEnabled());
    ASSERT_TRUE(alert());
    // The ampersand in the layout's alert text is the place where the value named by alert-keys
    // goes, here the card's name.
    EXPECT_TRUE(findText("确定使用金卡？"));
    tap(findText("确 定"));
    EXPECT_FALSE(alert());

    if (GetParam() == Outcome::dropped) {
        // With no connection the host is asked to prompt, once; pressing cancel there must end the
        // request, or the button would stay locked.
        ASSERT_TRUE(until([&] { return host.prompts == 1; })) << host.prompts;
        host.pressCancel();
    } else {
        const auto sent = expectRequest(msg::ArenaClassicCardUse);
        EXPECT_EQ(sent.text("managerId"), "77");
        EXPECT_EQ(sent.text("objectId1"), "11");
        EXPECT_EQ(sent.text("objectId2"), "5");
        EXPECT_EQ(sent.text("objectId3"), "3");
        EXPECT_EQ(sent.text("cardId"), "9");
        EXPECT_FALSE(use->isEnabled());
        reply(msg::ArenaClassicCardUse, GetParam() == Outcome::fails ? 2 : 0);
    }
    ASSERT_TRUE(until([&] { return use->isEnabled(); }));
    const std::string expected = GetParam() == Outcome::succeeds ? "使用成功"
                                 : GetParam() == Outcome::fails  ? GetErrorCodeString(2)
                                                                 : "";
    EXPECT_EQ(toastText(), expected);
}

// The confirmation is markup: a value from the data shows as it was written, its tags as text.
TEST_F(ButtonFlowTest, AValueInTheConfirmationShowsAsItWasWritten) {
    connect();
    // The name holds both a tag and an entity: the tag must not turn into bold text, nor the
    // entity into a bare ampersand.
    TestButton* use = openCardWindow("<b>&amp;卡");
    ASSERT_TRUE(use);
    tap(use);
    ASSERT_TRUE(alert());
    EXPECT_TRUE(findText("确定使用<b>&amp;卡？"));
    tap(findText("取 消"));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ButtonFlowTest,
                         ::testing::Values(Outcome::succeeds, Outcome::fails, Outcome::dropped));

TEST_F(ButtonFlowTest, ACancelledConfirmationSendsNothingAndEnablesTheButton) {
    connect();
    TestButton* use = openCardWindow();
    tap(use);
    tap(findText("取 消"));
    EXPECT_TRUE(use->isEnabled());
    // Waits a while for a request that must not come; an immediate look could miss one still on
    // its way.
    EXPECT_FALSE(receive(200));
}

// Two controls of one command: the second waits for the first's answer and goes then, and
// each answer settles its own control, so neither stays locked.
TEST_F(ButtonFlowTest, ASecondControlOfTheSameCommandWaitsForTheFirstsAnswer) {
    connect();
    TestButton* use = openCardWindow();
    // Made in code, with no layout to bind a tap handler, so its action is called on the page
    // directly.
    auto other = TestButton::create();
    other->setCommand(msg::ArenaClassicCardUse);
    window->getPage()->addChild(other);
    use->setAlertText("");
    window->getPage()->controlAction(use);
    window->getPage()->controlAction(other);
    EXPECT_FALSE(use->isEnabled());
    EXPECT_FALSE(other->isEnabled());
    expectRequest(msg::ArenaClassicCardUse);
    EXPECT_FALSE(receive(200)) << "the second waits";

    // The first answer is a refusal on purpose: a failure must let the waiting request go just as
    // a success does.
    reply(msg::ArenaClassicCardUse, 2);
    expectRequest(msg::ArenaClassicCardUse);
    // No waiting is needed: the second request goes only after the first answer has been handled.
    EXPECT_TRUE(use->isEnabled());
    EXPECT_FALSE(other->isEnabled());
    reply(msg::ArenaClassicCardUse, 0);
    EXPECT_TRUE(until([&] { return other->isEnabled(); }));
}

// Counts what reaches it, for as long as it lives.
class CountingPage : public ui::PanelPage {
  public:
    int Callback(int tag, Dictionary* reply, int result) override {
        ++replies;
        return PanelPage::Callback(tag, reply, result);
    }
    // Static, so the count can still be read after the page has been destroyed.
    static int replies;
};
int CountingPage::replies = 0;

TEST_F(PageRequestsTest, AWindowClosedWhileItsReplyIsUnderWayReceivesNothing) {
    // Must come before the window is opened, since the layout's root element is found by this
    // name.
    engine::NodeLoaderLibrary::shared().registerNodeLoader(
        "CountingPage", ui::PageLoaderFor<CountingPage>::loader());
    writeLayout("counting", R"(<CountingPage size="400 300" int:command="9249"/>)");
    connect();
    CountingPage::replies = 0;
    open("counting");
    window->show();
    expectRequest(msg::GetArenaKingScoreInfo);
    // A weak reference does not keep the page alive, so it turns empty when the last owner lets
    // go; the fixture's own hold on the window has to be dropped for that.
    engine::WeakRef<ui::PanelPage> page(window->getPage());
    window->close(true);
    window = nullptr;
    frames(2);
    ASSERT_FALSE(page);

    network_test::RecordingListener other;
    // Shows that the reply really arrived. Without this listener a count of zero could just mean
    // that nothing had been delivered yet.
    proxy().PushCommand(&other, msg::GetArenaKingScoreInfo, msg::GetArenaKingScoreInfo);
    reply(msg::GetArenaKingScoreInfo, scoresReply({"青岚"}, "21:00"));
    ASSERT_TRUE(until([&] { return other.calls.size() == 1; }));
    EXPECT_EQ(CountingPage::replies, 0);
    proxy().EraseCommand(&other);
}

TEST_F(PageRequestsTest, OpeningAndClosingAWindowTwoHundredTimesLeavesNoObjectBehind) {
    writeLayout("card", kCardLayout);
    auto openAndClose = [&] {
        auto panel = ui::Panel::create("card");
        panel->show();
        frames();
        tap(findText("右"));
        panel->close(true);
        frames();
    };
    openAndClose();  // pictures and texts are cached on first use
    // Counted after one full round, so what is cached on first use is in the baseline. One object
    // left behind per round would then show as 200 too many.
    const std::size_t before = engine::Object::liveObjects();
    for (int i = 0; i < 200; ++i) openAndClose();
    EXPECT_EQ(engine::Object::liveObjects(), before);
}

}  // namespace
}  // namespace ui_test

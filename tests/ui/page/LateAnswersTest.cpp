// Answers that outlive the page that asked, and locks that outlive a reload: what an answer
// changes outside its page happens after the page has closed, a new page takes only the
// answer of its own request, and a control waiting for its answer stays off through a
// partial reload.
#include <gtest/gtest.h>

#include "engine/core/Array.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "protocol/MessageIds.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/PanelPage.h"
#include "ui/support/TestWidgets.h"
#include "ui/support/UiFixture.h"

namespace ui_test {
namespace {

using engine::Dictionary;
using engine::Ref;

// Its use of an item changes a figure that another screen shows.
class FigurePage : public ui::PanelPage {
  public:
    std::function<void()> effectOutside(int command) override {
        if (command != msg::ItemUse) return {};
        return [] { ++figureRefreshes; };
    }
    static int figureRefreshes;
};
int FigurePage::figureRefreshes = 0;

constexpr const char* kUseLayout = R"(
<FigurePage size="400 300">
  <TestButton name="use" at="200 150" size="160 52" title="使用" int:command="1026"
              enable-when="count>=1" on-tap="controlAction"/>
</FigurePage>)";

// A screen that hears every use of an item, as a list of the goods would.
constexpr const char* kHearingLayout = R"(
<PanelPage size="300 200" required-messages="1026"/>)";

// A ranking asked for as it opens, its rows added page after page.
constexpr const char* kScoresLayout = R"(
<PanelPage size="400 300" int:command="9249" page-key="nowPage"
           item-key="arenaKingManagerScoreInfos"/>)";

Ref<Dictionary> scores(const char* name) {
    auto reply = Dictionary::create();
    auto rows = engine::Array::create();
    auto row = Dictionary::create();
    row->setText("managerName", name);
    rows->add(row);
    reply->set("arenaKingManagerScoreInfos", rows);
    return reply;
}

std::vector<std::string> shownRows(const ui::PanelPage* page) {
    std::vector<std::string> names;
    const Dictionary* root = page ? page->getRootDict() : nullptr;
    for (const Dictionary& row :
         engine::dictionariesOf(root ? root->array("arenaKingManagerScoreInfos") : nullptr))
        names.push_back(row.text("managerName"));
    return names;
}

class LateAnswersTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::NodeLoaderLibrary::shared().registerNodeLoader(
            "FigurePage", ui::PageLoaderFor<FigurePage>::loader());
        writeLayout("use", kUseLayout);
        writeLayout("scores", kScoresLayout);
        writeLayout("hearing", kHearingLayout);
        connect();
        FigurePage::figureRefreshes = 0;
    }
    Ref<ui::Panel> show(const char* layout) {
        Ref<ui::Panel> panel = ui::Panel::create(layout);
        EXPECT_TRUE(panel && panel->getPage());
        if (!panel) return nullptr;
        panel->show();
        frames();
        return panel;
    }
    // Closes the window and waits until its page is gone.
    void closeAndForget(Ref<ui::Panel>& panel) {
        engine::WeakRef<ui::PanelPage> page(panel->getPage());
        panel->close(true);
        panel = nullptr;
        ASSERT_TRUE(until([&] { return !page; }));
    }
    TestButton* useButton(ui::Panel* panel) {
        return panel->getPage()->controlNamed<TestButton>("use");
    }
    void withCount(ui::Panel* panel, int count) {
        auto data = Dictionary::create();
        data->setInt("count", count);
        panel->getPage()->reloadControls(data);
    }
};

TEST_F(LateAnswersTest, AnAnswerChangesWhatLiesOutsideItsPageAfterThePageHasClosed) {
    Ref<ui::Panel> panel = show("use");
    withCount(panel, 3);
    tap(useButton(panel));
    auto sent = receive();
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->id, msg::ItemUse);
    closeAndForget(panel);

    reply(msg::ItemUse, nullptr);
    EXPECT_TRUE(until([&] { return FigurePage::figureRefreshes == 1; }))
        << "the page's own effect outside it";
    EXPECT_TRUE(until([&] { return screenHost.topBarRefreshes == 1; }))
        << "the framework's effect of a spending answer";
    frames(3);
    EXPECT_EQ(FigurePage::figureRefreshes, 1);

    // A refused answer changes nothing outside.
    panel = show("use");
    withCount(panel, 3);
    tap(useButton(panel));
    ASSERT_TRUE(receive());
    closeAndForget(panel);
    reply(msg::ItemUse, 5);
    frames(5);
    EXPECT_EQ(FigurePage::figureRefreshes, 1);
    EXPECT_EQ(screenHost.topBarRefreshes, 1);
}

// Each page that takes a spending answer runs the framework's effects of it; the hub asks
// for its figures once an answer, not once a page.
TEST_F(LateAnswersTest, AnAnswerHeardByTwoPagesRefreshesTheHubOnce) {
    Ref<ui::Panel> hearing = show("hearing");
    Ref<ui::Panel> panel = show("use");
    withCount(panel, 3);
    tap(useButton(panel));
    ASSERT_TRUE(receive());
    reply(msg::ItemUse, nullptr);
    ASSERT_TRUE(until([&] { return hearing->getPage()->getRootDict() != nullptr; }))
        << "the hearing page took the answer";
    EXPECT_TRUE(until([&] { return FigurePage::figureRefreshes == 1; }));
    frames(3);
    EXPECT_EQ(screenHost.topBarRefreshes, 1);

    // The next answer is an answer of its own.
    tap(useButton(panel));
    ASSERT_TRUE(receive());
    reply(msg::ItemUse, nullptr);
    EXPECT_TRUE(until([&] { return FigurePage::figureRefreshes == 2; }));
    frames(3);
    EXPECT_EQ(screenHost.topBarRefreshes, 2);
}

TEST_F(LateAnswersTest, ANewPageTakesOnlyTheAnswerOfItsOwnRequest) {
    Ref<ui::Panel> first = show("scores");
    auto asked = receive();
    ASSERT_TRUE(asked);
    ASSERT_EQ(asked->id, msg::GetArenaKingScoreInfo);
    closeAndForget(first);

    Ref<ui::Panel> second = show("scores");
    EXPECT_FALSE(receive(300)) << "the new page waits for the answer of the one that went";
    reply(msg::GetArenaKingScoreInfo, scores("旧的"));
    auto own = receive();
    ASSERT_TRUE(own) << "then asks for itself";
    EXPECT_EQ(own->id, msg::GetArenaKingScoreInfo);
    frames(3);
    EXPECT_TRUE(shownRows(second->getPage()).empty());
    reply(msg::GetArenaKingScoreInfo, scores("新的"));
    ASSERT_TRUE(until([&] { return !shownRows(second->getPage()).empty(); }));
    frames(3);
    EXPECT_EQ(shownRows(second->getPage()), std::vector<std::string>{"新的"});
}

TEST_F(LateAnswersTest, AnAnswerThatNeverComesIsGivenUpAndTheNewPageAsksForItself) {
    Ref<ui::Panel> first = show("scores");
    ASSERT_TRUE(receive());
    closeAndForget(first);

    Ref<ui::Panel> second = show("scores");
    EXPECT_FALSE(receive(300)) << "it waits while the answer may still come";
    frames(9 * 60);
    EXPECT_FALSE(receive(100)) << "nine seconds on, it still waits";
    frames(60);
    auto own = receive();
    ASSERT_TRUE(own) << "ten seconds without an answer: it is given up";
    EXPECT_EQ(own->id, msg::GetArenaKingScoreInfo);
    reply(msg::GetArenaKingScoreInfo, scores("新的"));
    ASSERT_TRUE(until([&] { return !shownRows(second->getPage()).empty(); }));
    EXPECT_EQ(shownRows(second->getPage()), std::vector<std::string>{"新的"});
}

TEST_F(LateAnswersTest, AControlWaitingForItsAnswerStaysOffThroughAPartialReload) {
    Ref<ui::Panel> panel = show("use");
    withCount(panel, 3);
    TestButton* use = useButton(panel);
    ASSERT_TRUE(use->isEnabled());
    tap(use);
    ASSERT_TRUE(receive());
    EXPECT_FALSE(use->isEnabled());
    withCount(panel, 2);
    EXPECT_FALSE(use->isEnabled()) << "a reload whose condition holds keeps it off";
    tap(use);
    EXPECT_FALSE(receive(300)) << "a second use never goes";

    reply(msg::ItemUse, nullptr);
    ASSERT_TRUE(until([&] { return use->isEnabled(); }));
    withCount(panel, 0);
    EXPECT_FALSE(use->isEnabled()) << "its condition rules again";
    withCount(panel, 1);
    EXPECT_TRUE(use->isEnabled());
}

}  // namespace
}  // namespace ui_test

// The list against real layouts: paging through the page's command on a loopback server,
// selection by taps and by program, rows reused while scrolling, and the load-more row.
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "ui/lists/ListContainer.h"
#include "ui/lists/ListsFixture.h"
#include "ui/page/ListContainerDelegate.h"

namespace ui_test {
namespace {

using engine::Ref;
using ui::ListContainer;
using ui::ListContainerCell;

// Counts the list's value-changed events.
class Changes : public engine::Object {
  public:
    void hit(engine::Control*) { ++count; }
    int count = 0;
};

// A delegate that knows the total on the server and counts the pages asked for.
class Pager : public engine::Node, public ui::ListContainerDelegate {
  public:
    explicit Pager(int totalItems) : total(totalItems) {}
    int totalItemsInListContainer(ui::ListContainer*) override { return total; }
    void loadItemsForNextPage(ui::ListContainer*) override { ++pagesAsked; }
    int total;
    int pagesAsked = 0;
};

class ListContainerTest : public ListsTest {
  protected:
    void SetUp() override {
        ListsTest::SetUp();
        writeLayout("pick_page", R"(
<PanelPage size="640 500">
  <ListContainer at="20 20" size="600 460" key="managerList" ccb="rank_row"
                 float:cell-height="80"/>
</PanelPage>)");
    }
    // The page's list, filled from the data.
    ListContainer* filled(engine::Array* list) {
        // The order matters for the counter: it is attached after the data is loaded and a frame
        // has run, so the automatic first selection is not counted and the first tap gives a count
        // of 1.
        panel = open("pick_page");
        panel->getPage()->reloadControls(holding("managerList", list));
        frames();
        auto* found = findOnScene<ListContainer>();
        changes = engine::make<Changes>();
        // A missing list is returned as null and not asserted here, since the fatal assertions of
        // googletest work only in functions that return void. Callers assert the result.
        if (found)
            found->addTarget({changes.get(), &Changes::hit}, engine::ControlEvent::valueChanged);
        return found;
    }
    // Gives null for a row that is scrolled out of view, because the lookup then has no cell;
    // tests use this to check that a row is gone.
    static ListContainerCell* row(ListContainer* list, int index) {
        return dynamic_cast<ListContainerCell*>(
            list->getTableView()->cellAtIndex(static_cast<std::size_t>(index)));
    }
    // A null cell, a cell that has no frame yet and a hidden frame all count as not framed, so
    // tests may ask about any row.
    static bool showsFrame(ListContainerCell* cell) {
        engine::Node* frame = cell ? cell->getChildByTag(ui::kSelectedFrameTag) : nullptr;
        return frame && frame->isVisible();
    }
    // An ordinary row has no load-more label and gives an empty text, just as a null cell does.
    static std::string loadMoreText(ListContainerCell* cell) {
        return cell && cell->getLoadMoreLabel() ? cell->getLoadMoreLabel()->string() : "";
    }

    Ref<ui::Panel> panel;
    Ref<Changes> changes;
};

// A list with nothing to show says so, in its empty words, and only then; a list without
// them stays bare.
TEST_F(ListContainerTest, AnEmptyListSaysSoUntilRowsCome) {
    writeLayout("hinted_page", R"(
<PanelPage size="640 500">
  <ListContainer at="20 20" size="600 460" key="managerList" ccb="rank_row"
                 float:cell-height="80" empty-text="暂无上榜经理"/>
</PanelPage>)");
    panel = open("hinted_page");
    auto* list = findOnScene<ListContainer>();
    ASSERT_TRUE(list);
    const Ref<engine::Array> none = engine::Array::create(), two = managers(1, 2);
    // Goes from no rows to two and back to none, so the hint has to appear, vanish and appear
    // again on the same list. The named references keep both arrays alive across the reloads.
    for (engine::Array* rows : {none.get(), two.get(), none.get()}) {
        panel->getPage()->reloadControls(holding("managerList", rows));
        frames();
        auto* hint = dynamic_cast<engine::Label*>(list->emptyHint());
        EXPECT_EQ(hint != nullptr, rows->empty()) << rows->count() << " rows";
        if (hint) EXPECT_EQ(hint->string(), "暂无上榜经理");
    }
    // The hinted window goes first because filled() looks for a list by type alone.
    panel->close(false);
    frames();
    auto* bare = filled(none);
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->emptyHint());
}

TEST_F(ListContainerTest, PagesToItsEndThroughThePagesCommand) {
    // Command 3329 is kManagerRank, 0x0d01, in decimal. The three key attributes name the fields
    // that carry the page number in the request and the items and total in the reply.
    writeLayout("rank_page", R"(
<PanelPage size="640 500" int:command="3329" page-key="pageNum" item-key="managerList"
           total-key="totalcount">
  <ListContainer at="20 20" size="600 460" key="managerList" ccb="rank_row"
                 float:cell-height="80"/>
</PanelPage>)");
    connect();
    auto page = [](int from, int count) {
        auto fields = holding("managerList", managers(from, count));
        // A total of 25 at ten a page needs three pages, numbered 0 to 2: 10, 20 and then 25
        // items, the last page holding only five.
        fields->setInt("totalcount", 25);
        return fields;
    };
    panel = open("rank_page");
    auto request = receive();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->id, kManagerRank);
    EXPECT_EQ(request->text("pageNum"), "0");
    reply(kManagerRank, page(1, 10));
    auto* list = findOnScene<ListContainer>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(until([&] { return list->getItems() && list->getItems()->count() == 10; }));
    EXPECT_EQ(list->getTableView()->numberOfCells(), 11u) << "ten rows and the load-more row";

    auto pullPastTheEnd = [&] {
        // Jumps to the end of the list before the pull. The finger then moves 240 points up from
        // 0.3 of the height, 138 of 460, and so lifts at 378, still inside the list.
        list->getTableView()->setContentOffset({0, 0});
        frames();
        drag(at(list, 0.5f, 0.3f), at(list, 0.5f, 0.3f) + engine::Vec2{0, 240});
    };
    pullPastTheEnd();
    EXPECT_EQ(loadMoreText(row(list, 10)), "正在加载...");
    request = receive();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->text("pageNum"), "1");
    // The row's position is taken only after the content has come to rest; measured during the
    // spring back it would differ from the later one for no fault of the reload.
    frames(20);  // the content springs back
    const engine::Vec2 rowNineBefore = row(list, 9)->convertToWorldSpace({0, 0});
    reply(kManagerRank, page(11, 10));
    ASSERT_TRUE(until([&] { return list->getItems()->count() == 20; }));
    EXPECT_EQ(list->getTableView()->numberOfCells(), 21u);
    // Ten more rows of 80 add 800 points below row nine. As offsets count from the bottom, the
    // list has to shift its offset by as much to keep this row where it was.
    EXPECT_EQ(row(list, 9)->convertToWorldSpace({0, 0}), rowNineBefore)
        << "the rows on screen stay where they were";
    EXPECT_EQ(list->getItems()->dictAt(10)->text("managerName"), manager(11)->text("managerName"));

    pullPastTheEnd();
    request = receive();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->text("pageNum"), "2");
    reply(kManagerRank, page(21, 5));
    ASSERT_TRUE(until([&] { return list->getItems()->count() == 25; }));
    EXPECT_EQ(list->getTableView()->numberOfCells(), 25u) << "no load-more row at the end";
    // With 25 of 25 items loaded, the same pull as before must send no request.
    pullPastTheEnd();
    EXPECT_FALSE(receive(300)) << "nothing more is asked for";
}

TEST_F(ListContainerTest, OpeningAndClosingAWindowWithAListTwoHundredTimesLeavesNothing) {
    auto openFillAndClose = [&] {
        ListContainer* list = filled(managers(1, 12));
        ASSERT_TRUE(list);
        tap(row(list, 1));
        panel->close(true);
        // The fixture's own references have to go too, both the members and the list of opened
        // windows, or the objects would stay alive and be counted.
        panel = nullptr;
        changes = nullptr;
        opened.clear();  // the fixture keeps what it opened until the end of the test
        frames();
    };
    // The count is taken after one full round, so objects cached on first use are in it already
    // and only growth from the 200 further rounds shows.
    openFillAndClose();  // pictures and texts are cached on first use
    const std::size_t before = engine::Object::liveObjects();
    for (int i = 0; i < 200; ++i) openFillAndClose();
    EXPECT_EQ(engine::Object::liveObjects(), before);
}

TEST_F(ListContainerTest, TheSelectionFollowsTapsAndComesBackWithItsRow) {
    auto items = managers(1, 30);
    ListContainer* list = filled(items);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->selectedIndex(), 0) << "auto select";
    EXPECT_TRUE(showsFrame(row(list, 0)));

    tap(row(list, 2));
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(list->getDictValue(), items->dictAt(2));
    EXPECT_EQ(changes->count, 1);
    EXPECT_TRUE(showsFrame(row(list, 2)));
    EXPECT_FALSE(showsFrame(row(list, 0)));

    ui::TableView* table = list->getTableView();
    const engine::Vec2 top = table->contentOffset();
    // Shows the end of the content, so row 2 gives up its cell; on the way back the row may get a
    // cell that showed another element.
    table->setContentOffset({0, 0});
    frames();
    EXPECT_FALSE(row(list, 2)) << "scrolled away";
    table->setContentOffset(top);
    frames();
    ASSERT_TRUE(row(list, 2));
    EXPECT_TRUE(row(list, 2)->isSetSelected());
    EXPECT_TRUE(showsFrame(row(list, 2)));
    int framed = 0;
    // Six rows cover the view: 460 / 80 is a little under six. Exactly one frame among them means
    // the selected row got its own back and no reused cell kept an old one.
    for (int i = 0; i < 6; ++i) framed += showsFrame(row(list, i));
    EXPECT_EQ(framed, 1) << "a reused row drops the frame of the element it showed before";

    auto shorter = managers(50, 2);
    panel->getPage()->reloadControls(holding("managerList", shorter));
    // The selected index was 2 and only rows 0 and 1 remain, so it becomes 1 and the value follows
    // to the new element there.
    EXPECT_EQ(list->selectedIndex(), 1) << "a selection past the end moves to the last row";
    EXPECT_EQ(list->getDictValue(), shorter->dictAt(1));

    list->selectCellAtIndex(0);
    EXPECT_EQ(list->getDictValue(), shorter->dictAt(0));
    list->cancelSelection();
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(list->getDictValue(), nullptr);
    EXPECT_FALSE(showsFrame(row(list, 0)));
}

TEST_F(ListContainerTest, TheLoadMoreRowIsNeverSelected) {
    auto items = managers(1, 3);
    ListContainer* list = filled(items);
    ASSERT_TRUE(list);
    auto pager = engine::make<Pager>(10);
    list->setDelegate(pager);
    panel->getPage()->reloadControls(holding("managerList", items));
    // Three items against a total of 10 give three rows and the load-more row at index 3. The
    // delegate is asked on reload, which is why the data is loaded again after it is set.
    ASSERT_EQ(list->getTableView()->numberOfCells(), 4u);
    EXPECT_EQ(loadMoreText(row(list, 3)), "上拉加载更多");

    tap(row(list, 1));
    const int changesBefore = changes->count;
    tap(row(list, 3));
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(list->getDictValue(), items->dictAt(1));
    EXPECT_EQ(changes->count, changesBefore);
    EXPECT_FALSE(showsFrame(row(list, 3)));

    // With no items the load-more row moves up to index 0. The former selection at index 1 is now
    // past the end and must not settle on that row.
    panel->getPage()->reloadControls(holding("managerList", engine::Array::create()));
    ASSERT_EQ(list->getTableView()->numberOfCells(), 1u);
    EXPECT_EQ(list->getDictValue(), nullptr);
    EXPECT_FALSE(row(list, 0)->isSetSelected());
}

TEST_F(ListContainerTest, APullTakenAwayLoadsNothingAndAsksToBePulledAgain) {
    ListContainer* list = filled(managers(1, 3));
    ASSERT_TRUE(list);
    auto pager = engine::make<Pager>(10);
    list->setDelegate(pager);
    // The new delegate adds a row, so the list is reloaded and put in place before its resting
    // offset is noted for the comparison at the end.
    list->getTableView()->reloadData();
    list->getTableView()->relocateContainer(false);
    const engine::Vec2 resting = list->getTableView()->contentOffset();
    auto& touches = engine::Director::instance().touchDispatcher();
    const engine::Vec2 from = at(list, 0.5f, 0.3f);
    // Three rows of 80 take 240 of the 460 points, so the end of the list is in view and the pull
    // needs no scrolling first. Ten moves of 24 points make 240, far enough for the label to ask
    // for release.
    touches.touchBegan(1, from);
    for (int i = 1; i <= 10; ++i) {
        touches.touchMoved(1, from + engine::Vec2{0, 24.f * static_cast<float>(i)});
        frames();
    }
    ASSERT_EQ(loadMoreText(row(list, 3)), "松开开始加载");
    touches.cancelAll();
    // A late lift for the cancelled touch must not count as the release that starts loading. The
    // frames after it let the content return to its resting offset.
    touches.touchEnded(1, from + engine::Vec2{0, 240});
    frames(20);
    EXPECT_EQ(loadMoreText(row(list, 3)), "上拉加载更多");
    EXPECT_EQ(pager->pagesAsked, 0);
    EXPECT_EQ(list->getTableView()->contentOffset(), resting);
}

TEST_F(ListContainerTest, OnlyAKnownLargerTotalAddsTheLoadMoreRow) {
    const struct {
        // The list holds three items: totals of -1, 0 and 3 add nothing, and 4 is the smallest
        // that adds a row. A total of 100 still adds just one.
        int total;
        std::size_t rows;
    } cases[] = {{-1, 3}, {0, 3}, {3, 3}, {4, 4}, {100, 4}};
    ListContainer* list = filled(managers(1, 3));
    ASSERT_TRUE(list);
    for (const auto& c : cases) {
        auto pager = engine::make<Pager>(c.total);
        list->setDelegate(pager);
        list->getTableView()->reloadData();
        EXPECT_EQ(list->getTableView()->numberOfCells(), c.rows) << "total " << c.total;
    }
    // Each delegate died at the end of its round. The last one had promised 100, so a list that
    // still relied on it would show 4 rows and not 3.
    list->getTableView()->reloadData();
    EXPECT_EQ(list->getTableView()->numberOfCells(), 3u) << "a delegate that is gone is not asked";
}

TEST_F(ListContainerTest, RowsThatNoFingerDraggedLetGoOfNothing) {
    ListContainer* list = filled(managers(1, 30));
    ASSERT_TRUE(list);
    list->setAllowDragCell(false);
    list->getTableView()->setEnableScroll(false);
    const engine::Vec2 offset = list->getTableView()->contentOffset();
    // From the middle of an 80 point row, 30 points up ends at 70 of 80, still on row 1, so the
    // lift counts as a tap. The second drag ends two rows further on and selects nothing.
    drag(at(row(list, 1), 0.5f, 0.5f), at(row(list, 1), 0.5f, 0.5f) + engine::Vec2{0, 30});
    EXPECT_EQ(list->getTableView()->contentOffset(), offset) << "scrolling is off";
    EXPECT_EQ(list->selectedIndex(), 1) << "lifted over the row it went down on: a tap";
    drag(at(row(list, 2), 0.5f, 0.5f), at(row(list, 4), 0.5f, 0.5f));
    EXPECT_EQ(list->selectedIndex(), 1) << "lifted over another row: no tap";
}

}  // namespace
}  // namespace ui_test

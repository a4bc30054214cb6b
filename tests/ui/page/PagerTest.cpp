// The pager alone: pages asked one at a time up to the end the server tells, a page named
// again or refused, the item range of a page against the known total, and pages' items joined.
#include "ui/page/Pager.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/String.h"

namespace ui_test {
namespace {

using ui::Pager;

TEST(Pager, AsksOnePageAtATimeUpToTheLastTheServerTells) {
    Pager pages(1);
    EXPECT_EQ(pages.next(), 1);
    EXPECT_FALSE(pages.more()) << "nothing is known before the first page";
    ASSERT_TRUE(pages.ask(pages.next()));
    EXPECT_FALSE(pages.ask(2)) << "one page's answer at a time";
    EXPECT_EQ(pages.asked(), 1);
    pages.came(1, 3);
    EXPECT_TRUE(pages.more());
    for (const int page : {2, 3}) {
        ASSERT_TRUE(pages.ask(pages.next()));
        EXPECT_EQ(pages.asked(), page);
        pages.came();
    }
    EXPECT_EQ(pages.counted(), 3);
    EXPECT_FALSE(pages.more());
}

TEST(Pager, APageNamedAgainOrRefusedMovesNothingOn) {
    Pager pages(1);
    pages.ask(1);
    pages.came(1, 3);
    pages.ask(2);
    pages.came(1, 3);  // the server answers the first page again
    EXPECT_EQ(pages.next(), 2);
    EXPECT_FALSE(pages.more()) << "the second page was asked for already";

    Pager refused(1);
    refused.ask(1);
    refused.came(1, 3);
    refused.ask(2);
    refused.failed();
    EXPECT_FALSE(refused.awaiting());
    EXPECT_EQ(refused.asked(), 1) << "the page asked before it";
    EXPECT_EQ(refused.next(), 2) << "asked for again";
    EXPECT_TRUE(refused.more());

    refused.restart();
    EXPECT_EQ(refused.next(), 1);
    EXPECT_EQ(refused.asked(), 0);
    EXPECT_FALSE(refused.counted());
}

// A screen whose server names the page it sent moves the list there, even behind where it
// stood; the page asked for is still awaited and the next one follows the named page.
TEST(Pager, TheListStandsAtThePageItsServerNamesWhileAnAnswerIsAwaited) {
    Pager pages(0);
    ASSERT_TRUE(pages.ask(4));
    pages.standAt(1);
    EXPECT_TRUE(pages.awaiting());
    EXPECT_FALSE(pages.ask(2)) << "the fourth page's answer is still to come";
    EXPECT_EQ(pages.counted(), 1);
    EXPECT_EQ(pages.next(), 2);
    pages.came(2);
    EXPECT_FALSE(pages.awaiting());
    EXPECT_EQ(pages.counted(), 2);
    pages.standAt(-7);
    EXPECT_EQ(pages.counted(), -7) << "behind the last that came";
    EXPECT_EQ(pages.next(), -6);
}

TEST(Pager, APagesItemsStopAtTheKnownTotal) {
    struct Case {
        int page, size, total;
        std::optional<std::pair<int, int>> range;
    };
    constexpr int kMost = std::numeric_limits<int>::max();
    for (const Case& c :
         {Case{0, 20, 45, std::pair{0, 20}}, Case{1, 20, 45, std::pair{20, 40}},
          Case{2, 20, 45, std::pair{40, 45}}, Case{3, 20, 45, std::nullopt},
          Case{2, 20, 40, std::pair{40, 40}}, Case{3, 20, -1, std::pair{60, 80}},
          Case{3, 20, 0, std::pair{60, 80}}, Case{kMost, 20, -1, std::pair{kMost, kMost}},
          Case{kMost, 20, 45, std::nullopt}})
        EXPECT_EQ(Pager::itemRange(c.page, c.size, c.total), c.range)
            << c.page << " of " << c.size << " in " << c.total;
}

TEST(Pager, JoinedPagesLeaveEachPageAsItCame) {
    auto first = engine::Array::create();
    first->add(engine::String::create("a"));
    auto second = engine::Array::create();
    second->add(engine::String::create("b"));
    second->add(engine::String::create("c"));
    const engine::Ref<engine::Array> all = Pager::joined(first, second);
    ASSERT_EQ(all->count(), 3u);
    EXPECT_EQ(all->at<engine::String>(2)->text(), "c");
    EXPECT_EQ(first->count(), 1u);
    EXPECT_EQ(second->count(), 2u);
    EXPECT_EQ(Pager::joined(nullptr, second)->count(), 2u);
    EXPECT_TRUE(Pager::joined(nullptr, nullptr)->empty());
}

}  // namespace
}  // namespace ui_test

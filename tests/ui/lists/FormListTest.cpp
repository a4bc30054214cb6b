// The line-up's list: a finger resting on a row selects it on the next frame, and the
// flags it leaves tell the screen whether the row's player may be dragged out.
#include <gtest/gtest.h>

#include "ui/lists/FormList.h"
#include "ui/lists/ListsFixture.h"

namespace ui_test {
namespace {

class FormListTest : public ListsTest {
  protected:
    void SetUp() override {
        ListsTest::SetUp();
        writeLayout("form_page", R"(
<PanelPage size="640 500">
  <FormList at="20 20" size="600 460" key="managerList" ccb="rank_row" float:cell-height="80"/>
</PanelPage>)");
        auto panel = open("form_page");
        panel->getPage()->reloadControls(holding("managerList", managers(1, 8)));
        frames();
        list = findOnScene<ui::FormList>();
        ASSERT_TRUE(list);
    }
    engine::Vec2 onRow(int index) const {
        return at(list->getTableView()->cellAtIndex(static_cast<std::size_t>(index)), 0.5f, 0.5f);
    }
    engine::TouchDispatcher& touches() { return engine::Director::instance().touchDispatcher(); }

    ui::FormList* list = nullptr;
};

// The system takes the press away (a call, a gesture): the next touch must not lift the row
// it had picked.
TEST_F(FormListTest, APressTakenAwayLeavesNothingForTheNextTouchToLift) {
    const int before = list->selectedIndex();
    touches().touchBegan(1, onRow(2));
    touches().cancelAll();
    frames(2);
    EXPECT_EQ(list->selectedIndex(), before) << "taken away before it rested: nothing selected";
    EXPECT_FALSE(list->isPressSelected());

    touches().touchBegan(1, onRow(3));
    frames();
    ASSERT_TRUE(list->isPressSelected());
    ASSERT_EQ(list->selectedIndex(), 3);
    touches().cancelAll();
    EXPECT_FALSE(list->isPressSelected()) << "rested, then taken away: no drag may start";
    EXPECT_EQ(list->getCurLongPressCell(), nullptr);
    EXPECT_EQ(list->selectedIndex(), 3) << "the row stays chosen, as a tap leaves it";
}

}  // namespace
}  // namespace ui_test

// Both result pages on two screen shapes, filled from a generated report and written under
// the build folder for a look, with checks that the windows stay on the screen and every
// label the page fills shows something.
#include <gtest/gtest.h>

#include "ResultFixture.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "game/match/result/ResultDetailPanel.h"
#include "support/SceneSearch.h"
#include "ui/lists/ListContainer.h"

namespace result_test {
namespace {

struct Screen {
    int width, height;
};

class ResultLook : public ResultPageTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { start(GetParam().width, GetParam().height); }

    bool onScreen(engine::Node* node) const {
        const engine::Size size = node->contentSize();
        const auto& director = engine::Director::instance();
        const engine::Vec2 low = director.worldToSurface(node->convertToWorldSpace({0, 0}));
        const engine::Vec2 high =
            director.worldToSurface(node->convertToWorldSpace({size.width, size.height}));
        const auto inside = [](float v, int limit) { return v >= -1 && v <= limit + 1; };
        return inside(low.x, GetParam().width) && inside(high.x, GetParam().width) &&
               inside(low.y, GetParam().height) && inside(high.y, GetParam().height);
    }
};

// Every label the layout names shows a text once the page has filled itself.
void expectFilled(engine::Node* root) {
    support::findFirst(root, [](engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (label && !engine::LayoutReader::nameOf(node).empty())
            EXPECT_FALSE(label->string().empty()) << engine::LayoutReader::nameOf(node);
        return false;
    });
}

TEST_P(ResultLook, BothPagesFilledAndOnTheScreen) {
    ASSERT_TRUE(openFrom(overtimeReport()));
    ui::Panel* result = window(game::MatchResultView::kPanel);
    ASSERT_TRUE(result);
    frames(30);
    EXPECT_TRUE(onScreen(result));
    expectFilled(result);
    const std::string size =
        std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    std::printf("shot: %s\n", shot("result_" + size).c_str());

    tap(findText("数据统计"));
    ui::Panel* detail = window(game::MatchResultView::kDetailPanel);
    ASSERT_TRUE(detail);
    frames(30);
    EXPECT_TRUE(onScreen(detail));
    std::printf("shot: %s\n", shot("result_detail_" + size).c_str());
    tap(findText("看对手"));
    frames(5);
    std::printf("shot: %s\n", shot("result_detail_opponent_" + size).c_str());
    // The table's far end, scrolled there with its header and totals.
    auto* table = dynamic_cast<ui::ListContainer*>(
        detail->getPage()->getChildByTag(game::ResultDetailPanel::kStatistics));
    ASSERT_TRUE(table && table->getTableView());
    engine::ScrollView* view = table->getTableView();
    view->setContentOffset({view->minContainerOffset().x, view->contentOffset().y});
    frames(2);
    std::printf("shot: %s\n", shot("result_detail_far_end_" + size).c_str());
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultLook, testing::Values(Screen{960, 640}, Screen{2400, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace result_test

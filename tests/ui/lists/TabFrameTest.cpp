// The tab window's frame as the player sees it: the title in the band above the tabs, the
// tabs standing on the frame's rule over the page, and the whole frame with its close
// button on the screen, for the standard window and for one as tall as the design.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/lists/ListsFixture.h"
#include "ui/page/TabItem.h"
#include "ui/page/TabPanel.h"

namespace ui_test {
namespace {

using engine::Rect;
using engine::Ref;
using ui::TabPanel;

const Rect kScreen{0, 0, 960, 640};
// The frame's accent rule, below its top edge, in the window's points.
constexpr float kRuleBelowTop = 100;
// The most a strip across the band may stay empty, in the window's points.
constexpr float kLargestGap = 20;

class SizedTabs : public TabPanel {
  public:
    static Ref<SizedTabs> create(engine::Array* items, float height) {
        auto panel = Ref<SizedTabs>::adopt(new SizedTabs);
        return panel->init(items, kWidth, height) ? panel : nullptr;
    }
};

Rect onScreen(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    const engine::Vec2 low = node->convertToWorldSpace({0, 0});
    const engine::Vec2 high = node->convertToWorldSpace({size.width, size.height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() - 0.01f && inner.minY() >= outer.minY() - 0.01f &&
           inner.maxX() <= outer.maxX() + 0.01f && inner.maxY() <= outer.maxY() + 0.01f;
}

// The tallest strip between `top` and `bottom` that none of the spans covers.
float largestGap(std::vector<std::pair<float, float>> spans, float bottom, float top) {
    std::sort(spans.begin(), spans.end(), [](auto a, auto b) { return a.second > b.second; });
    float gap = 0, reached = top;
    for (const auto& [low, high] : spans) {
        if (high < reached) gap = std::max(gap, reached - std::max(high, bottom));
        reached = std::min(reached, std::max(low, bottom));
    }
    return std::max(gap, reached - bottom);
}

class TabFrameTest : public ListsTest {
  protected:
    void SetUp() override {
        ListsTest::SetUp();
        writeLayout("frame_page", R"(<PanelPage size="878 480"/>)");
        items = engine::Array::create();
        items->add(ui::TabItem::create("竞技场", "frame_page"));
        items->add(ui::TabItem::create("竞技场排名", "frame_page"));
    }
    Ref<engine::Array> items;
};

TEST_F(TabFrameTest, TheBandAboveTheTabsIsFilledAndTheFrameStaysOnTheScreen) {
    for (const float height : {606.f, 640.f}) {
        SCOPED_TRACE(height);
        auto panel = SizedTabs::create(items, height);
        panel->show();
        frames();
        const Rect frame = onScreen(panel);
        const float point = frame.height / height;  // the window's scale
        float tabsTop = frame.minY(), tabsBottom = frame.maxY();
        for (const auto& button : *panel->getTabBtnArr()) {
            const Rect tab = onScreen(dynamic_cast<engine::Node*>(button.get()));
            tabsTop = std::max(tabsTop, tab.maxY());
            tabsBottom = std::min(tabsBottom, tab.minY());
        }
        // What the window shows between its top edge and the tabs, less its picture and the
        // close button in the corner.
        std::vector<std::pair<float, float>> shown;
        for (const auto& child : panel->children()) {
            const int tag = child->tag();
            if (!child->isVisible() || tag == ui::kWindowBackgroundTag ||
                tag == ui::kCloseButtonTag || child->contentSize().height <= 0)
                continue;
            const Rect box = onScreen(child.get());
            if (box.maxY() > tabsTop) shown.emplace_back(box.minY(), box.maxY());
        }
        EXPECT_LE(largestGap(shown, tabsTop, frame.maxY()) / point, kLargestGap)
            << "no empty band above the tabs";
        EXPECT_NEAR((frame.maxY() - tabsBottom) / point, kRuleBelowTop, 1)
            << "the tabs stand on the frame's rule";
        EXPECT_LE(onScreen(panel->getPage()).maxY(), tabsBottom) << "the page lies below them";
        EXPECT_TRUE(inside(frame, kScreen));
        EXPECT_TRUE(inside(onScreen(panel->getCloseButton()), kScreen)) << "the close button";
        panel->close(true);
        frames();
    }
}

TEST_F(TabFrameTest, TheTitleIsTheWindowsOwnOrTheChosenTabsCaption) {
    auto panel = TabPanel::create(items);
    panel->show();
    ASSERT_TRUE(panel->getTitleLabel());
    EXPECT_EQ(panel->getTitleLabel()->string(), "竞技场");
    panel->selectTab(1);
    EXPECT_EQ(panel->getTitleLabel()->string(), "竞技场排名") << "it follows the tabs";
    panel->setTitle("排行");
    panel->selectTab(0);
    EXPECT_EQ(panel->getTitleLabel()->string(), "排行") << "the window's own title stays";
    panel->setTitle("");
    EXPECT_EQ(panel->getTitleLabel()->string(), "竞技场");
    panel->setTabs(nullptr);
    EXPECT_EQ(panel->getTitleLabel()->string(), "") << "no tab chosen, no caption";
    panel->close(true);
}

}  // namespace
}  // namespace ui_test

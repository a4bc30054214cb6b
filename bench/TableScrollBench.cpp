// A table view scrolls at the same cost whatever its length: each step lays out only the
// rows in view. Compares 100 and 10,000 rows of mixed heights.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/controls/TableView.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

class Rows : public TableViewDataSource {
  public:
    explicit Rows(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) heights.push_back(i % 3 == 0 ? 98.f : 64.f);
    }
    Size tableCellSizeForIndex(TableView*, std::size_t index) override {
        return {600, heights[index]};
    }
    Ref<TableViewCell> tableCellAtIndex(TableView* table, std::size_t index) override {
        Ref<TableViewCell> cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            cell->addChild(Label::create("", "", 20), 0, 1);
        }
        static_cast<Label*>(cell->getChildByTag(1))->setString(index % 2 ? "赤岩猛犸" : "银湾海燕");
        return cell;
    }
    std::size_t numberOfCellsInTableView(TableView*) override { return heights.size(); }
    std::vector<float> heights;
};

void TableScroll(benchmark::State& state) {
    auto scene = Scene::create();
    Director::instance().runWithScene(scene);
    Rows rows(static_cast<std::size_t>(state.range(0)));
    auto table = TableView::create(&rows, {600, 480});
    table->setVerticalFillOrder(FillOrder::topDown);
    scene->addChild(table);
    // Steps through the first 5,000 points, which both lengths have.
    const float top = table->minContainerOffset().y;
    float step = 0;
    for (auto _ : state) {
        table->setContentOffset({0, top + step});
        step = step >= 5000 ? 0 : step + 37;
    }
    state.SetItemsProcessed(state.iterations());
    scene->removeAllChildren();
    Director::instance().end();
}
BENCHMARK(TableScroll)->Arg(100)->Arg(10000);

}  // namespace

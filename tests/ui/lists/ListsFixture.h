// The lists' tests: the framework's fixture with the list loaders, a ranking row and page,
// data made of invented managers, and a finger that drags.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/scene/Director.h"
#include "network/ConnectorProxy.h"
#include "ui/loaders/ListLoaders.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"
#include "ui/support/UiFixture.h"

namespace ui_test {

// ManagerRankRequest / ManagerRankResult: a page number in, a list and its total out.
inline constexpr int kManagerRank = 0x0d01;

class ListsTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        keepDispatching();
        ui::registerListLoaders();
        writeLayout("rank_row", R"(
<SubPage size="600 80">
  <NineSlice image="tongyong/ty_bg_lv3.png" size="600 72" anchor="0 0" at="0 4"/>
  <TestLabel key="ranking" at="30 28" font-size="24" color="#F2C14E"/>
  <TestLabel key="managerName" at="110 28" font-size="22"/>
</SubPage>)");
    }

    // The director's end in an earlier test cleared every schedule, the proxy's dispatcher
    // of replies too: schedule it again.
    static void keepDispatching() {
        ConnectorProxy* proxy = ConnectorProxy::Instance();
        auto& scheduler = engine::Director::instance().scheduler();
        const auto key = engine::ScheduleKey::of(&ConnectorProxy::DispatchCommand);
        if (scheduler.isScheduled(proxy, key)) return;
        scheduler.schedule(
            proxy, key, [proxy](float elapsed) { proxy->DispatchCommand(elapsed); }, 0,
            engine::kRepeatForever, 0, false);
    }

    // Windows left open would go on listening into the next test.
    void TearDown() override {
        for (auto& panel : opened) panel->close(true);
        opened.clear();
        frames();
        UiTest::TearDown();
    }

    // A manager of the ranking: ranking, id and name.
    static engine::Ref<engine::Dictionary> manager(int ranking) {
        static const char* const names[] = {"赤岩猛犸", "银湾海燕", "墨谷山猫", "金沙旋风",
                                            "翠岭角鹿"};
        auto entry = engine::Dictionary::create();
        entry->setInt("ranking", ranking);
        entry->setInt("id", 1000 + ranking);
        entry->setText("managerName", std::string(names[ranking % 5]) + std::to_string(ranking));
        return entry;
    }
    static engine::Ref<engine::Array> managers(int from, int count) {
        auto list = engine::Array::create();
        for (int i = 0; i < count; ++i) list->add(manager(from + i));
        return list;
    }
    static engine::Ref<engine::Dictionary> holding(std::string_view key, engine::Array* list) {
        auto data = engine::Dictionary::create();
        data->set(key, list);
        return data;
    }

    // Opens the window of the layout and runs a frame.
    engine::Ref<ui::Panel> open(std::string_view layout) {
        auto panel = ui::Panel::create(layout);
        panel->show();
        frames();
        opened.push_back(panel);
        return panel;
    }

    // A finger pressed at one point, moved in steps a frame apart, and lifted.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        auto& touches = engine::Director::instance().touchDispatcher();
        touches.touchBegan(1, from);
        for (int i = 1; i <= steps; ++i) {
            touches.touchMoved(1, from + (to - from) * (static_cast<float>(i) / steps));
            frames();
        }
        touches.touchEnded(1, to);
        frames();
    }
    // The world point at a fraction of the node's box.
    static engine::Vec2 at(engine::Node* node, float x, float y) {
        const engine::Size size = node->contentSize();
        return node->convertToWorldSpace({size.width * x, size.height * y});
    }

    std::vector<engine::Ref<ui::Panel>> opened;
};

}  // namespace ui_test

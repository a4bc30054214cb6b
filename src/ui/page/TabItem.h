// One tab of a tab window: its caption and the layout of the page it shows.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace ui {

class TabItem : public engine::Object {
  public:
    static engine::Ref<TabItem> create(std::string title, std::string pageCcb) {
        auto item = engine::Ref<TabItem>::adopt(new TabItem());
        item->title_ = std::move(title);
        item->pageCcb_ = std::move(pageCcb);
        return item;
    }

    // A window's tabs in order, each a caption and its page's layout:
    //     TabPanel::create(TabItem::list({{"竞技场", "arena"}, {"竞技场排名", "arena_rank"}}));
    struct Line {
        std::string_view title, layout;
    };
    static engine::Ref<engine::Array> list(std::initializer_list<Line> lines) {
        auto tabs = engine::Array::create();
        tabs->reserve(lines.size());
        for (const Line& line : lines)
            tabs->add(create(std::string(line.title), std::string(line.layout)));
        return tabs;
    }
    // Tabs that all show one layout, the page telling them apart by the tab's number.
    static engine::Ref<engine::Array> list(std::span<const char* const> titles,
                                           std::string_view layout) {
        auto tabs = engine::Array::create();
        tabs->reserve(titles.size());
        for (const char* title : titles) tabs->add(create(title, std::string(layout)));
        return tabs;
    }

    const std::string& getTitle() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& getPageCcb() const { return pageCcb_; }
    void setPageCcb(std::string layout) { pageCcb_ = std::move(layout); }

  protected:
    TabItem() = default;

  private:
    std::string title_, pageCcb_;
};

}  // namespace ui

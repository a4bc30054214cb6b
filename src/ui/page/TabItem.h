// One tab of a tab window: its caption and the layout of the page it shows.
#pragma once

#include <string>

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

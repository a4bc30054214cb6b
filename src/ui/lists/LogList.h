// A layout-bound list of text lines, one sentence a row: every element of the array at its
// key is a row showing the list's format filled from that element at the list's keys. Rows
// take no taps and carry no selection; the list only scrolls.
//
//     <LogList at="20 20" size="560 300" key="logs" keys="name,score"
//              format="&拿下&分" float:cell-height="36" color="243,246,251"/>
#pragma once

#include <cstddef>
#include <string>

#include "engine/controls/TableView.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "ui/config/ControlConfigure.h"

namespace ui {

class LogList : public engine::Node,
                public engine::TableViewDelegate,
                public engine::TableViewDataSource,
                public ControlConfigure {
  public:
    static engine::Ref<LogList> create();

    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* data) override;

    engine::Array* getItems() const { return items_; }
    void setItems(engine::Array* items) { items_ = items; }
    engine::TableView* getTableView() const { return tableView_; }
    void setTableView(engine::TableView* table) { tableView_ = table; }
    float getCellHeight() const { return cellHeight_; }
    void setCellHeight(float height) { cellHeight_ = height; }
    engine::Color3B textColor() const { return textColor_; }
    void setTextColor(engine::Color3B colour) { textColor_ = colour; }
    const std::string& format() const { return format_; }
    void setFormat(std::string format) { format_ = std::move(format); }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Ref<engine::TableViewCell> tableCellAtIndex(engine::TableView* table,
                                                        std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView* table) override;

  protected:
    LogList() = default;

  private:
    void buildTableView();

    engine::Ref<engine::Array> items_;
    engine::Ref<engine::TableView> tableView_;
    float cellHeight_ = 0;
    engine::Color3B textColor_{255, 255, 255};
    std::string format_;
};

}  // namespace ui

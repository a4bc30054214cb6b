// The data-bound vertical list: it shows the array at its key in the page data, one row per
// element, each row a sub-page of its row layout filled from that element, and keeps one
// selected row whose element is the control's data value. Every change of selection fires
// the control's value-changed event.
//
// When its delegate (normally the page) knows of more elements on the server than the list
// holds, the list ends in a load-more row; pulling it up past the end asks the delegate
// for the next page, whose reply reloads the list with the rows on screen left in place.
//
//     <ListContainer at="297 20" size="606 482" key="challengerList" ccb="arena_row"
//                    float:cell-height="98" check:auto-select="true"/>
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/controls/TableView.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/scene/Label.h"
#include "ui/lists/ListContainerCell.h"
#include "ui/lists/TableView.h"
#include "ui/lists/TableViewTouchDelegate.h"
#include "ui/widgets/CcbControl.h"

namespace ui {

class ListContainerDelegate;

class ListContainer : public CcbControl,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate,
                      public TableViewTouchDelegate {
  public:
    // The selection frame of rows when the layout names none.
    static constexpr std::string_view kDefaultSelectedFrame = "qiuyuan/qy_tab_2.png";

    static engine::Ref<ListContainer> create();
    bool init() override;

    // Takes the array at the key; the table view is built at the first reload.
    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* data) override;

    // --- layout properties
    float getCellHeight() const { return cellHeight_; }
    void setCellHeight(float height) { cellHeight_ = height; }
    // The least content width: a list wider than its frame scrolls sideways.
    float getWidth() const { return width_; }
    void setWidth(float width) { width_ = width; }
    const std::string& getCcb() const { return ccb_; }
    void setCcb(std::string ccb) { ccb_ = std::move(ccb); }
    // A picture, or "key:prefix:z": the picture prefix + the element's text at key + ".png".
    const std::string& getSelectedFramePath() const { return selectedFramePath_; }
    void setSelectedFramePath(std::string path);
    bool getAutoSelect() const { return autoSelect_; }
    void setAutoSelect(bool on) { autoSelect_ = on; }
    bool getParentAsDelegate() const { return parentAsDelegate_; }
    void setParentAsDelegate(bool on) { parentAsDelegate_ = on; }
    bool getAllowDragCell() const { return allowDragCell_; }
    void setAllowDragCell(bool on) { allowDragCell_ = on; }
    // The decimal tag of a child of the row content that hides while its row is selected.
    const std::string& getHideWithTag() const { return hideWithTag_; }
    void setHideWithTag(std::string tag) { hideWithTag_ = std::move(tag); }
    // What the list says, in quiet words in its middle, while its data has no rows; empty:
    // nothing.
    const std::string& getEmptyText() const { return emptyText_; }
    void setEmptyText(std::string text) { emptyText_ = std::move(text); }
    // The words shown in place of rows, or null while there are rows or nothing to say.
    engine::Node* emptyHint() const;

    // --- state
    TableView* getTableView() const { return tableView_; }
    void setTableView(TableView* table) { tableView_ = table; }
    engine::Array* getItems() const { return items_; }
    void setItems(engine::Array* items) { items_ = items; }
    // Held weakly; found lazily as the parent when none is set.
    ListContainerDelegate* getDelegate() const;
    void setDelegate(ListContainerDelegate* delegate);
    int selectedIndex() const { return selectedIndex_; }

    // Selects the row by program and scrolls it into view at the bottom.
    virtual void selectCellAtIndex(int index);
    virtual void cancelSelection();

    // --- table data source and delegate
    engine::Size tableCellSizeForIndex(engine::TableView* table, std::size_t index) override;
    engine::Ref<engine::TableViewCell> tableCellAtIndex(engine::TableView* table,
                                                        std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    // --- touch delegate: the load-more gesture
    void tableViewTouchMoved(TableView* table) override;
    void tableViewTouchEnded(TableView* table) override;
    void tableViewTouchCanceled(TableView* table) override;

  protected:
    ListContainer() = default;
    std::size_t itemCount() const { return items_ ? items_->count() : 0; }
    ListContainerCell* rowAt(int index) const;
    // The row-tap steps: the row becomes the selection and its element the data value.
    void selectRow(ListContainerCell* row);
    void setDataValue(engine::Dictionary* item);
    void setSelectedIndex(int index) { selectedIndex_ = index; }
    ListContainerDelegate* findDelegate();

  private:
    void buildTableView();
    void showEmptyHint();
    void takeItems(engine::Dictionary* data);
    void clampSelection();
    void reloadKeepingRows(std::size_t oldCount, bool tableExisted);
    int totalItems();
    engine::Ref<ListContainerCell> makeRow();
    engine::Ref<engine::Node> loadFrame(const std::string& picture) const;
    void frameRowForItem(ListContainerCell& row, engine::Dictionary* item);
    void showHiddenChild(ListContainerCell& row, bool shown) const;
    ListContainerCell* loadMoreRowOnScreen() const;

    float cellHeight_ = 0, width_ = 0;
    engine::Ref<TableView> tableView_;
    std::string ccb_, selectedFramePath_, hideWithTag_, emptyText_;
    engine::Ref<engine::Label> emptyHint_;
    std::optional<bool> framePathLoads_;
    engine::Ref<engine::Array> items_;
    std::size_t itemsShown_ = 0;
    bool autoSelect_ = true, parentAsDelegate_ = false, allowDragCell_ = true;
    ListContainerDelegate* delegate_ = nullptr;
    engine::WeakRef<engine::Object> delegateHolder_;
    int selectedIndex_ = -1;
};

}  // namespace ui

#include "ui/lists/ListContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TextNumber.h"
#include "engine/scene/NineSliceSprite.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/ListContainerDelegate.h"
#include "ui/page/SubPage.h"

namespace ui {

using engine::ControlEvent;
using engine::Ref;

engine::Ref<ListContainer> ListContainer::create() {
    auto list = Ref<ListContainer>::adopt(new ListContainer());
    return list->init() ? list : nullptr;
}

bool ListContainer::init() {
    if (!CcbControl::init()) return false;
    setAnchorPoint({0, 0});
    return true;
}

void ListContainer::setSelectedFramePath(std::string path) {
    selectedFramePath_ = std::move(path);
    framePathLoads_.reset();
}

ListContainerDelegate* ListContainer::getDelegate() const {
    return delegateHolder_ ? delegate_ : nullptr;
}

// Only engine objects can be delegates: they are held weakly, so a page that goes first
// is simply no longer asked.
void ListContainer::setDelegate(ListContainerDelegate* delegate) {
    auto* holder = dynamic_cast<engine::Object*>(delegate);
    delegate_ = holder ? delegate : nullptr;
    delegateHolder_ = holder;
}

ListContainerDelegate* ListContainer::findDelegate() {
    if (!getDelegate()) setDelegate(dynamic_cast<ListContainerDelegate*>(parent()));
    return getDelegate();
}

int ListContainer::totalItems() {
    if (ListContainerDelegate* delegate = getDelegate())
        return delegate->totalItemsInListContainer(this);
    auto* parentDelegate = dynamic_cast<ListContainerDelegate*>(parent());
    return parentAsDelegate_ && parentDelegate ? parentDelegate->totalItemsInListContainer(this)
                                               : 0;
}

// --- reload

void ListContainer::reloadData(engine::Dictionary* data) {
    ControlConfigure::reloadData(data);
    const bool tableExisted = tableView_;
    if (!tableView_) buildTableView();
    if (data && !getKey().empty()) {
        // The page may have grown the very array the list holds: count what was shown.
        const std::size_t oldCount = itemsShown_;
        items_ = arrayForKey(data, getKey());
        if (items_) {
            clampSelection();
            reloadKeepingRows(oldCount, tableExisted);
        } else {
            itemsShown_ = 0;
            tableView_->reloadData();
        }
    }
    if (data) showEmptyHint();
    if (itemCount() == 0) {
        setDictValue(nullptr);
        if (autoSelect_) sendActionsForControlEvents(ControlEvent::valueChanged);
    }
}

namespace {
constexpr float kEmptyTextSize = 18;
constexpr engine::Color3B kQuietText{0x93, 0xA4, 0xBF};
}  // namespace

// Made at the first reload that finds no rows, so that a list that never says anything
// carries no label.
void ListContainer::showEmptyHint() {
    const bool empty = itemCount() == 0 && !emptyText_.empty();
    if (empty && !emptyHint_) {
        emptyHint_ = engine::Label::create(emptyText_, "Helvetica", kEmptyTextSize,
                                           {contentSize().width, 0}, engine::TextAlign::Center);
        if (!emptyHint_) return;
        emptyHint_->setColor(kQuietText);
        emptyHint_->setAnchorPoint({0.5f, 0.5f});
        emptyHint_->setPosition(contentSize().width / 2, contentSize().height / 2);
        addChild(emptyHint_, 1);
    }
    if (emptyHint_) emptyHint_->setVisible(empty);
}

engine::Node* ListContainer::emptyHint() const {
    return emptyHint_ && emptyHint_->isVisible() ? emptyHint_.get() : nullptr;
}

void ListContainer::buildTableView() {
    const engine::Size size = contentSize();
    width_ = std::max(width_, size.width);
    tableView_ = TableView::create(this, size, engine::ScrollDirection::vertical);
    tableView_->setWidth(width_);
    tableView_->setTouchDelegate(this);
    if (width_ > size.width) tableView_->setDirection(engine::ScrollDirection::both);
    tableView_->setIgnoreAnchorPointForPosition(false);
    tableView_->setAnchorPoint({0, 1});
    tableView_->setPosition({0, size.height});
    tableView_->setTableDelegate(this);
    tableView_->setTouchPriority(touchPriority());
    tableView_->setVerticalFillOrder(engine::FillOrder::topDown);
    tableView_->setEnableScroll(allowDragCell_);
    tableView_->setContainerSize({width_, tableView_->containerSize().height});
    addChild(tableView_);
}

void ListContainer::clampSelection() {
    const int last = static_cast<int>(itemCount()) - 1;
    if (selectedIndex_ >= 0)
        selectedIndex_ = std::max(0, std::min(selectedIndex_, last));
    else if (autoSelect_)
        selectedIndex_ = 0;
}

// Appending a page of rows keeps the rows on screen where they were: the content grows at
// its end, so the offset goes down by what was added.
void ListContainer::reloadKeepingRows(std::size_t oldCount, bool tableExisted) {
    engine::Vec2 offset = tableView_->contentOffset();
    itemsShown_ = itemCount();
    tableView_->reloadData();
    if (itemCount() > oldCount)
        offset.y -= static_cast<float>(itemCount() - oldCount) * cellHeight_;
    if (tableExisted) {
        tableView_->setContentOffset(offset);
        tableView_->relocateContainer(false);
    } else {
        tableView_->setContentOffset({0, tableView_->minContainerOffset().y});  // the first row
    }
    if (selectedIndex_ >= 0 && autoSelect_)
        if (ListContainerCell* row = rowAt(selectedIndex_)) selectRow(row);
}

// --- rows

engine::Size ListContainer::tableCellSizeForIndex(engine::TableView*, std::size_t) {
    return {contentSize().width, cellHeight_};
}

std::size_t ListContainer::numberOfCellsInTableView(engine::TableView*) {
    const std::size_t count = itemCount();
    const int total = totalItems();
    return total > 0 && static_cast<std::size_t>(total) > count ? count + 1 : count;
}

ListContainerCell* ListContainer::rowAt(int index) const {
    if (!tableView_ || index < 0) return nullptr;
    return dynamic_cast<ListContainerCell*>(
        tableView_->cellAtIndex(static_cast<std::size_t>(index)));
}

engine::Ref<engine::Node> ListContainer::loadFrame(const std::string& picture) const {
    return engine::NineSliceSprite::create(picture);
}

engine::Ref<ListContainerCell> ListContainer::makeRow() {
    auto row = ListContainerCell::create(ccb_);
    row->setContentSize({contentSize().width, cellHeight_});
    if (selectedFramePath_.empty()) {
        row->setSelectedFrame(loadFrame(std::string(kDefaultSelectedFrame)));
    } else if (auto frame = loadFrame(selectedFramePath_)) {
        row->setSelectedFrame(frame);
        framePathLoads_ = true;
    } else {
        framePathLoads_ = false;
    }
    return row;
}

// "key:prefix:z": each element names its own frame picture; one that does not load gets
// the default frame. An element without that text keeps the frame the row had.
void ListContainer::frameRowForItem(ListContainerCell& row, engine::Dictionary* item) {
    if (selectedFramePath_.empty() || framePathLoads_.value_or(true)) return;
    const auto parts = splitText(selectedFramePath_, ":");
    if (parts.size() != 3 || !item || !item->string(parts[0])) return;
    const std::string picture = std::string(parts[1]) + item->text(parts[0]) + ".png";
    if (auto frame = loadFrame(picture)) {
        row.setSelectedFrame(frame);
        row.setSelectedFrameZ(engine::parseInt(parts[2]));
    } else {
        row.setSelectedFrame(loadFrame(std::string(kDefaultSelectedFrame)));
    }
}

engine::Ref<engine::TableViewCell> ListContainer::tableCellAtIndex(engine::TableView* table,
                                                                   std::size_t index) {
    Ref<ListContainerCell> row = dynamic_cast<ListContainerCell*>(table->dequeueCell());
    if (!row) row = makeRow();
    if (index < itemCount()) {
        engine::Dictionary* item = items_->dictAt(index);
        frameRowForItem(*row, item);
        row->setItem(item);
        row->setTag(static_cast<int>(index));
        row->setSelected(static_cast<int>(index) == selectedIndex_);
    } else {
        row->setTag(static_cast<int>(index));
        row->showLoadMore(LoadMoreState::pullUp);
        row->setSelected(false);
    }
    return row;
}

// --- selection

void ListContainer::setDataValue(engine::Dictionary* item) {
    setDictValue(item);
    sendActionsForControlEvents(ControlEvent::valueChanged);
}

void ListContainer::showHiddenChild(ListContainerCell& row, bool shown) const {
    if (hideWithTag_.empty() || !row.getContent()) return;
    if (engine::Node* child = row.getContent()->getChildByTag(engine::parseInt(hideWithTag_)))
        child->setVisible(shown);
}

// The load-more row holds no element of its own: it is never selected.
void ListContainer::selectRow(ListContainerCell* row) {
    if (!row || row->isShowingLoadMore()) return;
    if (selectedIndex_ >= 0 && selectedIndex_ != row->tag())
        if (ListContainerCell* old = rowAt(selectedIndex_)) {
            showHiddenChild(*old, true);
            if (old->tag() != row->tag()) old->setSelected(false);
        }
    setDataValue(row->getItem());
    row->setSelected(true);
    showHiddenChild(*row, false);
    selectedIndex_ = row->tag();
}

void ListContainer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    selectRow(dynamic_cast<ListContainerCell*>(cell));
}

void ListContainer::selectCellAtIndex(int index) {
    cancelSelection();
    selectedIndex_ = index;
    if (ListContainerCell* row = rowAt(index))
        selectRow(row);
    else if (index >= 0 && static_cast<std::size_t>(index) < itemCount())
        setDataValue(items_->dictAt(static_cast<std::size_t>(index)));
    if (!tableView_) return;
    const float content = tableView_->containerSize().height;
    const float y = std::trunc(cellHeight_ * static_cast<float>(index) - content + cellHeight_);
    tableView_->setContentOffset({tableView_->contentOffset().x, y});
    tableView_->relocateContainer(false);
}

void ListContainer::cancelSelection() {
    setDictValue(nullptr);
    if (ListContainerCell* row = rowAt(selectedIndex_)) row->setSelected(false);
    selectedIndex_ = -1;
}

// --- scrolling and the load-more gesture

void ListContainer::scrollViewDidScroll(engine::ScrollView* view) {
    if (ListContainerDelegate* delegate = findDelegate())
        delegate->listContainerDidScroll(this, view->contentOffset());
}

ListContainerCell* ListContainer::loadMoreRowOnScreen() const {
    const std::size_t rows = tableView_ ? tableView_->numberOfCells() : 0;
    ListContainerCell* last = rows > 0 ? rowAt(static_cast<int>(rows - 1)) : nullptr;
    return last && last->isShowingLoadMore() ? last : nullptr;
}

void ListContainer::tableViewTouchMoved(TableView*) {
    if (ListContainerCell* row = loadMoreRowOnScreen()) row->showLoadMore(LoadMoreState::release);
}

// A pull the system took away loads nothing: the row asks to be pulled again.
void ListContainer::tableViewTouchCanceled(TableView*) {
    if (ListContainerCell* row = loadMoreRowOnScreen()) row->showLoadMore(LoadMoreState::pullUp);
}

// In a table filled from the top, an offset above 0 means the rows are pulled up past the
// last one (or do not fill the view).
void ListContainer::tableViewTouchEnded(TableView* table) {
    const bool pulledPastEnd = table->contentOffset().y > 0;
    if (ListContainerCell* row = loadMoreRowOnScreen())
        row->showLoadMore(pulledPastEnd ? LoadMoreState::loading : LoadMoreState::pullUp);
    ListContainerDelegate* delegate = findDelegate();
    if (!delegate) return;
    const int total = delegate->totalItemsInListContainer(this);
    if (total > 0 && items_ && pulledPastEnd && static_cast<std::size_t>(total) > itemCount())
        delegate->loadItemsForNextPage(this);
}

}  // namespace ui

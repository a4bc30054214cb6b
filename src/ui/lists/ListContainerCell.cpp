/*
 * Switches one reusable row between an element and the load-more words. setItem and showLoadMore
 * each hide what the other showed, and both pass through loadContent, so the layout is built at
 * the first of these calls and not at creation. setItem leaves the selection alone, so a reused
 * row needs a setSelected call after it.
 */
#include "ui/lists/ListContainerCell.h"

#include <vector>

#include "ui/page/LayoutFile.h"
#include "ui/page/SubPage.h"

namespace ui {

namespace {

constexpr float kLoadMoreFontSize = 30;
constexpr engine::Color3B kQuietText{147, 164, 191};

const char* loadMoreText(LoadMoreState state) {
    switch (state) {
        case LoadMoreState::pullUp:
            return "上拉加载更多";
        case LoadMoreState::release:
            return "松开开始加载";
        case LoadMoreState::loading:
            return "正在加载...";
    }
    // Only a value outside the enum gets here; showLoadMore then keeps the words the label already
    // has.
    return nullptr;
}

}  // namespace

engine::Ref<ListContainerCell> ListContainerCell::create(std::string ccb) {
    auto cell = engine::Ref<ListContainerCell>::adopt(new ListContainerCell());
    if (!cell->init()) return nullptr;
    cell->setCcb(std::move(ccb));
    return cell;
}

// A row layout that does not load is tried once: the row then lives without content.
void ListContainerCell::loadContent() {
    if (content_ || contentTried_) return;
    contentTried_ = true;
    // A layout whose root is not a SubPage leaves content_ null, just like one that does not load.
    engine::Ref<engine::Node> node = nodeFromCcb(ccb_);
    content_ = dynamic_cast<SubPage*>(node.get());
    if (!content_) return;
    content_->setAnchorPoint({0, 0});
    content_->setPosition({0, 0});
    addChild(content_, 1);
}

void ListContainerCell::setItem(engine::Dictionary* item) {
    item_ = item;
    loadContent();
    if (content_) {
        content_->setVisible(true);
        content_->reloadData(item);
    }
    showingLoadMore_ = false;
    if (loadMoreLabel_) loadMoreLabel_->setVisible(false);
}

void ListContainerCell::showLoadMore(LoadMoreState state) {
    showingLoadMore_ = true;
    loadContent();
    if (content_) content_->setVisible(false);
    if (selectedFrame_) selectedFrame_->setVisible(false);
    if (!loadMoreLabel_) {
        loadMoreLabel_ = engine::Label::create(" ", "Helvetica", kLoadMoreFontSize);
        loadMoreLabel_->setColor(kQuietText);
        // Placed once, when the label is made: a content of 606 by 98 puts it at 303, 49.
        const engine::Size box = content_ ? content_->contentSize() : contentSize();
        loadMoreLabel_->setPosition({box.width / 2, box.height / 2});
        addChild(loadMoreLabel_, 2);
    }
    if (const char* text = loadMoreText(state)) loadMoreLabel_->setString(text);
    loadMoreLabel_->setVisible(true);
}

// A reused row may still carry the frame of an element it showed before.
void ListContainerCell::detachFrames() {
    // Collected first, because removing a child changes the list being walked. The search goes by
    // tag, so a frame that setSelectedFrame has since replaced is found too.
    std::vector<engine::Ref<engine::Node>> frames;
    for (const auto& child : children())
        if (child->tag() == kSelectedFrameTag) frames.push_back(child);
    for (auto& frame : frames) {
        frame->setVisible(false);
        frame->removeFromParent();
    }
}

void ListContainerCell::setSelected(bool selected) {
    detachFrames();
    // Deselecting goes on, so selected_ can be cleared on a load-more row as well.
    if (showingLoadMore_ && selected) return;
    selected_ = selected;
    if (!selectedFrame_) return;
    if (!selected || !content_) return selectedFrame_->setVisible(false);
    selectedFrame_->setVisible(true);
    selectedFrame_->setContentSize(content_->contentSize());
    selectedFrame_->setAnchorPoint(content_->anchorPoint());
    selectedFrame_->setPosition(content_->position());
    // The content sits at z 1, so the default 0 draws the frame behind it and 2 in front.
    addChild(selectedFrame_, selectedFrameZ_, kSelectedFrameTag);
}

}  // namespace ui

// One row of a list: a sub-page loaded from the list's row layout on first use and filled
// from one element, a selection frame shown while the row is selected, and the load-more
// text that the last row shows while more elements wait on the server.
#pragma once

#include <string>

#include "engine/controls/TableViewCell.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "ui/page/SubPage.h"

namespace ui {

// The tag of a row's selection frame.
inline constexpr int kSelectedFrameTag = 10001;

// What the load-more row says.
enum class LoadMoreState {
    pullUp = 1,   // "上拉加载更多": shown, or let go without pulling past the end
    release = 2,  // "松开开始加载": the content moves under the finger
    loading = 3,  // "正在加载...": let go past the end, the next page is asked for
};

class ListContainerCell : public engine::TableViewCell {
  public:
    static engine::Ref<ListContainerCell> create(std::string ccb);

    SubPage* getContent() const { return content_; }
    void setContent(SubPage* content) { content_ = content; }
    const std::string& getCcb() const { return ccb_; }
    void setCcb(std::string ccb) { ccb_ = std::move(ccb); }
    // A stretchable picture, sized to the row's content when shown.
    engine::Node* getSelectedFrame() const { return selectedFrame_; }
    void setSelectedFrame(engine::Node* frame) { selectedFrame_ = frame; }
    int getSelectedFrameZ() const { return selectedFrameZ_; }
    void setSelectedFrameZ(int z) { selectedFrameZ_ = z; }
    engine::Label* getLoadMoreLabel() const { return loadMoreLabel_; }
    void setLoadMoreLabel(engine::Label* label) { loadMoreLabel_ = label; }

    engine::Dictionary* getItem() const { return item_; }
    // Shows the element (none is allowed) in the row's content.
    void setItem(engine::Dictionary* item);
    // Shows or hides the selection frame; the load-more row is never selected.
    void setSelected(bool selected);
    bool isSetSelected() const { return selected_; }
    void showLoadMore(LoadMoreState state);
    bool isShowingLoadMore() const { return showingLoadMore_; }

  protected:
    ListContainerCell() = default;

  private:
    void loadContent();
    void detachFrames();

    engine::Ref<engine::Dictionary> item_;
    engine::Ref<SubPage> content_;
    std::string ccb_;
    engine::Ref<engine::Node> selectedFrame_;
    int selectedFrameZ_ = 0;
    engine::Ref<engine::Label> loadMoreLabel_;
    bool showingLoadMore_ = false, selected_ = false, contentTried_ = false;
};

}  // namespace ui

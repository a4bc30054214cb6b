// A scroll view over a map drawn in the layout itself: one node per fight (tag 100 + the
// fight's number) and a marker (tag 20001) in its content, and beside the view a frame
// node (tag 10001) whose size the map is measured by. A reload scrolls the map to the
// current fight ("curFightId") and puts the marker on it.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/lists/ConfigurableScrollView.h"

namespace ui {

class MapScrollView : public ConfigurableScrollView {
  public:
    static constexpr int kFightTagBase = 100;
    static constexpr int kMarkerTag = 20001;
    static constexpr int kFrameTag = 10001;

    static engine::Ref<MapScrollView> create();
    bool init() override;

    bool getIsFirstLoad() const { return isFirstLoad_; }
    void setIsFirstLoad(bool first) { isFirstLoad_ = first; }
    engine::Dictionary* getDict() const { return dict_; }
    void setDict(engine::Dictionary* data) { dict_ = data; }

    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* data) override;

  protected:
    MapScrollView() = default;

  private:
    const engine::Node* fightNode(int fight) const;
    void scrollToFight(int fight);
    void markFight(int fight);

    bool isFirstLoad_ = true;
    engine::Ref<engine::Dictionary> dict_;
};

}  // namespace ui

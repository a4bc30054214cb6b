// The growth gift packs, the welfare window's second tab: the packs bound to the manager's
// level, asked for page by page (8198) until the last page came, then the first pack not
// taken ("now") and the one after it ("next"), and the get button that takes the "now" pack
// (8199) by its level.
#pragma once

#include <string>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"
#include "ui/page/Pager.h"

namespace game {

class WelfareGrowthPanel : public ui::PageOf<WelfareGrowthPanel> {
  public:
    // 101 the get button, 102 what shows the "next" pack, 103 what shows when none follows.
    static constexpr int kGetButtonTag = 101, kNextTag = 102, kNoNextTag = 103;

    // The first call asks for the first page of packs and listens for every page for good.
    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<WelfareGrowthPanel> selectors;

    void onGet(engine::Control* sender);
    // Shows the first pack not taken and the next one, or that every pack is taken.
    void updataGift();

    int getPageCount() const { return pageCount_; }
    void setPageCount(int count) { pageCount_ = count; }
    engine::Dictionary* getSaveDict() const { return saveDict_; }
    void setSaveDict(engine::Ref<engine::Dictionary> dict) { saveDict_ = std::move(dict); }
    engine::Dictionary* getMyDict() const { return myDict_; }
    void setMyDict(engine::Ref<engine::Dictionary> dict) { myDict_ = std::move(dict); }
    int getSelectCount() const { return selectCount_; }
    void setSelectCount(int count) { selectCount_ = count; }

  protected:
    ~WelfareGrowthPanel() override;

  private:
    void askForPage(int page);
    void onPage(engine::Dictionary* reply);
    void onTaken(engine::Dictionary* reply);
    void setShown(int tag, bool shown);

    int pageCount_ = 1;
    engine::Ref<engine::Dictionary> saveDict_, myDict_;
    int selectCount_ = 0;
    // The pages of packs, counted from 1, and the level of the pack being taken.
    ui::Pager pages_{1};
    std::string takingLevel_;
};

using WelfareGrowthPanelLoader = ui::PageLoaderFor<WelfareGrowthPanel>;

}  // namespace game

// The per-player statistics of a match, one team at a time: a column of names, the
// statistics table that scrolls both ways, its header that follows it sideways and the
// team's totals row under it. Two buttons switch between the manager's team and the
// opponent. The window "match_detail" is given its data by the result page; it asks the
// server for nothing.
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace game {

class ResultDetailPanel : public ui::PageOf<ResultDetailPanel> {
  public:
    // The buttons that show the manager's team and the opponent, and their captions.
    static constexpr int kManagerButton = 1, kOpponentButton = 2;
    static constexpr int kOpponentCaption = 3, kManagerCaption = 4;
    static constexpr int kHeader = 100;
    static constexpr int kNames = 101, kStatistics = 102, kTotals = 106;
    static constexpr int kHeaderTouchPriority = 2;

    void setupOtherSettings() override;
    void onOpponent(engine::Control* sender);
    // The names, the table, its header and the totals scroll as one.
    void listContainerDidScroll(ui::ListContainer* list, engine::Vec2 offset) override;
    void onSucceed(int, engine::Dictionary*) override {}

    static const engine::SelectorTable<ResultDetailPanel> selectors;

  private:
    void showSide(const char* rowsKey, const char* totalsKey);
    void setVisibleTag(int tag, bool visible);
    void follow(int tag, engine::Vec2 offset, bool sideways);

    bool following_ = false;  // moving the others must not move the first again
};

using ResultDetailPanelLoader = ui::PageLoaderFor<ResultDetailPanel>;

}  // namespace game

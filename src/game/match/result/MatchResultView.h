// The result page: the content of the window "match_result" that opens when a replay ends.
// It shows the final score with the points of every period, both clubs' names and badges,
// each period's offensive and defensive tactics, each team's leaders in points, rebounds,
// assists and steals, and the most valuable player; its buttons open the per-player
// statistics ("match_detail") and watch the match again. Everything comes from the player
// data cache, where the replay left its summary ("result") and statistics ("result_detail").
//
// T (top) and L are the manager's team, B (bottom) and R the opponent. The page carries the
// window's close button itself ("close", tag 99), where the tutorial highlights it; when the
// page goes during the tutorial it closes the world challenge under it and reports that
// button.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/match/ReplayListener.h"
#include "ui/page/SubPage.h"
#include "ui/widgets/CcbLabelAtlas.h"

namespace game {

class MatchResultView : public ui::SubPage, public engine::MemberAssigner {
  public:
    static constexpr const char* kPanel = "match_result";
    static constexpr const char* kDetailPanel = "match_detail";
    // The page's control that holds the view.
    static constexpr const char* kContentName = "content";
    // The page's own close button, in place of the window's.
    static constexpr int kCloseTag = 99;
    static constexpr float kFillDelay = 0.5f;
    // Children of the most valuable player's card.
    enum MvpTag {
        kMvpPicture = 1001,
        kMvpFrame,
        kMvpPosition,
        kMvpPoints,
        kMvpRebounds,
        kMvpBlocks,
        kMvpName
    };
    static constexpr int kPeriods = 5;

    static engine::Ref<MatchResultView> create();
    // The end of a replay: keeps the summary and the statistics in the data cache, opens the
    // window and hands its view the report. The view, or null when the window has none.
    static MatchResultView* showResult(const match::ReplayOutcome& outcome);
    // The page on screen, or null.
    static MatchResultView* curMatchResultView();

    bool init() override;
    const std::string& getJsonReport() const { return jsonReport_; }
    void setJsonReport(std::string report) { jsonReport_ = std::move(report); }
    // The data cache's statistics, null when absent.
    static engine::Dictionary* getResultDetial();

    void initData(float);
    void onDetail(engine::Control* sender);
    void onReplay(engine::Control* sender);
    void onClose(engine::Control* sender);
    // Completes every row with its percentages, rebounds and points; the team's totals.
    static engine::Ref<engine::Dictionary> calArray(engine::Array& rows);

    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;
    engine::MemberResult assignMemberVariable(engine::Object* target, std::string_view name,
                                              engine::Node* node) override;

  protected:
    MatchResultView() = default;
    ~MatchResultView() override;

  private:
    struct MemberNames;
    struct Side {
        engine::Ref<engine::Sprite> icon;
        engine::Ref<engine::Label> name, nameRow, total;
        engine::Ref<ui::CcbLabelAtlas> bigScore;
        std::array<engine::Ref<engine::Label>, kPeriods> score, attack, defence;
        // Points, rebounds, assists, steals: the leader's name and value.
        std::array<engine::Ref<engine::Label>, 4> leaderName, leaderValue;
    };

    void showTeam(const match::MatchResultInfo& info, match::Side side);
    void showBadge(match::Side side, const std::string& icon);
    void showMvp(const engine::Dictionary* mvp);
    engine::Label* mvpLabel(int tag) const;

    std::string jsonReport_;
    std::array<Side, 2> sides_;
};

}  // namespace game

// The mascot escort's map: every running mascot is a balloon that drifts across the map in
// the seconds its run has left, the player's own marked. The player robs another balloon,
// speeds up their own run, buys more runs and robberies, hides the balloons they do not
// care for, and reads the rob history and a short report after each robbery.
//
// Layout "mascot_main": child 10001 the balloon layer (its width the route's length), 10011
// and 10012 where the two cover pictures stand, 10010 the report pop-up, buttons 2011/2012
// and 2021/2022 the filters, controls 1 and 2 the speed-ups.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"
#include "ui/widgets/CustomCard.h"

namespace game {

class MascotMainPanel : public ui::PageOf<MascotMainPanel> {
  public:
    MascotMainPanel();
    // The open escort map, or null.
    static MascotMainPanel* curMascotMainPanel();

    inline static constexpr std::string_view kLayout = "mascot_main";
    inline static constexpr int kBalloonLayer = 10001, kReportPopUp = 10010;
    inline static constexpr int kFrontCoverAt = 10011, kBackCoverAt = 10012;
    inline static constexpr int kFrontCover = 10002, kBackCover = 10003;
    inline static constexpr int kHideBlue = 2011, kShowBlue = 2012;
    inline static constexpr int kHideCantRob = 2021, kShowCantRob = 2022;
    inline static constexpr int kOwnMarker = 101;
    inline static constexpr int kRunSeconds = 600;

    bool init() override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    // Runs and robberies bought change the hub's figures, also once the map has closed.
    std::function<void()> effectOutside(int command) override;
    static const engine::SelectorTable<MascotMainPanel> selectors;

    int getMascotCnt() const { return mascotCnt_; }
    void setMascotCnt(int count) { mascotCnt_ = count; }
    bool getIsSingleReport() const { return isSingleReport_; }
    void setIsSingleReport(bool single) { isSingleReport_ = single; }

    void onHideBlue(engine::Control* sender);
    void onUnHideBlue(engine::Control* sender);
    void onHideCantRob(engine::Control* sender);
    void onUnHideCantRob(engine::Control* sender);
    void onSpeedUp(engine::Control* sender);
    void onSpeedUpNT(engine::Control* sender);
    void onAddrun(engine::Control* sender);
    void onAddgrab(engine::Control* sender);
    void onSelected(engine::Control* sender);

    // --- the balloons (MascotBalloons.cpp)
    ui::CustomCard* getBalloonWithMgrId(const std::string& managerId) const;
    void removeAllBalloon();
    void removeReport(float = 0);
    engine::Node* balloonLayer() const { return getChildByTag(kBalloonLayer); }

  protected:
    ~MascotMainPanel() override;

  private:
    // --- replies (MascotMainReplies.cpp)
    void takeEntry(engine::Dictionary* reply);
    void takeBalloonList(engine::Dictionary* reply);
    void takeOwnRun(engine::Dictionary* reply);
    void takeRobHistory(engine::Dictionary* reply);
    void takeGems(engine::Dictionary* reply);
    void takeRobbery();
    void takeSpeedUp(engine::Dictionary* reply);
    void takeRunDone(engine::Dictionary* reply);
    void addToRoot(std::string_view key, int by);
    void ask(int id);

    // --- the balloons
    void createBalloon(engine::Dictionary* list);
    void drawBalloon(engine::Dictionary* list, std::size_t index, bool own);
    void markOwnBalloon(ui::CustomCard& card, engine::Dictionary& entry);
    void replaceCovers();
    void onEnding(ui::CustomCard* card);
    void runBalloonAction(ui::CustomCard* card, int seconds);
    void filter(std::string_view key, int value, bool visible);
    void showButton(int tag, bool visible);

    int mascotCnt_ = 0;
    bool isSingleReport_ = false;
};

using MascotMainPanelLoader = ui::PageLoaderFor<MascotMainPanel>;

// Whether the manager id is the player's own.
bool isOwnManager(std::string_view managerId);
// The player's own level, 0 before the role data came.
int ownLevel();

}  // namespace game

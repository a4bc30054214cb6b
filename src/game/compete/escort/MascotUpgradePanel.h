// The mascot page: the player's mascots with their level and experience and the gems that
// feed them. A closed mascot is opened; feeding the chosen one plays a short spin over five
// result positions before the outcome shows.
//
// Layout "mascot_upgrade": children 1 to 5 the spin's positions, 101 its highlight, the
// control "btn_upgrade" the feeding (its command 18691).
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class MascotUpgradePanel : public ui::PageOf<MascotUpgradePanel> {
  public:
    inline static constexpr std::string_view kLayout = "mascot_upgrade";
    inline static constexpr int kHighlight = 101, kPositions = 5, kPasses = 2;
    inline static constexpr float kStep = 0.15f, kListDelay = 0.1f;
    inline static constexpr unsigned kMostSteps = 15;  // 16 calls at most

    void reloadControls(engine::Dictionary* data) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<MascotUpgradePanel> selectors;

    int getEndingPos() const { return endingPos_; }
    void setEndingPos(int pos) { endingPos_ = pos; }
    int getPosIndex() const { return posIndex_; }
    void setPosIndex(int index) { posIndex_ = index; }
    int getPlayIndex() const { return playIndex_; }
    void setPlayIndex(int index) { playIndex_ = index; }
    bool getDrawLock() const { return drawLock_; }
    void setDrawLock(bool lock) { drawLock_ = lock; }

    void onLock(engine::Control* sender);
    void lockOk(engine::Object* sender = nullptr);
    void sendMascotListCmd(float = 0);

  protected:
    ~MascotUpgradePanel() override;

  private:
    void takeList(engine::Dictionary* reply);
    void takeFeeding(engine::Dictionary* reply);
    void changePos(float);
    void setActEndingPos();
    void moveHighlightTo(int position);
    void holdFeeding(bool held);

    int endingPos_ = 0;
    int posIndex_ = 1;
    int playIndex_ = 0;
    bool drawLock_ = false;
    bool feedingHeld_ = false;
};

using MascotUpgradePanelLoader = ui::PageLoaderFor<MascotUpgradePanel>;

}  // namespace game

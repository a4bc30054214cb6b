// The reward draw after a king challenge club was beaten: the club's five reward items are
// shown face up, turned face down one by one, and the player picks a card. The first pick
// is free; each further one costs tickets, doubling with every pick (20, 40, 80, ...).
//
// Layout "kingchallenge_reward" (its data command deals): the faces, cards tagged 11 to 15
// of "items"; the backs to pick, nodes tagged 1 to 5 whose buttons call "onSelectConfirm"
// with their item; node 16 shown while the cards are dealt; "btn_go" ("onContinue").
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/PageOf.h"

namespace game {

class KCRewardPanel : public ui::PageOf<KCRewardPanel> {
  public:
    inline static constexpr const char* kLayout = "kingchallenge_reward";
    inline static constexpr int kFirstBack = 1, kFirstFace = 11, kCards = 5, kDealing = 16;
    // The faces turn 0.1 s apart, the first 1.0 s after the deal; the sixth run shows the
    // backs.
    inline static constexpr float kTurnDelay = 1.0f, kTurnInterval = 0.1f;
    inline static constexpr int kLastStep = kCards + 1;

    bool init() override;
    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    // A card taken changes the hub's figures, also once the page has closed.
    std::function<void()> effectOutside(int command) override;
    static const engine::SelectorTable<KCRewardPanel> selectors;

    // Copies of the item rows of the club's reward ("cost", "showType", "itemPos" added).
    engine::Ref<engine::Array> getRewardsByMatchId(int opponent) const;
    void removeAction(float);
    void onSelect(engine::Object* sender = nullptr);
    void onSelectConfirm(engine::Control* sender);
    void onContinue(engine::Control* sender);

    int getSelectCount() const { return selectCount_; }
    void setSelectCount(int count) { selectCount_ = count; }
    int getActionCount() const { return actionCount_; }
    void setActionCount(int step) { actionCount_ = step; }

  protected:
    ~KCRewardPanel() override;

  private:
    void deal(int tag, engine::Dictionary* reply);
    void takePick(engine::Dictionary* reply);
    void showFaces(int card, bool shown);
    void enableGo(bool enabled);
    bool picking() const;
    std::function<void()> undoOfPick(int index);

    int selectCount_ = 0;
    int actionCount_ = 0;
    engine::WeakRef<ui::AlertPanel> alert_;
};

using KCRewardPanelLoader = ui::PageLoaderFor<KCRewardPanel>;

// The price in tickets of the pick after that many picks: 10 × 2^picks.
int pickPrice(int picks);

}  // namespace game

// The club window's training camp ("team_train"): the club's players with those in a
// training cell marked, the cells in use and owned, and the chosen player's training: his
// experience, the time left, the durations with their price, and the buttons that start
// and end a training, coach him at once, speed up the coaching's cool-down and buy a cell
// (the layout's commands).
//
// The page works on its own copy of the club's players (the window feeds it the cached
// list). Root keys it adds: "used" (players in cells), "cells" (bought cells plus the free
// three), "guideCoolDown" (seconds before the next coaching); on each player "training".
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/lists/ListContainer.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/PanelPage.h"

namespace game {

class PlayerTrainPanel : public ui::PanelPage {
  public:
    // The label that shows the chosen duration's price.
    static constexpr int kPriceLabel = 99;

    void reloadControls(engine::Dictionary* data) override;
    void loadPageData() override;
    void segmentedButtonAction(engine::Control* sender) override;
    // A coaching remembers whom it is for, as the training's questions do.
    void controlAction(engine::Control* sender) override;
    void onFailed(int tag, int result) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    // A cell bought, a training begun, a cool-down cleared and a coaching change the hub's
    // figures, also once the player has moved to another tab.
    std::function<void()> effectOutside(int command) override;
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;

    // A row of the list was chosen: he becomes the current player and his training is asked.
    void playerTapped(engine::Control* sender);

    engine::Dictionary* getCurrentPlayer() const { return currentPlayer_; }
    void setCurrentPlayer(engine::Dictionary* player) { currentPlayer_ = player; }

  private:
    void askPlayerInfo(const engine::Dictionary& player);
    void onTrainingList(int tag, engine::Dictionary* reply);
    void onPlayerInfo(engine::Dictionary* reply);
    void onTrainInfo(engine::Dictionary* reply);
    void onSelfGuide(int tag, engine::Dictionary* reply);
    engine::Dictionary* coachedPlayer();
    engine::Node* priceLabel();
    void copyCampFigures(engine::Dictionary& player) const;
    void reloadCurrent();

    engine::Ref<engine::Dictionary> currentPlayer_;
    engine::WeakRef<ui::ListContainer> tappedList_;
    // The players whose training was asked (5123), in the order the answers come, each
    // under the number of its request; a refused request takes its own out.
    std::deque<std::pair<uint64_t, std::string>> asked_;
    uint64_t askedCount_ = 0;
    // The players of the coachings sent and not yet answered, in order.
    std::deque<std::string> coached_;
    // The last list of the players in cells, marked again on a fresh player list.
    engine::Ref<engine::Array> trainingList_;
};

using PlayerTrainPanelLoader = ui::PageLoaderFor<PlayerTrainPanel>;

}  // namespace game

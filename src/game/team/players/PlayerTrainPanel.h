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

#include <functional>
#include <string>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/lists/ListContainer.h"
#include "ui/page/PageOf.h"

namespace game {

class PlayerTrainPanel : public ui::PageOf<PlayerTrainPanel> {
  public:
    // The label that shows the chosen duration's price.
    static constexpr int kPriceLabel = 99;

    void reloadControls(engine::Dictionary* data) override;
    void loadPageData() override;
    void segmentedButtonAction(engine::Control* sender) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    // A coaching's answer goes to the player it was sent for, as a training's answer does.
    std::function<void(engine::Dictionary*)> answerOf(int command,
                                                      const engine::Dictionary* fields) override;
    // A cell bought, a training begun, a cool-down cleared and a coaching change the hub's
    // figures, also once the player has moved to another tab.
    std::function<void()> effectOutside(int command) override;
    static const engine::SelectorTable<PlayerTrainPanel> selectors;

    // A row of the list was chosen: he becomes the current player and his training is asked.
    void playerTapped(engine::Control* sender);

    engine::Dictionary* getCurrentPlayer() const { return currentPlayer_; }
    void setCurrentPlayer(engine::Dictionary* player) { currentPlayer_ = player; }

  private:
    void askPlayerInfo(const engine::Dictionary& player);
    void onTrainingList(int tag, engine::Dictionary* reply);
    void onPlayerInfo(const std::string& playerId, engine::Dictionary* reply);
    void onTrainInfo(engine::Dictionary* reply);
    void onSelfGuide(const std::string& playerId, engine::Dictionary* reply);
    engine::Node* priceLabel();
    void copyCampFigures(engine::Dictionary& player) const;
    void reloadCurrent();

    engine::Ref<engine::Dictionary> currentPlayer_;
    engine::WeakRef<ui::ListContainer> tappedList_;
    // The last list of the players in cells, marked again on a fresh player list.
    engine::Ref<engine::Array> trainingList_;
};

using PlayerTrainPanelLoader = ui::PageLoaderFor<PlayerTrainPanel>;

}  // namespace game

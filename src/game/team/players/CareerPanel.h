// The career statistics of a club's players ("team_career"): a fixed column of players on
// the left, the wide table of their figures on the right and its header above it, the three
// scrolling as one. The server counts every figure in tenths; the page shows them whole.
#pragma once

#include <cstdint>
#include <string>

#include "engine/controls/ScrollView.h"
#include "engine/core/Dictionary.h"
#include "ui/page/PageOf.h"

namespace game {

class CareerPanel : public ui::PageOf<CareerPanel>, public engine::ScrollViewDelegate {
  public:
    static constexpr int kHeader = 100, kPlayers = 101, kFigures = 102;
    static constexpr int kHeaderTouchPriority = 2;

    // A figure the server sends as ten times its value, as shown: 35 → "3.5", 30 → "3".
    static std::string figureText(int64_t tenths);
    // A copy of the career entry with its figures shown whole and, when its player has a
    // template, that template's position and grade.
    static engine::Ref<engine::Dictionary> displayEntry(const engine::Dictionary& entry,
                                                        const engine::Dictionary* templates);

    void setupOtherSettings() override;
    // The player column, the figures and their header keep aligned.
    void listContainerDidScroll(ui::ListContainer* list, engine::Vec2 offset) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;

  private:
    void follow(int tag, engine::Vec2 offset, bool sideways);
};

using CareerPanelLoader = ui::PageLoaderFor<CareerPanel>;

}  // namespace game

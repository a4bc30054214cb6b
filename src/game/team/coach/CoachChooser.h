// The exercise chooser over the coaching page: the twenty exercises with their chances and
// rewards, those above the coach's level locked, and the captain's choice. It opens on the
// row the page names ("idx"). The choice's answer is the page's to show (the group's update
// follows it); the chooser's layout closes it once the choice is accepted, and any other
// answer of its own closes it too.
#pragma once

#include "ui/page/PageOf.h"

namespace game {

class CoachChooser : public ui::PageOf<CoachChooser> {
  public:
    static constexpr int kModesList = 1;

    void reloadControls(engine::Dictionary* data) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
};

using CoachChooserLoader = ui::PageLoaderFor<CoachChooser>;

}  // namespace game

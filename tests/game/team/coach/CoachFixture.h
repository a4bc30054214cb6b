// The team coaching page against the practice server, on the economy screens' fixture: the
// page opened as a player opens it, from the day's liveness task, its coach, team and
// exercise in; the chooser opened from its button.
#pragma once

#include <string>
#include <string_view>

#include "EconomyFixture.h"
#include "game/team/coach/CoachChooser.h"
#include "game/team/coach/CoachPage.h"

namespace coach_test {

class CoachTest : public economy_test::EconomyTest {
  protected:
    // The hub, the sign-in window's liveness tab, and its coaching task tapped.
    game::CoachPage* openCoaching();
    game::CoachPage* coach() const;
    void showLastTasks();
    // What the page shows now: its page data's text at the key.
    std::string shown(std::string_view key) const;
    // Frames until the page shows the text at the key.
    bool shows(std::string_view key, std::string_view text);

    // The chooser from the page's button, and the one open.
    game::CoachChooser* openChooser();
    game::CoachChooser* chooser() const;
    // Taps the accepting button of the question on top.
    void confirm();
    bool containsText(std::string_view fragment) const;
};

}  // namespace coach_test

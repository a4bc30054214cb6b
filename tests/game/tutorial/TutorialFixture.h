// The tutorial against the whole client, at the hub of the practice club: the hub fixture's
// director, resources and login, the shell's own answers to the framework (so windows and
// operated controls reach the real driver), and fixture windows whose controls carry the
// names that a tutorial step looks for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/hub/HubFixture.h"
#include "game/shell/ShellScreenHost.h"
#include "game/tutorial/GuideManager.h"
#include "game/tutorial/MaskLayer.h"
#include "support/TempDir.h"

namespace tutorial_test {

class TutorialTest : public hub_test::HubTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The shell's hosts, the fixture layouts, the script and a mask for the screen started.
    void prepare();

    game::GuideManager& guide() { return *game::GuideManager::sharedInstance(); }
    // The mask on the scene, shown or not; null when there is none.
    game::MaskLayer* mask() const;
    // Writes the layout and opens it as a framed window.
    ui::Panel* openFixture(std::string_view layout, std::string_view xml);
    // The hub's control at a tutorial path.
    engine::Node* at(std::string_view path) { return guide().findControl(path, -1); }
    // Plays from the first action of the step id, as a server checkpoint would.
    void playFrom(int stepId);
    // The index of the action being played.
    int step() { return guide().getCurrentStep(); }
    // Runs the driver's reply handling as the network would.
    void tell(int id, std::string_view json);
    // The tip page on the scene, or null.
    engine::Node* tipPage() const;

    game::ShellScreenHost shell;
    support::TempDir layouts;
    std::vector<std::string> messageBoxes;
};

}  // namespace tutorial_test

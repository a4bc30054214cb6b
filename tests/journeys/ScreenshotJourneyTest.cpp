// A picture of every built screen, filled with practice data, for looking at them side by
// side: tools/screenshots.sh OUT runs it. First what each of the hub's controls opens, as a
// player gets there (windows made in code included), named by its window; then every other
// packaged layout whose root is a page, less the ones still to be built. The login's
// screens are passed on the way in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "SteadyJourney.h"
#include "engine/controls/Control.h"
#include "game/hub/MainPanel.h"
#include "game/shell/UnbuiltScreens.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;

constexpr double kFilling = 1.5;  // game seconds for the page's data to come and show

bool takenOnTheWayIn(const fs::path& layout) {
    const auto folder = layout.lexically_relative(TIPOFF_ASSETS).begin()->string();
    return folder == "login" || folder == "hub" || folder == "layouts";
}

std::vector<std::string> builtScreens() {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(TIPOFF_ASSETS)) {
        if (entry.path().extension() != ".xml" ||
            entry.path().parent_path().filename() != "layouts")
            continue;
        const auto name = entry.path().stem().string();
        if (!takenOnTheWayIn(entry.path()) && !game::UnbuiltScreens::contains(name))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Screenshots : public SteadyJourney {
  protected:
    static std::vector<engine::Ref<engine::Node>> windows() {
        engine::Node* root = ui::ScreenHost::current().rootLayer();
        return root ? root->children() : std::vector<engine::Ref<engine::Node>>{};
    }
    // What the hub opened by itself on top (the day's sign-in): the framed windows, those
    // with a close button, but the hub's own.
    void closePopUps() {
        for (const auto& node : windows())
            if (auto* window = dynamic_cast<ui::Panel*>(node.get());
                window && window->getChildByTag(ui::kCloseButtonTag) &&
                !dynamic_cast<game::MainPanel*>(window->getPage()))
                window->close(false);
        frames(0.5);
    }
    // Every window that came after those, as the screen and what it opened.
    void closeAllBut(const std::vector<engine::Ref<engine::Node>>& before) {
        for (const auto& node : windows())
            if (auto* window = dynamic_cast<ui::Panel*>(node.get());
                window && std::find(before.begin(), before.end(), node) == before.end())
                window->close(false);
        frames(0.5);
    }

    static bool isOpen(const std::string& name) {
        const auto open = windows();
        return std::any_of(open.begin(), open.end(), [&](const auto& node) {
            auto* window = dynamic_cast<ui::Panel*>(node.get());
            return window && window->getPanelName() == name;
        });
    }
    // The hub's enabled controls, as they stand before any is tapped.
    static std::vector<engine::Ref<engine::Node>> hubControls() {
        std::vector<engine::Ref<engine::Node>> controls;
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (!node.isVisible()) return;
            if (auto* control = dynamic_cast<engine::Control*>(&node);
                control && control->isEnabled())
                controls.emplace_back(&node);
            for (const auto& child : node.children()) walk(*child);
        };
        if (auto* hub = game::MainPanel::curMainPanel()) walk(*hub);
        return controls;
    }
    // What a tap on each of them opens, once per window.
    void throughTheHub(const fs::path& folder, std::set<std::string>& taken) {
        for (const auto& control : hubControls()) {
            if (!game::MainPanel::curMainPanel()) return;  // a control led away from the hub
            const auto before = windows();
            tap(control.get());
            frames(kFilling);
            for (const auto& node : windows()) {
                auto* window = dynamic_cast<ui::Panel*>(node.get());
                if (!window || std::find(before.begin(), before.end(), node) != before.end())
                    continue;
                if (!window->getPanelName().empty() && taken.insert(window->getPanelName()).second)
                    picture(folder, window->getPanelName());
            }
            closeAllBut(before);
        }
    }

    void picture(const fs::path& folder, const std::string& name) {
        const auto answer = send("shot " + (folder / (name + ".png")).string());
        EXPECT_TRUE(answer.starts_with("{\"ok\":true")) << name << ": " << answer;
        std::printf("%s\n", (folder / (name + ".png")).c_str());
    }
};

TEST_F(Screenshots, DISABLED_EveryBuiltScreen) {
    const char* out = std::getenv("TIPOFF_SCREENSHOTS");
    const fs::path folder = out && *out ? out : "screenshots";
    fs::create_directories(folder);

    startAtTheHub();
    ASSERT_FALSE(HasFatalFailure());
    closePopUps();
    picture(folder, "hub");
    std::set<std::string> taken{"hub"};
    throughTheHub(folder, taken);
    for (const auto& name : builtScreens()) {
        if (taken.count(name) || isOpen(name)) continue;  // already taken, or the hub's own
        const auto before = windows();
        auto window = ui::Panel::create(name);
        if (!window || !window->getPage()) continue;  // a card or a list row
        window->show();
        frames(kFilling);
        picture(folder, name);
        closeAllBut(before);
    }
}

}  // namespace
}  // namespace journeys

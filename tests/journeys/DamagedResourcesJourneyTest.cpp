// The client started on a resource tree that has lost or broken files: the pre-login
// layout, a layout cut short, the pictures of the login screen and the hub, the theme, or
// everything. Each says what is wrong and plays on, plainer; none crashes or hangs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ClientJourney.h"
#include "engine/scene/Director.h"
#include "game/hub/MainPanel.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;

constexpr const char* kServer = "练习一区 星光球馆";
constexpr const char* kLayouts = "ui/Resources/ccbi/";
constexpr const char* kLoginPictures = "ui/Resources/game_pic/denglu";
constexpr const char* kHubPictures = "ui/Resources/game_pic/zhujiemian";

enum class Outcome { ReachesTheHub, RunsWithoutTheLogin };

struct Damage {
    const char* name;
    std::function<void(const fs::path& root)> apply;
    Outcome outcome;
    // Words of the log line that names what is wrong.
    const char* said;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

void cutInHalf(const fs::path& file) {
    fs::resize_file(file, fs::file_size(file) / 2);
}

// Every picture in the folder becomes bytes that are no picture at all.
void garblePictures(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            std::ofstream(entry.path(), std::ios::binary) << "not a picture";
}

const Damage kDamages[] = {
    {"MissingPreLoginLayout",
     [](const fs::path& root) { fs::remove(root / kLayouts / "login_zolt.xml"); },
     Outcome::RunsWithoutTheLogin, "login_zolt"},
    {"TruncatedPreLoginLayout",
     [](const fs::path& root) { cutInHalf(root / kLayouts / "login_zolt.xml"); },
     Outcome::RunsWithoutTheLogin, "login_zolt"},
    {"MissingPictures",
     [](const fs::path& root) {
         fs::remove_all(root / kLoginPictures);
         fs::remove_all(root / kHubPictures);
     },
     Outcome::ReachesTheHub, "denglu"},
    {"CorruptPictures",
     [](const fs::path& root) {
         garblePictures(root / kLoginPictures);
         garblePictures(root / kHubPictures);
     },
     Outcome::ReachesTheHub, "denglu"},
    {"MissingTheme", [](const fs::path& root) { fs::remove(root / kLayouts / "theme.xml"); },
     Outcome::ReachesTheHub, "without the theme's styles"},
    {"EmptyFolder", [](const fs::path&) {}, Outcome::RunsWithoutTheLogin, "login_zolt"},
};

class DamagedResources : public ClientJourney, public ::testing::WithParamInterface<Damage> {
  protected:
    // A copy of the built resources, damaged as the case says.
    std::string damagedTree() {
        const fs::path root = fs::path(tree_.path()) / "resources";
        if (std::string(GetParam().name) == "EmptyFolder")
            fs::create_directories(root);
        else
            fs::copy(TIPOFF_RESOURCE_DIR, root, fs::copy_options::recursive);
        GetParam().apply(root);
        return root.string();
    }
    void logInToTheHub() {
        ASSERT_TRUE(tap("选择服务器"));
        ASSERT_TRUE(tap(kServer));
        ASSERT_TRUE(until([&] { return shows(kServer); }));
        ASSERT_TRUE(tap("开始游戏"));
        ASSERT_TRUE(until([] { return game::MainPanel::curMainPanel() != nullptr; }));
        play(3);
    }
    std::string everything() const {
        std::string all;
        for (const auto& line : log.lines()) all += line + "\n";
        return all;
    }

  private:
    support::TempDir tree_;
};

TEST_P(DamagedResources, SaysWhatIsWrongAndPlaysOn) {
    const Damage& damage = GetParam();
    server->addRole("qelmor10001", "老经理");
    Start how;
    how.resources = damagedTree();
    std::string error;
    ASSERT_TRUE(launch(how, error)) << error;
    EXPECT_TRUE(log.contains(damage.said)) << everything();
    if (damage.outcome == Outcome::ReachesTheHub)
        logInToTheHub();
    else
        play(3);
    if (damage.outcome == Outcome::RunsWithoutTheLogin)
        EXPECT_TRUE(log.contains("the resources are incomplete")) << everything();
    EXPECT_NE(engine::Director::instance().runningScene(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Journeys, DamagedResources, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace journeys

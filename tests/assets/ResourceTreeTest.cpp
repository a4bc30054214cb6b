/*
 * Checks a built resource tree: that pictures are found as PNG files under the names listed, that
 * some have sizes fit for their use, and that sounds start. The fixture points the shared locator
 * at the tree before each test, and the names are looked up through its search paths. Picture
 * sizes are read from the file header and divided by the tree's scale, so the expected numbers are
 * in points.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/ResourceLocator.h"
#include "engine/sdl/SdlAudio.h"

namespace {

using engine::ResourceLocator;

struct PictureSize {
    uint32_t width = 0, height = 0;
};

// Joins four bytes, highest first: 00 00 01 E0 gives 480. The caller must make sure that four
// bytes are there from the given position.
uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    uint32_t value = 0;
    // Without the cast, a byte of 0x80 or more could turn negative and spoil the higher bits.
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The pixels per point the tree declares for its pictures.
uint32_t pictureScale() {
    std::ifstream in(std::string(TIPOFF_RESOURCE_DIR) + "/picture-scale");
    uint32_t scale = 0;
    // A missing file or a scale of 0 counts as 1, which also keeps pngSize from dividing by zero.
    return in >> scale && scale > 0 ? scale : 1;
}

// The size in points of a PNG file, or nothing when it is no PNG.
std::optional<PictureSize> pngSize(std::string_view name) {
    const auto bytes = engine::readResource(name);
    // A PNG starts with 8 bytes of signature, then the length and type of its first chunk, 4 bytes
    // each. The width follows at 16 and the height at 20, so 24 bytes are needed.
    if (!bytes || bytes->size() < 24 || bytes->compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
        return std::nullopt;
    const uint32_t scale = pictureScale();
    // Whole-number division rounds down: 161 pixels at a scale of 2 count as 80 points.
    return PictureSize{bigEndian(*bytes, 16) / scale, bigEndian(*bytes, 20) / scale};
}

// The built tree, looked up the way the main scene sets it up.
class ResourceTree : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = ResourceLocator::shared().root();
        ResourceLocator::shared().setRoot(TIPOFF_RESOURCE_DIR);
        // The overlapping folders let one picture go by several names: "particle/fire.png" under
        // game_pic and "fire.png" under game_pic/particle lead to the same path.
        for (const char* path : {"ui", "JSON", "ui/Resources/", "ui/Resources/ccbi/",
                                 "ui/Resources/game_pic/", "ui/Resources/game_pic/particle/"})
            ResourceLocator::shared().addSearchPath(path);
    }
    // The locator is shared by the whole process, so the tree's root and search paths must not
    // stay behind for other tests.
    void TearDown() override {
        ResourceLocator::shared().clearSearchPaths();
        ResourceLocator::shared().setRoot(saved_);
    }

  private:
    std::string saved_;
};

// A failed EXPECT lets the loop go on, so one run names every picture that is missing.
TEST_F(ResourceTree, HoldsThePicturesUnderTheNamesTheScreensUse) {
    for (const char* name : {"tongyong/ty_window_bg.png",
                             "jingjichang/jjc_emp.png",
                             "game_pic/jingjichang/jjc_emp.png",
                             "tongyong/ty_button_close1.png",
                             "tongyong/ty_button_close2.png",
                             "tongyong/ty_bg_lv3.png",
                             "tongyong/ty_button_big3.png",
                             "tongyong/ty_button_big3_2.png",
                             "game_pic/guide/guide_alpha.png",
                             "tongyong/ty_tab1.png",
                             "tongyong/ty_tab2.png",
                             "tongyong/ty_seek_FillGreen.png",
                             "tongyong/ty_seek_FillYellow.png",
                             "tongyong/ty_seek_line2.png",
                             "qiuyuan/qy_tab_2.png",
                             "particle/fire.png",
                             "fire.png",
                             "white.png",
                             "orvik.png",
                             "game_pic/zhujiemian/gui_button_music2.png"})
        EXPECT_TRUE(pngSize(name)) << name;
}

TEST_F(ResourceTree, PicturesFitTheWaysTheyAreStretchedAndTapped) {
    const auto window = pngSize("tongyong/ty_window_bg.png");
    // ASSERT ends the test here if there is no picture, because the next lines read through the
    // optional.
    ASSERT_TRUE(window);
    EXPECT_GT(window->width, 53u + 18u);  // the kept edges leave a middle to stretch
    EXPECT_GT(window->height, 103u + 103u);
    const auto alert = pngSize("tongyong/ty_bg_lv3.png");
    ASSERT_TRUE(alert);
    // The height has to be at least 232 for a middle to remain between the kept edges.
    EXPECT_GT(alert->height, 206u + 25u);
    const auto strip = pngSize("tongyong/ty_score_font1.png");
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->width, 10u * 48u);  // ten digits of 48 by 80
    EXPECT_EQ(strip->height, 80u);
    const auto dot = pngSize("guide/guide_alpha.png");
    ASSERT_TRUE(dot);
    // With a width of 1 the scale equals the size wanted: a text 120 points wide needs a scale of
    // 120.
    EXPECT_EQ(dot->width, 1u);  // toasts scale it to their text's size in points
    for (const char* button : {"tongyong/ty_button_close1.png", "tongyong/ty_button_big3.png",
                               "tongyong/ty_tab2.png", "tongyong/ty_button_add.png",
                               "tongyong/ty_button_main.png", "zhujiemian/gui_button_sound1.png"}) {
        const auto size = pngSize(button);
        ASSERT_TRUE(size) << button;
        EXPECT_GE(size->height, 44u) << button << " is too small to tap";
    }
}

TEST_F(ResourceTree, TheSoundsPlayUnderTheirOwnNames) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL looks up the driver's name as audio opens, so the variable has to be set before this
    // call. The dummy driver needs no sound device.
    auto player = engine::SdlAudio::open();
    // Makes sure that the player returned is the SDL one, as the checks below would otherwise say
    // nothing about it.
    ASSERT_NE(dynamic_cast<engine::SdlAudio*>(player.get()), nullptr);
    for (const char* track :
         {"game_pic/sound/bgm_main_01.mp3", "game_pic/sound/bgm_main_02.mp3",
          "game_pic/sound/sound_match01.mp3", "game_pic/sound/sound_match02.mp3",
          "game_pic/sound/sound_match03.mp3"}) {
        player->playMusic(track, false);
        EXPECT_TRUE(player->isMusicPlaying()) << track;
    }
    // An effect counts as started when the number returned is above 0.
    for (const char* effect : {"game_pic/sound/sound_click.mp3", "game_pic/sound/match_shoot.mp3",
                               "game_pic/sound/match_dunk.mp3", "game_pic/sound/match_block.mp3",
                               "game_pic/sound/match_boom.mp3"})
        EXPECT_GT(player->playEffect(effect, false), 0) << effect;
}

}  // namespace

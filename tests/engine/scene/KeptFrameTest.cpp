// A window's frame keeps its pixels between frames and only what changed is drawn again:
// after any change a player can cause, the kept frame must hold exactly the pixels of a frame
// drawn whole, and a change in one corner must not draw the whole screen. In a real window on
// an X server of the test's own (Xvfb); skips, saying why, where it is missing, and fails for
// it under CI=true.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "WindowPixels.h"
#include "engine/core/Random.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameDamage.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ParticleSun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "support/RunsInCi.h"
#include "support/VirtualDisplay.h"

namespace {

using namespace engine;

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kGrey{128, 128, 128, 255}, kClearBlue{40, 90, 255, 120};

// A picture of one colour per block of `block` pixels, blocks given row by row.
PixelImage blocks(int columns, int rows, int block, std::initializer_list<Color4B> colours) {
    PixelImage image{columns * block, rows * block, {}};
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const auto* colour = colours.begin();
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const auto c = colour[(y / block) * columns + x / block];
            auto* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return image;
}

class KeptFrame : public ::testing::Test {
  protected:
    // A screen like a window over the hub: a stretched backdrop, a framed panel with a
    // see-through layer, a title, pictures scaled at fractional places, a clipped list and
    // a shine.
    void SetUp() override {
        if (const std::string missing = support::VirtualDisplay::missingTools(); !missing.empty()) {
            ASSERT_FALSE(support::runsInCi()) << support::kMissingInCi << missing;
            GTEST_SKIP() << "needs " << missing << " (packages xvfb and xdotool)";
        }
        ASSERT_TRUE(xvfb.start()) << "Xvfb did not start";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        std::string error;
        window = SdlWindow::open("tipoff-kept-frame-test", 960, 640, error);
        ASSERT_TRUE(window) << error;
        support::pinLoadedLibraries();
        backend = &window->backend();
        director().setBackend(backend);
        scene = Scene::create();
        director().runWithScene(scene);
        seedRandom(4321);
        sun = ParticleSun::create("", 20);  // soft squares: no picture to find
        auto backdrop = Sprite::createWithTexture(Texture::fromPixels(
            blocks(4, 2, 8, {kRed, kGreen, kBlue, kGrey, kBlue, kGrey, kRed, kGreen})));
        backdrop->setAnchorPoint({0, 0});
        backdrop->setScale(30, 40);  // 32 × 16 pixels over the whole screen
        scene->addChild(backdrop, -1);
        panel = NineSliceSprite::createWithTexture(
            Texture::fromPixels(blocks(
                3, 3, 6, {kWhite, kGrey, kWhite, kGrey, kBlue, kGrey, kWhite, kGrey, kWhite})),
            {6, 6, 6, 6});
        panel->setPreferredSize({500.5f, 330.25f});
        panel->setPosition(480.3f, 320.7f);
        scene->addChild(panel);
        veil = ColorLayer::create(kClearBlue, 300, 200);
        veil->setPosition(100, 80);
        scene->addChild(veil);
        title = Label::create("活动 12:30", "", 24);
        title->setPosition(480, 520);
        scene->addChild(title);
        auto tile = Texture::fromPixels(blocks(2, 2, 5, {kRed, kWhite, kGreen, kBlue}));
        for (int i = 0; i < 3; ++i) {
            auto icon = Sprite::createWithTexture(tile);
            icon->setScale(3.3f + i);
            icon->setPosition(300.4f + 150 * i, 300.6f);
            scene->addChild(icon, i);
            icons.emplace_back(icon);
        }
        list = ClippingRectNode::create();
        list->setContentSize({200, 120});
        list->setPosition(650, 100);
        row = ColorLayer::create(kGreen, 300, 40);
        row->setPosition(-20, 60);
        list->addChild(row);
        scene->addChild(list);
        sun->setPosition(200, 200);
        sun->setStepInterval(1.0f / 3);
        scene->addChild(sun);
        frames(30);
    }
    void TearDown() override {
        icons.clear();
        panel = nullptr, veil = row = nullptr, title = nullptr, list = nullptr, sun = nullptr;
        scene = nullptr;
        director().end();
        director().setBackend(nullptr);
        window.reset();
    }
    static Director& director() { return Director::instance(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) director().stepFrame();
    }

    // What the kept frame holds now, then the same frame drawn whole from nothing.
    void expectAsDrawnWhole(const std::string& change) {
        const PixelImage kept = backend->readFrame();
        backend->resizeFrame(960, 640);
        director().drawFrame();
        const PixelImage whole = backend->readFrame();
        ASSERT_EQ(kept.rgba.size(), whole.rgba.size());
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < kept.height; ++y)
            for (int x = 0; x < kept.width; ++x)
                if (kept.at(x, y) != whole.at(x, y) && differing++ == 0) firstX = x, firstY = y;
        EXPECT_EQ(differing, 0) << change << ": " << differing << " stale pixels, the first at ("
                                << firstX << ", " << firstY << ")";
    }

    support::VirtualDisplay xvfb;
    std::unique_ptr<SdlWindow> window;
    SdlBackend* backend = nullptr;
    Ref<Scene> scene;
    Ref<NineSliceSprite> panel;
    Ref<ColorLayer> veil, row;
    Ref<Label> title;
    std::vector<Ref<Sprite>> icons;
    Ref<ClippingRectNode> list;
    Ref<ParticleSun> sun;
};

// Every change is drawn as the player would see it, into the frame kept from before.
TEST_F(KeptFrame, AfterEveryKindOfChangeTheFrameHoldsWhatAWholeDrawingWould) {
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a picture moves", [this] { icons[0]->setPosition(333.7f, 280.2f); }},
        {"a picture hides", [this] { icons[1]->setVisible(false); }},
        {"a picture shows again", [this] { icons[1]->setVisible(true); }},
        {"a picture grows", [this] { icons[2]->setScale(7.9f); }},
        {"a picture goes", [this] { icons[2]->removeFromParent(); }},
        {"a picture comes to the front", [this] { scene->reorderChild(icons[0], 10); }},
        {"a see-through layer fades", [this] { veil->setOpacity(30); }},
        {"a see-through layer is tinted",
         [this] {
             veil->setColor({255, 0, 0});
         }},
        {"a text changes", [this] { title->setString("活动 12:31"); }},
        {"a frame is resized",
         [this] {
             panel->setPreferredSize({420.5f, 300});
         }},
        {"a clipped row scrolls", [this] { row->setPosition(-20, 100); }},
        {"a clip narrows",
         [this] {
             list->setClippingRegion({10, 10, 90, 60});
         }},
        {"the shine steps", [this] { frames(20); }},
        {"a window opens over all",
         [this] {
             auto window = ColorLayer::create({23, 36, 58, 255}, 500, 300);
             window->setPosition(230, 170);
             scene->addChild(window, 20);
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        frames(1);
        expectAsDrawnWhole(change);
        frames(2);  // what the whole drawing left is the kept frame of the next change
    }
}

// A change in one place draws that place again, not the screen; a frame in which nothing
// drawn differs draws nothing.
TEST_F(KeptFrame, OnlyThePlaceOfAChangeIsDrawnAgain) {
    ASSERT_TRUE(backend->keepsFrame()) << "the window draws in software";
    const auto repainted = [&] {
        const uint64_t before = backend->stats().pixelsRepainted;
        frames(1);
        return backend->stats().pixelsRepainted - before;
    };
    sun->removeFromParent();
    frames(1);
    icons[0]->setPosition(icons[0]->position() + Vec2{4, 0});
    const uint64_t moved = repainted();
    EXPECT_GT(moved, 0u);
    EXPECT_LT(moved, 960u * 640 / 20) << "a small picture's move draws a small area";
    director().markChanged();
    EXPECT_EQ(repainted(), 0u) << "nothing drawn differs";
}

// Where the window shows only what changed, it still shows exactly the kept frame: after
// each kind of change, and after something else drew over it and the window was told to
// show itself again (an expose). A small change shows a small area, and a frame in which
// nothing drawn differs shows nothing.
TEST_F(KeptFrame, TheWindowShowsTheKeptFrameThoughOnlyChangesAreShownAgain) {
    ASSERT_TRUE(backend->presentsParts()) << "the window's GL cannot show a part alone";
    const auto expectShown = [&](const std::string& change) {
        const PixelImage frame = backend->readFrame(), shown = testing_scene::windowPixels();
        ASSERT_EQ(shown.width, frame.width) << change;
        ASSERT_EQ(shown.height, frame.height) << change;
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const Color4B a = frame.at(x, y), b = shown.at(x, y);
                if ((a.r != b.r || a.g != b.g || a.b != b.b) && differing++ == 0)
                    firstX = x, firstY = y;
            }
        EXPECT_EQ(differing, 0) << change << ": " << differing
                                << " pixels show another frame, the first at (" << firstX << ", "
                                << firstY << ")";
    };
    const auto presented = [&] {
        const uint64_t before = backend->stats().pixelsPresented;
        frames(1);
        return backend->stats().pixelsPresented - before;
    };
    expectShown("the first frame");
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a picture moves", [this] { icons[0]->setPosition(340.2f, 290.6f); }},
        {"a picture hides", [this] { icons[1]->setVisible(false); }},
        {"a text changes", [this] { title->setString("活动 12:31"); }},
        {"a clipped row scrolls", [this] { row->setPosition(-20, 90); }},
        {"the shine steps", [this] { frames(20); }},
        {"a window opens over all",
         [this] {
             auto window = ColorLayer::create({23, 36, 58, 255}, 500, 300);
             window->setPosition(230, 170);
             scene->addChild(window, 20);
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        frames(1);
        expectShown(change);
    }
    sun->removeFromParent();
    frames(1);
    icons[0]->setPosition(icons[0]->position() + Vec2{4, 0});
    const uint64_t moved = presented();
    EXPECT_GT(moved, 0u);
    EXPECT_LT(moved, 960u * 640 / 20) << "a small picture's move shows a small area";
    director().markChanged();
    EXPECT_EQ(presented(), 0u) << "nothing drawn differs";

    ASSERT_TRUE(testing_scene::drawOverTheWindowAndExpose());
    for (int frame = 0; frame < 20; ++frame) {
        window->pumpEvents();
        director().stepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    expectShown("the window was drawn over and exposed");
}

// Two overlapping quads that change places leave other pixels where they overlap, though
// the frame draws the same quads.
TEST(ChangedAreas, QuadsThatChangePlacesMarkWhereTheyOverlap) {
    ScreenQuad red, blue;
    red.quad.dest = {100, 100, 50, 50};
    red.quad.color = kRed;
    blue.quad.dest = {120, 120, 50, 50};
    blue.quad.color = kBlue;
    red.clip = blue.clip = {0, 0, 960, 640};
    const auto areas = changedAreas({red, blue}, {blue, red}, {960, 640});
    ASSERT_FALSE(areas.empty());
    const Rect overlap = red.quad.dest.intersection(blue.quad.dest);
    bool covered = false;
    for (const Rect& area : areas) covered |= area.intersection(overlap) == overlap;
    EXPECT_TRUE(covered);
    EXPECT_TRUE(changedAreas({red, blue}, {red, blue}, {960, 640}).empty());
}

}  // namespace

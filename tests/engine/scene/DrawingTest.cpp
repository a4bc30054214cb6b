#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/Random.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DigitLabel.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ParticleSun.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;
using Drawing = testing_scene::SceneFixture;

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kGrey{128, 128, 128, 255},
    kYellow{255, 255, 0, 255}, kCyan{0, 255, 255, 255}, kPink{255, 0, 255, 255};

// Surface pixels are world points here (960 × 640 at scale 1), y from the top.
Color4B near(Color4B c) {
    return {static_cast<uint8_t>(c.r / 8 * 8), static_cast<uint8_t>(c.g / 8 * 8),
            static_cast<uint8_t>(c.b / 8 * 8), 255};
}

TEST_F(Drawing, ANineSliceKeepsItsCornersAndStretchesItsEdgesAndMiddle) {
    auto picture = Texture::fromPixels(
        blocks(3, 3, 10, {kRed, kGreen, kBlue, kYellow, kWhite, kCyan, kPink, kGrey, kBlack}));
    auto frame = NineSliceSprite::createWithTexture(picture, {10, 10, 10, 10});
    frame->setPreferredSize({100, 60});
    frame->setAnchorPoint({0, 0});
    frame->setPosition(100, 100);  // covers x 100–200, y 100–160 (surface rows 480–540)
    scene->addChild(frame);
    frames(1);
    struct Probe {
        int x, y;
        Color4B expected;
    } probes[] = {
        {105, 485, kRed},   {150, 485, kGreen},          {195, 485, kBlue}, {105, 510, kYellow},
        {150, 510, kWhite}, {195, 510, kCyan},           {105, 535, kPink}, {150, 535, kGrey},
        {195, 535, kBlack}, {99, 510, Director::kNight},
    };
    for (const auto& probe : probes)
        EXPECT_EQ(pixel(probe.x, probe.y), probe.expected) << probe.x << "," << probe.y;
}

// Thirds of a 56-pixel picture fall between pixels (18.67); at a fractional place and size
// the nine slices must still meet without a seam of background between them.
TEST_F(Drawing, ANineSliceCutInFractionalThirdsShowsNoSeam) {
    auto frame =
        NineSliceSprite::createWithTexture(Texture::fromPixels(blocks(1, 1, 56, {kGreen})));
    frame->setPreferredSize({201.3f, 97.7f});
    frame->setAnchorPoint({0, 0});
    frame->setPosition(100.4f, 100.6f);  // surface columns 101–300, rows 442–538
    scene->addChild(frame);
    frames(1);
    for (int x = 101; x < 301; ++x) EXPECT_EQ(pixel(x, 490), kGreen) << "column " << x;
    for (int y = 443; y < 538; ++y) EXPECT_EQ(pixel(200, y), kGreen) << "row " << y;
}

// A layout factory makes the nine-slice before its picture is known.
TEST_F(Drawing, AnEmptyNineSliceDrawsNothingUntilItIsGivenItsPicture) {
    auto frame = NineSliceSprite::create();
    frame->setAnchorPoint({0, 0});
    frame->setPosition(100, 100);
    scene->addChild(frame);
    frames(1);
    EXPECT_EQ(frame->contentSize(), (Size{}));
    EXPECT_EQ(pixel(110, 530), Director::kNight);

    frame->setTexture(Texture::fromPixels(
        blocks(3, 3, 10, {kRed, kRed, kRed, kRed, kBlue, kRed, kRed, kRed, kRed})));
    EXPECT_EQ(frame->contentSize(), (Size{30, 30}));
    frame->setPreferredSize({60, 40});
    frames(1);
    EXPECT_EQ(pixel(105, 535), kRed);
    EXPECT_EQ(pixel(130, 520), kBlue);
    EXPECT_EQ(pixel(155, 505), kRed);
}

// Pictures drawn at two pixels per point keep every pixel on a surface of two pixels per
// point, where a picture of one pixel per point would be stretched and blurred.
TEST_F(Drawing, APictureOfTwoPixelsPerPointStaysSharpOnADenseSurface) {
    backend = SdlBackend::createHeadless(1920, 1280);
    director().setBackend(backend.get());
    director().setSurfaceSize(1920, 1280);
    writePicture("dense.png", 40, 20, kRed);
    director().textureCache().setPictureScale(2);
    EXPECT_EQ(Sprite::create("dense.png")->contentSize(), (Size{20, 10}));

    const PixelImage checker =
        blocks(4, 2, 1, {kRed, kBlue, kRed, kBlue, kBlue, kRed, kBlue, kRed});
    auto sprite = Sprite::createWithTexture(
        Texture::adopt(*backend, backend->createTexture(checker), {4, 2}, 2));
    EXPECT_EQ(sprite->contentSize(), (Size{2, 1}));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);  // surface pixels 200–203, rows 1078–1079
    scene->addChild(sprite);
    frames(1);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(pixel(200 + x, 1078), x % 2 ? kBlue : kRed) << x;
        EXPECT_EQ(pixel(200 + x, 1079), x % 2 ? kRed : kBlue) << x;
    }
}

// A picture stretched far beyond the surface (a bar given a wild figure) draws only what
// shows, from the right part of its picture, mirrored when flipped; even where one of its
// pixels covers the whole surface. Smoothed, the seam between two of its pixels spreads over
// the surface: what shows either side of the middle leans to the colour of its side.
TEST_F(Drawing, APictureStretchedFarBeyondTheSurfaceShowsTheRightPartOfIt) {
    const auto greener = [](Color4B c) { return c.g > c.b + 60 && c.r == 0; };
    const auto bluer = [](Color4B c) { return c.b > c.g + 60 && c.r == 0; };
    struct Case {
        float scaleX, anchorX;
        bool leftGreener, rightGreener;  // a little either side of the middle
    } cases[] = {
        {1e6f, 0.5f, true, false},
        {-1e6f, 0.5f, false, true},
        {1e6f, 0.375f, true, true},  // the middle of the green quarter
        {3e4f, 0.5f, true, false},
    };
    for (const auto& c : cases) {
        auto sprite = Sprite::createWithTexture(
            Texture::fromPixels(blocks(4, 1, 10, {kRed, kGreen, kBlue, kYellow})));
        sprite->setAnchorPoint({c.anchorX, 0.5f});
        sprite->setPosition(480, 320);
        sprite->setScale(c.scaleX, 10);
        scene->addChild(sprite);
        frames(1);
        const Color4B left = pixel(400, 320), right = pixel(560, 320);
        EXPECT_TRUE(c.leftGreener ? greener(left) : bluer(left)) << c.scaleX << " " << c.anchorX;
        EXPECT_TRUE(c.rightGreener ? greener(right) : bluer(right)) << c.scaleX << " " << c.anchorX;
        sprite->removeFromParent();
    }
}

// The sun keeps its pool full and no fuller, and its sparks add light where they rise.
TEST_F(Drawing, TheParticleSunGlowsAboveItsEmitterWithinItsPool) {
    seedRandom(9999);
    writePicture("particle/fire.png", 8, 8, kWhite);
    auto sun = ParticleSun::create("particle/fire.png", 30);
    ASSERT_TRUE(sun);
    sun->setPosition(480, 320);
    scene->addChild(sun);
    frames(120);
    EXPECT_GT(sun->particleCount(), 10u);
    EXPECT_LE(sun->particleCount(), 30u);
    const Color4B glow = pixel(480, 315);  // just above the emitter, where sparks rise
    EXPECT_GT(glow.r, Director::kNight.r + 40) << int(glow.r);
    EXPECT_EQ(pixel(20, 20), Director::kNight);
}

// Each step redraws the screen: suns that came at different times step in the same frames.
TEST_F(Drawing, SunsThatStepStepTogether) {
    writePicture("particle/fire.png", 8, 8, kWhite);
    std::vector<Ref<ParticleSun>> suns;
    std::vector<std::set<uint64_t>> stepped(3);
    for (int i = 0; i < 3; ++i) {
        auto sun = ParticleSun::create("particle/fire.png", 10);
        sun->setStepInterval(1.0f / 3);
        sun->setPath([](float t) { return Vec2{t * 60, 0}; });
        scene->addChild(sun);
        suns.push_back(sun);
        frames(7);  // the next comes a few frames later
    }
    for (int frame = 0; frame < 120; ++frame) {
        std::vector<float> before;
        for (const auto& sun : suns) before.push_back(sun->position().x);
        frames(1);
        for (std::size_t i = 0; i < suns.size(); ++i)
            if (suns[i]->position().x != before[i])
                stepped[i].insert(Director::instance().frameCount());
    }
    EXPECT_EQ(stepped[0].size(), 6u) << "three steps a second";
    EXPECT_EQ(stepped[1], stepped[0]);
    EXPECT_EQ(stepped[2], stepped[0]);
}

// A step shows what a sun moving every frame would show at that moment: the sparks due over
// the step lie along the way it came, the older the further behind, and none ahead of it.
TEST_F(Drawing, ASunThatStepsShowsTheTrailItLeftSinceItsLastStep) {
    seedRandom(2024);
    writePicture("particle/fire.png", 8, 8, kWhite);
    auto sun = ParticleSun::create("particle/fire.png", 120);
    sun->setStartSize(8);
    sun->setEndSize(8);
    sun->setSpeed(0);
    sun->setLife(2);
    sun->setStepInterval(1);
    sun->setPath([](float t) { return Vec2{100 + 200 * t, 320}; });
    scene->addChild(sun);
    frames(150);
    const int head = static_cast<int>(sun->position().x);
    ASSERT_GT(head, 300) << "it took a whole step";
    for (const int behind : {20, 60, 100, 140}) {
        const Color4B trail = pixel(head - behind, 320);
        EXPECT_GT(trail.r, Director::kNight.r + 40) << behind << " points behind: " << int(trail.r);
    }
    EXPECT_EQ(pixel(head + 20, 320), Director::kNight) << "nothing ahead";
}

TEST_F(Drawing, ARectangularClipShowsChildrenOnlyInItsBox) {
    auto clip = ClippingRectNode::create();
    clip->setContentSize({50, 50});
    clip->setPosition(100, 100);
    clip->addChild(ColorLayer::create(kRed, 200, 200));
    scene->addChild(clip);
    frames(1);
    EXPECT_EQ(pixel(125, 515), kRed);
    EXPECT_EQ(pixel(175, 515), Director::kNight);
    EXPECT_EQ(pixel(125, 465), Director::kNight);
}

// The tutorial's mask: a half-dark overlay everywhere but where an invisible stencil is.
TEST_F(Drawing, AnInvertedStencilCutsAHoleWhereTheStencilHasShapeEvenAtOpacityZero) {
    scene->addChild(ColorLayer::create(kWhite), -1);
    auto hole = Sprite::createWithTexture(Texture::fromPixels(blocks(1, 1, 40, {kWhite})));
    hole->setPosition(480, 320);
    hole->setOpacity(0);
    auto mask = ClippingNode::create(hole);
    mask->setInverted(true);
    mask->setAlphaThreshold(0.05f);
    mask->addChild(ColorLayer::create({0, 0, 0, 128}));
    scene->addChild(mask);
    frames(1);
    EXPECT_EQ(pixel(480, 320), kWhite);
    EXPECT_EQ(near(pixel(100, 100)), near({127, 127, 127, 255}));
    EXPECT_EQ(near(pixel(505, 320)), near({127, 127, 127, 255}));

    mask->setInverted(false);
    frames(1);
    EXPECT_EQ(near(pixel(480, 320)), near({127, 127, 127, 255}));
    EXPECT_EQ(pixel(100, 100), kWhite);
}

TEST_F(Drawing, RenderToTextureReadsBackTopDownRows) {
    auto sprite = Sprite::createWithTexture(Texture::fromPixels(blocks(1, 2, 10, {kRed, kGreen})));
    sprite->setAnchorPoint({0, 0});
    auto target = RenderTexture::create(10, 20);
    ASSERT_TRUE(target);
    target->draw(sprite);
    const PixelImage image = target->readPixels();
    ASSERT_EQ(image.width, 10);
    ASSERT_EQ(image.height, 20);
    EXPECT_EQ(image.at(5, 2), kRed);
    EXPECT_EQ(image.at(5, 17), kGreen);
    EXPECT_TRUE(Texture::fromPixels(image));
}

TEST_F(Drawing, ADigitLabelDrawsEachCharacterFromItsStrip) {
    writePicture("digits.png", 1, 1, kWhite);  // stands in until the strip is filed
    director().textureCache().addTexture(
        "digits.png", Texture::fromPixels(blocks(10, 1, 10,
                                                 {kBlack, kRed, kGreen, kBlue, kYellow, kWhite,
                                                  kCyan, kPink, kGrey, kBlack})));
    auto digits = DigitLabel::create("3x5", "digits.png", 10, 10, '0');
    ASSERT_TRUE(digits);
    EXPECT_EQ(digits->contentSize(), (Size{30, 10}));
    digits->setPosition(100, 100);
    scene->addChild(digits);
    frames(1);
    EXPECT_EQ(pixel(105, 535), kBlue);
    EXPECT_EQ(pixel(115, 535), Director::kNight) << "a character the strip lacks stays empty";
    EXPECT_EQ(pixel(125, 535), kWhite);
}

TEST_F(Drawing, AQuietFrameReadsNoFileRasterisesNoTextAndUploadsNoTexture) {
    writePicture("hub/bg.png", 64, 64, kBlue);
    scene->addChild(Sprite::create("hub/bg.png"));
    auto label = Label::create("竞技场", "Helvetica", 24);
    scene->addChild(label);
    auto mask = ClippingNode::create(Sprite::create("hub/bg.png"));
    mask->addChild(ColorLayer::create(kRed));
    scene->addChild(mask);
    frames(2);
    const BackendStats before = backend->stats();
    frames(3);
    const BackendStats after = backend->stats();
    EXPECT_EQ(after.filesRead, before.filesRead);
    EXPECT_EQ(after.textsRasterised, before.textsRasterised);
    EXPECT_EQ(after.texturesUploaded, before.texturesUploaded);
    EXPECT_EQ(after.quadsDrawn, before.quadsDrawn) << "nothing changed, nothing drawn";

    label->setString("竞技场排名");
    frames(1);
    EXPECT_EQ(backend->stats().textsRasterised, before.textsRasterised + 1);
    EXPECT_EQ(backend->stats().filesRead, before.filesRead);
}

}  // namespace

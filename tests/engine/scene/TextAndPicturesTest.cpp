/*
 * Checks how pictures and texts are found, measured and cached, with PNG files written into the
 * fixture's temporary folder. Names pass through the resource lookup to the texture cache, which
 * sprites draw on, while labels are measured straight after a change, mostly without a frame being
 * drawn. Both caches belong to the shared director and are tested with small budgets, which take
 * effect at a trim and not at the moment of loading.
 */
#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;
using Pictures = testing_scene::SceneFixture;

TEST_F(Pictures, AMissingPictureIsAQuietNull) {
    std::vector<std::string> lines;
    auto previous = setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(Sprite::create("tongyong/none.png"));
    EXPECT_FALSE(NineSliceSprite::create("tongyong/none.png"));
    EXPECT_FALSE(director().textureCache().addImage(""));
    // The sink writes to a local list, so the earlier one must be back before this test returns.
    setLogSink(previous);
    EXPECT_TRUE(lines.empty());
}

TEST_F(Pictures, NamesThatLeaveTheResourcesAreMissing) {
    writePicture("ok.png", 2, 2, {255, 0, 0, 255});
    // The file is really there and loads by its plain name, so the refusals below are about the
    // form of the name.
    EXPECT_TRUE(Sprite::create("ok.png"));
    for (const char* name : {"/etc/hostname", "../ok.png", "a/../../ok.png", "..", ""})
        EXPECT_FALSE(isSafeResourceName(name)) << name;
    EXPECT_TRUE(isSafeResourceName("game_pic/frames/levelup_1.png"));
    // Two dots inside a longer name are fine; what is refused is a path part that is just the two
    // dots.
    EXPECT_TRUE(isSafeResourceName("a..b.png"));
    EXPECT_EQ(locateResource("../ok.png"), "");
}

TEST_F(Pictures, AnInstalledFinderFindsThePictures) {
    writePicture("elsewhere/x.png", 3, 5, {0, 255, 0, 255});
    const std::string root = (folder / "elsewhere").string();
    setResourceFinder([&](std::string_view name) { return root + "/" + std::string(name); });
    auto sprite = Sprite::create("x.png");
    // Taken out before the ASSERT, which may return early, because the finder refers to the local
    // root.
    setResourceFinder(nullptr);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->contentSize(), (Size{3, 5}));
}

TEST_F(Pictures, TheTextureCacheDecodesOnceAndLetsGoOfUnusedPicturesPastItsBudget) {
    for (int n = 0; n < 5; ++n)
        writePicture("p" + std::to_string(n) + ".png", 16, 16, {1, 2, 3, 255});
    auto& cache = director().textureCache();
    const unsigned reads = backend->stats().filesRead;
    Ref<Texture> held = cache.addImage("p0.png");
    EXPECT_EQ(cache.addImage("p0.png"), held.get());
    // Asking twice cost one file read, and both requests gave the same texture.
    EXPECT_EQ(backend->stats().filesRead, reads + 1);
    constexpr std::size_t kPicture = 16 * 16 * 4;
    cache.setBudget(2 * kPicture);
    // Nobody keeps these four, so 4096 unused bytes stand against a budget of 2048 and the trim
    // must drop two. p0 is held and is not counted.
    for (int n = 1; n < 5; ++n) cache.addImage("p" + std::to_string(n) + ".png");
    cache.trim();
    EXPECT_EQ(cache.unusedBytes(), 2 * kPicture) << "two unused pictures within the budget";
    EXPECT_EQ(cache.textureForKey("p0.png"), held.get()) << "a picture in use stays";
    EXPECT_TRUE(cache.textureForKey("p4.png"));
    EXPECT_FALSE(cache.textureForKey("p1.png"));
    // The one in use costs the budget nothing until it is let go, and goes at the next trim.
    held = nullptr;
    EXPECT_TRUE(cache.textureForKey("p0.png")) << "nothing is let go before a trim";
    // Sixty steps make one second, enough for the director's own trim. With p0 let go there are
    // three unused pictures, and one has to go to leave two.
    for (int frame = 0; frame < 60; ++frame) director().stepFrame();
    EXPECT_EQ(cache.unusedBytes(), 2 * kPicture) << "the director trims every second";
    EXPECT_EQ(cache.count(), 2u);
}

TEST_F(Pictures, ALabelsSizeIsRightAsSoonAsItsTextIsSet) {
    auto label = Label::create("", "Marker Felt", 24);
    // An empty label still has the height of one line, which serves as the measure for the rest.
    const float lineHeight = label->contentSize().height;
    label->setString("青岚飞鹤");
    EXPECT_NEAR(label->contentSize().width, 4 * 24, 12);
    EXPECT_NEAR(label->contentSize().height, lineHeight, 0.5);
    // A height of 0 leaves the height to the text: about 96 units of characters do not fit in 50,
    // so they wrap to at least two lines.
    label->setDimensions({50, 0});
    EXPECT_EQ(label->contentSize().width, 50);
    EXPECT_GE(label->contentSize().height, 2 * lineHeight);
    label->setDimensions({});
    label->setString("one two\nthree");
    EXPECT_NEAR(label->contentSize().height, 2 * lineHeight, 0.5);
}

TEST_F(Pictures, BrokenOrEndlessTextDoesNoHarm) {
    auto label = Label::create("\xff\xfe\xc3(ab\xe4\xb8", "", 20);
    EXPECT_GT(label->contentSize().width, 0);
    label->setString(std::string(200000, 'W'));
    label->setDimensions({300, 0});
    scene->addChild(label);
    frames(1);
    // At roughly 20 units a letter, 15 fit on a line, and 200000 would need over 13000 lines, some
    // 260000 units high. Staying under 100000 means the layout stops short of the whole text.
    EXPECT_LT(label->contentSize().height, 100000);
}

TEST_F(Pictures, TheTextCacheIsBounded) {
    auto& texts = director().textCache();
    texts.setBudget(64 * 1024);
    // Each string differs and no result is kept, so the cache gains a new entry each time that a
    // trim is free to drop.
    for (int n = 0; n < 200; ++n) texts.texture("行 " + std::to_string(n), 24, 0, TextAlign::Left);
    texts.trim();
    EXPECT_LE(texts.bytes(), 64u * 1024);
    // The trim must stop at the budget and not simply empty the cache.
    EXPECT_GT(texts.count(), 0u);
}

}  // namespace

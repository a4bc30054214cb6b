/*
 * Runs actions on nodes and steps the fixture's clock frame by frame, checking positions, opacity
 * and textures at chosen moments. The expected figures rest on 60 frames a second, so an action of
 * 0.1 seconds takes 6 frames.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Fade.h"
#include "engine/scene/Instant.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Repeat.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;
using Actions = testing_scene::SceneFixture;

// The parent is given a node so that its actions run; the last tests show that they wait while a
// node is off the scene.
Ref<Node> nodeOn(Node* parent) {
    auto node = Node::create();
    parent->addChild(node);
    return node;
}

TEST_F(Actions, MoveInASequenceIsLinearAndTheCallComesAtItsEnd) {
    auto node = nodeOn(scene);
    int calledAt = -1, frame = 0;
    node->runAction(Sequence::create(
        {MoveBy::create(0.5f, {60, 0}), CallFunc::create([&] { calledAt = frame; })}));
    // The callback reads frame by reference, so the loop counter itself is the clock. After 15 of
    // 30 frames the node is halfway, at 30 of 60.
    for (frame = 1; frame <= 15; ++frame) frames(1);
    EXPECT_NEAR(node->position().x, 30, 0.01);
    // Carries on from 16 without resetting the counter, past the end of the move at frame 30.
    for (; frame <= 40; ++frame) frames(1);
    EXPECT_NEAR(node->position().x, 60, 0.01);
    EXPECT_EQ(calledAt, 30);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Actions, AFadeOutStartsFromFullOpacity) {
    auto node = nodeOn(scene);
    node->setOpacity(0);  // made transparent before, as a flying label is
    node->runAction(FadeOut::create(2));
    frames(60);
    // Half of a two second fade from 255 is about 128; starting from the current 0, it would have
    // stayed at 0.
    EXPECT_NEAR(node->opacity(), 128, 1);
    frames(60);
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(Actions, RepeatForeverOfAMoveAndItsReverseKeepsItsPlaceAndStops) {
    auto node = nodeOn(scene);
    auto bob = MoveBy::create(0.1f, {0, 60});
    node->runAction(RepeatForever::create(Sequence::create({bob, bob->reverse()})));
    // Up takes 6 frames and down 6, so a round trip is 12. Any drift per trip would show here as
    // an offset from 0.
    frames(24);  // two round trips
    EXPECT_NEAR(node->position().y, 0, 0.01);
    frames(6);
    EXPECT_NEAR(node->position().y, 60, 0.01);
    node->stopAllActions();
    frames(6);
    EXPECT_NEAR(node->position().y, 60, 0.01);
}

TEST_F(Actions, TaggedActionsAndRepeatCountsAndSpawn) {
    auto node = nodeOn(scene);
    // Each round lasts 0.1 seconds plus a step of no length that sets the scale back to 1, so
    // three rounds take about 18 frames.
    auto scaling =
        Repeat::create(Sequence::create({ScaleTo::create(0.1f, 2), ScaleTo::create(0, 1)}), 3);
    scaling->setTag(99);
    node->runAction(scaling);
    node->runAction(Spawn::create({MoveTo::create(0.2f, {40, 40}), FadeTo::create(0.1f, 100)}));
    EXPECT_EQ(node->getActionByTag(99), scaling.get());
    frames(15);
    EXPECT_EQ(node->position(), (Vec2{40, 40}));
    EXPECT_EQ(node->opacity(), 100);
    // At frame 15 the spawn, 12 frames long, is done and only the repeat is left.
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(5);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->scale(), 1);
}

TEST_F(Actions, ACallbackMayRemoveItsOwnNodeMidSequence) {
    auto node = nodeOn(scene);
    WeakRef<Node> weak(node.get());
    node->runAction(Sequence::create(
        {CallFunc::create([&] { weak->removeFromParent(); }), MoveBy::create(1, {100, 0})}));
    // With this reference gone the scene is the node's remaining owner, so the callback destroys
    // the node while its sequence is still running. The callback uses the weak reference for the
    // same reason.
    node = nullptr;
    frames(1);
    EXPECT_FALSE(weak);
}

TEST_F(Actions, ActionsWaitOffTheScene) {
    auto node = Node::create();
    node->runAction(MoveBy::create(0.1f, {10, 0}));
    // Ten frames would be enough to finish the move, so a position of 0 shows that no time was
    // counted.
    frames(10);
    EXPECT_EQ(node->position().x, 0);
    scene->addChild(node);
    frames(10);
    EXPECT_NEAR(node->position().x, 10, 0.01);
}

TEST_F(Actions, AFrameAnimationReturnsToTheSpritesOwnPicture) {
    auto own = Texture::fromPixels(blocks(1, 1, 8, {{1, 1, 1, 255}}));
    std::vector<Ref<Texture>> pictures;
    for (uint8_t n = 0; n < 3; ++n)
        pictures.push_back(Texture::fromPixels(blocks(1, 1, 16, {{n, n, n, 255}})));
    auto sprite = Sprite::createWithTexture(own);
    scene->addChild(sprite);
    sprite->runAction(Animate::create(Animation::create(pictures, 0.1f)));
    // Each picture lasts 6 frames, so frame 7 falls in the second one. The 12 after that pass the
    // end at 18, and the size follows the texture back to 8.
    frames(7);
    EXPECT_EQ(sprite->texture(), pictures[1].get());
    EXPECT_EQ(sprite->contentSize(), (Size{16, 16}));
    frames(12);
    EXPECT_EQ(sprite->texture(), own.get());
    EXPECT_EQ(sprite->contentSize(), (Size{8, 8}));
}

TEST_F(Actions, NumberedFramesSkipMissingPicturesAndRefuseOtherPatterns) {
    writePicture("frames/shot_1.png", 4, 4, {255, 0, 0, 255});
    writePicture("frames/shot_3.png", 4, 4, {0, 255, 0, 255});
    auto animation = Animation::createFromNumberedFiles("frames/shot_%d.png", 1, 3, 0.1f);
    ASSERT_TRUE(animation);
    // Number 2 has no file and is skipped. A pattern without %d, or one that finds no picture at
    // all, gives null.
    EXPECT_EQ(animation->frames().size(), 2u);
    EXPECT_FALSE(Animation::createFromNumberedFiles("frames/shot_%s.png", 1, 3, 0.1f));
    EXPECT_FALSE(Animation::createFromNumberedFiles("frames/none_%d.png", 1, 3, 0.1f));
}

}  // namespace

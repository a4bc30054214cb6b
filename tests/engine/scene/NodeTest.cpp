/*
 * Checks how a node tree orders, owns and places its children, using real nodes under the scene
 * that the fixture runs. Order and parenthood are read back through the parent's child list, and
 * placement through bounding boxes and conversions to world space. Lifetime is watched through a
 * weak reference while the director steps a frame, because a removed node is let go at the frame's
 * end and not at the call.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace {

using engine::Node;
using engine::Ref;
using engine::Vec2;
using NodeTree = testing_scene::SceneFixture;

// Takes children() as it stands, without sorting, so the result is the order the parent itself
// keeps.
std::vector<int> tagsInOrder(const Node& parent) {
    std::vector<int> tags;
    for (const auto& child : parent.children()) tags.push_back(child->tag());
    return tags;
}

TEST_F(NodeTree, EqualZDrawsInOrderOfArrivalAndReorderingArrivesAgain) {
    auto parent = Node::create();
    for (int tag : {1, 2, 3}) parent->addChild(Node::create(), 0, tag);
    parent->addChild(Node::create(), -1, 4);
    parent->addChild(Node::create(), 5, 5);
    EXPECT_EQ(tagsInOrder(*parent), (std::vector<int>{4, 1, 2, 3, 5}));
    // The z stays 0, yet the node goes behind its equals as the newest arrival: 1, 2, 3 becomes 2,
    // 3, 1 between the z of -1 and the z of 5.
    parent->reorderChild(parent->getChildByTag(1), 0);
    EXPECT_EQ(tagsInOrder(*parent), (std::vector<int>{4, 2, 3, 1, 5}));
}

TEST_F(NodeTree, AddChildWithoutATagKeepsTheNodesOwn) {
    auto parent = Node::create();
    auto child = Node::create();
    child->setTag(77);
    parent->addChild(child, 3);
    EXPECT_EQ(parent->getChildByTag(77), child.get());
    EXPECT_EQ(child->zOrder(), 3);
    parent->removeChild(child);
    // With neither z nor tag given, the node's own 3 and 77 must survive being removed.
    parent->addChild(child);
    EXPECT_EQ(child->tag(), 77);
    EXPECT_EQ(child->zOrder(), 3);
}

// A subclass that overrides the three-argument form sees every way of adding.
TEST_F(NodeTree, EveryAddChildGoesThroughTheVirtualThreeArgumentForm) {
    // Declaring one addChild here hides the shorter inherited forms, so the using line is needed
    // for the calls below to compile.
    struct Counting : Node {
        using Node::addChild;
        void addChild(Node* child, int z, int tag) override {
            ++added;
            Node::addChild(child, z, tag);
        }
        int added = 0;
    };
    auto parent = engine::make<Counting>();
    parent->addChild(Node::create());
    parent->addChild(Node::create(), 1);
    parent->addChild(Node::create(), 1, 2);
    EXPECT_EQ(parent->added, 3);
}

TEST_F(NodeTree, OriginIsBottomLeftAndALayerIgnoresItsAnchorUntilToldNot) {
    auto sprite = engine::Sprite::createWithTexture(
        engine::Texture::fromPixels(blocks(1, 1, 40, {{255, 0, 0, 255}})));
    sprite->setPosition(100, 50);
    EXPECT_EQ(sprite->boundingBox(), (engine::Rect{80, 30, 40, 40}));  // anchored at its centre

    auto layer = engine::Layer::create();
    layer->setContentSize({200, 100});
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->boundingBox(), (engine::Rect{10, 20, 200, 100}));
    layer->setIgnoreAnchorPointForPosition(false);
    // The anchor now counts, at the centre of 200 by 100: 10 - 100 = -90 and 20 - 50 = -30.
    EXPECT_EQ(layer->boundingBox(), (engine::Rect{-90, -30, 200, 100}));

    scene->addChild(layer);
    layer->addChild(sprite);
    // The layer's corner (-90, -30) plus the sprite's corner within it (80, 30) gives (-10, 0).
    EXPECT_EQ(sprite->convertToWorldSpace({0, 0}), (Vec2{-10, 0}));
    EXPECT_EQ(sprite->convertToNodeSpace({-10, 0}), (Vec2{0, 0}));
}

TEST_F(NodeTree, AHandlerMayRemoveItsOwnNodeTwiceAndItLivesToTheEndOfTheFrame) {
    engine::WeakRef<Node> weak;
    {
        // The inner scope drops the local reference, so the raw pointer used afterwards relies on
        // the end-of-frame rule.
        auto node = Node::create();
        weak = node.get();
        scene->addChild(node);
    }
    Node* self = weak.get();
    self->removeFromParent();
    self->removeFromParent();
    scene->removeChild(self);
    EXPECT_TRUE(weak) << "a removed node lives to the end of the frame";
    EXPECT_FALSE(self->isRunning());
    frames(1);
    EXPECT_FALSE(weak);
}

TEST_F(NodeTree, RefusesToAddANodeThatAlreadyHasAParent) {
    auto a = Node::create(), b = Node::create(), child = Node::create();
    a->addChild(child);
    b->addChild(child);
    // A node is refused as its own child too, which would otherwise make a loop in the tree.
    a->addChild(a);
    EXPECT_EQ(child->parent(), a.get());
    EXPECT_EQ(b->childCount(), 0u);
    EXPECT_EQ(a->childCount(), 1u);
}

}  // namespace

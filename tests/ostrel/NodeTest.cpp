#include "ostrel/Node.h"

#include <gtest/gtest.h>

#include <numbers>

#include "ostrel/Sprite.h"

namespace ostrel {
namespace {

TEST(Node, ChildrenAreOwnedInsertedMovedAndHandedBack) {
    base::Owned<Node> root = Node::create();
    Node* a = root->addChild(Node::create());
    Node* b = root->addChild(Node::create());
    Node* c = root->addChild(Node::create(), 0);  // below the others
    Node* d = root->addChild(Node::create(), 99);
    EXPECT_EQ(root->indexOf(*c), 0);
    EXPECT_EQ(root->indexOf(*a), 1);
    EXPECT_EQ(root->indexOf(*d), 3);

    EXPECT_TRUE(a->moveChild(*b));  // a node has one parent: adding it elsewhere moves it
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(root->numChildren(), 3u);
    EXPECT_FALSE(b->moveChild(*a));  // never under its own child

    base::Owned<Node> taken = root->removeChild(*d);
    ASSERT_TRUE(taken);
    EXPECT_EQ(d->parent(), nullptr);
    EXPECT_FALSE(root->removeChild(*d));  // not a child any more

    // destroy() takes a node out of its parent and destroys its subtree.
    base::Ref<Node> watchB(b);
    a->destroy();
    EXPECT_EQ(root->numChildren(), 1u);
    EXPECT_TRUE(watchB.isDestroyed());
    base::Reaper::collect();
    EXPECT_FALSE(watchB);
}

TEST(Node, WorldValuesMultiplyDownTheTree) {
    base::Owned<Node> root = Node::create();
    Node* parent = root->addChild(Node::create());
    parent->setPosition(100, 50);
    parent->setScale(2, 2);
    parent->setRotation(std::numbers::pi / 2);
    parent->setAlpha(0.5);
    parent->setColour(2, 1, 0.5);  // multipliers may brighten
    parent->setCameraGroup(2);
    Node* child = parent->addChild(Node::create());
    child->setPosition(10, 0);
    child->setScaleX(-1);
    child->setAlpha(0.5);
    const Node::WorldPlacement w = child->worldPlacement();
    EXPECT_NEAR(w.x, 100, 1e-9);  // turned a quarter clockwise: +x points down
    EXPECT_NEAR(w.y, 70, 1e-9);
    EXPECT_NEAR(w.scaleX, -2, 1e-9);
    EXPECT_NEAR(w.scaleY, 2, 1e-9);
    EXPECT_NEAR(w.rotation, std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(child->worldColour(), (Colour{2, 1, 0.5, 0.25}));
    EXPECT_EQ(child->effectiveCameraGroup(), 2u);
    parent->setVisible(false);
    EXPECT_FALSE(child->shownInTree());
}

TEST(Node, ComponentsGoWithTheirNode) {
    base::Owned<Node> node = Node::create();
    Sprite* sprite = node->addComponent<Sprite>();
    EXPECT_EQ(node->component<Sprite>(), sprite);
    EXPECT_EQ(sprite->node(), node.get());
    base::Ref<Component> watch(sprite);
    sprite->destroy();  // a component may leave by itself
    EXPECT_EQ(node->component<Sprite>(), nullptr);
    node->addComponent<Sprite>();
    base::Ref<Component> second(node->component<Sprite>());
    node.reset();
    EXPECT_TRUE(second.isDestroyed());
    base::Reaper::collect();
    EXPECT_FALSE(watch);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace ostrel

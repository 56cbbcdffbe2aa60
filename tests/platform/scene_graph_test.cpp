// SPDX-License-Identifier: GPL-3.0-or-later
// The node tree: drawing order, tags, removal, transforms and cascading.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/harness.h"
#include "platform/platform.h"

namespace platform {
namespace {

// A node that reports its life-cycle callbacks.
class Probe : public Node {
 public:
  static Ref<Probe> create(std::vector<std::string>* log, std::string name) {
    Ref<Probe> p(new Probe);
    p->log_ = log;
    p->name_ = std::move(name);
    return p;
  }
  void onEnter() override {
    Node::onEnter();
    log_->push_back(name_ + ".enter");
  }
  void onEnterTransitionDidFinish() override {
    Node::onEnterTransitionDidFinish();
    log_->push_back(name_ + ".entered");
  }
  void onExitTransitionDidStart() override {
    Node::onExitTransitionDidStart();
    log_->push_back(name_ + ".exiting");
  }
  void onExit() override {
    Node::onExit();
    log_->push_back(name_ + ".exit");
  }
  ~Probe() override {
    if (destroyed_) *destroyed_ = true;
  }
  bool* destroyed_ = nullptr;

 private:
  std::vector<std::string>* log_ = nullptr;
  std::string name_;
};

std::vector<int> tagsInOrder(Node* parent) {
  std::vector<int> tags;
  for (auto& c : parent->getChildren()) tags.push_back(c->getTag());
  return tags;
}

// A held Ref gives its raw pointer; a temporary does not, so that
// `Node* n = Node::create();` (a node freed at the semicolon) does not compile.
static_assert(std::is_convertible_v<Ref<Node>&, Node*>);
static_assert(std::is_convertible_v<const Ref<Node>&, Node*>);
static_assert(!std::is_convertible_v<Ref<Node>, Node*>);
static_assert(!std::is_convertible_v<const Ref<Node>&&, Node*>);

TEST(SceneGraph, ATemporaryRefPassedToTheTreeStaysAliveInIt) {
  Harness h;
  auto root = Node::create();
  root->addChild(Node::create(), 0, 7);
  Node* child = root->getChildByTag(7);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->referenceCount(), 1) << "the parent holds the only reference";
  EXPECT_EQ(child->getParent(), root.get());
}

TEST(SceneGraph, ChildrenDrawInZOrderAndKeepInsertionOrderAmongEquals) {
  Harness h;
  auto root = Node::create();
  root->addChild(Node::create(), 5, 1);
  root->addChild(Node::create(), 0, 2);
  root->addChild(Node::create(), 5, 3);
  root->addChild(Node::create(), -1, 4);
  root->addChild(Node::create(), 0, 5);
  EXPECT_EQ(tagsInOrder(root), (std::vector<int>{4, 2, 5, 1, 3}));

  // Re-layering the way painting does every frame: down to 1, then up again.
  root->getChildByTag(2)->setLocalZOrder(9);
  root->getChildByTag(5)->setLocalZOrder(9);
  EXPECT_EQ(tagsInOrder(root), (std::vector<int>{4, 1, 3, 2, 5}));

  std::vector<int> visited;
  root->walkInDrawOrder([&](Node* n) { visited.push_back(n->getTag()); });
  // The child with negative z is walked before its parent.
  EXPECT_EQ(visited, (std::vector<int>{4, Node::kInvalidTag, 1, 3, 2, 5}));
}

TEST(SceneGraph, TagLookupFindsTheFirstChildInDrawingOrder) {
  Harness h;
  auto root = Node::create();
  auto a = Node::create(), b = Node::create();
  root->addChild(a, 3, 7);
  root->addChild(b, 1, 7);
  EXPECT_EQ(root->getChildByTag(7), b.get());
  EXPECT_EQ(root->getChildByTag(8), nullptr);
  root->removeChildByTag(7);
  EXPECT_EQ(root->getChildByTag(7), a.get());
  root->removeChildByTag(99);  // nothing to remove: no effect
  EXPECT_EQ(root->getChildrenCount(), 1u);
}

TEST(SceneGraph, AddingToARunningParentEntersTheChildAndRemovingExitsIt) {
  std::vector<std::string> log;  // outlives the harness, which exits the scene last
  Harness h;
  auto scene = Scene::create();
  h.run(scene);
  auto child = Probe::create(&log, "c");
  scene->addChild(child);
  EXPECT_TRUE(child->isRunning());
  child->removeFromParent();
  EXPECT_FALSE(child->isRunning());
  EXPECT_EQ(log, (std::vector<std::string>{"c.enter", "c.entered", "c.exiting", "c.exit"}));
  // A node that already has a parent is not added a second time.
  auto other = Node::create();
  scene->addChild(other);
  scene->addChild(other);
  EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST(SceneGraph, RemovalWithCleanupStopsActionsAndSchedules) {
  Harness h;
  auto scene = Scene::create();
  h.run(scene);
  struct Case {
    bool cleanup;
    int expectActions;
  };
  for (Case c : {Case{true, 0}, Case{false, 1}}) {
    auto node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    node->schedule([&](float) { ++calls; }, "tick");
    scene->removeChild(node, c.cleanup);
    EXPECT_EQ(node->getNumberOfRunningActions(), c.expectActions) << c.cleanup;
    EXPECT_EQ(node->isScheduled("tick"), !c.cleanup);
    // Re-added without cleanup, the kept action and schedule carry on.
    scene->addChild(node);
    h.step(3);
    EXPECT_EQ(calls, c.cleanup ? 0 : 3);
    node->removeFromParent();
  }
}

TEST(SceneGraph, ANodeRemovedByItsOwnCallbackLivesToTheEndOfTheFrame) {
  Harness h;
  auto scene = Scene::create();
  h.run(scene);
  bool destroyed = false;
  std::vector<std::string> log;
  {
    auto popup = Probe::create(&log, "p");
    popup->destroyed_ = &destroyed;
    scene->addChild(popup);
    Probe* raw = popup.get();
    popup->runAction(
        Sequence::create(CallFunc::create([raw, &destroyed] {
                           raw->removeFromParent();
                           // Still safe to touch: released after the frame.
                           EXPECT_FALSE(destroyed);
                           raw->setVisible(false);
                         }),
                         CallFunc::create([] { ADD_FAILURE() << "ran after removal"; })));
  }
  h.step();
  EXPECT_TRUE(destroyed);
}

TEST(SceneGraph, TransformsPlaceAnchorScaleAndRotation) {
  Harness h;
  struct Case {
    Vec2 position, anchor;
    float sx, sy, rotation;
    Vec2 local, world;
  };
  // A 100 x 50 node.
  const Case cases[] = {
      {{10, 20}, {0, 0}, 1, 1, 0, {0, 0}, {10, 20}},
      {{10, 20}, {0, 1}, 1, 1, 0, {0, 50}, {10, 20}},       // top-left at the position
      {{10, 20}, {0, 1}, 0.5f, 0.5f, 0, {0, 0}, {10, -5}},  // bottom-left of a scaled card
      {{0, 0}, {0.5f, 0.5f}, 2, 1, 0, {100, 25}, {100, 0}},
      {{0, 0}, {0, 0}, 1, 1, 90, {100, 0}, {0, -100}},  // positive degrees turn clockwise
      {{5, 5}, {0, 0}, 1, 1, 180, {10, 0}, {-5, 5}},
  };
  for (const Case& c : cases) {
    auto n = Node::create();
    n->setContentSize({100, 50});
    n->setPosition(c.position);
    n->setAnchorPoint(c.anchor);
    n->setScale(c.sx, c.sy);
    n->setRotation(c.rotation);
    Vec2 w = n->convertToWorldSpace(c.local);
    EXPECT_NEAR(w.x, c.world.x, 1e-3) << c.rotation;
    EXPECT_NEAR(w.y, c.world.y, 1e-3) << c.rotation;
    Vec2 back = n->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, c.local.x, 1e-3);
    EXPECT_NEAR(back.y, c.local.y, 1e-3);
  }
}

TEST(SceneGraph, HitTestAndBoundingBoxFollowParents) {
  Harness h;
  auto parent = Node::create();
  parent->setPosition(100, 100);
  parent->setScale(0.5f);
  auto child = Node::create();
  child->setContentSize({40, 20});
  child->setPosition(20, 40);
  parent->addChild(child);
  // The child covers world x 110..130, y 120..130; right and top edges outside.
  EXPECT_TRUE(child->hitTest({110, 120}));
  EXPECT_TRUE(child->hitTest({129.9f, 129.9f}));
  EXPECT_FALSE(child->hitTest({130, 125}));
  EXPECT_FALSE(child->hitTest({115, 119}));
  EXPECT_EQ(child->getBoundingBox(), Rect(20, 40, 40, 20));
  // A node scaled to nothing is hit nowhere.
  parent->setScale(0);
  EXPECT_FALSE(child->hitTest({100, 100}));
}

TEST(SceneGraph, OpacityAndColourCascadeOnlyFromCascadingParents) {
  Harness h;
  auto frame = Node::create();
  auto menu = Node::create();
  auto item = Node::create();
  frame->addChild(menu);
  menu->addChild(item);
  frame->setOpacity(128);
  frame->setColor({255, 0, 255});
  item->setOpacity(128);
  EXPECT_EQ(item->getDisplayedOpacity(), 128);  // nothing cascades yet
  frame->setCascadeOpacityEnabled(true);
  EXPECT_EQ(menu->getDisplayedOpacity(), 128);
  EXPECT_EQ(item->getDisplayedOpacity(), 128);  // the menu does not pass it on
  setCascadingRecursive(frame, true);
  EXPECT_EQ(item->getDisplayedOpacity(), 64);
  EXPECT_EQ(item->getDisplayedColor(), (Color3B{255, 0, 255}));
  setCascadingRecursive(frame, false);
  EXPECT_EQ(item->getDisplayedOpacity(), 128);
  EXPECT_EQ(item->getDisplayedColor(), colors::white);
}

}  // namespace
}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
// The scene graph: nodes, layers and scenes.
//
// A node has a position in its parent's coordinates (y up), an anchor point
// (fractions of its content size; the point that sits at the position and
// about which it scales and turns), a scale per axis, a rotation in degrees
// (positive turns clockwise), an opacity 0..255 and a colour, a local
// z-order, a tag and a visibility flag. Children are drawn in order of their
// z-order; children with equal z-order keep the order in which they were added.
// Children with a negative z-order are drawn below their parent.
//
// A parent with opacity (colour) cascading passes its displayed opacity
// (colour) on to its children: a child shows its own value times the parent's.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/object.h"

namespace platform {

class Action;
class EventListenerKeyboard;
class EventListenerPointer;
class Renderer;

class Node : public Object {
 public:
  static constexpr int kInvalidTag = -1;

  static Ref<Node> create();
  ~Node() override;

  // --- Children -------------------------------------------------------------
  // Adds a child at its current z-order (or the one given), optionally setting
  // its tag. A node already having a parent is not added again.
  void addChild(const Ref<Node>& child);
  void addChild(const Ref<Node>& child, int localZOrder);
  void addChild(const Ref<Node>& child, int localZOrder, int tag);
  // Removing with clean-up stops the child's actions and schedules (and those
  // of its descendants). The child stays alive until the end of the frame.
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  void removeAllChildrenWithCleanup(bool cleanup);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  Node* getParent() const { return parent_; }
  // The first child (in drawing order) with that tag, or null.
  Node* getChildByTag(int tag) const;
  // Children in drawing order.
  const std::vector<Ref<Node>>& getChildren() const;
  size_t getChildrenCount() const { return children_.size(); }

  // --- Placement --------------------------------------------------------------
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  void setPosition(Vec2 p) { position_ = p; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Vec2 getAnchorPoint() const { return anchor_; }
  virtual void setContentSize(Size s) { contentSize_ = s; }
  Size getContentSize() const { return contentSize_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float getScale() const { return scaleX_; }  // the x scale; equal to y unless set apart
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  float getRotation() const { return rotation_; }
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return z_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  virtual void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }

  // --- Transforms -------------------------------------------------------------
  AffineTransform getNodeToParentTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  // The node's content rectangle in its parent's coordinates.
  Rect getBoundingBox() const;
  // Whether a point in world coordinates lies on the node's content rectangle.
  bool hitTest(Vec2 world) const;

  // --- Colour and opacity -----------------------------------------------------
  void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t getOpacity() const { return opacity_; }
  void setColor(Color3B c) { color_ = c; }
  Color3B getColor() const { return color_; }
  void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  // What the node is drawn with, after cascading from its ancestors.
  uint8_t getDisplayedOpacity() const;
  Color3B getDisplayedColor() const;

  // --- Actions ----------------------------------------------------------------
  // The action starts at once from the node's current state and takes its
  // first step in the next frame. Actions advance only while the node runs.
  Action* runAction(Ref<Action> action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  int getNumberOfRunningActions() const;

  // --- Schedules --------------------------------------------------------------
  // Calls update(dt) every frame while the node runs.
  void scheduleUpdate();
  void unscheduleUpdate();
  // A callback under a key: first after `delay` (or, without delay, after
  // `interval`), then every `interval`, `repeat` more times (kRepeatForever
  // for ever). Intervals are counted in whole frames; 0 means every frame.
  static constexpr unsigned kRepeatForever = UINT_MAX;
  void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
                unsigned repeat = kRepeatForever, float delay = 0);
  // One call after `delay` seconds (0: in the next frame).
  void scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay = 0);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;
  virtual void update(float dt) { (void)dt; }
  // Whether the next update(dt) would change nothing (nothing moves, nothing
  // counts down, nothing is polled): then the loop may sleep instead of
  // running frames. A node that overrides update must say when, so the
  // default is "no".
  virtual bool isIdle() const { return false; }

  // --- Life cycle ------------------------------------------------------------
  // Called when the node joins (leaves) the running scene; overrides must call
  // the base. A node runs between onEnter and onExit.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops actions and schedules of the node and its descendants.
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // --- Drawing ----------------------------------------------------------------
  // Draws the node and its children. `inheritedOpacity` and `inheritedColor` are
  // what the parent passes down (full white when it does not cascade).
  void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t inheritedOpacity,
             Color3B inheritedColor);
  // Walks the subtree in drawing order (visible or not), calling `fn` on each node.
  void walkInDrawOrder(const std::function<void(Node*)>& fn);
  // A digest of everything that decides how the visible subtree looks: two
  // equal digests draw the same pixels, so the director may skip a frame.
  uint64_t drawSignature() const;

 protected:
  Node();
  // Draws this node's own content. `world` maps its local coordinates to world.
  virtual void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity,
                    Color3B color);
  // What this node's own content adds to drawSignature (its picture, text...).
  virtual uint64_t contentSignature() const { return 0; }
  // Called around drawing the children, e.g. to clip them.
  virtual void beforeChildren(Renderer&, const AffineTransform&) {}
  virtual void afterChildren(Renderer&, const AffineTransform&) {}

 private:
  void sortChildren() const;
  void detach(Node* child, bool cleanup);

  Node* parent_ = nullptr;
  mutable std::vector<Ref<Node>> children_;
  mutable bool childrenDirty_ = false;
  uint64_t arrival_ = 0;
  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  int z_ = 0;
  int tag_ = kInvalidTag;
  std::string name_;
  bool visible_ = true;
  bool running_ = false;
  bool transitionFinished_ = false;
  uint8_t opacity_ = 255;
  Color3B color_;
  bool cascadeOpacity_ = false;
  bool cascadeColor_ = false;
};

// Turns opacity and colour cascading on (or off) for a node and all its descendants.
void setCascadingRecursive(Node* node, bool on);

// A full-screen node (content size = the visible size, anchor at its bottom-left)
// with an optional key listener.
class Layer : public Node {
 public:
  static Ref<Layer> create();
  ~Layer() override;
  // Routes key presses and releases to onKeyPressed / onKeyReleased.
  void setKeyboardEnabled(bool on);
  virtual void onKeyPressed(int keyCode) { (void)keyCode; }
  virtual void onKeyReleased(int keyCode) { (void)keyCode; }
  // Typed text while text input is on ("\b": erase), through the key listener.
  virtual void onTextInput(const std::string& text) { (void)text; }
  // Routes the hovering pointer and the wheel to onHover / onWheel.
  void setPointerEnabled(bool on);
  virtual void onHover(Vec2 location) { (void)location; }
  virtual void onWheel(Vec2 location, float lines) { (void)location, (void)lines; }

 protected:
  Layer();

 private:
  Ref<EventListenerKeyboard> keyListener_;
  Ref<EventListenerPointer> pointerListener_;
};

// The root of what the director shows; content size = the design size.
class Scene : public Node {
 public:
  static Ref<Scene> create();

 protected:
  Scene();
};

}  // namespace platform

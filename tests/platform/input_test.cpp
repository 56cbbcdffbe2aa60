// SPDX-License-Identifier: GPL-3.0-or-later
// Touch order, claiming and swallowing; menus; keys; screen conventions.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fixtures.h"
#include "platform/harness.h"
#include "platform/platform.h"

namespace platform {
namespace {

// Builds a listener that appends "<name>.began", "<name>.moved" and "<name>.ended" to the log, so
// a test can compare the whole sequence of calls as plain strings. The claim argument becomes the
// answer of onTouchBegan: with false, a touch leaves only the "began" entry, because moves and the
// end go only to listeners that claimed it.
Ref<EventListenerTouchOneByOne> recorder(std::vector<std::string>* log, std::string name,
                                         bool claim, bool swallow) {
  auto l = EventListenerTouchOneByOne::create();
  l->setSwallowTouches(swallow);
  // The capture copies the name, the claim and the log pointer, not the log itself, so the vector
  // must outlive every touch this listener may still receive.
  l->onTouchBegan = [=](Touch*) {
    log->push_back(name + ".began");
    return claim;
  };
  l->onTouchMoved = [=](Touch*) { log->push_back(name + ".moved"); };
  l->onTouchEnded = [=](Touch*) { log->push_back(name + ".ended"); };
  return l;
}

// The harness is declared first because members are built in order and destroyed in reverse: it
// exists before the scene is created and goes away after it.
struct InputTest : ::testing::Test {
  Harness h;
  Ref<Scene> scene = Scene::create();
  std::vector<std::string> log;
  void SetUp() override { h.run(scene); }
};

TEST_F(InputTest, APopupOnTopSwallowsTouchesMeantForTheTableBelow) {
  auto table = Layer::create();
  scene->addChild(table, 0);
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(recorder(&log, "table", true, true),
                                                                table);
  h.tap({100, 100});
  EXPECT_EQ(log, (std::vector<std::string>{"table.began", "table.ended"}));

  // The popup is added later but drawn above: it is asked first and claims everything.
  log.clear();
  auto popup = Layer::create();
  scene->addChild(popup, 2147483647);
  // Kept in a variable, unlike the table's listener, because removing it later needs the same
  // object.
  auto popupListener = recorder(&log, "popup", true, true);
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(popupListener, popup);
  h.press({100, 100});
  h.move({110, 100});
  h.release({110, 100});
  EXPECT_EQ(log, (std::vector<std::string>{"popup.began", "popup.moved", "popup.ended"}));

  // Gone again: the table has its touches back.
  log.clear();
  EventDispatcher::Get().removeEventListener(popupListener);
  popup->removeFromParent();
  h.tap({100, 100});
  EXPECT_EQ(log, (std::vector<std::string>{"table.began", "table.ended"}));
}

// Every listener in the scene declines the touch, so each one is asked in turn and the log shows
// the full order. Swallowing is on for all of them but has no effect without a claim.
TEST_F(InputTest, OrderFollowsDrawingNotRegistration) {
  auto low = Layer::create(), high = Layer::create();
  auto inner = Node::create();
  scene->addChild(high, 5);
  scene->addChild(low, 1);
  high->addChild(inner, -1);  // below its parent, but above the lower layer
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(recorder(&log, "high", false, true),
                                                                high);
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(recorder(&log, "low", false, true),
                                                                low);
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(
      recorder(&log, "inner", false, true), inner);
  // A negative fixed priority comes before all scene graph listeners and a positive one after
  // them, which is why these two, though registered late, end up at the two ends of the log.
  EventDispatcher::Get().addEventListenerWithFixedPriority(recorder(&log, "first", false, true),
                                                           -5);
  EventDispatcher::Get().addEventListenerWithFixedPriority(recorder(&log, "last", false, true), 5);
  auto offstage = Node::create();  // not in the scene: never asked
  // This one would claim and swallow, so being asked at all would show up as "off.began" in the
  // log.
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(recorder(&log, "off", true, true),
                                                                offstage);
  h.tap({1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"first.began", "high.began", "inner.began", "low.began",
                                           "last.began"}));
}

// Both listeners claim the same touch, and the end is then delivered to each of them, in the order
// in which they were asked.
TEST_F(InputTest, ClaimingWithoutSwallowingLetsLaterListenersClaimToo) {
  auto top = Layer::create(), below = Layer::create();
  scene->addChild(below, 0);
  scene->addChild(top, 1);
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(recorder(&log, "top", true, false),
                                                                top);
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(recorder(&log, "below", true, true),
                                                                below);
  h.tap({1, 1});
  EXPECT_EQ(log,
            (std::vector<std::string>{"top.began", "below.began", "top.ended", "below.ended"}));
}

TEST_F(InputTest, OneTouchAtATime) {
  auto layer = Layer::create();
  scene->addChild(layer);
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(recorder(&log, "l", true, true),
                                                                layer);
  h.press({1, 1});
  h.press({2, 2});  // a second finger is ignored
  h.release({1, 1});
  h.release({1, 1});  // and so is an end without a touch
  EXPECT_EQ(log, (std::vector<std::string>{"l.began", "l.ended"}));
}

TEST_F(InputTest, AListenerMayRemoveItselfAndItsNodeWhileHandlingATouch) {
  auto layer = Layer::create();
  scene->addChild(layer);
  auto l = EventListenerTouchOneByOne::create();
  int ended = 0;
  l->onTouchBegan = [](Touch*) { return true; };
  // The listener and the layer are captured by reference, which holds because both taps happen
  // before this function returns. The second tap must find nobody, so the count stays at 1.
  l->onTouchEnded = [&](Touch*) {
    ++ended;
    EventDispatcher::Get().removeEventListener(l);
    layer->removeFromParent();
  };
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(l, layer);
  h.tap({1, 1});
  h.tap({1, 1});
  EXPECT_EQ(ended, 1);
}

TEST_F(InputTest, TouchesCarryTheirPathInBothScreenConventions) {
  auto layer = Layer::create();
  scene->addChild(layer);
  std::vector<Vec2> seen;
  auto l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](Touch* t) {
    // View coordinates count y downwards from the top: a press at y 380 in a 480-high design reads
    // as 480 - 380 = 100.
    seen.push_back(t->getLocationInView());
    return true;
  };
  // The delta keeps y pointing up: from (30, 380) to (35, 370) is (5, -10).
  l->onTouchMoved = [&](Touch* t) { seen.push_back(t->getDelta()); };
  l->onTouchEnded = [&](Touch* t) { seen.push_back(t->getStartLocation()); };
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(l, layer);
  h.press({30, 380});  // 100 units below the top of a 480-high design
  h.move({35, 370});
  h.release({35, 370});
  EXPECT_EQ(seen, (std::vector<Vec2>{{30, 100}, {5, -10}, {30, 380}}));
  EXPECT_EQ(h.fromTopLeft(30, 100), Vec2(30, 380));
}

// A menu of two 40 x 20 items at (50, 50) and (150, 50) (centre anchors).
struct MenuTest : InputTest {
  Ref<Menu> menu;
  Ref<MenuItemSprite> a, b;
  std::vector<std::string> events;
  // The base set-up runs first so that the scene is already running, and the image must be on disk
  // before the sprites ask for it. The item callbacks write into the fixture's events, so each
  // activation leaves the letter of its item.
  void SetUp() override {
    InputTest::SetUp();
    ASSERT_TRUE(fixtures::writeSolidPng(h.tempDir() + "button.png", 40, 20, {200, 50, 50, 255}));
    a = MenuItemSprite::create(Sprite::create("button.png"),
                               [&](MenuItem*) { events.push_back("a"); });
    b = MenuItemSprite::create(Sprite::create("button.png"),
                               [&](MenuItem*) { events.push_back("b"); });
    a->setPosition(50, 50);
    b->setPosition(150, 50);
    menu = Menu::createWithArray({a, b});
    scene->addChild(menu);
  }
};

// The item at (50, 50) covers x 30 to 70 and y 40 to 60, the other one x 130 to 170. The touch
// belongs to the item it began on: it may leave and return, but ending on the other item activates
// neither, and beginning between them activates nothing even if it slides onto one.
TEST_F(MenuTest, AnItemIsActivatedOnlyByATouchThatEndsOnIt) {
  struct Case {
    const char* what;
    std::vector<Vec2> path;  // press, moves..., release
    std::vector<std::string> expect;
  };
  const Case cases[] = {
      {"tap", {{50, 50}, {50, 50}}, {"a"}},
      {"slide within the item", {{35, 45}, {60, 55}, {65, 58}}, {"a"}},
      {"leave and end outside", {{50, 50}, {90, 50}, {90, 50}}, {}},
      {"leave and come back", {{50, 50}, {90, 50}, {52, 50}, {52, 50}}, {"a"}},
      {"end on another item", {{50, 50}, {150, 50}, {150, 50}}, {}},
      {"begin off every item", {{100, 50}, {50, 50}, {50, 50}}, {}},
      {"right edge is outside", {{70, 50}, {70, 50}}, {}},
  };
  for (const Case& c : cases) {
    events.clear();
    h.press(c.path.front());
    // Only the points between the first and the last are moves, so a path of two points is a plain
    // tap. Writing i + 1 on the left avoids subtracting from an unsigned size.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) h.move(c.path[i]);
    h.release(c.path.back());
    EXPECT_EQ(events, c.expect) << c.what;
    EXPECT_FALSE(a->isSelected()) << c.what;
  }
}

TEST_F(MenuTest, SelectionFollowsTheTouchOnAndOffTheItem) {
  h.press({50, 50});
  EXPECT_TRUE(a->isSelected());
  EXPECT_EQ(menu->getSelectedItem(), a.get());
  // x 90 is past the item's right edge at 70, so the highlight goes while the finger is still
  // down. The menu keeps the touch, and moving back selects the item again.
  h.move({90, 50});
  EXPECT_FALSE(a->isSelected());
  EXPECT_FALSE(b->isSelected());  // moving over another item does not select it
  h.move({50, 50});
  EXPECT_TRUE(a->isSelected());
  h.release({50, 50});
  EXPECT_FALSE(a->isSelected());
}

// Each tap tries one reason for the menu to decline: menu disabled, item hidden, item disabled,
// menu hidden. The earlier state is restored in between where it would hide the next reason. A
// declined tap reaches the layer below as a began and an ended, so four taps give 8 entries.
TEST_F(MenuTest, DisabledMenusHiddenItemsAndDisabledItemsTakeNoTouch) {
  auto below = Layer::create();
  scene->addChild(below, -1);
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(recorder(&log, "below", true, true),
                                                                below);

  menu->setEnabled(false);
  h.tap({50, 50});
  menu->setEnabled(true);
  b->setVisible(false);
  h.tap({150, 50});
  b->setVisible(true);
  b->setEnabled(false);
  h.tap({150, 50});
  menu->setVisible(false);
  h.tap({50, 50});
  EXPECT_TRUE(events.empty());
  // Every one of those touches went on to the layer below.
  EXPECT_EQ(log.size(), 8u);

  menu->setVisible(true);
  log.clear();
  h.tap({50, 50});
  EXPECT_EQ(events, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(log.empty());  // the menu swallowed it
}

// The game's button: grows while pressed through the overridable select / unselect.
class GrowingButton : public MenuItemSprite {
 public:
  static Ref<GrowingButton> create(const Ref<Node>& image, Callback cb) {
    Ref<GrowingButton> b(new GrowingButton);
    b->initWithImages(image, nullptr, nullptr, std::move(cb));
    return b;
  }
  // The base version runs first so the normal selected state is kept, and the growth is added on
  // top. The unselected override mirrors it and returns to scale 1.
  void selected() override {
    MenuItemSprite::selected();
    setScale(1.3f);
  }
  void unselected() override {
    MenuItemSprite::unselected();
    setScale(1);
  }
};

// The resting button spans x 80 to 120. At scale 1.3 its half width is 20 * 1.3 = 26, so it spans
// 74 to 126 and a release at 123 counts. That only works if the hit is tested before the release
// shrinks the button again.
TEST_F(MenuTest, OverriddenSelectGrowsTheButtonAndWidensItsHitArea) {
  int pressed = 0;
  auto g = GrowingButton::create(Sprite::create("button.png"), [&](MenuItem*) { ++pressed; });
  g->setPosition(100, 200);
  menu->addItem(g);
  EXPECT_TRUE(g->isCascadeOpacityEnabled());
  h.press({100, 200});
  EXPECT_FLOAT_EQ(g->getScale(), 1.3f);
  h.release({123, 200});  // outside the resting item, inside the grown one
  EXPECT_FLOAT_EQ(g->getScale(), 1);
  EXPECT_EQ(pressed, 1);
}

TEST_F(MenuTest, AnItemRemovingItsMenuWhenActivatedIsSafe) {
  // This replaces the callback that recorded "a", and it takes the menu out of the scene while the
  // menu is still handling the touch. The step then runs a frame without it before the second tap.
  a->setCallback([&](MenuItem*) { menu->removeFromParent(); });
  h.tap({50, 50});
  h.step();
  h.tap({50, 50});  // nothing left to press
  EXPECT_TRUE(events.empty());
}

TEST_F(InputTest, KeyReleasesReachLayersWithKeysEnabled) {
  struct Keys : Layer {
    std::vector<int> released;
    void onKeyReleased(int code) override { released.push_back(code); }
  };
  Ref<Keys> layer(new Keys);
  scene->addChild(layer);
  h.back();
  EXPECT_TRUE(layer->released.empty());
  layer->setKeyboardEnabled(true);
  h.back();
  h.keyRelease(keyCodeFromSdl(SDLK_a));
  // The back key arrives as 6, while an ordinary key arrives as its SDL code plus 1000, so 'a'
  // (97) is 1097. The press sent before the keyboard was enabled has left nothing.
  EXPECT_EQ(layer->released, (std::vector<int>{6, 1000 + SDLK_a}));
  layer->setKeyboardEnabled(false);
  h.back();
  EXPECT_EQ(layer->released.size(), 2u);
}

TEST(KeyCodes, EscapeBackspaceAndTheBackKeyAreTheBackKey) {
  for (int k : {int(SDLK_ESCAPE), int(SDLK_BACKSPACE), int(SDLK_AC_BACK)})
    EXPECT_EQ(keyCodeFromSdl(k), keys::kBack) << k;
  EXPECT_NE(keyCodeFromSdl(SDLK_RETURN), keys::kBack);
  EXPECT_NE(keyCodeFromSdl(6), keys::kBack);  // SDL's own code 6 is not the back key
}

TEST(WindowEvents, MouseIsTheSingleTouchInDesignUnits) {
  Harness h;  // headless view: window points are frame pixels
  auto scene = Scene::create();
  h.run(scene);
  auto layer = Layer::create();
  scene->addChild(layer);
  std::vector<Vec2> seen;
  auto l = EventListenerTouchOneByOne::create();
  // The comma expression records the position and then yields true; without that claim the end of
  // the touch would not be delivered.
  l->onTouchBegan = [&](Touch* t) { return seen.push_back(t->getLocation()), true; };
  l->onTouchEnded = [&](Touch* t) { seen.push_back(t->getLocation()); };
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(l, layer);
  struct App : Application {
    bool applicationDidFinishLaunching() override { return true; }
  } app;
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 160;  // 80 units from the top of a 640 x 960 frame of 320 x 480
  app.handleEvent(e);
  e.type = SDL_MOUSEBUTTONUP;
  // Only the type and x change, so y is still 160 from the button press. The frame has two pixels
  // a unit: (100, 160) becomes (50, 480 - 80) = (50, 400), and the release becomes (100, 400).
  e.button.x = 200;
  app.handleEvent(e);
  EXPECT_EQ(seen, (std::vector<Vec2>{{50, 400}, {100, 400}}));
  e.type = SDL_QUIT;
  app.handleEvent(e);
  EXPECT_TRUE(h.director().isEnded());
}

}  // namespace
}  // namespace platform

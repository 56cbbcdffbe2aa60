// SPDX-License-Identifier: GPL-3.0-or-later
// The director: scene changes and fades, schedules, resolution policies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/harness.h"
#include "platform/platform.h"

namespace platform {
namespace {

// A scene that logs its life-cycle callbacks with the frame they came in.
class LoggedScene : public Scene {
 public:
  static Ref<LoggedScene> create(std::vector<std::string>* log, std::string name) {
    Ref<LoggedScene> s(new LoggedScene);
    s->log_ = log;
    s->name_ = std::move(name);
    return s;
  }
  void onEnter() override {
    Scene::onEnter();
    note("enter");
  }
  void onEnterTransitionDidFinish() override {
    Scene::onEnterTransitionDidFinish();
    note("entered");
  }
  void onExitTransitionDidStart() override {
    Scene::onExitTransitionDidStart();
    note("exiting");
  }
  void onExit() override {
    Scene::onExit();
    note("exit");
  }

 private:
  void note(const char* what) {
    log_->push_back(name_ + "." + what + "@" + std::to_string(Director::Get().getTotalFrames()));
  }
  std::vector<std::string>* log_ = nullptr;
  std::string name_;
};

// A scene filled with one colour, to see what a frame shows.
Ref<Scene> coloured(Color4F c) {
  auto s = Scene::create();
  auto fill = DrawNode::create();
  fill->drawSolidRect({0, 0}, {320, 480}, c);
  s->addChild(fill);
  return s;
}

TEST(Director, FadeTransitionCallsBackInOrderAndFadesThroughBlack) {
  std::vector<std::string> log;  // outlives the harness, which exits the scene last
  Harness h;
  auto a = LoggedScene::create(&log, "a");
  auto b = LoggedScene::create(&log, "b");
  auto redFill = DrawNode::create();
  redFill->drawSolidRect({0, 0}, {320, 480}, {1, 0, 0, 1});
  a->addChild(redFill);
  auto blueFill = DrawNode::create();
  blueFill->drawSolidRect({0, 0}, {320, 480}, {0, 0, 1, 1});
  b->addChild(blueFill);
  h.run(a);
  EXPECT_EQ(log, (std::vector<std::string>{"a.enter@0", "a.entered@0"}));
  log.clear();

  int taps = 0;
  auto listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*) { return ++taps, true; };
  EventDispatcher::Get().addEventListenerWithFixedPriority(listener, -1);

  h.director().replaceScene(b, 0.6f);  // 36 frames
  EXPECT_TRUE(log.empty());            // takes effect at the end of the frame
  h.step();                            // frame 0
  EXPECT_EQ(log, (std::vector<std::string>{"a.exiting@0", "b.enter@0"}));
  EXPECT_TRUE(h.director().isInTransition());
  h.tap({10, 10});
  EXPECT_EQ(taps, 0);  // no input during a transition

  h.step(9);  // a quarter through: the outgoing scene half dark
  Color4B quarter = h.pixelAt({160, 240});
  EXPECT_NEAR(quarter.r, 128, 3);
  EXPECT_EQ(quarter.b, 0);
  h.step(9);  // half-way: black
  EXPECT_EQ(h.pixelAt({160, 240}), (Color4B{0, 0, 0, 255}));
  h.step(9);  // three quarters: the incoming scene half up from black
  Color4B late = h.pixelAt({160, 240});
  EXPECT_EQ(late.r, 0);
  EXPECT_NEAR(late.b, 128, 3);
  h.step(8);
  EXPECT_EQ(log.size(), 2u);
  h.step();  // the 36th frame of the fade
  EXPECT_EQ(log,
            (std::vector<std::string>{"a.exiting@0", "b.enter@0", "a.exit@36", "b.entered@36"}));
  EXPECT_FALSE(h.director().isInTransition());
  EXPECT_EQ(h.pixelAt({160, 240}), (Color4B{0, 0, 255, 255}));
  h.tap({10, 10});
  EXPECT_EQ(taps, 1);
}

TEST(Director, DirectReplaceExitsTheOldSceneBeforeEnteringTheNew) {
  std::vector<std::string> log;  // outlives the harness, which exits the scene last
  Harness h;
  h.run(LoggedScene::create(&log, "a"));
  log.clear();
  h.director().replaceScene(LoggedScene::create(&log, "b"));
  h.step();
  EXPECT_EQ(log, (std::vector<std::string>{"a.exiting@0", "a.exit@0", "b.enter@0", "b.entered@0"}));
}

TEST(Director, ASecondChangeDuringAFadeEndsTheFadeFirst) {
  std::vector<std::string> log;  // outlives the harness, which exits the scene last
  Harness h;
  h.run(LoggedScene::create(&log, "a"));
  log.clear();
  h.director().replaceScene(LoggedScene::create(&log, "b"), 0.3f);
  h.step(5);
  h.director().replaceScene(LoggedScene::create(&log, "c"), 0.1f);
  h.step();
  EXPECT_EQ(log, (std::vector<std::string>{"a.exiting@0", "b.enter@0", "a.exit@5", "b.entered@5",
                                           "b.exiting@5", "c.enter@5"}));
}

TEST(Director, OneShotAndIntervalSchedulesFireOnTheirFrames) {
  Harness h;
  auto scene = Scene::create();
  h.run(scene);
  std::vector<std::string> fired;
  auto at = [&](const char* what) {
    fired.push_back(std::string(what) + "@" + std::to_string(h.director().getTotalFrames()));
  };
  scene->scheduleOnce([&](float) { at("next"); }, "next");
  scene->scheduleOnce([&](float) { at("timer"); }, "timer", 2.0f);
  scene->schedule(
      [&](float dt) {
        EXPECT_FLOAT_EQ(dt, 1.0f / 60);
        at("tick");
        if (fired.size() >= 3) scene->unschedule("tick");  // a callback may cancel itself
      },
      "tick", 1.0f / 60);
  h.step(200);
  EXPECT_EQ(fired, (std::vector<std::string>{"next@0", "tick@0", "tick@1", "timer@119"}));
  EXPECT_FALSE(scene->isScheduled("timer"));
}

TEST(Director, ScheduleWithDelayAndRepeatFiresTheGivenNumberOfTimes) {
  Harness h;
  auto scene = Scene::create();
  h.run(scene);
  std::vector<uint64_t> frames;
  scene->schedule([&](float) { frames.push_back(h.director().getTotalFrames()); }, "r", 0.1f, 2,
                  0.5f);
  h.step(100);
  EXPECT_EQ(frames, (std::vector<uint64_t>{29, 35, 41}));  // after 30 frames, then every 6
}

TEST(Director, PerFrameUpdateRunsOnlyWhileTheNodeRuns) {
  Harness h;
  struct Counter : Node {
    int updates = 0;
    void update(float) override { ++updates; }
  };
  Ref<Counter> c(new Counter);
  c->scheduleUpdate();
  h.step(3);
  EXPECT_EQ(c->updates, 0);
  auto scene = Scene::create();
  scene->addChild(c);
  h.run(scene);
  h.step(3);
  EXPECT_EQ(c->updates, 3);
  c->unscheduleUpdate();
  h.step(3);
  EXPECT_EQ(c->updates, 3);
}

TEST(Director, IdleFramesLastUntilTheNextWorkAndSkippingThemKeepsTimersOnTheirFrames) {
  HarnessOptions o;
  o.drawEveryFrame = true;  // as a window draws
  Harness h(o);
  Director& d = h.director();
  struct Polled : Node {
    bool idle = true;
    void update(float) override {}
    bool isIdle() const override { return idle; }
  };
  auto scene = Scene::create();
  Ref<Polled> polled(new Polled);
  polled->scheduleUpdate();
  scene->addChild(polled);
  h.run(scene);
  h.step();
  EXPECT_EQ(d.idleFrames(), Scheduler::kNoWork);  // only an event can bring work

  std::vector<uint64_t> fired;
  scene->scheduleOnce([&](float) { fired.push_back(d.getTotalFrames()); }, "timer", 2.0f);
  h.step();
  const int idle = d.idleFrames();
  EXPECT_EQ(idle, 118);
  d.skipIdleFrames(idle);  // slept through them
  EXPECT_TRUE(fired.empty());
  h.step();
  EXPECT_EQ(fired, (std::vector<uint64_t>{120}));  // the frame it fires on when none is skipped
  EXPECT_EQ(d.idleFrames(), Scheduler::kNoWork);

  // Each kind of work takes the sleep away.
  polled->idle = false;
  EXPECT_EQ(d.idleFrames(), 0);
  polled->idle = true;
  polled->runAction(RotateBy::create(0.1f, 90));
  EXPECT_EQ(d.idleFrames(), 0);
  h.step(5);
  EXPECT_EQ(d.idleFrames(), 0);  // one turn left
  h.step();
  EXPECT_EQ(d.idleFrames(), Scheduler::kNoWork);
  auto fill = DrawNode::create();
  fill->drawSolidRect({0, 0}, {20, 20}, {1, 0, 0, 1});
  scene->addChild(fill);  // by an event between frames: not drawn yet
  EXPECT_EQ(d.idleFrames(), 0);
  h.step();
  d.requestRedraw();
  EXPECT_EQ(d.idleFrames(), 0);
  h.step();
  d.replaceScene(Scene::create());
  EXPECT_EQ(d.idleFrames(), 0);
}

TEST(Director, EndAndStoppedAnimation) {
  Harness h;
  auto scene = Scene::create();
  h.run(scene);
  h.director().stopAnimation();
  h.step(5);
  EXPECT_EQ(h.director().getTotalFrames(), 0u);
  h.director().startAnimation();
  h.step(5);
  EXPECT_EQ(h.director().getTotalFrames(), 5u);
  h.director().end();
  EXPECT_TRUE(h.director().isEnded());
}

TEST(Resolution, PoliciesGiveTheScaleFactorsOfTheGamesScreens) {
  struct Case {
    Size frame, design;
    ResolutionPolicy policy;
    float sx, sy;
    Rect viewport;
  };
  const Case cases[] = {
      // Tall phone: the design area is as tall as the screen's shape, shown whole.
      {{1080, 1920},
       {320, 1920 * 320 / 1080.0f},
       ResolutionPolicy::ShowAll,
       3.375f,
       3.375f,
       {0, 0, 1080, 1920}},
      // 3:4 tablet: 320 x 480 stretched over the frame.
      {{768, 1024}, {320, 480}, ResolutionPolicy::ExactFit, 2.4f, 1024 / 480.0f, {0, 0, 768, 1024}},
      // Exactly 2:3: stretching is a uniform scale here.
      {{640, 960}, {320, 480}, ResolutionPolicy::ExactFit, 2, 2, {0, 0, 640, 960}},
      // Show-all on the tablet letter-boxes left and right.
      {{768, 1024},
       {320, 480},
       ResolutionPolicy::ShowAll,
       1024 / 480.0f,
       1024 / 480.0f,
       {(768 - 320 * 1024 / 480.0f) / 2, 0, 320 * 1024 / 480.0f, 1024}},
  };
  for (const Case& c : cases) {
    Viewport v = computeViewport(c.frame, c.design, c.policy);
    EXPECT_NEAR(v.scaleX, c.sx, 1e-4) << c.frame.width;
    EXPECT_NEAR(v.scaleY, c.sy, 1e-4) << c.frame.width;
    EXPECT_NEAR(v.rect.minX(), c.viewport.minX(), 1e-2);
    EXPECT_NEAR(v.rect.minY(), c.viewport.minY(), 1e-2);
    EXPECT_NEAR(v.rect.size.width, c.viewport.size.width, 1e-2);
    EXPECT_NEAR(v.rect.size.height, c.viewport.size.height, 1e-2);
  }
  // A nonsense design size leaves the frame unscaled rather than dividing by zero.
  Viewport z = computeViewport({640, 960}, {0, 0}, ResolutionPolicy::ShowAll);
  EXPECT_EQ(z.scaleX, 1);
  EXPECT_EQ(z.rect, Rect(0, 0, 640, 960));
}

TEST(Resolution, TheViewMapsDesignPointsToPixelsAndBack) {
  HarnessOptions o;
  o.frameWidth = 768;
  o.frameHeight = 1024;
  o.policy = ResolutionPolicy::ShowAll;
  Harness h(o);
  RenderView& v = h.view();
  EXPECT_EQ(v.getFrameSize(), Size(768, 1024));
  EXPECT_EQ(h.director().getVisibleSize(), Size(320, 480));
  Vec2 topLeft = v.designToPixels().apply({0, 480});
  EXPECT_NEAR(topLeft.x, v.getViewportRect().minX(), 1e-3);
  EXPECT_NEAR(topLeft.y, 0, 1e-3);
  Vec2 back = v.pixelToDesign({384, 512});
  EXPECT_NEAR(back.x, 160, 1e-3);
  EXPECT_NEAR(back.y, 240, 1e-3);
  // Outside the design area (the letter-box) nothing is drawn.
  auto scene = coloured({1, 1, 1, 1});
  h.run(scene);
  h.step();
  Director::Get().drawScene();
  EXPECT_EQ(v.readPixel(2, 500), (Color4B{0, 0, 0, 255}));
  EXPECT_EQ(v.readPixel(384, 500), (Color4B{255, 255, 255, 255}));
}

}  // namespace
}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
// Actions counted in frames: durations, easing, sequences, spawns, tags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/harness.h"
#include "platform/platform.h"

namespace platform {
namespace {

// Runs actions on nodes of a live scene and checks the values they give after an exact number of
// frames. SetUp starts the scene, addNode puts a fresh running node into it, and Harness::step
// advances the frames, at 60 to the second. Nothing moves between steps, so each test can look at
// the state just before and just after an action ends.
struct ActionTest : ::testing::Test {
  // Declared before the scene, so it is built first and destroyed last.
  Harness h;
  Ref<Scene> scene = Scene::create();
  void SetUp() override { h.run(scene); }
  Ref<Node> addNode() {
    auto n = Node::create();
    scene->addChild(n);
    return n;
  }
};

// The duration is rounded to whole frames: 0.07 s is 4.2 frames and ends on the 4th.
TEST_F(ActionTest, AScaleReachesItsEndOnTheFrameItsDurationCounts) {
  struct Case {
    float seconds;
    int frames;
  };
  for (Case c : {Case{0.3f, 18}, Case{0.07f, 4}, Case{0.05f, 3}, Case{0.15f, 9}, Case{1, 60}}) {
    auto n = addNode();
    n->setScale(1);
    n->runAction(ScaleTo::create(c.seconds, 2));
    // One frame short of the end, the action must still be running and the scale still below 2.
    h.step(c.frames - 1);
    EXPECT_LT(n->getScale(), 2) << c.seconds;
    EXPECT_EQ(n->getNumberOfRunningActions(), 1) << c.seconds;
    h.step();
    // An exact comparison: the last frame has to set the target itself, not a value near it.
    EXPECT_EQ(n->getScale(), 2) << c.seconds;
    EXPECT_EQ(n->getNumberOfRunningActions(), 0) << c.seconds;
  }
}

TEST_F(ActionTest, FirstStepComesInTheFrameAfterRunning) {
  auto n = addNode();
  n->setOpacity(0);
  // Running an action changes nothing by itself, so the opacity is still 0 until the next frame.
  n->runAction(FadeIn::create(0.3f));
  EXPECT_EQ(n->getOpacity(), 0);
  h.step();
  EXPECT_EQ(n->getOpacity(), 14);  // 255 / 18, rounded
  h.step(17);
  EXPECT_EQ(n->getOpacity(), 255);
  n->runAction(FadeOut::create(0.3f));
  h.step(18);
  EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(ActionTest, BackEasingsStartAndEndExactlyAndOvershootBetween) {
  EXPECT_EQ(EaseBackOut::curve(0), 0);
  EXPECT_EQ(EaseBackOut::curve(1), 1);
  EXPECT_EQ(EaseBackIn::curve(0), 0);
  EXPECT_EQ(EaseBackIn::curve(1), 1);
  float maxOut = 0, minIn = 0;
  // The overshoot lies inside the range, so the curves are sampled from 0.01 to 0.99 for their
  // extremes.
  for (int i = 1; i < 100; ++i) {
    maxOut = std::max(maxOut, EaseBackOut::curve(i / 100.0f));
    minIn = std::min(minIn, EaseBackIn::curve(i / 100.0f));
  }
  EXPECT_NEAR(maxOut, 1.1f, 0.005f);  // about ten percent past the end
  EXPECT_NEAR(minIn, -0.1f, 0.005f);  // about ten percent back before going

  // A popup entrance: scale from 0 to 0.5 with back-out grows past 0.5 first.
  auto n = addNode();
  n->setScale(0);
  n->runAction(EaseBackOut::create(ScaleTo::create(0.3f, 0.5f)));
  float peak = 0;
  for (int f = 0; f < 18; ++f) {
    h.step();
    peak = std::max(peak, n->getScale());
  }
  // Ten percent over 0.5 would be 0.55; the lower bound leaves room for the 18 frames missing the
  // exact peak.
  EXPECT_GT(peak, 0.53f);
  EXPECT_EQ(n->getScale(), 0.5f);
}

// Calls take no time: the first two run in the frame in which the spawn ends, number 17. The 0.1 s
// scale after them takes 6 frames, so the third call comes in frame 23.
TEST_F(ActionTest, SequenceRunsPartsInOrderAndCallsInTheFrameThePartBeforeEnds) {
  auto n = addNode();
  std::vector<std::string> events;
  n->setScale(0);
  n->setOpacity(0);
  n->runAction(Sequence::create(
      Spawn::create(EaseBackOut::create(ScaleTo::create(0.3f, 0.5f)), FadeIn::create(0.3f)),
      CallFunc::create([&] {
        events.push_back("opened scale=" + std::to_string(n->getScale()) +
                         " opacity=" + std::to_string(n->getOpacity()) +
                         " frame=" + std::to_string(h.director().getTotalFrames()));
      }),
      CallFunc::create([&] { events.push_back("second"); }), ScaleTo::create(0.1f, 1),
      CallFunc::create([&] {
        events.push_back("third frame=" + std::to_string(h.director().getTotalFrames()));
      })));
  h.step(30);
  // Frames are counted from 0: the 18th frame after running is number 17.
  EXPECT_EQ(events, (std::vector<std::string>{"opened scale=0.500000 opacity=255 frame=17",
                                              "second", "third frame=23"}));
  EXPECT_EQ(n->getScale(), 1);
}

TEST_F(ActionTest, SpawnEndsWithItsLongestPart) {
  auto n = addNode();
  n->setOpacity(0);
  n->runAction(Spawn::create(FadeIn::create(0.1f), RotateBy::create(0.5f, 90)));
  h.step(6);
  EXPECT_EQ(n->getOpacity(), 255);
  // The fade is over after 6 frames, but the spawn counts as one action and runs on for the
  // rotation's 30.
  EXPECT_EQ(n->getNumberOfRunningActions(), 1);
  h.step(24);
  EXPECT_EQ(n->getRotation(), 90);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

// A round is 240 frames and adds 460 degrees to the angle reached so far. The rotation is not
// wrapped at 360, hence 920 after two rounds.
TEST_F(ActionTest, RepeatForeverStartsEachRoundWhereTheLastEnded) {
  auto light = addNode();
  light->runAction(RepeatForever::create(RotateBy::create(4, 460)));
  h.step(240);
  EXPECT_FLOAT_EQ(light->getRotation(), 460);
  h.step(240);
  EXPECT_FLOAT_EQ(light->getRotation(), 920);
  EXPECT_EQ(light->getNumberOfRunningActions(), 1);
}

TEST_F(ActionTest, ActionsWaitWhileTheirNodeIsNotRunning) {
  auto n = Node::create();
  n->runAction(RotateBy::create(0.1f, 60));
  // These ten frames do not count against the action: once in the scene, the node still needs its
  // full 6 frames.
  h.step(10);
  EXPECT_EQ(n->getRotation(), 0);
  scene->addChild(n);
  h.step(6);
  EXPECT_EQ(n->getRotation(), 60);
}

TEST_F(ActionTest, StopByTagRestartsAPressAnimationFromTheRestingScale) {
  // A button that grows while pressed and shrinks back when released.
  constexpr int kPressTag = 0x5EED;
  auto button = addNode();
  button->setScale(0.4f);
  float rest = 0.4f;
  auto press = [&] {
    // A tagged action still running means the scale is in mid-change, so rest is kept. Only a
    // button without one is at its resting scale and may be measured.
    if (button->getActionByTag(kPressTag))
      button->stopActionByTag(kPressTag);
    else
      rest = button->getScale();
    Action* a = button->runAction(ScaleTo::create(0.07f, rest * 1.3f));
    a->setTag(kPressTag);
  };
  auto release = [&] {
    button->stopActionByTag(kPressTag);
    // Carries the same tag as the press, so a press during the shrinking finds it and does not
    // measure a passing scale.
    button->runAction(ScaleTo::create(0.05f, rest))->setTag(kPressTag);
  };
  press();
  h.step(4);
  EXPECT_FLOAT_EQ(button->getScale(), 0.52f);
  release();
  // One of three frames back from 0.52 leaves 0.48. Measured as the resting scale, that would make
  // the next press grow to 0.624.
  h.step(1);  // released part-way back, then pressed again
  press();
  h.step(4);
  EXPECT_FLOAT_EQ(button->getScale(), 0.52f);  // 0.4 x 1.3, not the mid-way scale x 1.3
  release();
  h.step(3);
  EXPECT_FLOAT_EQ(button->getScale(), 0.4f);
  EXPECT_EQ(button->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, StopAllActionsStopsEveryPart) {
  auto n = addNode();
  int called = 0;
  n->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++called; })));
  n->runAction(ScaleTo::create(1, 3));
  // Stops after 2 of the delay's 6 frames; the 20 frames that follow would be enough for the call
  // to come if the sequence were still alive.
  h.step(2);
  n->stopAllActions();
  h.step(20);
  EXPECT_EQ(called, 0);
  EXPECT_LT(n->getScale(), 3);
  EXPECT_EQ(n->runAction(nullptr), nullptr);
}

}  // namespace
}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the design resolution, the logo and loading screens, background
// and foreground, the advertising bridge, and the menu button.
#include <algorithm>

#include "screens/ad_bridge.h"
#include "screens/custom_menu_sprite.h"
#include "screens/game_scene.h"
#include "screens_fixture.h"

using namespace platform;

namespace {

TEST(DesignResolution, FollowsTheScreensShape) {
  struct Case {
    float w, h, designHeight;
    ResolutionPolicy policy;
  };
  const Case cases[] = {
      {1080, 1920, 1920.0f * 320 / 1080, ResolutionPolicy::ShowAll},  // 568.89, shown whole
      {450, 800, 800.0f * 320 / 450, ResolutionPolicy::ShowAll},
      {768, 1024, 480, ResolutionPolicy::ExactFit},  // 3:4 raised to 480, stretched
      {640, 960, 480, ResolutionPolicy::ExactFit},   // exactly 2:3 takes the second branch
      {1280, 720, 480, ResolutionPolicy::ExactFit},  // a wide window
  };
  for (const Case& c : cases) {
    DesignResolution r = designResolutionFor(c.w, c.h);
    EXPECT_FLOAT_EQ(r.width, 320) << c.w << "x" << c.h;
    EXPECT_NEAR(r.height, c.designHeight, 0.01) << c.w << "x" << c.h;
    EXPECT_EQ(r.policy, c.policy) << c.w << "x" << c.h;
  }
}

TEST_F(ScreensTest, LaunchShowsTheLogoForTwoSecondsThenFadesToTheMenu) {
  launch();
  EXPECT_NEAR(data().designHeight, 568.89f, 0.01);
  EXPECT_EQ(h->director().getWinSize(), Size(320, data().designHeight));
  // The desktop letter-boxes rather than stretching.
  EXPECT_EQ(h->view().getResolutionPolicy(), ResolutionPolicy::ShowAll);
  EXPECT_FLOAT_EQ(h->director().getAnimationInterval(), 1.0f / 60);
  auto* logo = screen<AppCompanyScene>();
  ASSERT_NE(logo, nullptr);
  Node* picture = logo->getChildByTag(AppCompanyScene::LOGO_TAG);
  ASSERT_NE(picture, nullptr);
  EXPECT_FLOAT_EQ(picture->getScale(), 0.5f);
  EXPECT_EQ(picture->getPosition(), Vec2(160, data().designHeight / 2));
  // The atlas is cut while the logo shows.
  EXPECT_NE(AnimationCache::Get().getAnimation("cardset00"), nullptr);

  step(119);
  EXPECT_NE(screen<AppCompanyScene>(), nullptr);
  EXPECT_FALSE(h->director().isInTransition());
  step(1);  // two seconds: the 0.6 s fade begins
  EXPECT_TRUE(h->director().isInTransition());
  EXPECT_NE(screen<AppMainMenuScene>(), nullptr);
  step(36);
  EXPECT_FALSE(h->director().isInTransition());
  const auto& lines = h->logLines();
  const std::vector<std::string> expected = {"AppCompanyScene::init()",
                                             "AppCompanyScene::onEnter()",
                                             "AppCompanyScene::onEnterTransitionDidFinish()",
                                             "AppMainMenuScene::init()",
                                             "AppMainMenuScene::onEnter()",
                                             "AppCompanyScene::onExit()",
                                             "AppMainMenuScene::onEnterTransitionDidFinish()"};
  std::vector<std::string> screens;
  for (const std::string& l : lines)
    if (l.rfind("App", 0) == 0 && l.find("::") != std::string::npos &&
        l.find("AppDelegate") == std::string::npos)
      screens.push_back(l);
  EXPECT_EQ(screens, expected);
}

TEST_F(ScreensTest, AClickOrAKeyAtTheLogoGoesToTheMenuAtOnce) {
  for (bool click : {true, false}) {
    launch();
    step(10);
    ASSERT_NE(screen<AppCompanyScene>(), nullptr);
    // Half a click or a key held changes nothing yet: the logo acts on the release.
    if (click)
      h->press({160, 240});
    else
      EventDispatcher::Get().keyPressed(keys::kBack);
    step(5);
    EXPECT_NE(screen<AppCompanyScene>(), nullptr);
    if (click)
      h->release({160, 240});
    else
      h->keyRelease(keys::kBack);  // Escape skips; the menu does not see it and stays open
    step();
    EXPECT_NE(screen<AppMainMenuScene>(), nullptr) << (click ? "click" : "key");
    EXPECT_FALSE(h->director().isInTransition());
    step(300);
    EXPECT_NE(screen<AppMainMenuScene>(), nullptr);
    EXPECT_FALSE(h->director().isEnded());
  }
}

TEST_F(ScreensTest, AWideWindowIsLaidOutIn320By480AndLetterBoxed) {
  width = 1280;
  height = 720;
  launch();
  EXPECT_FLOAT_EQ(data().designHeight, 480);
  EXPECT_EQ(h->director().getWinSize(), Size(320, 480));
  EXPECT_FLOAT_EQ(h->view().getScaleX(), h->view().getScaleY());
  EXPECT_FLOAT_EQ(h->view().getScaleY(), 1.5f);
}

// The felt of the menu and the game screen covers the whole screen, up to
// its outermost rows (a 568-unit picture on a screen 568.9 units high left a
// black row), and the game screen's felt is a copy at the window's pixel
// size, copied 1:1 instead of scaled every frame.
TEST_F(ScreensTest, TheBackgroundCoversTheScreenAtTheWindowsPixelSize) {
  for (auto [w, hgt] : {std::pair{450, 800}, std::pair{1080, 1920}, std::pair{768, 1024}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    width = w;
    height = hgt;
    launch();
    auto edgesCovered = [&](const char* what) {
      const Size win = h->director().getWinSize();
      for (Vec2 p : {Vec2(0.2f, 0.2f), Vec2(160, 0.2f), Vec2(win.width - 0.2f, 0.2f),
                     Vec2(0.2f, win.height - 0.2f), Vec2(160, win.height - 0.2f),
                     Vec2(win.width - 0.2f, win.height - 0.2f)}) {
        const Color4B c = h->pixelAt(p);
        EXPECT_GT(c.r + c.g + c.b, 24) << what << " at " << p.x << "," << p.y;
      }
    };
    ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
    edgesCovered("the menu");
    tapNode(mainMenuNewButton());
    AppGameScene* game = waitFor<AppGameScene>();
    ASSERT_NE(game, nullptr);
    step(60);
    edgesCovered("the game screen");
    auto* felt = dynamic_cast<Sprite*>(game->getChildByTag(AppGameScene::BACKGROUND_TAG));
    ASSERT_NE(felt, nullptr);
    EXPECT_NEAR(felt->getScaleX() * h->view().getScaleX(), 1, 1e-4) << "one pixel a pixel";
    EXPECT_NEAR(felt->getScaleY() * h->view().getScaleY(), 1, 1e-4);
    close();
  }
}

TEST_F(ScreensTest, GoingToTheBackgroundOnTheGameScreenMarksItSuspended) {
  launch();
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
  app->applicationDidEnterBackground();
  EXPECT_EQ(data().suspendedInGame, 0);  // on the menu: unchanged
  EXPECT_EQ(h->audio().pauseAllCount, 1);
  EXPECT_FALSE(h->director().isAnimating());
  app->applicationWillEnterForeground();
  EXPECT_EQ(h->audio().resumeAllCount, 1);
  EXPECT_TRUE(h->director().isAnimating());

  ASSERT_NE(startNewGame(), nullptr);
  EXPECT_EQ(data().inGameScene, 1);
  const uint64_t frames = h->director().getTotalFrames();
  data().finishBackgroundSaves();  // the new deal's own save, as it is played
  const std::string saved = readFile("\\hisc.scr");
  app->applicationDidEnterBackground();
  EXPECT_EQ(data().suspendedInGame, 1);
  step(10);  // the frame loop stands still
  EXPECT_EQ(h->director().getTotalFrames(), frames);
  app->applicationWillEnterForeground();
  EXPECT_EQ(data().suspendedInGame, 0);
  // Going away and back saves nothing.
  EXPECT_EQ(readFile("\\hisc.scr"), saved);
}

// The loading screen asks for an advertisement, or shows the one the host
// reported loaded, and only once.
TEST_F(ScreensTest, TheLoadingScreenShowsALoadedAdvertisementOnceAndRequestsTheNext) {
  launch();
  auto host = std::make_unique<RecordingHost>(
      std::vector<std::string>{"loadInterstitialAdJNI", "fireInterstitialAdJNI"});
  RecordingHost* calls = host.get();
  HostBridge::Get().setHost(std::move(host));
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);

  auto throughLoading = [&] {
    AppGameScenePre::scene();  // building a loading screen runs the advertising step
  };
  throughLoading();
  EXPECT_EQ(calls->calls, std::vector<std::string>{"loadInterstitialAdJNI"});

  // Two reports before the next loading screen lead to one show.
  EXPECT_TRUE(HostBridge::Get().invokeNativeMethod("NativeonAdLoaded"));
  EXPECT_TRUE(HostBridge::Get().invokeNativeMethod("NativeonAdLoaded"));
  EXPECT_EQ(data().interstitialReady.load(), 1);
  throughLoading();
  EXPECT_EQ(calls->calls.back(), "fireInterstitialAdJNI");
  EXPECT_EQ(data().interstitialReady.load(), 0);
  throughLoading();
  EXPECT_EQ(calls->calls.back(), "loadInterstitialAdJNI");

  // A failure after a success cancels the pending show.
  HostBridge::Get().invokeNativeMethod("NativeonAdLoaded");
  HostBridge::Get().invokeNativeMethod("NativeononAdFailedToLoad");
  throughLoading();
  EXPECT_EQ(calls->calls,
            (std::vector<std::string>{"loadInterstitialAdJNI", "fireInterstitialAdJNI",
                                      "loadInterstitialAdJNI", "loadInterstitialAdJNI"}));
  auto has = [&](const std::string& line) {
    return std::count(h->logLines().begin(), h->logLines().end(), line);
  };
  EXPECT_EQ(has("method call - NativeOnAdLoaded ...from java"), 3);
  EXPECT_EQ(has("method call - NativeononAdFailedToLoad ...from java"), 1);
}

TEST_F(ScreensTest, TheDesktopHostLogsTheCallsAndReportsThatNothingLoaded) {
  launch();
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
  data().interstitialReady = 1;
  AppGameScenePre::scene();  // shows the "loaded" one
  EXPECT_EQ(data().interstitialReady.load(), 0);
  AppGameScenePre::scene();  // asks for the next: the desktop answers at once
  EXPECT_EQ(data().interstitialReady.load(), 0);
  const auto& lines = h->logLines();
  auto at = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l); };
  auto fire = at(std::string("host: ") + AD_HOST_CLASS + ".fireInterstitialAdJNI()V");
  auto load = at(std::string("host: ") + AD_HOST_CLASS + ".loadInterstitialAdJNI()V");
  auto failed = at("method call - NativeononAdFailedToLoad ...from java");
  ASSERT_NE(fire, lines.end());
  ASSERT_NE(load, lines.end());
  ASSERT_NE(failed, lines.end());
  EXPECT_LT(fire, load);
  EXPECT_LT(load, failed);
}

TEST_F(ScreensTest, AMenuButtonGrowsWhileHeldAndReturnsToItsRestingScale) {
  launch();
  auto scene = Scene::create();
  h->run(scene);
  auto item = AppCustomMenuSprite::create("appbuttonok.png", [](MenuItem*) {});
  ASSERT_NE(item, nullptr);
  item->setScale(0.4f);
  item->setPosition(160, 240);
  auto menu = Menu::create();
  menu->setPosition(0, 0);
  menu->addItem(item);
  scene->addChild(menu);

  h->press({160, 240});
  step(4);  // 0.07 s is four frames
  EXPECT_NEAR(item->getScale(), 0.4f * 1.3f, 1e-5);
  h->release({160, 240});
  step(1);
  // A new press during the shrink keeps the resting scale of the first press.
  h->press({160, 240});
  EXPECT_FLOAT_EQ(item->getRestScale(), 0.4f);
  step(4);
  EXPECT_NEAR(item->getScale(), 0.52f, 1e-5);
  h->release({160, 240});
  step(3);  // 0.05 s
  EXPECT_NEAR(item->getScale(), 0.4f, 1e-5);

  item->setPlusScale(1.0f);  // a check box does not grow
  h->press({160, 240});
  step(4);
  EXPECT_NEAR(item->getScale(), 0.4f, 1e-5);
  h->release({160, 240});
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/company_scene.h"

#include "catalogue/language.h"
#include "platform/director.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "runtime/game_logic.h"
#include "screens/ad_bridge.h"
#include "screens/game_choice.h"
#include "screens/game_scene.h"
#include "screens/main_menu_scene.h"
#include "screens/view_link.h"
#include "store/game_data.h"

using namespace platform;

// ---- AppCompanyScene ---------------------------------------------------------

Ref<Scene> AppCompanyScene::scene() {
  Ref<Scene> s = Scene::create();
  Ref<AppCompanyScene> layer(new AppCompanyScene);
  // A layer whose init() fails is left out, and the scene is returned empty rather than null.
  if (layer->init()) s->addChild(layer);
  return s;
}

bool AppCompanyScene::init() {
  log("AppCompanyScene::init()");
  initSpriteAtlas();
  BGameApp::Get();
  createGameLayer();
  // The saved data has to be in memory before leave() runs, because chooseGame() compares the game
  // to start with the saved one.
  AppGameData::Get()->LoadData();

  Director& d = Director::get();
  Size visible = d.getVisibleSize();
  Vec2 origin = d.getVisibleOrigin();
  Ref<Sprite> logo = Sprite::create("company_logo.png");
  if (!logo) return false;
  logo->setScale(0.5f);
  logo->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
  addChild(logo, 0, LOGO_TAG);
  setKeyboardEnabled(true);
  return true;
}

// onExit() clears touchListener_ after removing it, so this acts only when the layer goes while it
// still holds a listener.
AppCompanyScene::~AppCompanyScene() {
  if (touchListener_) EventDispatcher::get().removeEventListener(touchListener_);
}

void AppCompanyScene::onEnter() {
  log("AppCompanyScene::onEnter()");
  Layer::onEnter();
  // The name "timeUp" is the key by which leave() cancels this timer when the logo is skipped.
  scheduleOnce([this](float dt) { timeUp(dt); }, "timeUp", SHOW_SECONDS);
  touchListener_ = routeTouches(this, true);
  EventDispatcher::get().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void AppCompanyScene::onEnterTransitionDidFinish() {
  log("AppCompanyScene::onEnterTransitionDidFinish()");
  Layer::onEnterTransitionDidFinish();
}

void AppCompanyScene::onExit() {
  log("AppCompanyScene::onExit()");
  Layer::onExit();
  if (touchListener_) {
    EventDispatcher::get().removeEventListener(touchListener_);
    // Nulled so that the destructor does not remove the same listener a second time.
    touchListener_ = nullptr;
  }
}

void AppCompanyScene::onKeyReleased(int) {
  skip();
}

void AppCompanyScene::timeUp(float) {
  leave(FADE_SECONDS);
}

void AppCompanyScene::skip() {
  log("AppCompanyScene: skipped");
  leave(0);
}

// The timer and a skip both end here, and left_ lets only the first of them through. A key
// released during the 0.6 second fade therefore cannot replace the scene again.
void AppCompanyScene::leave(float fadeSeconds) {
  if (left_) return;
  left_ = true;
  unschedule("timeUp");
  // Catalogue index 0 can be a game, so the test is for 0 and above, with -1 standing for none.
  if (startGame >= 0) {
    // Read after the second load of the saved game, so that the same game
    // in progress is continued.
    chooseGame(startGame, true);
    // startGame is static and outlives this layer. Resetting it sends a later showing of the logo
    // to the main menu instead of into the same game.
    startGame = -1;
    Director::get().replaceScene(AppGameScenePre::scene(), fadeSeconds);
    return;
  }
  Director::get().replaceScene(AppMainMenuScene::scene(), fadeSeconds);
}

// ---- AppGameScenePre ---------------------------------------------------------

Ref<Scene> AppGameScenePre::scene() {
  Ref<Scene> s = Scene::create();
  Ref<AppGameScenePre> layer(new AppGameScenePre);
  if (layer->init()) s->addChild(layer);
  return s;
}

bool AppGameScenePre::init() {
  log("AppGameScenePre::init()");
  Size visible = Director::get().getVisibleSize();
  Ref<Label> label = Label::createWithBMFont("AllerGrey.fnt", tr("Loading..."), TextAlign::Left);
  if (!label) return false;
  label->setAnchorPoint({0.5f, 0.5f});
  label->fitInto(visible.width - 24, 0, 0.36f);
  label->setPosition(visible.width / 2, visible.height / 2);
  addChild(label, 10, LABEL_TAG);
  // A bare pointer is enough, as the layer owns the label as its child.
  label_ = label.get();
  interstitialStep();
  return true;
}

void AppGameScenePre::onEnter() {
  log("AppGameScenePre::onEnter()");
  Layer::onEnter();
}

void AppGameScenePre::onEnterTransitionDidFinish() {
  log("AppGameScenePre::onEnterTransitionDidFinish()");
  Layer::onEnterTransitionDidFinish();
  // Scheduled with no delay instead of called directly, so the next scene replacement starts from
  // the scheduler and not from inside this transition's own callback.
  scheduleOnce([this](float dt) { startGame(dt); }, "startGame", 0);
}

void AppGameScenePre::onExit() {
  log("AppGameScenePre::onExit()");
  Layer::onExit();
}

void AppGameScenePre::startGame(float) {
  unschedule("startGame");
  Director::get().replaceScene(AppGameScene::scene(), FADE_SECONDS);
}

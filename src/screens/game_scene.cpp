#include "screens/game_scene.h"

#include <cstdio>

#include "engine/board.h"
#include "engine/layout.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/menu.h"
#include "runtime/game_logic.h"
#include "runtime/sound_manager.h"
#include "runtime/toolbar.h"
#include "screens/company_scene.h"
#include "screens/custom_menu_sprite.h"
#include "screens/main_menu_scene.h"
#include "screens/view_link.h"
#include "store/game_data.h"

using namespace platform;

namespace {
bool tableBuilt = false;
}

bool AppGameScene::tableBuiltThisRun() {
  return tableBuilt;
}

void AppGameScene::forgetTable() {
  tableBuilt = false;
}

Ref<Scene> AppGameScene::scene() {
  Ref<Scene> s = Scene::create();
  Ref<AppGameScene> layer(new AppGameScene);
  if (layer->init()) s->addChild(layer);
  return s;
}

AppGameScene::~AppGameScene() {
  if (touchListener) EventDispatcher::get().removeEventListener(touchListener);
}

bool AppGameScene::init() {
  log("AppGameScene::init()");
  tableLayout.mG_YMargin = 60;

  AppGameData* g = AppGameData::Get();
  Director& d = Director::get();
  Size win = d.getWinSize();

  tableLayer = Layer::create();
  tableLayer->setTag(TABLE_TAG);
  Ref<Node> board = Node::create();
  board->setPosition(0, float(-tableLayout.mG_YMargin));
  tableLayer->addChild(board, 3, BOARD_TAG);
  boardNode = board.get();

  logic = BGameApp::Get()->GetLogic();
  gameLayerAttach(this, tableLayer, boardNode);
  gameLayerReset();
  logic->Reset();
  tableBuilt = true;

  char name[16];
  std::snprintf(name, sizeof name, "background%02d", int(g->background));
  Ref<Sprite> background = Sprite::createWithSequenceFrame(name, 0);
  if (!background) background = Sprite::createWithSequenceFrame("background00", 0);
  if (!background) return false;
  background->setPosition(win.width / 2, win.height / 2);
  background->setScale(0.5f);
  addChild(background, 0, BACKGROUND_TAG);
  backgroundSprite = background.get();
  shownBackground_ = g->background;

  Ref<Sprite> panel = Sprite::create("menupannel.png");
  if (!panel) return false;
  panel->setScale(0.5f);
  const float H = g->designHeight > 0 ? g->designHeight : win.height;
  panel->setPosition(win.width / 2, H - 20);
  addChild(panel, 0, PANEL_TAG);

  struct Button {
    const char* image;
    void (AppGameScene::*callback)(MenuItem*);
    float x;
  };
  const Button tools[] = {
      {"menuhelp.png", &AppGameScene::menuHelpCallback, 40},
      {"menuundoall.png", &AppGameScene::menuUndoAllCallback, 152},
      {"menuundo.png", &AppGameScene::menuUndoCallback, 264},
      {"menuredo.png", &AppGameScene::menuRedoCallback, 376},
      {"menuredoall.png", &AppGameScene::menuRedoAllCallback, 488},
      {"menumenu.png", &AppGameScene::menuMenuCallback, 600},
  };
  Ref<Menu> toolbar = Menu::create();
  toolbar->setPosition(0, 0);
  int tag = HELP;
  for (const Button& b : tools) {
    auto cb = b.callback;
    Ref<AppCustomMenuSprite> item =
        AppCustomMenuSprite::create(b.image, [this, cb](MenuItem* m) { (this->*cb)(m); });
    if (!item) return false;
    item->setPosition(b.x, 43);
    item->setTag(tag++);
    toolbar->addItem(item);
  }
  panel->addChild(toolbar, 1, TOOLBAR_TAG);

  gameLayerInit();
  addChild(tableLayer);

  popupOpen = false;
  setKeyboardEnabled(true);
  scheduleUpdate();
  startTimer = START_FRAMES;
  openTimer = OPEN_FRAMES;
  logic->state = OPENING;
  logic->savedState = OPENING;
  logic->Resume();
  AppSoundManager::Get()->Init();
  return true;
}

void AppGameScene::onEnter() {
  log("AppGameScene::onEnter()");
  Layer::onEnter();
}

void AppGameScene::onEnterTransitionDidFinish() {
  log("AppGameScene::onEnterTransitionDidFinish()");
  AppGameData::Get()->inGameScene = 1;
  Layer::onEnterTransitionDidFinish();
  if (touchListener) EventDispatcher::get().removeEventListener(touchListener);
  touchListener = routeTouches(this, true);
  EventDispatcher::get().addEventListenerWithSceneGraphPriority(touchListener, this);
}

void AppGameScene::onExit() {
  AppGameData::Get()->inGameScene = 0;
  log("AppGameScene::onExit()");
  gameLayerExit();
  Layer::onExit();
  if (touchListener) {
    EventDispatcher::get().removeEventListener(touchListener);
    touchListener = nullptr;
  }
}

void AppGameScene::updateBoth() {
  logic->Update();
  gameLayerUpdate();
  gameLayerDraw();
}

void AppGameScene::update(float) {
  AppGameData* g = AppGameData::Get();
  if (g->background != shownBackground_) {
    char name[16];
    std::snprintf(name, sizeof name, "background%02d", int(g->background));
    if (backgroundSprite->setFrameFromSequence(name, 0)) shownBackground_ = g->background;
  }
  switch (logic->state) {
    case OPENING:
      updateBoth();
      if (--openTimer <= 0) logic->state = STARTING;
      break;
    case STARTING:
      updateBoth();
      if (--startTimer <= 0) {
        logic->state = ACTIVE;
        ++g->gameStarts;
      }
      break;
    case PAUSED:
      break;
    default:
      updateBoth();
      break;
  }
  if (logic->resultPending) {
    logic->resultPending = false;
    popupOpen = true;
    if (Ref<AppGameResultPopup> p = AppGameResultPopup::create()) {
      p->setDelegate(this);
      p->show();
    }
  }
}

// ---- Pause and resume ----------------------------------------------------------

void AppGameScene::pause() {
  if (logic->paused) return;
  logic->Pause();
  logic->savedState = logic->state;
  logic->state = PAUSED;
}

void AppGameScene::resume() {
  if (logic->paused) {
    logic->Resume();
    logic->state = logic->savedState;
  }
  popupOpen = false;
}

void AppGameScene::openPauseMenu() {
  popupOpen = true;
  if (Ref<AppGameMenuPopup> p = AppGameMenuPopup::create()) {
    p->setDelegate(this);
    p->show();
  }
  pause();
}

void AppGameScene::saveGame() {
  logic->saveAtExit();
  AppGameData* g = AppGameData::Get();
  g->SaveData();
  g->RecordSave();
}

// ---- Toolbar -------------------------------------------------------------------

void AppGameScene::menuHelpCallback(MenuItem*) {
  popupOpen = true;
  if (Ref<AppGameMenuHelpPopup> p = AppGameMenuHelpPopup::create()) {
    p->setDelegate(this);
    p->show();
  }
  pause();
}

void AppGameScene::menuMenuCallback(MenuItem*) {
  openPauseMenu();
}

void AppGameScene::menuUndoCallback(MenuItem*) {
  log("undo");
  toolbarUndo(*logic);
}

void AppGameScene::menuRedoCallback(MenuItem*) {
  log("redo");
  toolbarRedo(*logic);
}

void AppGameScene::menuUndoAllCallback(MenuItem*) {
  toolbarUndoAll(*logic);
}

void AppGameScene::menuRedoAllCallback(MenuItem*) {
  toolbarRedoAll(*logic);
}

// ---- Input ---------------------------------------------------------------------

void AppGameScene::onKeyReleased(int keyCode) {
  if (keyCode != keys::kBack || popupOpen) return;
  openPauseMenu();
}

Vec2 AppGameScene::toTable(Vec2 engine) {
  Vec2 ui = Director::get().convertToUI(engine);
  return {ui.x, ui.y - float(tableLayout.mG_YMargin)};
}

bool AppGameScene::onTouchBegan(Touch* t) {
  if (logic->IsRunning()) {
    Vec2 p = toTable(t->getLocation());
    logic->board->lbuttondown(p.x, p.y);
  }
  return true;
}

void AppGameScene::onTouchMoved(Touch* t) {
  if (!logic->IsRunning()) return;
  Vec2 p = toTable(t->getLocation());
  logic->board->mousemove(p.x, p.y);
}

void AppGameScene::onTouchEnded(Touch* t) {
  Vec2 p = toTable(t->getLocation());
  logic->board->lbuttonup(p.x, p.y);
}

void AppGameScene::onTouchCancelled(Touch* t) {
  onTouchEnded(t);
}

// ---- Leaving -------------------------------------------------------------------

void AppGameScene::leaveToLoading(bool replay) {
  AppGameData* g = AppGameData::Get();
  g->dealt = 0;
  g->replayDeal = replay ? 1 : 0;
  Director::get().replaceScene(AppGameScenePre::scene(), FADE_SECONDS);
}

void AppGameScene::leaveToMenu() {
  Director::get().replaceScene(AppMainMenuScene::scene(), FADE_SECONDS);
}

void AppGameScene::onClickResumeButton(AppGameMenuPopup* popup) {
  popup->close();
  saveGame();
  resume();
}

void AppGameScene::onClickNewButton(AppGameMenuPopup* popup) {
  popup->closemenu();
  saveGame();
  AppSoundManager::Get()->stopallEffect();
  leaveToLoading(false);
}

void AppGameScene::onClickReplayButton(AppGameMenuPopup* popup) {
  popup->closemenu();
  saveGame();
  AppSoundManager::Get()->stopallEffect();
  leaveToLoading(true);
}

void AppGameScene::onClickGoMenuButton(AppGameMenuPopup* popup) {
  popup->closemenu();
  AppSoundManager::Get()->stopallEffect();
  saveGame();
  leaveToMenu();
}

void AppGameScene::onClickBackButton(AppGameMenuHelpPopup* popup) {
  popup->close();
  resume();
}

void AppGameScene::onClickContinueButton(AppGameResultPopup* popup) {
  popup->close();
  AppSoundManager::Get()->stopallEffect();
  leaveToLoading(false);
}

void AppGameScene::onClickReplayButton(AppGameResultPopup* popup) {
  popup->closemenu();
  AppSoundManager::Get()->stopallEffect();
  leaveToLoading(true);
}

void AppGameScene::onClickGoMenuButton(AppGameResultPopup* popup) {
  popup->closemenu();
  AppSoundManager::Get()->stopallEffect();
  saveGame();
  leaveToMenu();
}

void AppGameScene::onClickResumeButton(AppGameResultPopup* popup) {
  popup->close();
  resume();
}

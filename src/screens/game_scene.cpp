// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game_scene.h"
#include "catalogue/language.h"

#include <cmath>
#include <cstdio>

#include "engine/arrangement.h"
#include "engine/board.h"
#include "engine/layout.h"
#include "engine/pointer_input.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/menu.h"
#include "platform/render_view.h"
#include "runtime/game_logic.h"
#include "runtime/sound_manager.h"
#include "runtime/toolbar.h"
#include "screens/button_label.h"
#include "screens/chooser_scene.h"
#include "screens/company_scene.h"
#include "screens/custom_menu_sprite.h"
#include "screens/dialog_popups.h"
#include "screens/hint_moves.h"
#include "screens/main_menu_scene.h"
#include "screens/view_link.h"
#include "store/game_data.h"

using namespace platform;

namespace {
bool tableBuilt = false;
// Where the table area node lies (engine coordinates): the window's left
// edge, mG_YMargin below its top.
Vec2 tableOrigin{0, -60};

float designHeight() {
  const float h = AppGameData::Get()->designHeight;
  return h > 0 ? h : Director::Get().getWinSize().height;
}
}  // namespace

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
  if (touchListener) EventDispatcher::Get().removeEventListener(touchListener);
  if (dealSearch_) dealSearch_->cancel();
}

bool AppGameScene::init() {
  log("AppGameScene::init()");
  tableLayout.mG_YMargin = 60;

  AppGameData* g = AppGameData::Get();
  Director& d = Director::Get();
  Size win = d.getWinSize();

  tableLayer = Layer::create();
  tableLayer->setTag(TABLE_TAG);
  Ref<Node> board = Node::create();
  tableLayer->addChild(board, 3, BOARD_TAG);
  boardNode = board.get();
  placeTable();

  logic = BGameApp::Get()->GetLogic();
  // Whether Reset makes a counted new deal (not the saved game, not a replay):
  // only such a deal is looked for among winnable ones.
  {
    const bool continuing = g->curGame == g->selGame && g->dealt && !g->finished;
    const bool replay = g->curGame == g->selGame && !g->dealt && g->replayDeal;
    // A deal asked for by its number is that deal, winnable or not.
    const bool numbered = g->curGame == g->selGame && !g->dealt && g->numberedDeal >= 0;
    countedFreshDeal_ = !continuing && !replay && !numbered;
  }
  gameLayerAttach(this, tableLayer, boardNode);
  gameLayerReset();
  logic->Reset();
  tableBuilt = true;

  char name[16];
  std::snprintf(name, sizeof name, "background%02d", int(g->background));
  Ref<Sprite> background = Sprite::createWithSequenceFrame(name, 0);
  if (!background) std::snprintf(name, sizeof name, "background00");
  if (!background) background = Sprite::createWithSequenceFrame(name, 0);
  if (!background) return false;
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
    const char* word;
    void (AppGameScene::*callback)(MenuItem*);
    Tool tool;
  };
  const Button tools[] = {
      {"menuhelp.png", tr("Help"), &AppGameScene::menuHelpCallback, HELP},
      {"menuhint.png", tr("Hint"), &AppGameScene::menuHintCallback, HINT},
      {"menuundoall.png", tr("Undo All"), &AppGameScene::menuUndoAllCallback, UNDO_ALL},
      {"menuundo.png", tr("Undo"), &AppGameScene::menuUndoCallback, UNDO},
      {"menuredo.png", tr("Redo"), &AppGameScene::menuRedoCallback, REDO},
      {"menuredoall.png", tr("Redo All"), &AppGameScene::menuRedoAllCallback, REDO_ALL},
      {"menumenu.png", tr("Menu"), &AppGameScene::menuMenuCallback, MENU},
  };
  Ref<Menu> toolbar = Menu::create();
  toolbar->setPosition(0, 0);
  // Seven keys evenly across the panel's 640 pixels.
  constexpr float step = 640.0f / 7;
  float x = step / 2;
  for (const Button& b : tools) {
    auto cb = b.callback;
    Ref<AppCustomMenuSprite> item = labelledButton(b.image, ButtonFace::Tool, b.word,
                                                   [this, cb](MenuItem* m) { (this->*cb)(m); });
    if (!item) return false;
    item->setPosition(x, 43);
    item->setTag(b.tool);
    toolbar->addItem(item);
    x += step;
  }
  panel->addChild(toolbar, 1, TOOLBAR_TAG);

  gameLayerInit();
  addChild(tableLayer);

  // Keyboard play's focus ring and the hint's rings, above every card.
  const std::pair<int, Color3B> rings[] = {{RING_TAG, colors::white},
                                           {HINT_SOURCE_TAG, {90, 220, 255}},
                                           {HINT_DEST_TAG, {90, 220, 255}}};
  for (auto [ringTag, colour] : rings) {
    Ref<Sprite> ring = Sprite::create("focusring.png");
    if (!ring) return false;
    ring->setVisible(false);
    ring->setColor(colour);
    boardNode->addChild(ring, 150000, ringTag);
  }
  ring_ = static_cast<Sprite*>(boardNode->getChildByTag(RING_TAG));
  hintSource_ = static_cast<Sprite*>(boardNode->getChildByTag(HINT_SOURCE_TAG));
  hintDest_ = static_cast<Sprite*>(boardNode->getChildByTag(HINT_DEST_TAG));
  // The still-winnable indicator, bottom right, and the quiet note beside it.
  Ref<WinnableBadge> badge = WinnableBadge::create();
  Ref<Label> note = Label::createWithBMFont("font.fnt", "", TextAlign::Left);
  if (!badge || !note) return false;
  badge->setPosition(win.width - 2, 2);
  addChild(badge, 5, LIGHT_TAG);
  badge_ = badge.get();
  note->setAnchorPoint({0, 0.5f});
  note->setScale(0.22f);
  note->setPosition(6, 12);
  note->setColor({230, 230, 200});
  note->setVisible(false);
  addChild(note, 5, NOTE_TAG);
  note_ = note.get();
  fitWindow();
  check_ = std::make_unique<WinnableCheck>();
  if (countedFreshDeal_ && g->winnableOnly && logic->board->gameType) startDealSearch();

  popupOpen = false;
  setKeyboardEnabled(true);
  scheduleUpdate();
  startClock();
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
  if (touchListener) EventDispatcher::Get().removeEventListener(touchListener);
  touchListener = routeTouches(this, true);
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(touchListener, this);
}

void AppGameScene::onExit() {
  stopSolution();
  AppGameData::Get()->inGameScene = 0;
  if (RenderView* view = Director::Get().getRenderView()) view->setTitle("Tablorum");
  log("AppGameScene::onExit()");
  gameLayerExit();
  Layer::onExit();
  if (touchListener) {
    EventDispatcher::Get().removeEventListener(touchListener);
    touchListener = nullptr;
  }
}

void AppGameScene::updateBoth() {
  logic->Update();
  // The hint key shows the movable cards for a while even with hints off;
  // a move ends the hint.
  if (hintFrames_ > 0 && hintKey_ != tableKey()) hintFrames_ = 0;
  if (hintFrames_ > 0) {
    --hintFrames_;
    if (!logic->board->inMotion() && hintIndex_ == 0) logic->board->hint();
  }
  gameLayerUpdate();
  gameLayerDraw();
}

// The table area node and the room the table gets, from the window.
void AppGameScene::placeTable() {
  const Rect w = Director::Get().getWindowRect();
  shownWindow_ = w;
  tableOrigin = {w.minX(), w.maxY() - designHeight() - float(tableLayout.mG_YMargin)};
  boardNode->setPosition(tableOrigin);
  const TableArea a = tableAreaFor(w.size.width, w.size.height, tableLayout.mG_YMargin);
  tableLayout.areaW = a.width;
  tableLayout.areaH = a.height;
}

// Everything else over the whole window: the felt, the toolbar at the top,
// the light and the note at the bottom.
void AppGameScene::fitWindow() {
  const Rect w = shownWindow_;
  AppGameData* g = AppGameData::Get();
  char name[16];
  std::snprintf(name, sizeof name, "background%02d", int(g->background));
  if (!showScreenBackground(backgroundSprite, name, w.midX(), w.midY(), w.size.width,
                            w.size.height))
    showScreenBackground(backgroundSprite, "background00", w.midX(), w.midY(), w.size.width,
                         w.size.height);
  if (Node* panel = getChildByTag(PANEL_TAG)) panel->setPosition(w.midX(), w.maxY() - 20);
  badge_->setPosition(w.maxX() - 2, w.minY() + 2);
  note_->setPosition(w.minX() + 6, w.minY() + 12);
}

// The window changed size: the table is arranged anew for it. A stack being
// dragged keeps its hold on the card, scaled with the cards.
bool AppGameScene::windowChanged() const {
  const Rect w = Director::Get().getWindowRect();
  return w.origin.x != shownWindow_.origin.x || w.origin.y != shownWindow_.origin.y ||
         w.size.width != shownWindow_.size.width || w.size.height != shownWindow_.size.height;
}

void AppGameScene::followWindow() {
  if (!windowChanged()) return;
  Board& b = *logic->board;
  const float before = tableLayout.cardW;
  placeTable();
  arrangeTable(b);
  const float r = before > 0 ? tableLayout.cardW / before : 1;
  b.grabDx *= r;
  b.grabDy *= r;
  fitWindow();
  gameLayerRelayout();
}

std::string AppGameScene::windowTitle(const char* game, uint32_t deal) {
  char number[80];
  // TRANSLATORS: in the window's title, between the game's name and the
  // program's: the number of the deal played.
  std::snprintf(number, sizeof number, tr("deal %u"), unsigned(deal));
  return std::string(game) + " \u2014 " + number + " \u2014 Tablorum";
}

void AppGameScene::update(float) {
  AppGameData* g = AppGameData::Get();
  const int logPos = g->logPos, moves = logic->board->moves;
  const bool counted = g->winPending && !g->finished;
  followWindow();
  if (RenderView* view = Director::Get().getRenderView(); view && logic->board->gameType)
    view->setTitle(windowTitle(logic->board->gameType->name, uint32_t(g->dealSeed)));
  if (g->background != shownBackground_) {
    char name[16];
    std::snprintf(name, sizeof name, "background%02d", int(g->background));
    const Rect w = shownWindow_;
    if (showScreenBackground(backgroundSprite, name, w.midX(), w.midY(), w.size.width,
                             w.size.height))
      shownBackground_ = g->background;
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
      // A theme chosen in the settings shows at once, on the paused table.
      if (g->cardSet != shownCardSet_ || g->cardBack != shownCardBack_) gameLayerRepaint();
      break;
    default:
      updateBoth();
      break;
  }
  // As a table settles: automatic play has had its look once a frame of it
  // changed nothing.
  autoMayAct_ = logic->board->autoPending && (g->logPos != logPos || logic->board->moves != moves);
  shownCardSet_ = g->cardSet;
  shownCardBack_ = g->cardBack;
  // A counted win timed by the clock: the game's best time.
  if (counted && g->finished && g->clockOn && g->gameSeconds > 0) {
    int32_t& best = g->bestSeconds[g->safeCurGame()];
    if (best <= 0 || g->gameSeconds < best) best = g->gameSeconds;
  }
  updateDealSearch();
  updateWinnable();
  updateSolution();
  updateRings();
  refreshToolbar();
  if (noteFrames_ > 0 && --noteFrames_ == 0) note_->setVisible(false);
  saveAsYouPlay();
  if (logic->resultPending) {
    logic->resultPending = false;
    popupOpen = true;
    if (Ref<AppGameResultPopup> p = AppGameResultPopup::create()) {
      p->setDelegate(this);
      p->show();
    }
  }
}

bool AppGameScene::isIdle() const {
  const AppGameData* g = AppGameData::Get();
  const Board& b = *logic->board;
  if (logic->state == OPENING || logic->state == STARTING) return false;  // phases count frames
  if (windowChanged()) return false;  // the table is to be arranged anew
  if (g->background != shownBackground_ || logic->resultPending || windowChanged()) return false;
  if (g->cardSet != shownCardSet_ || g->cardBack != shownCardBack_) return false;
  if (noteFrames_ > 0 || hintFrames_ > 0 || solutionRunning_ || solutionAwaited_) return false;
  if (b.inMotion() || autoMayAct_ || !gameLayerIdle()) return false;
  // Searches are polled a frame at a time.
  if (dealSearch_ || check_->busy()) return false;
  const bool wanted = g->winnableLight || hintFrames_ > 0 || solutionAwaited_;
  if (wanted && b.gameType && tableKey() != checkedKey_) return false;  // a check to start
  return true;
}

// ---- Pause and resume ----------------------------------------------------------

void AppGameScene::pause() {
  // Without this test a second pause would store PAUSED as savedState, and resume would then bring
  // the game back to PAUSED.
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
  // Cleared even when nothing was paused, because the result popup opens without a pause and its
  // Resume button ends here as well.
  popupOpen = false;
}

void AppGameScene::openPauseMenu() {
  popupOpen = true;
  if (Ref<AppGameMenuPopup> p = AppGameMenuPopup::create()) {
    p->setDelegate(this);
    AppGameMenuPopup* menu = p.get();
    p->addAction(
        tr("Deal Number..."), "buttonblue.png", ButtonFace::Plain,
        [this, menu] {
          menu->closemenu();
          openDealNumber();
        },
        DEAL_NUMBER_TAG);
    if (logic->board->gameType && !AppGameData::Get()->finished)
      p->addAction(
          tr("Show a Solution"), "buttonblue.png", ButtonFace::Plain,
          [this, menu] {
            menu->closemenu();
            resume();
            showSolution();
          },
          SOLUTION_TAG);
    p->addAction(
        tr("Settings"), "buttonblue.png", ButtonFace::Plain,
        [this, menu] {
          menu->closemenu();
          openSettings();
        },
        SETTINGS_TAG);
    p->show();
  }
  pause();
}

// Once the cards have settled after a move (nothing left in the animation
// queue), the game in progress goes to disk on the store's worker: a kill at
// any moment then loses at most the latest move. The store writes only when
// something changed, and never more than a few times a second.
void AppGameScene::saveAsYouPlay() {
  if (logic->eventsPending() || logic->board->inMotion() || searchingDeal()) return;
  logic->saveAtExit();
  AppGameData* g = AppGameData::Get();
  if (g->saveInBackground())
    log("AppGameScene: saving seed %d log %d/%d move %d", int(g->dealSeed), int(g->logPos),
        int(g->logLen), int(g->savedMove));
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

void AppGameScene::menuHintCallback(MenuItem*) {
  showHint();
}

MenuItem* AppGameScene::toolButton(Tool tool) const {
  Node* panel = getChildByTag(PANEL_TAG);
  Node* bar = panel ? panel->getChildByTag(TOOLBAR_TAG) : nullptr;
  return bar ? dynamic_cast<MenuItem*>(bar->getChildByTag(tool)) : nullptr;
}

void AppGameScene::setToolEnabled(Tool tool, bool enabled) {
  showButtonEnabled(toolButton(tool), enabled);
}

void AppGameScene::refreshToolbar() {
  const bool undo = canUndo(*logic), redo = canRedo(*logic);
  setToolEnabled(UNDO, undo);
  setToolEnabled(UNDO_ALL, undo);
  setToolEnabled(REDO, redo);
  setToolEnabled(REDO_ALL, redo);
}

// ---- Input ---------------------------------------------------------------------

void AppGameScene::onKeyReleased(int keyCode) {
  if (keyStoppedSolution_) {
    keyStoppedSolution_ = false;
    return;
  }
  if (keyCode == keys::kBack && !popupOpen && (solutionRunning_ || solutionAwaited_)) {
    stopSolution();
    return;
  }
  if (keyCode != keys::kBack || popupOpen) return;
  // Escape first puts cards held up by the keyboard back.
  if (holding_) {
    keyboardCancel();
    return;
  }
  openPauseMenu();
}

// ---- Keyboard play -------------------------------------------------------------

AppGameScene::Shortcut AppGameScene::shortcutFor(int code, int modifiers) {
  using namespace keys;
  // Alt with a letter is the desktop's.
  if (modifiers & kAlt) return Shortcut::None;
  const bool ctrl = (modifiers & kCtrl) != 0, shift = (modifiers & kShift) != 0;
  if (code == kF1) return Shortcut::Rules;
  if (code == kF5) return Shortcut::Retry;
  if (ctrl) {
    if (code == letter('z')) return shift ? Shortcut::Redo : Shortcut::Undo;
    if (code == letter('y')) return Shortcut::Redo;
    if (code == letter('n')) return Shortcut::NewDeal;
    if (code == letter('d')) return Shortcut::NumberedDeal;
    if (code == letter('q')) return Shortcut::Quit;
    return Shortcut::None;
  }
  if (code == letter('u')) return Shortcut::Undo;
  if (code == letter('r')) return Shortcut::Redo;
  if (code == letter('h')) return Shortcut::Hint;
  if (code == letter('n')) return Shortcut::NewDeal;
  return Shortcut::None;
}

void AppGameScene::onKeyPressed(int code) {
  if (popupOpen || !logic->IsRunning()) return;
  if (solutionRunning_ || solutionAwaited_) {
    // Any key stops the solution shown, and does nothing else.
    stopSolution();
    keyStoppedSolution_ = true;
    return;
  }
  const Shortcut shortcut = shortcutFor(code, EventDispatcher::Get().modifiers());
  if (shortcut != Shortcut::None) {
    runShortcut(shortcut);
    return;
  }
  keyboard_ = true;
  if (code == keys::kLeft) {
    keyboardMove(-1, 0);
  } else if (code == keys::kRight) {
    keyboardMove(1, 0);
  } else if (code == keys::kUp) {
    keyboardMove(0, -1);
  } else if (code == keys::kDown) {
    keyboardMove(0, 1);
  } else if (code == keys::kEnter || code == keys::kSpace || code == keys::kKeypadEnter) {
    keyboardEnter();
  }
}

void AppGameScene::runShortcut(Shortcut shortcut) {
  if (shortcut != Shortcut::Hint) keyboardCancel();
  switch (shortcut) {
    case Shortcut::Undo:
      menuUndoCallback(nullptr);
      break;
    case Shortcut::Redo:
      menuRedoCallback(nullptr);
      break;
    case Shortcut::Rules:
      menuHelpCallback(nullptr);
      break;
    case Shortcut::Hint:
      showHint();
      break;
    case Shortcut::NewDeal:
      askNewDeal();
      break;
    case Shortcut::Retry:
      saveGame();
      AppSoundManager::Get()->stopallEffect();
      leaveToLoading(true);
      break;
    case Shortcut::NumberedDeal:
      askDealNumber();
      break;
    case Shortcut::Quit:
      saveGame();
      AppSoundManager::Get()->stopallEffect();
      Director::Get().end();
      break;
    case Shortcut::None:
      break;
  }
}

void AppGameScene::startClock() {
  if (AppGameData::Get()->clockOn)
    schedule([this](float) { tickClock(); }, "clock", 1.0f);
  else
    unschedule("clock");
}

void AppGameScene::tickClock() {
  AppGameData* g = AppGameData::Get();
  if (logic->state == PAUSED || logic->paused || popupOpen || g->finished) return;
  if (logic->board->moves == 0 && g->gameSeconds == 0) return;  // it starts with the first move
  if (g->gameSeconds < INT32_MAX) ++g->gameSeconds;
}

void AppGameScene::openedPopup() {
  popupOpen = true;
  pause();
}

// A game with moves is not thrown away without asking.
void AppGameScene::askNewDeal() {
  const AppGameData* g = AppGameData::Get();
  if (logic->board->moves == 0 || g->finished) {
    newDeal();
    return;
  }
  if (!AppConfirmPopup::open(
          tr("Start a new deal?"), tr("The game in progress will be given up."), tr("New Deal"),
          tr("Keep Playing"), [this] { newDeal(); }, [this] { resume(); }))
    return;
  openedPopup();
}

void AppGameScene::newDeal() {
  saveGame();
  AppSoundManager::Get()->stopallEffect();
  leaveToLoading(false);
}

void AppGameScene::askDealNumber() {
  openDealNumber();
}

// Any deal of the game by its number: the same number deals the same table
// here, on every machine and in tablorum-cli deal.
void AppGameScene::openDealNumber() {
  AppGameData* g = AppGameData::Get();
  char message[160];
  std::snprintf(message, sizeof message, tr("This deal is number %u. Type the number of a deal:"),
                unsigned(uint32_t(g->dealSeed)));
  if (!AppNumberPopup::open(
          tr("Deal Number"), message, 0, UINT32_MAX,
          [this](uint64_t number) {
            AppGameData* data = AppGameData::Get();
            data->numberedDeal = int64_t(number);
            newDeal();
          },
          [this] { resume(); }))
    return;
  openedPopup();
}

void AppGameScene::openSettings() {
  Ref<AppSettingsPopup> p = AppSettingsPopup::create();
  if (!p) return;
  AppGameData* g = AppGameData::Get();
  auto chosen = [](int32_t value, int count) { return value >= 0 && value < count ? value : 0; };
  p->addChoice(tr("Card faces"), {tr("Classic"), tr("Four colours")}, chosen(g->cardSet, CARD_SETS),
               [](int i) {
                 AppGameData::Get()->cardSet = i;
                 AppGameData::Get()->RecordSave();
               });
  p->addChoice(tr("Card back"), {tr("Blue"), tr("Red"), tr("Green")},
               chosen(g->cardBack, CARD_BACKS), [](int i) {
                 AppGameData::Get()->cardBack = i;
                 AppGameData::Get()->RecordSave();
               });
  p->addChoice(tr("Table"), {tr("Green"), tr("Blue"), tr("Claret")}, chosen(g->background, FELTS),
               [](int i) {
                 AppGameData::Get()->background = i;
                 AppGameData::Get()->RecordSave();
               });
  p->addSwitch(tr("Game clock"), g->clockOn != 0, [this](bool on) {
    AppGameData::Get()->clockOn = on ? 1 : 0;
    AppGameData::Get()->RecordSave();
    startClock();
  });
  p->setOnClose([this] { resume(); });
  if (!p->show()) return;
  openedPopup();
}

// ---- A winning line played for the player ---------------------------------------

void AppGameScene::showSolution() {
  Board& b = *logic->board;
  if (!b.gameType || AppGameData::Get()->finished) return;
  // The line the light's search found for this very table, else a search now.
  if (checkedKey_ == tableKey() && !check_->searching() && !check_->line().empty()) {
    playSolution();
    return;
  }
  checkedKey_ = -1;
  solutionAwaited_ = true;
  showNote(tr("Looking for a solution..."), 1 << 30);
}

void AppGameScene::playSolution() {
  AppGameData* g = AppGameData::Get();
  solution_ = check_->line();
  solutionStep_ = 0;
  solutionWait_ = SOLUTION_PAUSE;
  solutionRunning_ = true;
  solutionAwaited_ = false;
  // A deal shown won is not the player's win, and ends a winning streak.
  if (g->winPending) {
    g->winPending = 0;
    g->stats[g->safeCurGame()].streak = 0;
  }
  g->solutionShown = 1;
  // The line was found with automatic play on.
  autoPlayOffBefore_ = g->autoPlayOff;
  g->autoPlayOff = 0;
  showNote(tr("Showing a solution: press any key to stop"), 1 << 30);
}

void AppGameScene::stopSolution() {
  if (solutionAwaited_) {
    solutionAwaited_ = false;
    note_->setVisible(false);
    noteFrames_ = 0;
  }
  if (!solutionRunning_) return;
  solutionRunning_ = false;
  solution_.clear();
  AppGameData::Get()->autoPlayOff = autoPlayOffBefore_;
  note_->setVisible(false);
  noteFrames_ = 0;
}

void AppGameScene::updateSolution() {
  Board& b = *logic->board;
  if (solutionAwaited_) {
    if (check_->searching() || checkedKey_ != tableKey()) return;
    solutionAwaited_ = false;
    if (!check_->line().empty()) {
      playSolution();
    } else {
      showNote(check_->answer() == WinnableCheck::Answer::Lost
                   ? tr("No solution from here: undo to go back.")
                   : tr("No solution found in time."),
               300);
    }
    return;
  }
  if (!solutionRunning_ || logic->paused) return;
  if (AppGameData::Get()->finished || solutionStep_ >= solution_.size()) {
    stopSolution();
    return;
  }
  // Each action waits for the one before to settle, automatic play and all.
  if (b.inMotion() || logic->eventsPending() || autoMayAct_ || b.dragging) return;
  if (--solutionWait_ > 0) return;
  solutionWait_ = SOLUTION_PAUSE;
  const HintAction a = solution_[solutionStep_++];
  bool acted = false;
  switch (a.kind) {
    case HintAction::Move:
      acted = b.animMove(a.a, a.b, a.c, 1);
      break;
    case HintAction::Tap:
      acted = b.unhide(a.a, a.b);
      break;
    case HintAction::Stock:
      if (a.a >= 0 && a.a < b.cellCount() && b.cell(a.a).kind == KIND_STOCK &&
          !b.locksOut(b.cell(a.a))) {
        b.stockClickSet(a.a);
        acted = true;
      }
      break;
  }
  if (!acted) {
    // The table is not the one the line was found for: say so and stop.
    stopSolution();
    showNote(tr("The solution cannot go on from here."), 300);
    return;
  }
  // The bookkeeping of a player's action, as a tap does it.
  b.autoPending = true;
  b.effectsOn = true;
  b.chainSpeed = 1;
  b.chainCount = 0;
  b.scoreCombo = 0;
}

// The arrows move to the nearest pile in their direction, judged by where
// the piles begin; nearer in line counts more than nearer across.
void AppGameScene::keyboardMove(int dx, int dy) {
  Board& b = *logic->board;
  const int n = b.cellCount();
  if (n == 0) return;
  // With no valid focus the first arrow moves nothing: it puts the focus on the first tableau
  // pile, or on pile 0 if there is none. keyboardEnter relies on this when it passes 0, 0.
  if (focus_ < 0 || focus_ >= n) {
    focus_ = 0;
    for (int i = 0; i < n; ++i)
      if (b.cell(i).kind == KIND_TABLEAU) {
        focus_ = i;
        break;
      }
  } else {
    const int next = pileInDirection(b, focus_, dx, dy);
    if (next >= 0) focus_ = next;
  }
  // A held stack follows the focus, and is placed again even when no pile lay in that direction.
  if (holding_) hoverHeldOver(focus_);
}

int AppGameScene::pileInDirection(const Board& b, int pile, int dx, int dy) {
  if (pile < 0 || pile >= b.cellCount() || (dx == 0 && dy == 0)) return -1;
  float fx, fy;
  b.getColumnCoord(fx, fy, pile, 0);
  int best = -1;
  float bestScore = 0;
  for (int i = 0; i < b.cellCount(); ++i) {
    if (i == pile) continue;
    float x, y;
    b.getColumnCoord(x, y, i, 0);
    // Exactly one of dx and dy is nonzero when an arrow calls this, so along is the distance in
    // the arrow's direction and across the sideways one. Going right from (0, 0), a pile at (80,
    // 0) scores 80 and one at (40, 30) scores 40 + 75 = 115, so the farther pile in line wins.
    const float along = (x - fx) * float(dx) + (y - fy) * float(dy);
    const float across = std::fabs((x - fx) * float(dy) + (y - fy) * float(dx));
    // Leaves out piles behind the start or level with it. -1 comes back when none remain, and an
    // equal score keeps the lower index.
    if (along <= 1) continue;
    const float score = along + 2.5f * across;
    if (best < 0 || score < bestScore) best = i, bestScore = score;
  }
  return best;
}

bool AppGameScene::lift(int pile, int from) {
  Board& b = *logic->board;
  float x, y;
  if (!cardTouchPoint(b, pile, from, x, y)) return false;
  // The board itself decides whether the cards may be lifted: a press is sent and dragging tells
  // the outcome. The point is remembered because the later release needs a finger position.
  b.lbuttondown(x, y);
  if (!b.dragging) return false;
  holding_ = true;
  holdPile_ = pile;
  holdFrom_ = from;
  fingerX_ = x;
  fingerY_ = y;
  return true;
}

// The finger that carries the held stack goes where the stack's lowest card
// lands on the pile's top card, as a drag would put it.
void AppGameScene::hoverHeldOver(int pile) {
  Board& b = *logic->board;
  const Tcell& p = b.cell(pile);
  float qx, qy;
  // When the pile offers no touch point, the middle of the place where its top card lies, or would
  // lie, is used instead.
  if (!cardTouchPoint(b, pile, p.len > 0 ? p.len - 1 : 0, qx, qy)) {
    b.getColumnCoord(qx, qy, pile, p.len > 0 ? p.len - 1 : 0);
    qx += tableLayout.cardW / 2;
    qy += tableLayout.cardH / 2;
  }
  // Solved so that finger + grab offset + half a card gives the target: for qx 200, a card width
  // of 80 and grabDx -40, the finger goes to 200 + 40 - 40 = 200.
  fingerX_ = qx - b.grabDx - tableLayout.cardW / 2;
  fingerY_ = qy - b.grabDy - tableLayout.cardH / 2;
  b.mousemove(fingerX_, fingerY_);
}

void AppGameScene::keyboardCancel() {
  if (!holding_) return;
  Board& b = *logic->board;
  // No lbuttonup is sent, so the board is not asked to make a move; clearing the flags alone ends
  // the drag.
  b.dragging = false;
  b.dragMoved = false;
  holding_ = false;
}

void AppGameScene::keyboardEnter() {
  Board& b = *logic->board;
  if (focus_ < 0 || focus_ >= b.cellCount()) {
    keyboardMove(0, 0);
    return;
  }
  if (b.inMotion()) return;
  if (holding_) {
    if (focus_ == holdPile_) {
      // Enter on the pile the cards came from takes one card fewer; after
      // the top card, it puts them back.
      const int from = holdFrom_;
      // The old drag ends before a new press is tried. With holdFrom_ 3 in a pile of 6 cards,
      // cards 4 and 5 are tried in turn; if neither can be lifted, nothing is held any more.
      keyboardCancel();
      for (int j = from + 1; j < b.cell(focus_).len; ++j)
        if (lift(focus_, j)) break;
      return;
    }
    // The finger was left over the focused pile by hoverHeldOver, so a release there ends the drag
    // as a real finger would.
    holding_ = false;
    b.lbuttonup(fingerX_, fingerY_);
    return;
  }
  const Tcell& p = b.cell(focus_);
  const int top = p.len > 0 ? p.len - 1 : 0;
  if (p.kind != KIND_STOCK && p.len > 0 && !p.hidden[top]) {
    // The longest run that may be lifted, as a press there would lift it.
    for (int j = 0; j < p.len; ++j)
      if (!p.hidden[j] && lift(focus_, j)) return;
  }
  // A stock, a face-down card, an empty pile or a card that cannot be lifted:
  // a tap, as a finger's.
  float x, y;
  if (!cardTouchPoint(b, focus_, top, x, y)) return;
  b.lbuttondown(x, y);
  b.lbuttonup(x, y);
}

void AppGameScene::placeRing(Sprite* ring, int pile, int index) {
  Board& b = *logic->board;
  if (pile < 0 || pile >= b.cellCount()) {
    ring->setVisible(false);
    return;
  }
  const Tcell& p = b.cell(pile);
  if (index < 0 || index >= p.len) index = p.len > 0 ? p.len - 1 : 0;
  float x, y;
  b.getColumnCoord(x, y, pile, index);
  const float H = designHeight();
  // The picture is a card of 82 x 112 with a margin of 9 all round.
  ring->setScaleX(tableLayout.cardW / 82);
  ring->setScaleY(tableLayout.cardH / 112);
  ring->setPosition(x + tableLayout.cardW / 2, H - (y + tableLayout.cardH / 2));
  ring->setVisible(true);
}

void AppGameScene::updateRings() {
  if (keyboard_ && focus_ >= 0)
    placeRing(ring_, focus_, -1);
  else
    ring_->setVisible(false);
  HintAction a;
  if (hintFrames_ > 0 && currentHint(a)) {
    if (a.kind == HintAction::Move) {
      placeRing(hintSource_, a.b, a.c);
      placeRing(hintDest_, a.a, -1);
    } else {
      placeRing(hintSource_, a.a, a.kind == HintAction::Tap ? a.b : -1);
      hintDest_->setVisible(false);
    }
  } else {
    hintSource_->setVisible(false);
    hintDest_->setVisible(false);
  }
}

bool AppGameScene::currentHint(HintAction& out) const {
  HintAction first;
  const bool solved = check_ && check_->firstAction(first);
  const std::vector<HintAction> moves = hintMoves(*logic->board, solved ? &first : nullptr);
  if (moves.empty()) return false;
  out = moves[size_t(hintIndex_) % moves.size()];
  return true;
}

// The first press shows the best move known; each press while it shows goes
// on to the next, and round again.
void AppGameScene::showHint() {
  const bool again = hintFrames_ > 0 && hintKey_ == tableKey();
  hintIndex_ = again ? hintIndex_ + 1 : 0;
  hintKey_ = tableKey();
  hintFrames_ = 180;
  // Without the light there is no line yet: look for one now.
  if (!again && !AppGameData::Get()->winnableLight) checkedKey_ = -1;
  if (hintMoves(*logic->board, nullptr).empty() && !logic->board->gameData->finished)
    showNote(tr("No useful move: undo, or start a new deal."), 240);
}

// ---- Winnable deals and the still-winnable light -------------------------------

void AppGameScene::showNote(const std::string& text, int frames) {
  note_->setString(text);
  note_->setVisible(true);
  noteFrames_ = frames;
}

void AppGameScene::startDealSearch() {
  dealSearch_ = std::make_unique<WinnableDealSearch>();
  const int game = int(logic->board->gameType - BGameType);
  // The deal just made is the first one tried; its seed source is the one
  // that drew it.
  dealSearch_->start(game, seedGlobal, dealLimits);
  showNote(tr("Looking for a deal you can win..."), 1 << 30);
}

void AppGameScene::updateDealSearch() {
  if (!dealSearch_) return;
  Board& b = *logic->board;
  // The table takes play while the search runs; a move keeps this deal.
  if (b.moves > 0 && !dealSearchStopped_) {
    dealSearch_->stop();
    dealSearchStopped_ = true;
    note_->setVisible(false);
    noteFrames_ = 0;
  }
  if (!dealSearch_->done()) return;
  if (dealSearchStopped_) {
    dealSearch_.reset();
    return;
  }
  // A deal found replaces the table only while no card is held or moving.
  if (dealSearch_->found() && (b.dragging || holding_ || b.inMotion())) return;
  if (dealSearch_->found()) {
    seedGlobal = dealSearch_->source();
    if (int32_t(dealSearch_->seed()) != AppGameData::Get()->dealSeed && b.moves == 0) {
      gameLayerReset();
      logic->redealCounted(dealSearch_->seed());
    }
    note_->setVisible(false);
    noteFrames_ = 0;
  } else {
    showNote(tr("No winnable deal found in time: this one may not be."), 300);
  }
  dealSearch_.reset();
}

void AppGameScene::updateWinnable() {
  check_->poll();
  AppGameData* g = AppGameData::Get();
  const bool wanted = g->winnableLight || hintFrames_ > 0 || solutionAwaited_;
  Board& b = *logic->board;
  const bool atRest = !b.inMotion() && !logic->eventsPending() && !b.dragging && !searchingDeal();
  const int64_t key = tableKey();
  if (!wanted || !b.gameType) {
    if (check_->searching()) check_->cancel();
    checkedKey_ = -1;
  } else if (key != checkedKey_) {
    check_->cancel();  // the table it judged is gone
    if (atRest) {
      check_->start(b, checkLimits);
      checkedKey_ = key;
    }
  }
  if (!g->winnableLight) {
    showLight(Light::Hidden);
    return;
  }
  switch (check_->answer()) {
    case WinnableCheck::Answer::Winnable:
      showLight(Light::Winnable);
      break;
    case WinnableCheck::Answer::Lost:
      showLight(Light::Lost);
      break;
    default:
      showLight(check_->searching() || key != checkedKey_ ? Light::Thinking : Light::Unknown);
      break;
  }
}

void AppGameScene::showLight(Light light, const std::string& reason) {
  light_ = light;
  switch (light) {
    case Light::Hidden:
      badge_->show(WinnableBadge::State::Hidden);
      break;
    case Light::Winnable:
      badge_->show(WinnableBadge::State::Winnable);
      break;
    case Light::Lost:
      badge_->show(WinnableBadge::State::Lost);
      break;
    case Light::Thinking:
      badge_->show(WinnableBadge::State::Thinking);
      break;
    case Light::Unknown:
      badge_->show(WinnableBadge::State::Unknown,
                   reason.empty() ? std::string(tr("Not known: no answer in time")) : reason);
      break;
  }
}

// Any move changes the log: a new table to judge.
int64_t AppGameScene::tableKey() const {
  const AppGameData* g = AppGameData::Get();
  return (int64_t(g->logPos) << 40) ^ (int64_t(logic->board->moves) << 20) ^
         int64_t(uint32_t(g->dealSeed));
}

void AppGameScene::onSettingsChanged(AppGameMenuPopup*) {
  // Makes the next update drop its last judgement and, if a check is wanted, judge the same table
  // again.
  checkedKey_ = -1;
}

Vec2 AppGameScene::toTable(Vec2 engine) {
  return {engine.x - tableOrigin.x, designHeight() - (engine.y - tableOrigin.y)};
}

Vec2 AppGameScene::fromTable(Vec2 table) {
  return {table.x + tableOrigin.x, designHeight() - table.y + tableOrigin.y};
}

bool AppGameScene::secondClick(Board& b, Vec2 table, int clicks) {
  if (clicks < 2 || b.dragging) return false;
  // Quick taps on a stock each deal: the stock takes every one.
  const int hit = b.hitTest(table.x, table.y);
  return hit < 0 || b.cell(hitPile(hit)).kind != KIND_STOCK;
}

bool AppGameScene::onTouchBegan(Touch* t) {
  // A finger takes over from the keyboard.
  keyboardCancel();
  keyboard_ = false;
  const Vec2 p = toTable(t->getLocation());
  // The first press of a double-click sent the card to its best place; the
  // second is not a tap of its own (which would cost points where the card
  // now gone uncovers one that cannot move).
  ignoredTouch_ = secondClick(*logic->board, p, t->getClicks());
  // A touch stops the solution shown, and does nothing else.
  if (solutionRunning_ || solutionAwaited_) {
    stopSolution();
    ignoredTouch_ = true;
  }
  if (logic->IsRunning() && !ignoredTouch_) logic->board->lbuttondown(p.x, p.y);
  return true;
}

void AppGameScene::onTouchMoved(Touch* t) {
  if (!logic->IsRunning() || ignoredTouch_) return;
  Vec2 p = toTable(t->getLocation());
  logic->board->mousemove(p.x, p.y);
}

void AppGameScene::onTouchEnded(Touch* t) {
  if (ignoredTouch_) {
    ignoredTouch_ = false;
    return;
  }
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
  Director::Get().replaceScene(AppGameScenePre::scene(), FADE_SECONDS);
}

void AppGameScene::leaveToMenu() {
  Director::Get().replaceScene(AppMainMenuScene::scene(), FADE_SECONDS);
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

void AppGameScene::onClickChooseButton(AppGameMenuPopup* popup) {
  popup->closemenu();
  AppSoundManager::Get()->stopallEffect();
  saveGame();
  Director::Get().replaceScene(AppGameChooserScene::scene(true), FADE_SECONDS);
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

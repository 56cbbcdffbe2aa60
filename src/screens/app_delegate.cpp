// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/app_delegate.h"

#include <cstdio>

#include "platform/application.h"
#include "platform/audio.h"
#include "platform/director.h"
#include "platform/host_bridge.h"
#include "platform/log.h"
#include "runtime/game_logic.h"
#include "screens/ad_bridge.h"
#include "screens/company_scene.h"
#include "screens/game_scene.h"
#include "screens/notice.h"
#include "screens/sound_output.h"
#include "screens/view_link.h"
#include "store/game_data.h"

using namespace platform;

// Carries the program from start-up to shutdown. Launching makes or reuses the view, fits the
// design resolution to it, connects logging, host callbacks and sound, and only then runs the
// first scene. Going to the background stops animation and effects, and returning resumes them.
// Destruction saves first, while the board and store are still there, then takes the layers down
// from the screens to the logic and audio.
AppDelegate* AppDelegate::instance_ = nullptr;

// Scales the frame height to a width of 320. A 480x800 frame gives 533.3, a ratio of 1.67, and
// keeps its proportions with ShowAll. An empty or negative size returns the struct's defaults,
// which also avoids dividing by zero.
DesignResolution designResolutionFor(float w, float h) {
  DesignResolution r;
  if (w <= 0 || h <= 0) return r;
  r.height = h * 320 / w;
  if (r.height / 320 > 1.5f) {
    r.policy = ResolutionPolicy::ShowAll;
  } else {
    // A ratio up to 1.5 means a height of at most 480, so this branch ends at 480: a 600x800 frame
    // gives 426.7, is raised, and is stretched to fit.
    if (r.height < 480) r.height = 480;
    r.policy = ResolutionPolicy::ExactFit;
  }
  return r;
}

AppDelegate::AppDelegate() : AppDelegate(Options{}) {}

AppDelegate::AppDelegate(const Options& options) : options_(options) {
  instance_ = this;
  AppGameScene::forgetTable();
  log("main: AppDelegate created");
}

AppDelegate::~AppDelegate() {
  saveAll();
  // The screens leave before the singletons they use are released.
  Director::Get().purge();
  // The drawing layer first: it unhooks itself from the logic it draws for.
  releaseGameLayer();
  BGameApp::Release();
  AudioPlayer::end();
  AppGameData::wakeMainThread = nullptr;
  // A delegate constructed later may have taken over the pointer, which must then stay.
  if (instance_ == this) instance_ = nullptr;
}

void AppDelegate::saveAll() {
  // A board that no game screen has filled in this run holds no game: its
  // move count would overwrite the saved one with 0.
  if (AppGameScene::tableBuiltThisRun() && BGameApp::Get()->GetLogic())
    BGameApp::Get()->GetLogic()->saveAtExit();
  AppGameData* g = AppGameData::Get();
  // Runs after saveAtExit, so that the board's state is in the store when it is written. Both
  // saves run before either result is tested, so a failed game save does not keep the settings
  // from being written.
  SaveResult game = g->SaveData();
  SaveResult settings = g->RecordSave();
  if (game && settings) {
    log("AppDelegate: saved");
    return;
  }
  // The player should hear of a game that could not be kept, trace or not.
  for (const SaveResult* r : {&game, &settings}) {
    if (*r) continue;
    log("AppDelegate: not saved: %s", r->reason.c_str());
    std::fprintf(stderr, "tablorum: the game could not be saved: %s\n", r->reason.c_str());
  }
}

bool AppDelegate::applicationDidFinishLaunching() {
  log("AppDelegate::applicationDidFinishLaunching()");
  Director& director = Director::Get();
  // A view set beforehand is kept, with its own size; the options' size and placement matter only
  // when one is created here.
  if (!director.getRenderView()) {
    Ref<RenderView> view =
        options_.headless
            ? RenderView::createHeadless(options_.width, options_.height)
            : RenderView::createWindow("Tablorum", options_.width, options_.height,
                                       options_.placed ? options_.x : RenderView::CENTRED,
                                       options_.placed ? options_.y : RenderView::CENTRED,
                                       options_.fullscreen);
    // Without a view the launch fails before any callback or hook is connected.
    if (!view) return false;
    director.setRenderView(view);
  }
  RenderView* view = director.getRenderView();
  Size frame = view->getFrameSize();
  DesignResolution r = designResolutionFor(frame.width, frame.height);
  AppGameData::Get()->designHeight = r.height;
  view->setDesignResolutionSize(r.width, r.height,
                                options_.letterbox ? ResolutionPolicy::ShowAll : r.policy);

  AppGameData::trace = [](const char* line) { log("%s", line); };
  BGameApp::Get()->GetLogic()->trace = [](const char* line) { log("%s", line); };
  registerAdCallbacks();
  // A host installed before launch stays in place; the desktop one only fills the gap.
  if (!HostBridge::Get().host()) installDesktopAdHost();
  connectSoundManager();

  director.setFrameHook(noticeStoreProblems);
  AppGameData::wakeMainThread = wakeFrameLoop;  // a failed save is told at once
  director.setDisplayStats(false);
  director.setAnimationInterval(1.0f / 60);
  AppCompanyScene::startGame = options_.startGame;
  director.runWithScene(AppCompanyScene::scene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  Director::Get().stopAnimation();
  AudioPlayer::Get().pauseAllEffects();
  AppGameData* g = AppGameData::Get();
  // The flag is touched only while inGameScene is 1, here and on the way back.
  if (g->inGameScene == 1) g->suspendedInGame = 1;
}

void AppDelegate::applicationWillEnterForeground() {
  Director::Get().startAnimation();
  AudioPlayer::Get().resumeAllEffects();
  AppGameData* g = AppGameData::Get();
  if (g->inGameScene == 1) g->suspendedInGame = 0;
}

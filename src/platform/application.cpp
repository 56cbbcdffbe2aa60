// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/audio.h"
#include "platform/bitmap_font.h"
#include "platform/director.h"
#include "platform/event.h"
#include "platform/glyph_atlas.h"
#include "platform/host_bridge.h"
#include "platform/log.h"
#include "platform/scheduler.h"
#include "platform/texture.h"

namespace platform {
namespace {

// Set by the constructor to the newest Application and read through getInstance(); null while
// there is none.
Application* gApplication = nullptr;

// Built on first use, which avoids depending on the order in which static objects are initialised.
std::vector<std::string>& urls() {
  static std::vector<std::string> list;
  return list;
}

}  // namespace

// The hints must be set before a subsystem starts, since SDL picks its driver then. Override
// priority makes them win over environment variables. Only video is started here; the audio hint
// serves a later opening of the audio device.
bool initSdl(bool headless) {
  if (headless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log("SDL: %s", SDL_GetError());
    return false;
  }
  return true;
}

// The order matters: the director lets go of its scenes before the caches behind them are emptied,
// and SDL itself goes last, because textures and audio have to be released while it is still up.
void shutdown() {
  Director::Get().purge();
  GlyphAtlas::clear();
  FontCache::Get().removeAll();
  AnimationCache::Get().removeAll();
  SpriteFrameCache::Get().removeSpriteFrames();
  TextureCache::Get().removeAllTextures();
  drainReleasePool();
  AudioPlayer::end();
  HostBridge::Get().reset();
  clearOpenedURLs();
  IMG_Quit();
  SDL_Quit();
}

// Having no view counts as headless: the address is recorded and the call reports success.
bool openURL(const std::string& url) {
  RenderView* v = Director::Get().getRenderView();
  if (!v || v->isHeadless()) {
    urls().push_back(url);
    return true;
  }
  return SDL_OpenURL(url.c_str()) == 0;
}

const std::vector<std::string>& openedURLs() {
  return urls();
}
void clearOpenedURLs() {
  urls().clear();
}

void wakeFrameLoop() {
  // SDL copies the event into its queue, so a local is enough.
  SDL_Event e{};
  e.type = SDL_USEREVENT;  // handled as nothing: it only ends the wait
  SDL_PushEvent(&e);
}

int keyCodeFromSdl(int key) {
  if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) return keys::kBack;
  // The offset keeps these codes clear of the back key's: Return, 13 in SDL, becomes 1013.
  return 1000 + key;
}
// The keys constants must agree with keyCodeFromSdl; a value that differs from SDL's stops the
// build here instead of leaving a dead key.
static_assert(keys::kEnter == 1000 + SDLK_RETURN && keys::kSpace == 1000 + SDLK_SPACE);
static_assert(keys::kLeft == 1000 + SDLK_LEFT && keys::kRight == 1000 + SDLK_RIGHT);
static_assert(keys::kUp == 1000 + SDLK_UP && keys::kDown == 1000 + SDLK_DOWN);
static_assert(keys::kKeypadEnter == 1000 + SDLK_KP_ENTER && keys::letter('U') == 1000 + SDLK_u);
static_assert(keys::kTab == 1000 + SDLK_TAB && keys::kF1 == 1000 + SDLK_F1 &&
              keys::kF5 == 1000 + SDLK_F5);

// Each KMOD mask covers the left and the right key, so either one sets the same bit. Other
// modifiers, such as Caps Lock, are dropped.
int modifiersFromSdl(int mod) {
  return ((mod & KMOD_SHIFT) ? keys::kShift : 0) | ((mod & KMOD_CTRL) ? keys::kCtrl : 0) |
         ((mod & KMOD_ALT) ? keys::kAlt : 0);
}

namespace {

// Used for press and release alike, so the game sees neither half of a window key.
bool windowKey(const SDL_Keysym& k) {
  const bool enter = k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER;
  return k.sym == SDLK_F11 || (enter && (k.mod & KMOD_ALT));
}

}  // namespace

Application::Application() {
  gApplication = this;
}

Application::~Application() {
  // A newer Application may have taken the place; it must not be cleared by an older one going
  // away.
  if (gApplication == this) gApplication = nullptr;
}

Application* Application::getInstance() {
  return gApplication;
}

void Application::handleEvent(const SDL_Event& e) {
  Director& d = Director::Get();
  RenderView* view = d.getRenderView();
  // Scales window points to frame pixels before the view maps them: in a window 800 points wide
  // with a frame of 1600 pixels, x = 100 becomes 200. A window of zero size keeps the scale at 1,
  // which avoids dividing by zero.
  auto toDesign = [&](int x, int y) {
    // Mouse positions are in window points; the renderer may have more pixels (high DPI).
    float sx = 1, sy = 1;
    if (view && view->sdlWindow()) {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(view->sdlWindow(), &ww, &wh);
      if (ww > 0 && wh > 0) {
        sx = view->getFrameSize().width / float(ww);
        sy = view->getFrameSize().height / float(wh);
      }
    }
    return view ? view->pixelToDesign({float(x) * sx, float(y) * sy}) : Vec2(float(x), float(y));
  };
  EventDispatcher& ev = EventDispatcher::Get();
  switch (e.type) {
    case SDL_QUIT:
      d.end();
      break;
    case SDL_MOUSEBUTTONDOWN:
      // mouseDown_ pairs each press with one release, so the dispatcher sees a single touch at a
      // time; other buttons are ignored.
      if (e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
        mouseDown_ = true;
        ev.touchBegan(toDesign(e.button.x, e.button.y), e.button.clicks);
      }
      break;
    case SDL_MOUSEMOTION:
      // Kept for the wheel case, which takes its position from here.
      pointer_ = toDesign(e.motion.x, e.motion.y);
      if (mouseDown_)
        ev.touchMoved(pointer_);
      else
        ev.pointerHovered(pointer_);
      break;
    case SDL_MOUSEWHEEL:
      ev.wheel(pointer_, float(e.wheel.y));
      break;
    case SDL_TEXTINPUT:
      ev.textInput(e.text.text);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        ev.touchEnded(toDesign(e.button.x, e.button.y));
      }
      break;
    case SDL_KEYDOWN:
      // F11 and Alt+Enter are the window's: full screen and back.
      if (windowKey(e.key.keysym)) {
        // Key repeats are ignored, or holding the key would flip the window back and forth.
        if (view && !e.key.repeat) view->setFullscreen(!view->isFullscreen());
        Director::Get().requestRedraw();
        break;
      }
      // A text field takes Backspace as an erase (repeating while held).
      if (e.key.keysym.sym == SDLK_BACKSPACE && textInputOn())
        ev.textInput("\b");
      else if (!e.key.repeat)
        ev.keyPressed(keyCodeFromSdl(e.key.keysym.sym), modifiersFromSdl(e.key.keysym.mod));
      break;
    case SDL_KEYUP:
      if (windowKey(e.key.keysym)) break;
      // While text input is on, the press went out as text and not as a key, so its release is
      // held back too.
      if (e.key.keysym.sym == SDLK_BACKSPACE && textInputOn()) break;
      ev.keyReleased(keyCodeFromSdl(e.key.keysym.sym), modifiersFromSdl(e.key.keysym.mod));
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && view) view->frameSizeChanged();
      if ((e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
           e.window.event == SDL_WINDOWEVENT_MOVED) &&
          view)
        view->windowMoved();
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        Director::Get().requestRedraw();
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) applicationDidEnterBackground();
      if (e.window.event == SDL_WINDOWEVENT_RESTORED) applicationWillEnterForeground();
      break;
    default:
      break;
  }
}

// With no frames to sleep through, or once the director has ended, this must not block, and the
// caller goes straight to its frame.
bool Application::waitForWork() {
  Director& d = Director::Get();
  const int idle = d.idleFrames();
  if (idle <= 0 || d.isEnded()) return false;
  const double interval = double(d.getAnimationInterval());
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const Uint64 start = SDL_GetPerformanceCounter();
  int timeoutMs = -1;  // no timer: only an event brings work
  // Rounded up so as not to wake before the timer is due: 100 idle frames at 1/60 s are 1666.7 ms
  // and wait 1667. The cap keeps the value within an int.
  if (idle != Scheduler::kNoWork)
    timeoutMs = int(std::min(double(INT_MAX / 2), std::ceil(double(idle) * interval * 1000)));
  SDL_Event e;
  // This takes the first event off the queue, so it has to be handled below before the rest are
  // polled.
  const bool woken = SDL_WaitEventTimeout(&e, timeoutMs) != 0;
  if (idle != Scheduler::kNoWork) {
    const double slept = double(SDL_GetPerformanceCounter() - start) / double(freq);
    // Only whole frames slept through are skipped, and no more than were idle: waking after 0.11 s
    // at 1/60 s is 6.6 frames and skips 6. When no timer is pending there is nothing to count
    // down, and this is left out.
    d.skipIdleFrames(int(std::min(double(idle), std::floor(slept / interval))));
  }
  if (woken) {
    handleEvent(e);
    while (SDL_PollEvent(&e)) handleEvent(e);
  }
  return true;
}

int Application::run() {
  if (!initSdl(false)) return 1;
  if (auto mixer = MixerAudioPlayer::open()) AudioPlayer::install(std::move(mixer));
  initRenderAttributes();
  Director& d = Director::Get();
  // Launching has to leave a render view behind; without one the loop is not entered.
  if (!applicationDidFinishLaunching() || !d.getRenderView()) return 1;
  const Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 next = SDL_GetPerformanceCounter();
  while (!d.isEnded()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
    // An event just handled may have ended the director; without this check one more frame would
    // run, or the loop would go to sleep.
    if (d.isEnded()) break;
    if (waitForWork()) {
      next = SDL_GetPerformanceCounter();  // frames count again from the wake
      if (d.isEnded()) break;
    }
    d.mainLoop();
    // Fixed frames: wait for the next frame's time (vsync may already have).
    next += Uint64(double(d.getAnimationInterval()) * double(freq));
    // The due time advances by a fixed interval and not from the present, so a slightly late frame
    // is made up by a shorter wait after it. Only when more than a quarter of a second behind does
    // the schedule start afresh.
    Uint64 now = SDL_GetPerformanceCounter();
    if (now < next)
      SDL_Delay(Uint32((next - now) * 1000 / freq));
    else if (now - next > freq / 4)
      next = now;  // far behind (a stall): do not race to catch up
  }
  return 0;
}

}  // namespace platform

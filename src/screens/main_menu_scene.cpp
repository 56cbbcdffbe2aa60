// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/main_menu_scene.h"

#include <cstdlib>

#include "catalogue/game_type.h"
#include "catalogue/language.h"
#include "platform/application.h"
#include "platform/director.h"
#include "platform/event.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/menu.h"
#include "platform/render_view.h"
#include "platform/sprite.h"
#include "runtime/sound_manager.h"
#include "screens/button_label.h"
#include "screens/chooser_scene.h"
#include "screens/company_scene.h"
#include "screens/custom_menu_sprite.h"
#include "screens/dialog_popups.h"
#include "screens/game_choice.h"
#include "screens/view_link.h"
#include "store/game_data.h"

using namespace platform;

#ifndef TABLORUM_STORE_PAGE
// Used only when the build has not defined the address itself.
#define TABLORUM_STORE_PAGE ""
#endif

std::string storePageUrl() {
  const char* env = std::getenv("TABLORUM_STORE_PAGE");
  // A variable that is set but empty counts as not set, and the build's value is used.
  return env && *env ? env : TABLORUM_STORE_PAGE;
}

// When init() fails the scene is still returned, only without the layer, so callers get a scene in
// both cases.
Ref<Scene> AppMainMenuScene::scene() {
  Ref<Scene> s = Scene::create();
  Ref<AppMainMenuScene> layer(new AppMainMenuScene);
  if (layer->init()) s->addChild(layer);
  return s;
}

namespace {

// Null when the label cannot be made, which makes init() fail. The corner anchor set here is
// replaced by a top centre one in init().
Ref<Label> titleLabel(const char* font, const char* text, float x, float y) {
  Ref<Label> l = Label::createWithBMFont(font, text, TextAlign::Left);
  if (!l) return nullptr;
  l->setAnchorPoint({0, 1});
  l->setScale(0.48f);
  l->setPosition(x, y);
  return l;
}

}  // namespace

bool AppMainMenuScene::init() {
  log("AppMainMenuScene::init()");
  Director& d = Director::get();
  Size visible = d.getVisibleSize();
  AppGameData* g = AppGameData::Get();
  // The design height, once set, takes precedence over the visible one; the layout below measures
  // down from it.
  const float H = g->designHeight > 0 ? g->designHeight : visible.height;
  const float W = visible.width;

  // A window wider than tall: the title and the fan of cards on the left,
  // the buttons in a column on the right. Else one above the other.
  const Rect window = d.getWindowRect();
  // With H at 480, a window more than 600 units wide gets the two-column layout.
  const bool wide = window.size.width > H * 1.25f;
  // The window may begin left of the design area, so its own left edge is the base. A window from
  // -160 and 640 wide puts the title at -160 + 192 = 32 and the buttons at -160 + 448 = 288, with
  // 320 units for the title.
  const float lx = wide ? window.minX() + window.size.width * 0.3f : W / 2;
  const float rx = wide ? window.minX() + window.size.width * 0.7f : W / 2;
  const float titleRoom = wide ? window.size.width * 0.5f : W - 24;

  Ref<Sprite> background = Sprite::create("background00.png");
  // The title names the game that New Game deals.
  Ref<Label> title1 =
      titleLabel("font.fnt", BGameType[gameForNewDeal()].name, lx, H - (wide ? 60 : 46));
  Ref<Label> title2 = titleLabel("font1.fnt", tr("Solitaire"), lx, H - (wide ? 92 : 70));
  Ref<Sprite> logo = Sprite::create("applogo.png");
  // Checked together before any is used; a missing picture or font leaves the scene without this
  // layer.
  if (!background || !title1 || !title2 || !logo) return false;
  title1->setTag(TITLE_TAG);
  for (Label* t : {title1.get(), title2.get()}) {
    t->setAnchorPoint({0.5f, 1});
    // A long name is made smaller to fit the screen's width.
    t->fitInto(titleRoom, 0, t->getScale() * (wide ? 1.3f : 1));
  }
  if (RenderView* view = d.getRenderView()) view->setTitle("Tablorum");
  // The felt covers the whole window.
  background->setScale(0.5f);
  background->setPosition(window.midX(), window.midY());
  addChild(background, 0);
  showScreenBackground(background, "background00", window.midX(), window.midY(), window.size.width,
                       window.size.height);
  addChild(title1, 0);
  addChild(title2, 0);
  logo->setAnchorPoint({0.5f, 1});
  // The logo shrinks in a low window: an H of 380 gives 230 / 440, about 0.52, while 480 would
  // give 0.75 and is held at 0.6.
  logo->setScale(wide ? std::min(0.6f, (H - 150) / 440) : 0.34f);
  logo->setPosition(lx, H - (wide ? 130 : 100));
  addChild(logo, 2);

  struct Button {
    const char* image;
    const char* word;  // written on it; null for a round button of an icon
    void (AppMainMenuScene::*handler)(MenuItem*);
    float scale, x, y;
    int tag;
  };
  // New Game has to stay the first row: it has no tag (-1), and the wide layout finds it as the
  // menu's first child. The positions here are those of the narrow layout; the wide one moves the
  // buttons afterwards.
  const Button buttons[] = {
      {"appmainmenunew.png", tr("New Game"), &AppMainMenuScene::ButtonNewPressed, 0.6f, W / 2,
       H - 290, -1},
      {"appmainmenucontinue1.png", tr("Continue"), &AppMainMenuScene::ButtonContinuePressed, 0.4f,
       W / 2, H - 340, CONTINUE_TAG},
      {"apprbuttonurl.png", tr("Rate"), &AppMainMenuScene::ButtonUrlPressed, 0.5f, 230, H - 410,
       RATE_TAG},
      {"apprbuttonbclose.png", nullptr, &AppMainMenuScene::ButtonClosePressed, 0.4f, 300, H - 22,
       CLOSE_TAG},
      {"apprbuttonsound.png", nullptr, &AppMainMenuScene::ButtonSoundPressed, 0.4f, 296, H - 290,
       SOUND_TAG},
      {"appmainmenuchoose.png", tr("Choose Game"), &AppMainMenuScene::ButtonChoosePressed, 0.4f,
       W / 2, H - 455, CHOOSE_TAG},
  };
  Ref<Menu> menu = Menu::create();
  menu->setPosition(0, 0);
  // Rate opens the game's page in a store: without one, there is no button
  // (and nothing opens a browser); the others keep their places.
  const bool storePage = !storePageUrl().empty();
  for (const Button& b : buttons) {
    if (b.tag == RATE_TAG && !storePage) continue;
    // Copied out of the row because the callback outlives this array, which is gone when init()
    // returns.
    auto handler = b.handler;
    auto callback = [this, handler](MenuItem* m) { (this->*handler)(m); };
    Ref<AppCustomMenuSprite> item =
        b.word ? labelledButton(b.image, ButtonFace::Pill, b.word, callback)
               : AppCustomMenuSprite::create(b.image, callback);
    if (!item) return false;
    item->setScale(b.scale);
    item->setPosition(b.x, b.y);
    if (b.tag >= 0) item->setTag(b.tag);
    menu->addItem(item);
  }
  if (wide) {
    // The column: New Game, Continue, Choose Game, Rate (its place kept when
    // there is none), the sound switch beside New Game, Close in the corner.
    std::vector<Node*> column;
    Node* continueButton = menu->getChildByTag(CONTINUE_TAG);
    // The first row is never skipped, so this child is there with or without a Rate button.
    Node* newButton = menu->getChildren()[0].get();
    // Only the column leaves it out. The button itself stays in the menu and is hidden further
    // down.
    if (g->finished != 0) continueButton = nullptr;  // hidden: no gap for it
    for (Node* n : {newButton, continueButton, menu->getChildByTag(CHOOSE_TAG)})
      if (n) {
        // New Game goes from 0.6 to 0.75, Continue and Choose Game from 0.4 to 0.5. Rate keeps its
        // size.
        n->setScale(n->getScale() * 1.25f);
        column.push_back(n);
      }
    Node* rate = menu->getChildByTag(RATE_TAG);
    // An empty node, never added to the menu, that takes Rate's place in the column when there is
    // no such button.
    Ref<Node> slot = Node::create();
    slot->setContentSize({200, 80 * 0.5f});
    column.push_back(rate ? rate : slot.get());
    layoutColumn(column, rx, H - 90, 60, 26);
    Node* sound = menu->getChildByTag(SOUND_TAG);
    // Half of New Game's drawn width plus 34. A button 300 wide at a scale of 0.75 puts the switch
    // 112.5 + 34 = 146.5 right of the column's centre. It must come after layoutColumn(), which
    // settles the height read here.
    sound->setPosition(rx + newButton->getContentSize().width * newButton->getScale() / 2 + 34,
                       newButton->getPositionY());
    sound->setScale(0.5f);
    // Measured from the window's right edge, which in a wide window need not be that of the design
    // area.
    menu->getChildByTag(CLOSE_TAG)->setPosition(window.maxX() - 24, H - 24);
  }
  Node* sound = menu->getChildByTag(SOUND_TAG);
  Ref<Sprite> mute = Sprite::create("apprbuttonbackslash.png");
  if (!mute) return false;
  // The mark is a child of the button and is centred in the button's own unscaled units, so it
  // follows the button wherever the layout moved it and at whatever scale.
  Size ss = sound->getContentSize();
  mute->setPosition(ss.width / 2, ss.height / 2);
  sound->addChild(mute, 0, MUTE_MARK_TAG);
  addChild(menu, 2, MENU_TAG);
  // Borrowed: the layer holds the menu as its child. ButtonSoundPressed() uses it to find the mute
  // mark again.
  menu_ = menu.get();

  AppSoundManager* sounds = AppSoundManager::Get();
  // The mark and the volume both follow the saved setting, so the screen and the sound agree from
  // the start.
  mute->setVisible(!g->soundOn);
  sounds->setEffectsVolume(g->soundOn ? 1.0f : 0.0f);
  // Continue only while a game is in progress; hidden, it takes no touch.
  menu->getChildByTag(CONTINUE_TAG)->setVisible(g->finished == 0);

  scheduleUpdate();
  setKeyboardEnabled(true);
  return true;
}

void AppMainMenuScene::onEnter() {
  log("AppMainMenuScene::onEnter()");
  Layer::onEnter();
}

void AppMainMenuScene::onEnterTransitionDidFinish() {
  log("AppMainMenuScene::onEnterTransitionDidFinish()");
  Layer::onEnterTransitionDidFinish();
}

void AppMainMenuScene::onExit() {
  log("AppMainMenuScene::onExit()");
  Layer::onExit();
}

void AppMainMenuScene::ButtonNewPressed(MenuItem*) {
  AppGameData* g = AppGameData::Get();
  // The game last chosen, the featured game until the player chooses one.
  g->selGame = gameForNewDeal();
  // The next scene is created without arguments, so the choice travels in the shared game data and
  // has to be written before the scene is replaced.
  g->dealt = 0;
  g->replayDeal = 0;
  Director::get().replaceScene(AppGameScenePre::scene(), FADE_SECONDS);
}

void AppMainMenuScene::ButtonContinuePressed(MenuItem*) {
  AppGameData* g = AppGameData::Get();
  // The game in progress may differ from the one last chosen, so it is selected again here. Unlike
  // New Game, this leaves `dealt` as it is.
  g->selGame = g->curGame;
  g->replayDeal = 0;
  Director::get().replaceScene(AppGameScenePre::scene(), FADE_SECONDS);
}

void AppMainMenuScene::ButtonChoosePressed(MenuItem*) {
  Director::get().replaceScene(AppGameChooserScene::scene(), FADE_SECONDS);
}

void AppMainMenuScene::ButtonUrlPressed(MenuItem*) {
  // Read again at each press, not remembered from init(); an empty address opens nothing.
  std::string url = storePageUrl();
  if (!url.empty()) openURL(url);
}

void AppMainMenuScene::ButtonSoundPressed(MenuItem*) {
  AppGameData* g = AppGameData::Get();
  g->soundOn = g->soundOn ? 0 : 1;
  // Saved at once, so the setting does not depend on how the program ends.
  g->RecordSave();
  if (Node* button = menu_->getChildByTag(SOUND_TAG))
    if (Node* mark = button->getChildByTag(MUTE_MARK_TAG)) mark->setVisible(!g->soundOn);
  // Effects are silenced by a volume of 0, the same rule as in init().
  AppSoundManager::Get()->setEffectsVolume(g->soundOn ? 1.0f : 0.0f);
}

// Also called with null from the quit question, so the argument must stay unused.
void AppMainMenuScene::ButtonClosePressed(MenuItem*) {
  Director::get().end();
}

void AppMainMenuScene::onKeyReleased(int keyCode) {
  // While the question is open the key is ignored here, so a second one is not stacked on the
  // first.
  if (keyCode != keys::kBack || confirm_) return;
  // Escape asks first: a stray key should not end the program.
  Ref<AppMainMenuScene> self(this);
  // Both answers hold a reference to this scene, so it is still there when one of them runs. Both
  // also clear confirm_, without which Escape could not ask again.
  Ref<AppConfirmPopup> p = AppConfirmPopup::open(
      tr("Quit Tablorum?"), "", tr("Quit"), tr("Stay"),
      [self] {
        self->confirm_ = nullptr;
        self->ButtonClosePressed(nullptr);
      },
      [self] { self->confirm_ = nullptr; });
  // Not an owning pointer. If the popup could not be opened it is null, and the next Escape tries
  // again.
  confirm_ = p.get();
}

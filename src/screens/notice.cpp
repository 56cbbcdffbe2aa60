// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/notice.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "catalogue/language.h"
#include "platform/director.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "screens/popup.h"
#include "store/game_data.h"

using namespace platform;

namespace {

constexpr int SHOWN_FRAMES = 6 * 60;
constexpr int FADE_FRAMES = 30;
constexpr float TEXT_SCALE = 0.3f;
constexpr float MARGIN = 8;
constexpr int NOTICE_DEPTH = AppPopup::TOP_DEPTH;

// The notice showing: its text and the frames it has left. It outlives the
// screen it first showed on (a notice at start would go with the logo).
std::string shownText;
int framesLeft = 0;

// The player's words for a problem line of the store, in the player's
// language, with the store's own line after them: the file and the system's
// reason, as a report of the fault would quote them.
std::string forThePlayer(const std::string& line) {
  const std::string running = "the game is already running with the data directory ";
  if (line.rfind(running, 0) == 0) {
    char text[1200];
    std::snprintf(text, sizeof text,
                  // TRANSLATORS: %s is the folder the game keeps its files in.
                  tr("The game is already running with the folder %s; this copy saves nothing."),
                  line.substr(running.size()).c_str());
    return text;
  }
  if (line.find(" not saved: ") != std::string::npos)
    return std::string(tr("The game could not be saved; the last save is kept:")) + "\n" + line;
  return std::string(tr("A saved file could not be read:")) + "\n" + line;
}

Node* build(Scene* scene, const std::string& text) {
  Director& d = Director::get();
  const Size win = d.getWinSize();
  const Size visible = d.getVisibleSize();
  const Vec2 origin = d.getVisibleOrigin();
  const float width = visible.width > 0 ? visible.width : win.width;
  Ref<Label> label = Label::createWithBMFont("font.fnt", text, TextAlign::Left);
  if (!label) return nullptr;
  label->setMaxLineWidth((width - 4 * MARGIN) / TEXT_SCALE);
  label->setScale(TEXT_SCALE);
  label->setAnchorPoint({0, 1});
  label->setColor({255, 236, 170});
  const float boxH = label->getContentSize().height * TEXT_SCALE + 2 * MARGIN;
  // Below the game screen's toolbar.
  const float top = (visible.height > 0 ? origin.y + visible.height : win.height) - 64;
  Ref<Node> notice = Node::create();
  notice->setCascadeOpacityEnabled(true);
  Ref<DrawNode> box = DrawNode::create();
  box->drawSolidRect({origin.x + MARGIN, top - boxH}, {origin.x + width - MARGIN, top},
                     {0.08f, 0.05f, 0.02f, 0.85f});
  notice->addChild(box, 0);
  label->setPosition(origin.x + 2 * MARGIN, top - MARGIN);
  notice->addChild(label, 1);
  // Above every layer of every screen, popups included (at the top depth
  // too: a popup opened later is put back under it, each frame).
  scene->addChild(notice, NOTICE_DEPTH, NOTICE_TAG);
  return notice.get();
}

}  // namespace

Node* showNotice(const std::string& text) {
  Scene* scene = Director::get().getRunningScene();
  if (!scene) return nullptr;
  if (Node* old = scene->getChildByTag(NOTICE_TAG)) old->removeFromParent();
  shownText = text;
  framesLeft = SHOWN_FRAMES;
  return build(scene, text);
}

bool noticeStoreProblems() {
  std::vector<std::string> problems = AppGameData::Get()->takeProblems();
  if (!problems.empty()) {
    std::string text;
    for (const std::string& p : problems) {
      std::fprintf(stderr, "tablorum: %s\n", p.c_str());
      log("notice: %s", p.c_str());
      if (!text.empty()) text += '\n';
      text += forThePlayer(p);
    }
    showNotice(text);
    return framesLeft > 0;
  }
  if (framesLeft <= 0) return false;
  Scene* scene = Director::get().getRunningScene();
  if (!scene) return true;
  Node* notice = scene->getChildByTag(NOTICE_TAG);
  if (!notice) notice = build(scene, shownText);  // the screen changed
  if (!notice) return true;
  if (scene->getChildren().back().get() != notice) {
    Ref<Node> keep(notice);
    scene->removeChild(notice, false);
    scene->addChild(keep, NOTICE_DEPTH, NOTICE_TAG);
  }
  if (--framesLeft == 0) {
    notice->removeFromParent();
    return false;
  }
  notice->setOpacity(uint8_t(255 * std::min(framesLeft, FADE_FRAMES) / FADE_FRAMES));
  return true;
}

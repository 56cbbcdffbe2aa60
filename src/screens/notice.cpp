#include "screens/notice.h"

#include <cstdio>

#include "platform/action.h"
#include "platform/director.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "store/game_data.h"

using namespace platform;

namespace {

constexpr float SHOWN_SECONDS = 6;
constexpr float TEXT_SCALE = 0.4f;
constexpr float MARGIN = 8;

// The player's words for a problem line of the store.
std::string forThePlayer(const std::string& line) {
  if (line.find(" not saved: ") != std::string::npos) return "The game could not be saved: " + line;
  if (line.rfind("the game is already running", 0) == 0) return line;
  return "A saved file could not be read: " + line;
}

}  // namespace

Node* showNotice(const std::string& text) {
  Director& d = Director::get();
  Scene* scene = d.getRunningScene();
  if (!scene) return nullptr;
  if (Node* old = scene->getChildByTag(NOTICE_TAG)) old->removeFromParent();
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
  const Size text_size = label->getContentSize();
  const float boxH = text_size.height * TEXT_SCALE + 2 * MARGIN;
  const float top = (visible.height > 0 ? origin.y + visible.height : win.height) - 46;

  Ref<Node> notice = Node::create();
  notice->setCascadeOpacityEnabled(true);
  Ref<DrawNode> box = DrawNode::create();
  box->drawSolidRect({origin.x + MARGIN, top - boxH}, {origin.x + width - MARGIN, top},
                     {0.08f, 0.05f, 0.02f, 0.85f});
  notice->addChild(box, 0);
  label->setPosition(origin.x + 2 * MARGIN, top - MARGIN);
  notice->addChild(label, 1);
  // Above every layer of every screen, popups included.
  scene->addChild(notice, 1 << 20, NOTICE_TAG);
  Node* shown = notice.get();
  notice->runAction(Sequence::create(DelayTime::create(SHOWN_SECONDS), FadeOut::create(0.5f),
                                     CallFunc::create([shown] { shown->removeFromParent(); })));
  return shown;
}

void noticeStoreProblems() {
  std::vector<std::string> problems = AppGameData::Get()->takeProblems();
  if (problems.empty()) return;
  std::string text;
  for (const std::string& p : problems) {
    std::fprintf(stderr, "tablorum: %s\n", forThePlayer(p).c_str());
    log("notice: %s", p.c_str());
    if (!text.empty()) text += '\n';
    text += forThePlayer(p);
  }
  showNotice(text);
}

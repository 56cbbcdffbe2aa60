// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu, the pause menu, the rules and the chooser at window shapes
// from a wide desktop to a small phone: everything inside the window, no
// button over another, wide windows used across their width, and text large
// enough to read.
#include <string>
#include <vector>

#include "platform/director.h"
#include "screens/chooser_scene.h"
#include "screens/game_menu_popup.h"
#include "screens/help_popup.h"
#include "screens_fixture.h"

using namespace platform;

namespace {

struct Shape {
  int width, height;
  bool wide() const { return width > height; }
};
const Shape kShapes[] = {{1920, 1080}, {1280, 720}, {450, 800}, {800, 1200}, {320, 480}};

class WindowShapesTest : public ScreensTest {
 protected:
  // A node's box in engine coordinates.
  static Rect box(Node* n) {
    const Size s = n->getContentSize();
    const Vec2 a = n->convertToWorldSpace({0, 0}), b = n->convertToWorldSpace({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  static bool inside(const Rect& r, const Rect& outer) {
    return r.minX() >= outer.minX() - 0.5f && r.maxX() <= outer.maxX() + 0.5f &&
           r.minY() >= outer.minY() - 0.5f && r.maxY() <= outer.maxY() + 0.5f;
  }
  static bool overlap(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() - 0.5f && b.minX() < a.maxX() - 0.5f && a.minY() < b.maxY() - 0.5f &&
           b.minY() < a.maxY() - 0.5f;
  }
  // Every shown item of `menu` inside `room` and clear of the others.
  void expectApart(Node* menu, const Rect& room) {
    std::vector<Rect> boxes;
    for (auto& c : menu->getChildren())
      if (c->isVisible()) boxes.push_back(box(c.get()));
    ASSERT_FALSE(boxes.empty());
    for (size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_TRUE(inside(boxes[i], room)) << "item " << i;
      for (size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(overlap(boxes[i], boxes[j])) << "items " << i << " and " << j;
    }
  }
  // Pixels a design unit is drawn with.
  float pixelsPerUnit() { return h->director().getRenderView()->getScaleY(); }
};

TEST_F(WindowShapesTest, TheMainMenuAndThePauseMenuFitEveryWindowAndUseAWideOne) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    width = s.width;
    height = s.height;
    launch();
    auto* menu = waitFor<AppMainMenuScene>();
    ASSERT_NE(menu, nullptr);
    const Rect window = h->director().getWindowRect();
    Node* buttons = menu->getChildByTag(AppMainMenuScene::MENU_TAG);
    expectApart(buttons, window);
    // A wide window puts the buttons right of the middle, the title left.
    if (s.wide()) {
      EXPECT_GT(box(mainMenuNewButton()).minX(), window.midX());
      EXPECT_LT(box(menu->getChildByTag(AppMainMenuScene::TITLE_TAG)).maxX(), window.midX());
    }

    tapNode(mainMenuNewButton());
    ASSERT_NE(waitFor<AppGameScene>(), nullptr);
    step(150);
    h->back();
    step(30);
    auto* pause = popup<AppGameMenuPopup>();
    ASSERT_NE(pause, nullptr);
    const Rect frame = box(pause->frame());
    EXPECT_TRUE(inside(frame, window));
    expectApart(pause->buttonMenu(), frame);
    // Wide: more than the phone column's 320 units.
    if (s.wide()) EXPECT_GT(frame.size.width, 400);
    close();
  }
}

TEST_F(WindowShapesTest, TheRulesAreReadableAndThePreviewLargeAtEveryShape) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    width = s.width;
    height = s.height;
    ASSERT_NE(startNewGame(), nullptr);
    step(150);
    tapNode(h->find(screen<AppGameScene>(),
                    {AppGameScene::PANEL_TAG, AppGameScene::TOOLBAR_TAG, AppGameScene::HELP}));
    step(30);
    auto* rules = popup<AppGameMenuHelpPopup>();
    ASSERT_NE(rules, nullptr);
    const Rect window = h->director().getWindowRect();
    EXPECT_TRUE(inside(box(rules->frame()), window));
    auto* text = dynamic_cast<Label*>(
        rules->getScrollView()->getContainer()->getChildren()[0]->getChildByTag(
            AppGameMenuHelpPopup::RULES));
    ASSERT_NE(text, nullptr);
    // A line of the rules: its height in pixels (the font's line is 44 units).
    const Rect r = box(text);
    const float line = r.size.height / float(std::max(1, text->getLineCount())) * pixelsPerUnit();
    EXPECT_GE(line, 0.9f * 14 * std::min(1.0f, float(s.height) / 800)) << "pixels a line";
    EXPECT_LE(r.maxX(), box(rules->frame()).maxX());
    close();

    launch();
    ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
    h->run(AppGameChooserScene::scene());
    auto* chooser = waitFor<AppGameChooserScene>();
    ASSERT_NE(chooser, nullptr);
    step(3);
    const Size picture = chooser->pictureSize();
    // As wide as the old phone column's preview at least; a wide window's
    // several times that.
    EXPECT_GE(picture.width, 108);
    if (s.wide()) EXPECT_GE(picture.width, 300);
    EXPECT_TRUE(inside(box(chooser->getChildByTag(AppGameChooserScene::PICTURE_TAG)), window));
    close();
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen in the pseudo-language, whose every text is bracketed and
// lengthened: a text shown without going through the message catalogue
// stands out unbracketed, and a text too long for its place would run out of
// it (past its popup's frame, its list's width, its button or the window, or
// over another text of its place).
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "catalogue/language.h"
#include "platform/menu.h"
#include "platform/scroll_view.h"
#include "screens/chooser_scene.h"
#include "screens/game_choice.h"
#include "screens/game_menu_popup.h"
#include "screens/help_popup.h"
#include "screens/notice.h"
#include "screens/popup.h"
#include "screens/result_popup.h"
#include "screens_fixture.h"

using namespace platform;

namespace {

class PseudoLanguageTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    ::setenv("LANGUAGE", "pseudo", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    useLanguage(TABLORUM_BINARY_DIR "/locale");
    for (int g : choosableGames()) names.insert(gameName(g));
  }
  void TearDown() override {
    ScreensTest::TearDown();
    ::setenv("LC_ALL", "C", 1);
    useLanguage(TABLORUM_BINARY_DIR "/locale");
  }

  std::set<std::string> names;  // game names stay as they are

  static Rect worldBox(const Node* n) {
    const Size s = n->getContentSize();
    const Vec2 a = n->convertToWorldSpace({0, 0}), b = n->convertToWorldSpace({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  }
  static bool shown(const Node* n) {
    for (; n; n = n->getParent())
      if (!n->isVisible()) return false;
    return true;
  }
  // A line the player reads that needs no translation: a game's name, or
  // numbers and signs only.
  bool needsNoTranslation(const std::string& line) const {
    if (names.count(line)) return true;
    for (unsigned char c : line)
      if (std::isalpha(c) || c >= 0x80) return false;
    return true;
  }

  // Every fault of the texts shown under `root`, one line each.
  std::vector<std::string> faults(Node* root, const std::string& screen) {
    struct Shown {
      Label* label;
      Rect box;
      const Node* place;
    };
    std::vector<Shown> labels;
    struct Button {
      const Node* item;
      Rect box;
      const Node* place;
    };
    std::vector<Button> buttons;
    std::vector<std::string> out;
    const Rect window = Director::get().getWindowRect();
    std::function<void(Node*, const Node*, const ScrollView*, const Node*)> walk =
        [&](Node* n, const Node* frame, const ScrollView* list, const Node* onButton) {
          if (auto* p = dynamic_cast<AppPopup*>(n)) frame = p->frame();
          if (auto* sv = dynamic_cast<ScrollView*>(n)) list = sv;
          if (auto* item = dynamic_cast<MenuItem*>(n); item && shown(item))
            buttons.push_back({item, worldBox(item), frame}), onButton = item;
          if (auto* l = dynamic_cast<Label*>(n); l && shown(l) && !l->getString().empty()) {
            std::istringstream in(l->getString());
            for (std::string line; std::getline(in, line);) {
              if (line.rfind(" -", 0) == 0) line = line.substr(2);  // a list's dash
              if (line == " " || line.empty() || needsNoTranslation(line)) continue;
              if (line.size() < 2 || line.front() != '[' || line.back() != ']')
                out.push_back(screen + ": not translated: \"" + line + "\"");
            }
            const Rect box = worldBox(l);
            // A button's words keep to the button, a list's to its width.
            const Node* place = list ? static_cast<const Node*>(list) : frame;
            Rect room = onButton ? worldBox(onButton) : place ? worldBox(place) : window;
            if (list) room = {room.origin.x, box.origin.y, room.size.width, box.size.height};
            const float slack = 0.5f;
            if (box.minX() < room.minX() - slack || box.maxX() > room.maxX() + slack ||
                box.minY() < room.minY() - slack || box.maxY() > room.maxY() + slack)
              out.push_back(screen + ": out of its place: \"" + l->getString() + "\"");
            labels.push_back({l, box, place});
          }
          for (const auto& c : n->getChildren()) walk(c.get(), frame, list, onButton);
        };
    walk(root, nullptr, nullptr, nullptr);
    // Texts of one place never overlap, nor run under a button of another.
    auto overlap = [](const Rect& a, const Rect& b) {
      const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
      const float hgt = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
      return w > 1 && hgt > 1;
    };
    for (size_t i = 0; i < labels.size(); ++i) {
      for (size_t j = i + 1; j < labels.size(); ++j)
        if (labels[i].place == labels[j].place && overlap(labels[i].box, labels[j].box))
          out.push_back(screen + ": \"" + labels[i].label->getString() + "\" over \"" +
                        labels[j].label->getString() + "\"");
      for (const Button& b : buttons) {
        bool own = false;
        for (const Node* n = labels[i].label; n && !own; n = n->getParent()) own = n == b.item;
        if (!own && b.place == labels[i].place && overlap(labels[i].box, b.box))
          out.push_back(screen + ": \"" + labels[i].label->getString() + "\" under a button " +
                        std::to_string(b.item->getTag()));
      }
    }
    return out;
  }
  void expectTranslated(const std::string& screen) {
    ASSERT_NE(h->scene(), nullptr) << screen;
    for (const std::string& f : faults(h->scene(), screen)) ADD_FAILURE() << f;
  }
};

TEST_F(PseudoLanguageTest, EveryScreenShowsOnlyTranslatedTextsInsideTheirPlaces) {
  for (auto [w, hgt] : {std::pair{450, 800}, std::pair{1280, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    width = w;
    height = hgt;
    launch();
    ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
    expectTranslated("main menu");

    tapNode(mainMenuButton(AppMainMenuScene::CHOOSE_TAG));
    ASSERT_NE(waitFor<AppGameChooserScene>(), nullptr);
    step(5);
    expectTranslated("chooser");
    h->back();
    ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);

    tapNode(mainMenuNewButton());
    step(3);
    expectTranslated("loading");
    ASSERT_NE(waitFor<AppGameScene>(), nullptr);
    step(90);
    expectTranslated("game screen");

    h->back();
    step(30);
    auto* pause = popup<AppGameMenuPopup>();
    ASSERT_NE(pause, nullptr);
    expectTranslated("pause menu");
    tapNode(pause->buttonMenu()->getChildren()[1].get());  // Resume
    step(30);

    tapNode(h->find(screen<AppGameScene>(),
                    {AppGameScene::PANEL_TAG, AppGameScene::TOOLBAR_TAG, AppGameScene::HELP}));
    step(30);
    auto* rules = popup<AppGameMenuHelpPopup>();
    ASSERT_NE(rules, nullptr);
    expectTranslated("rules popup");
    tapNode(rules->buttonMenu()->getChildren()[0].get());
    step(30);

    GameStats s{};
    s.played = 1234, s.won = 1000, s.lastScore = s.bestScore = 12345;
    s.lastMoves = s.bestMoves = 321, s.streak = 77, s.bestStreak = 99;
    data().stats[FEATURED] = s;
    auto result = AppGameResultPopup::create();
    result->setDelegate(screen<AppGameScene>());
    ASSERT_TRUE(result->show());
    step(240);
    expectTranslated("win popup");
    close();
  }
}

// The notice of a failed save: its words in the player's language, then the
// store's own line (the file and the system's reason) as a report quotes it;
// over a popup opened after it too.
TEST_F(PseudoLanguageTest, TheNoticeOfAFailedSaveIsTranslated) {
  ASSERT_NE(startNewGame(), nullptr);
  data().finishBackgroundSaves();
  std::filesystem::remove(dataDir + "\\hisc.scr");
  std::filesystem::create_directories(dataDir + "\\hisc.scr/keep");
  data().SaveData();
  data().finishBackgroundSaves();
  step(2);
  Node* notice = h->scene()->getChildByTag(NOTICE_TAG);
  ASSERT_NE(notice, nullptr);
  std::string shown;
  for (auto& c : notice->getChildren()) shown += text(c.get());
  const size_t br = shown.find('\n');
  ASSERT_NE(br, std::string::npos) << shown;
  EXPECT_EQ(shown.front(), '[') << shown;
  EXPECT_EQ(shown[br - 1], ']') << shown;
  EXPECT_NE(shown.find("hisc.scr not saved: ", br), std::string::npos) << shown;
  for (const std::string& f : faults(h->scene(), "notice"))
    if (f.find("not translated: \"\\hisc.scr not saved: ") == std::string::npos) ADD_FAILURE() << f;
  h->back();  // the pause menu
  step(30);
  ASSERT_NE(popup<AppGameMenuPopup>(), nullptr);
  EXPECT_EQ(h->scene()->getChildren().back()->getTag(), NOTICE_TAG) << "drawn last, over the popup";
  std::filesystem::remove_all(dataDir + "\\hisc.scr");
}

}  // namespace

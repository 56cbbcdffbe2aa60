// SPDX-License-Identifier: GPL-3.0-or-later
// The rules popup and the win popup, and a whole game won by touches.
#include <cstdlib>
#include <functional>
#include <sstream>

#include "catalogue/language.h"
#include "catalogue/rules_text.h"
#include "runtime/sound_manager.h"
#include "screens/help_popup.h"
#include "screens/result_popup.h"
#include "screens_fixture.h"
#include "solver/solver.h"

using namespace platform;

namespace {

class PopupsTest : public ScreensTest {
 protected:
  Node* toolbarButton(int tag) {
    return h->find(screen<AppGameScene>(),
                   {AppGameScene::PANEL_TAG, AppGameScene::TOOLBAR_TAG, tag});
  }
  AppGameMenuHelpPopup* openRules() {
    tapNode(toolbarButton(AppGameScene::HELP));
    step(20);  // the frame springs open
    return popup<AppGameMenuHelpPopup>();
  }
  // The win popup over the game screen for statistics `s` of the featured game.
  AppGameResultPopup* showResult(const GameStats& s) {
    data().stats[FEATURED] = s;
    auto p = AppGameResultPopup::create();
    p->setDelegate(screen<AppGameScene>());
    EXPECT_TRUE(p->show());
    return p.get();
  }
  // Frames until the score has counted up; the values it showed, in order.
  std::vector<int> countUp(AppGameResultPopup* p) {
    std::vector<int> shown;
    for (int i = 0; i < 2000 && p->getPhase() == 0; ++i) {
      step();
      if (p->getShownScore() != (shown.empty() ? 0 : shown.back()))
        shown.push_back(p->getShownScore());
    }
    return shown;
  }
  MenuItem* resultButton(AppGameResultPopup* p, int index) {
    return static_cast<MenuItem*>(p->buttonMenu()->getChildren()[size_t(index)].get());
  }
};

TEST_F(PopupsTest, TheRulesOfTheFeaturedGameScrollAndOkReportsOnce) {
  ASSERT_NE(startNewGame(), nullptr);
  step(10);
  const int openTimer = screen<AppGameScene>()->getOpenTimer();
  AppGameMenuHelpPopup* rules = openRules();
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(logic().state, AppGameScene::PAUSED);
  ScrollView* sv = rules->getScrollView();
  Node* content = sv->getContainer()->getChildren()[0].get();
  EXPECT_EQ(text(content->getChildByTag(AppGameMenuHelpPopup::NAME)), "Thistlemoorby");
  EXPECT_EQ(text(content->getChildByTag(AppGameMenuHelpPopup::RATINGS)),
            "Easy\nSkill: Mostly Skill\nDeck: 1\nRedeal: None");
  EXPECT_EQ(text(content->getChildByTag(AppGameMenuHelpPopup::GOAL_HEADING)), "Goal");
  EXPECT_EQ(text(content->getChildByTag(AppGameMenuHelpPopup::RULES)), rulesText(FEATURED));
  EXPECT_EQ(sv->getContentOffset(), sv->minContainerOffset());  // the top of the text

  // A drag in the text area scrolls it; one outside it does nothing.
  Rect box = sv->getBoundingBox();
  Vec2 inside = rules->frame()->convertToWorldSpace({box.midX(), box.midY()});
  const Vec2 start = sv->getContentOffset();
  h->drag(inside, inside + Vec2(0, 60));
  step();
  EXPECT_GT(sv->getContentOffset().y, start.y);
  const Vec2 scrolled = sv->getContentOffset();
  Vec2 outside = rules->frame()->convertToWorldSpace({box.midX(), box.minY() - 20});
  h->drag(outside, outside + Vec2(0, 60));
  step();
  EXPECT_EQ(sv->getContentOffset(), scrolled);
  // Nothing under the popup was touched, and the opening timer waited.
  EXPECT_EQ(board().moves, 0);
  EXPECT_EQ(screen<AppGameScene>()->getOpenTimer(), openTimer);

  // OK pressed twice quickly closes once and resumes the opening phase.
  MenuItem* ok = static_cast<MenuItem*>(rules->buttonMenu()->getChildren()[0].get());
  tapNode(ok);
  tapNode(ok);
  EXPECT_FALSE(screen<AppGameScene>()->isPopupOpen());
  EXPECT_EQ(logic().state, AppGameScene::OPENING);
  step(30);
  EXPECT_EQ(popup<AppGameMenuHelpPopup>(), nullptr);
  EXPECT_LT(screen<AppGameScene>()->getOpenTimer(), openTimer);
}

// The popup shows every game's rules text, the one `tablorum-cli rules` prints,
// notes and all, however long.
TEST_F(PopupsTest, TheRulesPopupShowsEachGamesRulesText) {
  ASSERT_NE(startNewGame(), nullptr);
  const int playing = data().curGame;
  for (int game = 0; game < CATALOGUE_GAMES; ++game) {
    data().curGame = game;
    auto p = AppGameMenuHelpPopup::create();
    ASSERT_TRUE(p && p->show()) << game;
    Node* content = p->getScrollView()->getContainer()->getChildren()[0].get();
    EXPECT_EQ(text(content->getChildByTag(AppGameMenuHelpPopup::RULES)), rulesText(game))
        << BGameType[game].name;
    p->dismiss();
  }
  data().curGame = playing;
}

// Every text of the rules popup but the game's name goes through the message
// catalogue: in the pseudo-language each of its lines is bracketed whole.
TEST_F(PopupsTest, EveryTextOfTheRulesPopupIsTranslated) {
  ASSERT_NE(startNewGame(), nullptr);
  ::setenv("LANGUAGE", "pseudo", 1);
  ::setenv("LC_ALL", "C.UTF-8", 1);
  useLanguage(TABLORUM_BINARY_DIR "/locale");
  AppGameMenuHelpPopup* rules = openRules();
  ASSERT_NE(rules, nullptr);
  std::vector<std::string> lines;
  std::function<void(Node*)> walk = [&](Node* n) {
    if (dynamic_cast<Label*>(n) && n->getTag() != AppGameMenuHelpPopup::NAME) {
      std::istringstream in(text(n));
      for (std::string line; std::getline(in, line);)
        if (line != " ") lines.push_back(line.rfind(" -", 0) == 0 ? line.substr(2) : line);
    }
    for (const auto& c : n->getChildren()) walk(c.get());
  };
  walk(rules->frame());
  // Back to the texts as written for the tests that follow in this process.
  ::setenv("LC_ALL", "C", 1);
  useLanguage(TABLORUM_BINARY_DIR "/locale");
  ASSERT_GT(lines.size(), 10u);
  for (const std::string& line : lines)
    EXPECT_TRUE(line.size() > 2 && line.front() == '[' && line.back() == ']') << line;
}

TEST_F(PopupsTest, TheScoreCountsUpInStepsOfAFifthOfATenth) {
  ASSERT_NE(startNewGame(), nullptr);
  struct Case {
    int score, ticks;
  };
  for (Case c : {Case{4000, 20}, Case{60, 12}}) {
    GameStats s{};
    s.played = 3;
    s.won = 1;
    s.lastScore = c.score;
    s.bestScore = c.score + 1;
    s.lastMoves = 80;
    s.bestMoves = 80;
    AppGameResultPopup* p = showResult(s);
    std::vector<int> shown = countUp(p);
    ASSERT_EQ(int(shown.size()), c.ticks) << c.score;
    EXPECT_EQ(shown[0], c.score == 60 ? 5 : 200);
    EXPECT_EQ(shown[1], c.score == 60 ? 10 : 400);
    EXPECT_EQ(p->getShownScore(), c.score);
    EXPECT_EQ(text(p->frame()->getChildByTag(AppGameResultPopup::PERCENT_TAG)), "33%");
    // A best move count but not a best score: "NEW" only beside the moves.
    int news = 0;
    for (auto& n : p->frame()->getChildren())
      if (text(n) == "NEW") ++news;
    EXPECT_EQ(news, 1);
    p->closemenu();
    step();
  }
}

TEST_F(PopupsTest, AWholeGameWonByTouchesEndsInTheReplayAndTheWinPopup) {
  SolveLimits limits;
  limits.maxSeconds = 60;
  SolveResult solved = solveDeal(FEATURED, WINNABLE_SEED, limits);
  ASSERT_EQ(solved.outcome, SolveOutcome::Solved);

  ASSERT_NE(startNewGame(), nullptr);
  for (const SolverAction& a : solved.line) {
    settle();
    if (data().finished) break;
    if (a.kind == SolverAction::Move)
      ASSERT_TRUE(dragCard(a.b, a.c, a.a)) << actionText(a);
    else
      ASSERT_TRUE(tapCard(a.a, a.kind == SolverAction::Tap ? a.b : 0)) << actionText(a);
  }
  // The victory replay runs before the popup shows.
  bool sawReplay = false;
  for (int i = 0; i < 20000 && !popup<AppGameResultPopup>(); ++i) {
    if (board().autoReplay) {
      sawReplay = true;
      EXPECT_EQ(popup<AppGameResultPopup>(), nullptr);
    }
    step();
  }
  EXPECT_TRUE(data().finished);
  EXPECT_TRUE(sawReplay);
  AppGameResultPopup* win = popup<AppGameResultPopup>();
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(screen<AppGameScene>()->isPopupOpen());
  const GameStats& s = data().stats[FEATURED];
  EXPECT_EQ(s.won, 1);
  EXPECT_EQ(s.played, 1);
  // A first win: 100% and "NEW" beside both.
  EXPECT_EQ(text(win->frame()->getChildByTag(AppGameResultPopup::PERCENT_TAG)), "100%");
  int news = 0;
  for (auto& n : win->frame()->getChildren())
    if (text(n) == "NEW") ++news;
  EXPECT_EQ(news, 2);
  h->audio().played.clear();
  countUp(win);
  EXPECT_EQ(win->getShownScore(), s.lastScore);
  EXPECT_EQ(text(win->frame()->getChildByTag(AppGameResultPopup::SCORE_TAG)),
            std::to_string(s.lastScore));
  bool joy = false;
  for (auto& p : h->audio().played) joy |= p.file == "sound_joy.ogg";
  EXPECT_TRUE(joy);
  // The pop: the percentage grows in, the star burst runs and ends.
  step(16);
  EXPECT_EQ(win->getPhase(), 2);
  EXPECT_TRUE(win->frame()->getChildByTag(AppGameResultPopup::LIGHT_TAG)->isVisible());
  step(400);
  EXPECT_TRUE(win->isStarIdle());
  EXPECT_EQ(win->buttonMenu()->getChildrenCount(), 4u);

  // Back to the finished table: it takes no more play.
  tapNode(resultButton(win, 3));
  step(30);
  EXPECT_EQ(popup<AppGameResultPopup>(), nullptr);
  EXPECT_FALSE(screen<AppGameScene>()->isPopupOpen());
  const std::string table = tableText(board());
  for (int p = 0; p < board().cellCount(); ++p) tapCard(p, board().cell(p).len - 1);
  settle();
  EXPECT_EQ(tableText(board()), table);
}

TEST_F(PopupsTest, TheWinPopupsButtonsDealAnewReplayOrGoToTheMenu) {
  ASSERT_NE(startNewGame(), nullptr);
  GameStats s{};
  s.played = 1;
  s.won = 1;
  s.lastScore = s.bestScore = 300;
  s.lastMoves = s.bestMoves = 70;
  const uint32_t seed = uint32_t(data().dealSeed);

  // Replay: the same deal again, and the files are not written by the popup
  // (the game screen's own saves as it is played, of the statistics the popup
  // shows too, are on disk first).
  AppGameResultPopup* p = showResult(s);
  step(20);
  data().finishBackgroundSaves();
  const std::string files = readFile("\\hisc.scr");
  tapNode(resultButton(p, 1));
  EXPECT_EQ(data().replayDeal, 1);
  EXPECT_EQ(readFile("\\hisc.scr"), files);
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  EXPECT_EQ(uint32_t(data().dealSeed), seed);

  // New deal.
  BGameApp::Get()->GetLogic()->clock = [] { return clockForSeed(9); };
  p = showResult(s);
  step(20);
  tapNode(resultButton(p, 0));
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  EXPECT_EQ(uint32_t(data().dealSeed), 9u);
  EXPECT_EQ(h->audio().stopAllCount, 2);

  // Main menu, saving.
  p = showResult(s);
  step(20);
  tapNode(resultButton(p, 2));
  EXPECT_NE(waitFor<AppMainMenuScene>(), nullptr);
}

}  // namespace

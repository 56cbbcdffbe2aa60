// SPDX-License-Identifier: GPL-3.0-or-later
// The game chooser, keyboard play, winnable deals and the still-winnable
// light, end to end and headless: the program as it starts, driven by
// touches, keys and typed text.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <thread>

#include "catalogue/lookup.h"
#include "screens/chooser_scene.h"
#include "screens/game_choice.h"
#include "screens/game_menu_popup.h"
#include "screens/table_picture.h"
#include "screens_fixture.h"
#include "solver/solver.h"

using namespace platform;

namespace {

constexpr int FREECELL = 243;
constexpr int KLONDIKE = 291;

class ChooserTest : public ScreensTest {
 protected:
  AppGameChooserScene* openChooser() {
    if (!app) launch();
    if (!waitFor<AppMainMenuScene>()) return nullptr;
    tapNode(mainMenuButton(AppMainMenuScene::CHOOSE_TAG));
    return waitFor<AppGameChooserScene>();
  }
  int rowOf(AppGameChooserScene* c, int game, bool afterSections = false) {
    const auto& rows = c->rows();
    for (size_t i = 0; i < rows.size(); ++i) {
      if (afterSections && rows[i].game < 0 && rows[i].text != "Recent" &&
          rows[i].text != "Favourites")
        afterSections = false;
      if (!afterSections && rows[i].game == game) return int(i);
    }
    return -1;
  }
  // The solver's line for the table on screen.
  std::vector<SolverAction> lineForTable() {
    SolverTable table(data().curGame, uint32_t(data().dealSeed));
    SolveLimits limits;
    limits.maxStates = 500000;
    limits.maxSeconds = 60;
    SolveResult r = solve(table, limits);
    EXPECT_EQ(r.outcome, SolveOutcome::Solved);
    return r.line;
  }
  // Plays a solver's line through the player's fingers.
  void playLineByTouch(const std::vector<SolverAction>& line) {
    for (const SolverAction& a : line) {
      if (a.kind == SolverAction::Move)
        ASSERT_TRUE(dragCard(a.b, a.c, a.a));
      else
        ASSERT_TRUE(tapCard(
            a.a, a.kind == SolverAction::Tap ? a.b : std::max(0, board().cell(a.a).len - 1)));
      settle();
    }
  }
};

TEST_F(ChooserTest, ListsEveryPlayableGameByCategoryAndFiltersAsTheNameIsTyped) {
  AppGameChooserScene* c = openChooser();
  ASSERT_NE(c, nullptr);
  const std::vector<int> games = choosableGames();
  ASSERT_GT(games.size(), 100u);
  // Each game once under its category word, the categories in order.
  std::map<int, int> seen;
  std::string heading, lastHeading;
  for (const auto& r : c->rows()) {
    if (r.game < 0) {
      EXPECT_LT(lastHeading, r.text);
      lastHeading = heading = r.text;
      continue;
    }
    EXPECT_EQ(gameCategory(r.game), heading) << r.text;
    ++seen[r.game];
  }
  EXPECT_EQ(seen.size(), games.size());
  for (auto [game, n] : seen) EXPECT_EQ(n, 1) << gameName(game);
  // Only the rows in the view are drawn.
  EXPECT_LT(c->rowsShown(), 60);

  // Typing filters by name, case-insensitively; Backspace erases.
  h->type("FREEC");
  step();
  ASSERT_FALSE(c->rows().empty());
  for (const auto& r : c->rows())
    if (r.game >= 0) {
      std::string name = gameName(r.game);
      std::transform(name.begin(), name.end(), name.begin(), ::tolower);
      EXPECT_NE(name.find("freec"), std::string::npos) << r.text;
    }
  EXPECT_EQ(c->search(), "FREEC");
  h->type("\b\b\b\bzzzq");
  step();
  EXPECT_EQ(c->search(), "Fzzzq");
  EXPECT_TRUE(c->rows().empty());
  // Any letter is typed and shown; the match ignores accents; Backspace takes
  // back the whole letter.
  h->type("\b\b\b\b\bKL\xC3\x96");
  step();
  EXPECT_EQ(c->search(), "KL\xC3\x96");
  bool klondike = false;
  for (const auto& r : c->rows()) klondike |= r.game >= 0 && gameName(r.game) == "Klondike";
  EXPECT_TRUE(klondike);
  h->type("\b");
  step();
  EXPECT_EQ(c->search(), "KL");
  // Escape clears the search before it leaves.
  h->back();
  step();
  EXPECT_EQ(c->search(), "");
  EXPECT_EQ(c->rows().size() > games.size(), true);
  h->back();
  EXPECT_NE(waitFor<AppMainMenuScene>(), nullptr);
}

TEST_F(ChooserTest, ChosenBySearchAndWonByTouchOnlyItsStatisticsChange) {
  AppGameChooserScene* c = openChooser();
  ASSERT_NE(c, nullptr);
  h->type("freecell");
  step();
  const int row = rowOf(c, FREECELL);
  ASSERT_GE(row, 0);
  // The game under the pointer shows its picture, made once.
  h->hover(c->rowPoint(row));
  step(2);
  EXPECT_EQ(c->previewGame(), FREECELL);
  const int made = tablePicturesMade();
  h->hover(c->rowPoint(row));
  step(2);
  EXPECT_EQ(tablePicturesMade(), made);

  GameStats before[STATS_SLOTS];
  std::memcpy(before, data().stats, sizeof before);
  h->tap(c->rowPoint(row));
  step();
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  EXPECT_EQ(data().curGame, FREECELL);
  EXPECT_EQ(data().chosenGame, FREECELL + 1);
  EXPECT_EQ(recentGames().front(), FREECELL);
  step(300);
  playLineByTouch(lineForTable());
  EXPECT_EQ(data().finished, 1);
  const GameStats& s = data().stats[FREECELL];
  EXPECT_EQ(s.played, 1);
  EXPECT_EQ(s.won, 1);
  EXPECT_EQ(s.streak, 1);
  EXPECT_EQ(s.bestStreak, 1);
  EXPECT_GT(s.bestMoves, 0);
  for (int g = 0; g < STATS_SLOTS; ++g) {
    if (g != FREECELL) {
      ASSERT_EQ(std::memcmp(&before[g], &data().stats[g], sizeof(GameStats)), 0) << g;
    }
  }

  // A played deal left unwon ends the streak; the longest stays.
  settle();
  logic().resultPending = false;
  data().dealt = 0;
  h->run(AppGameScenePre::scene());
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  step(300);
  int dst = -1, src = -1, from = -1;
  for (int a = 0; a < board().cellCount() && dst < 0; ++a)
    for (int b = 0; b < board().cellCount() && dst < 0; ++b)
      if (a != b && board().cell(b).len > 0 && board().cell(b).kind == KIND_TABLEAU &&
          board().testMove(a, b, board().cell(b).len - 1, 0))
        dst = a, src = b, from = board().cell(b).len - 1;
  ASSERT_GE(dst, 0);
  ASSERT_TRUE(dragCard(src, from, dst));
  settle();
  data().dealt = 0;
  h->run(AppGameScenePre::scene());
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  EXPECT_EQ(data().stats[FREECELL].streak, 0);
  EXPECT_EQ(data().stats[FREECELL].bestStreak, 1);
  EXPECT_EQ(data().stats[FREECELL].played, 2);

  // New on the main menu deals the game last chosen.
  close();
  launch();
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
  tapNode(mainMenuNewButton());
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  EXPECT_EQ(data().curGame, FREECELL);
}

TEST_F(ChooserTest, ChosenByScrollingAndFavouritesComeFirst) {
  AppGameChooserScene* c = openChooser();
  ASSERT_NE(c, nullptr);
  // Klondike lies far down the list: drag the list up until its row shows.
  const int row = rowOf(c, KLONDIKE);
  ASSERT_GE(row, 0);
  const Vec2 mid = c->list()->convertToWorldSpace({60, c->list()->getViewSize().height / 2});
  for (int i = 0; i < 200 && c->rowAt(c->rowPoint(row)) != row; ++i) {
    const float before = c->list()->getContentOffset().y;
    // The finger pulls the list towards the row.
    const float towards = c->rowPoint(row).y > mid.y ? -150.0f : 150.0f;
    h->drag(mid, {mid.x, mid.y + towards}, 6);
    step();
    ASSERT_NE(c->list()->getContentOffset().y, before) << "the drag scrolls";
  }
  ASSERT_EQ(c->rowAt(c->rowPoint(row)), row);
  // The star makes it a favourite, listed at the top; the store keeps it.
  Vec2 star = c->rowNode(row)->convertToWorldSpace({6, AppGameChooserScene::ROW_HEIGHT / 2});
  h->tap(star);
  step();
  EXPECT_TRUE(isFavourite(KLONDIKE));
  EXPECT_EQ(c->rows()[0].text, "Favourites");
  EXPECT_EQ(c->rows()[1].game, KLONDIKE);
  const int again = rowOf(c, KLONDIKE, true);
  ASSERT_GE(again, 0);
  h->tap(c->rowPoint(again));
  step();
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  EXPECT_EQ(data().curGame, KLONDIKE);
  close();
  launch();
  EXPECT_TRUE(isFavourite(KLONDIKE));
  EXPECT_EQ(recentGames().front(), KLONDIKE);
}

// The wheel turned towards the player goes down the list, to later games,
// and back up when turned away.
TEST_F(ChooserTest, TheWheelScrollsTheListTheWayItTurns) {
  AppGameChooserScene* c = openChooser();
  ASSERT_NE(c, nullptr);
  const Vec2 mid = c->list()->convertToWorldSpace({60, c->list()->getViewSize().height / 2});
  const int first = c->rowAt(mid);
  ASSERT_GE(first, 0);
  h->wheel(mid, -1);
  step();
  const int down = c->rowAt(mid);
  EXPECT_GT(down, first);
  h->wheel(mid, 1);
  step();
  EXPECT_EQ(c->rowAt(mid), first);
}

// Enter deals the game of exactly the name typed, before the longer names
// that hold it.
TEST_F(ChooserTest, EnterStartsTheGameOfExactlyTheNameTyped) {
  for (const char* name : {"spider", "freecell", "Klondike"}) {
    AppGameChooserScene* c = openChooser();
    ASSERT_NE(c, nullptr);
    h->type(name);
    h->key(keys::kEnter);
    step();
    ASSERT_NE(waitFor<AppGameScene>(), nullptr) << name;
    EXPECT_EQ(data().curGame, findGameIndex(name)) << name;
    close();
  }
}

// A drag let go while moving flings the list on, slower each frame, until
// it stops; a press stops a fling at once.
TEST_F(ChooserTest, ADragFlingsTheListWithInertia) {
  AppGameChooserScene* c = openChooser();
  ASSERT_NE(c, nullptr);
  ScrollView* list = c->list();
  const Vec2 mid = list->convertToWorldSpace({60, list->getViewSize().height / 2});
  auto fling = [&] {
    h->press(mid);
    for (int i = 1; i <= 4; ++i) {
      step();
      h->move({mid.x, mid.y - 20.0f * float(i)});
    }
    h->release({mid.x, mid.y - 80});
  };
  fling();
  const float released = list->getContentOffset().y;

  step();
  const float first = released - list->getContentOffset().y;
  EXPECT_GT(first, 5);  // on down, as the finger went
  step();
  const float second = released - first - list->getContentOffset().y;
  EXPECT_GT(second, 0);
  EXPECT_LT(second, first);
  int frames = 0;
  while (list->isFlinging() && frames < 600) step(), ++frames;
  EXPECT_FALSE(list->isFlinging());
  EXPECT_GT(frames, 10);
  // Once it stops, nothing moves until the next touch.
  const float still = list->getContentOffset().y;
  step(5);
  EXPECT_EQ(list->getContentOffset().y, still);
  EXPECT_TRUE(c->isIdle());

  fling();
  step(2);
  ASSERT_TRUE(list->isFlinging());
  h->press(mid);
  step();
  EXPECT_FALSE(list->isFlinging());
  // A finger that stands still before letting go does not fling.
  h->move({mid.x, mid.y + 40});
  step(8);
  h->release({mid.x, mid.y + 40});
  EXPECT_FALSE(list->isFlinging());
}

TEST_F(ChooserTest, ContinueResumesTheGameInProgressWhateverItWas) {
  AppGameChooserScene* c = openChooser();
  ASSERT_NE(c, nullptr);
  h->type("klondike");
  h->key(keys::kEnter);  // the first game found
  step();
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  const int game = data().curGame;
  EXPECT_NE(gameName(game).find("Klondike"), std::string::npos);
  step(300);
  const int seed = data().dealSeed;
  h->back();
  step(20);
  tapNode(popup<AppGameMenuPopup>()->buttonMenu()->getChildByTag(AppGameMenuPopup::CHOOSE_TAG));
  c = waitFor<AppGameChooserScene>();
  ASSERT_NE(c, nullptr);
  h->back();  // back into the same game
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  EXPECT_EQ(data().curGame, game);
  EXPECT_EQ(data().dealSeed, seed);
  // Continue from the main menu too, and the same game by name continues.
  chooseGame(game, true);
  EXPECT_EQ(data().dealt, 1);
  chooseGame(game, false);
  EXPECT_EQ(data().dealt, 0);
}

TEST_F(ChooserTest, KeyboardAloneWinsAWholeFeaturedGame) {
  ASSERT_NE(startNewGame(), nullptr);
  step(300);
  AppGameScene* s = screen<AppGameScene>();
  const std::vector<SolverAction> line = lineForTable();
  ASSERT_FALSE(line.empty());
  // The arrows a player presses to reach a pile, found through the same
  // choice of neighbour the screen makes.
  auto goTo = [&](int target) {
    if (s->focusPile() < 0) h->key(keys::kRight);
    std::map<int, int> cameBy;  // pile -> key that reached it
    std::map<int, int> parent;
    std::deque<int> queue{s->focusPile()};
    parent[s->focusPile()] = -1;
    const int arrows[] = {keys::kLeft, keys::kRight, keys::kUp, keys::kDown};
    const int dirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    while (!queue.empty() && !parent.count(target)) {
      int p = queue.front();
      queue.pop_front();
      for (int k = 0; k < 4; ++k) {
        int q = AppGameScene::pileInDirection(board(), p, dirs[k][0], dirs[k][1]);
        if (q < 0 || parent.count(q)) continue;
        parent[q] = p;
        cameBy[q] = arrows[k];
        queue.push_back(q);
      }
    }
    ASSERT_TRUE(parent.count(target)) << "pile " << target << " cannot be reached";
    std::vector<int> keysToPress;
    for (int p = target; parent[p] >= 0; p = parent[p]) keysToPress.push_back(cameBy[p]);
    for (auto it = keysToPress.rbegin(); it != keysToPress.rend(); ++it) h->key(*it);
    ASSERT_EQ(s->focusPile(), target);
  };
  for (const SolverAction& a : line) {
    if (a.kind == SolverAction::Move) {
      goTo(a.b);
      h->key(keys::kEnter);
      // Enter again on the same pile takes one card fewer.
      for (int i = 0; i < 60 && s->holdingCards() && s->heldFrom() < a.c; ++i) h->key(keys::kSpace);
      ASSERT_TRUE(s->holdingCards());
      ASSERT_EQ(s->heldFrom(), int(a.c));
      goTo(a.a);
      h->key(keys::kEnter);
      EXPECT_FALSE(s->holdingCards());
    } else {
      goTo(a.a);
      h->key(keys::kEnter);
    }
    step();
    settle();
  }
  EXPECT_EQ(data().finished, 1);
  EXPECT_EQ(data().stats[FEATURED].won, 1);
}

TEST_F(ChooserTest, WinnableOnlyDealsASeedTheSolverWins) {
  launch();
  data().winnableOnly = 1;
  AppGameScene::dealLimits = {};
  ASSERT_NE(startNewGame(), nullptr);
  AppGameScene* s = screen<AppGameScene>();
  for (int i = 0; i < 4000 && s->searchingDeal(); ++i) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(s->searchingDeal());
  SolveLimits limits;
  limits.maxStates = AppGameScene::dealLimits.statesPerDeal;
  limits.maxSeconds = 60;
  EXPECT_EQ(solveDeal(FEATURED, uint32_t(data().dealSeed), limits).outcome, SolveOutcome::Solved);

  // With no budget the deal is dealt anyway, and the game says so.
  close();
  launch();
  data().winnableOnly = 1;
  AppGameScene::dealLimits.totalSeconds = 0;
  ASSERT_NE(startNewGame(), nullptr);
  s = screen<AppGameScene>();
  for (int i = 0; i < 4000 && s->searchingDeal(); ++i) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  step();
  Node* note = s->getChildByTag(AppGameScene::NOTE_TAG);
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  EXPECT_NE(text(note).find("No winnable deal"), std::string::npos);
  AppGameScene::dealLimits = {};
}

TEST_F(ChooserTest, TheTablePlaysWhileAWinnableDealIsSoughtAndAMoveKeepsTheDeal) {
  SolveLimits limits;
  const SolveResult solved = solveDeal(FEATURED, WINNABLE_SEED, limits);
  ASSERT_EQ(solved.outcome, SolveOutcome::Solved);
  launch();
  data().winnableOnly = 1;
  AppGameScene::dealLimits = {1, 1.0, 60};  // one state a deal wins none: it goes on
  ASSERT_NE(startNewGame(), nullptr);
  AppGameScene* s = screen<AppGameScene>();
  step(300);  // the deal-in and the opening phases
  ASSERT_TRUE(s->searchingDeal());
  const SolverAction& a = solved.line.front();
  if (a.kind == SolverAction::Move)
    ASSERT_TRUE(dragCard(a.b, a.c, a.a));
  else
    ASSERT_TRUE(tapCard(a.a, a.kind == SolverAction::Tap ? a.b : 0));
  settle();
  EXPECT_GT(board().moves, 0);  // the move was taken
  for (int i = 0; i < 400 && s->searchingDeal(); ++i) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(s->searchingDeal());  // and the search ended with it
  step(5);
  EXPECT_EQ(uint32_t(data().dealSeed), WINNABLE_SEED);
  EXPECT_GT(board().moves, 0);
  EXPECT_FALSE(s->getChildByTag(AppGameScene::NOTE_TAG)->isVisible());
  AppGameScene::dealLimits = {};
}

struct LightCase {
  const char* what;
  int game;
  std::map<int, std::string> piles;
  AppGameScene::Light light;
};

TEST_F(ChooserTest, TheLightTurnsRedOnALostTableAndGreenOnAWinnableOne) {
  const LightCase cases[] = {
      {"thistlemoorby: one move, then stuck",
       FEATURED,
       {{4, "AH 3S"}, {5, "2H 4D"}},
       AppGameScene::Light::Lost},
      {"freecell: the Ace up, the two follows",
       FREECELL,
       {{4, "2H AH"}},
       AppGameScene::Light::Winnable},
  };
  // Off by default: no light.
  ASSERT_NE(startNewGame(), nullptr);
  step(2);
  EXPECT_EQ(screen<AppGameScene>()->winnableLight(), AppGameScene::Light::Hidden);
  close();
  for (const LightCase& lc : cases) {
    SCOPED_TRACE(lc.what);
    launch();
    data().winnableLight = 1;
    chooseGame(lc.game, false);
    h->run(AppGameScenePre::scene());
    AppGameScene* s = waitFor<AppGameScene>();
    ASSERT_NE(s, nullptr);
    step(300);
    std::string table;
    for (int i = 0; i < board().cellCount(); ++i) {
      table += "pile " + std::to_string(i) + " " + cellWord[board().cell(i).kind] + " :";
      if (lc.piles.count(i)) table += " " + lc.piles.at(i);
      table += "\n";
    }
    std::string error;
    ASSERT_TRUE(loadTableText(board(), table, &error)) << error;
    s->onSettingsChanged(nullptr);  // the table changed under it
    step();
    EXPECT_EQ(s->winnableLight(), AppGameScene::Light::Thinking);
    // TABLORUM_SHOTS_DIR=dir keeps pictures of the light for a reader.
    const char* shots = std::getenv("TABLORUM_SHOTS_DIR");
    const std::string shot = shots ? std::string(shots) + "/light_" + gameName(lc.game) : "";
    if (shots) h->saveFrame(shot + "_thinking.png");
    // The search runs in its own time: wait for it (at most 20 s).
    for (int i = 0; i < 4000 && s->winnableSearching(); ++i) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    step();
    EXPECT_EQ(s->winnableLight(), lc.light);
    // Told in words, not by colour alone.
    EXPECT_EQ(s->winnableBadge()->text(),
              lc.light == AppGameScene::Light::Lost ? "Lost — undo to go back" : "Still winnable");
    if (shots) h->saveFrame(shot + "_answer.png");
    close();
  }
}

}  // namespace

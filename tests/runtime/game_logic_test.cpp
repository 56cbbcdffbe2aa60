// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>
#include <filesystem>
#include <vector>

#include "runtime/toolbar.h"
#include "runtime_fixture.h"

namespace {

constexpr int FEATURED = 47;

using GameLogicTest = RuntimeTest;

// The seed a new deal takes from the clock.
uint32_t seedFromClock(uint64_t seconds) {
  return static_cast<uint32_t>(seconds * 1386674153ULL + 265620371ULL);
}

TEST_F(GameLogicTest, NewDealIsCountedAndSeededFromTheClock) {
  data->winPending = 0;
  data->playPending = 0;
  data->undoCount = 3;
  data->logLen = 5;
  data->moveLog[4].src = 9;
  startNew(FEATURED);

  EXPECT_EQ(board->gameType, &BGameType[FEATURED]);
  EXPECT_STREQ(logic->gameName, "Thistlemoorby");
  EXPECT_EQ(static_cast<uint32_t>(data->dealSeed), seedFromClock(1000));
  EXPECT_EQ(tableText(*board), dealtTable(FEATURED, seedFromClock(1000)));
  EXPECT_EQ(data->dealt, 1);
  EXPECT_EQ(data->finished, 0);
  EXPECT_EQ(data->winPending, 1);
  EXPECT_EQ(data->playPending, 1);
  EXPECT_EQ(data->logLen, 0);
  EXPECT_EQ(data->undoCount, 0);
  EXPECT_EQ(data->moveLog[4].src, 0) << "the whole log is cleared";
  EXPECT_EQ(effects.dealIns, 1);
  EXPECT_TRUE(logic->IsRunning());

  // The deal counts as played from its first move, once.
  const int played = data->stats[FEATURED].played;
  stepFrame(*logic);
  EXPECT_EQ(data->stats[FEATURED].played, played);
  playDrops(1);
  stepFrame(*logic);
  EXPECT_EQ(data->stats[FEATURED].played, played + 1);
  playDrops(1);
  stepFrame(*logic);
  EXPECT_EQ(data->stats[FEATURED].played, played + 1);
}

TEST_F(GameLogicTest, ReplayDealsTheSameSeedAndIsNotCounted) {
  data->winPending = 0;
  data->playPending = 0;
  const int played = data->stats[FEATURED].played;
  startReplay(FEATURED, 5);
  EXPECT_EQ(tableText(*board), dealtTable(FEATURED, 5));
  EXPECT_EQ(data->dealSeed, 5);
  EXPECT_EQ(data->winPending, 0);
  EXPECT_EQ(data->playPending, 0);
  EXPECT_EQ(data->logLen, 0);
  playDrops(2);
  stepFrame(*logic);
  EXPECT_EQ(data->stats[FEATURED].played, played);
}

TEST_F(GameLogicTest, OtherGameChosenOrGameWonDealsAFreshCountedGame) {
  startReplay(FEATURED, 5);
  playDrops(2);
  data->winPending = 0;

  // Won: the next start deals anew, with a seed from the clock.
  data->finished = 1;
  startContinue();
  EXPECT_EQ(static_cast<uint32_t>(data->dealSeed), seedFromClock(1000));
  EXPECT_EQ(data->finished, 0);
  EXPECT_EQ(data->winPending, 1);
  EXPECT_EQ(data->logLen, 0);

  // Another game chosen in the menu while one is in progress.
  data->selGame = 291;
  startContinue();
  EXPECT_EQ(data->curGame, 291);
  EXPECT_EQ(board->gameType, &BGameType[291]);
  EXPECT_EQ(tableText(*board), dealtTable(291, seedFromClock(1000)));
}

TEST_F(GameLogicTest, ContinueRebuildsTheSavedGameWithUndoneMovesRedoable) {
  startReplay(FEATURED, 11);
  playDrops(4);
  const std::string afterFour = tableText(*board);
  ASSERT_TRUE(board->undo1());
  const std::string afterThree = tableText(*board);
  const int logLen = data->logLen;
  logic->saveAtExit();
  EXPECT_EQ(data->savedMove, 3);

  // The screen closes and the game is continued later.
  board->cells.setLen(0);
  startContinue();
  EXPECT_EQ(tableText(*board), afterThree);
  EXPECT_EQ(board->moves, 3);
  EXPECT_EQ(notdraw, 0);
  EXPECT_EQ(data->redoEnd, logLen);
  EXPECT_EQ(data->logLen, logLen);
  EXPECT_EQ(effects.dealIns, 1) << "a resumed game is shown directly, without deal-in";
  ASSERT_TRUE(board->redo1());
  EXPECT_EQ(tableText(*board), afterFour);
}

// A file whose log is damaged part way: the game resumes at the part that
// replays, the trace says what was dropped, and the next save keeps the file
// as it was read beside the new one, so the rest of the log is not lost.
TEST_F(GameLogicTest, ADamagedLogResumesItsKeptPartAndKeepsTheFileAside) {
  startReplay(FEATURED, 11);
  playDrops(2);
  const int kept = data->logPos;
  const std::string afterTwo = tableText(*board);
  playDrops(3);
  logic->saveAtExit();
  ASSERT_TRUE(data->SaveData());
  const std::string dir = AppGameData::writableDirectory();
  std::vector<uint8_t> file(sizeof(GameDataBlock1));
  std::memcpy(file.data(), static_cast<GameDataBlock1*>(data), file.size());
  const int32_t bad = 999;
  std::memcpy(file.data() + 6260 + 24 * kept, &bad, 4);  // moveLog[kept].src
  {
    FILE* f = std::fopen((dir + "\\hisc.scr").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
  }

  BGameApp::Release();
  AppGameData::Release();
  data = AppGameData::Get();
  logic = BGameApp::Get()->GetLogic();
  logic->trace = recordTrace;
  board = logic->board;
  traces().clear();
  startContinue();
  EXPECT_EQ(tableText(*board), afterTwo);
  EXPECT_EQ(data->logLen, kept);
  ASSERT_EQ(traces().size(), 1u);
  EXPECT_EQ(traces()[0], "BGameLogic::Reset(): the saved move log: record " + std::to_string(kept) +
                             " names a pile that is not on the table; kept the first " +
                             std::to_string(kept) + " of " + std::to_string(kept + 3) + " records");

  logic->saveAtExit();
  ASSERT_TRUE(data->SaveData());
  FILE* f = std::fopen((dir + "\\hisc.scr.damaged").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::vector<uint8_t> aside(file.size() + 1);
  aside.resize(std::fread(aside.data(), 1, aside.size(), f));
  std::fclose(f);
  EXPECT_EQ(aside, file);
}

TEST_F(GameLogicTest, ThePlayedCountOfAFullStatisticStaysFull) {
  data->stats[FEATURED].played = INT32_MAX;
  startNew(FEATURED);
  playDrops(1);
  stepFrame(*logic);
  EXPECT_EQ(data->stats[FEATURED].played, INT32_MAX);
  EXPECT_EQ(data->playPending, 0);
}

// A store whose game cannot be dealt: an empty slot (no description, its
// lookup finds no piles), an entry with a name but no piles, or a number out
// of range.
TEST_F(GameLogicTest, UndealableStoredGameFallsBackToAFreshFeaturedDeal) {
  struct Case {
    int32_t game;
    uint8_t dealt, finished;
    bool switched;  // chosen in the menu rather than continued
  };
  std::vector<Case> cases = {{579, 1, 0, false}, {579, 0, 0, false}, {579, 1, 0, true}};
  // A named entry whose record is not written yet, while the catalogue has one.
  for (int i = 0; i < CATALOGUE_GAMES; ++i) {
    if (BGameType[i].groupCount != 0) continue;
    cases.insert(cases.end(), {{i, 1, 0, false}, {i, 1, 1, false}, {i, 0, 0, true}});
    break;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "game " << c.game << " dealt " << int(c.dealt)
                                    << " finished " << int(c.finished));
    traces().clear();
    // A saved game with a log that must not be replayed against anything.
    data->curGame = c.switched ? FEATURED : c.game;
    data->selGame = c.game;
    data->dealt = c.dealt;
    data->finished = c.finished;
    data->replayDeal = 0;
    data->logLen = 2;
    data->logPos = 0;
    data->savedMove = 2;
    data->moveLog[0] = {4, 0, 3, 0, 0, 0, 0, 0, 0};
    data->moveLog[1] = {500, 7, 0, 0, 1, 0, 0, 0, 0};
    logic->Reset();

    EXPECT_EQ(data->curGame, FEATURED);
    EXPECT_EQ(data->selGame, FEATURED);
    EXPECT_EQ(board->gameType, &BGameType[FEATURED]);
    EXPECT_EQ(tableText(*board), dealtTable(FEATURED, seedFromClock(1000)));
    EXPECT_EQ(board->moves, 0);
    EXPECT_EQ(data->logLen, 0);
    EXPECT_EQ(data->winPending, 1);
    ASSERT_EQ(traces().size(), 1u);
    EXPECT_NE(traces()[0].find("featured game 47"), std::string::npos) << traces()[0];
    // A game in progress that cannot be continued is damage: the file as read
    // goes aside before the featured deal is saved over it.
    const std::string aside = AppGameData::writableDirectory() + "\\hisc.scr.damaged";
    std::remove(aside.c_str());
    ASSERT_TRUE(data->SaveData());
    const bool continued = !c.switched && c.dealt && !c.finished;
    EXPECT_EQ(std::filesystem::exists(aside), continued);
    stepFrame(*logic);
    EXPECT_EQ(data->finished, 0) << "a fresh deal is not won";
  }
}

TEST_F(GameLogicTest, OutOfRangeGameNumbersDealTheFeaturedGame) {
  data->curGame = data->selGame = 5000;
  data->dealt = 0;
  logic->Reset();
  EXPECT_EQ(board->gameType, &BGameType[FEATURED]);
  const int played = data->stats[FEATURED].played;
  playDrops(1);
  stepFrame(*logic);
  EXPECT_EQ(data->stats[FEATURED].played, played + 1) << "counted for the game shown";
}

// A table one move from the win, with that move logged: the win is found by
// the status of the frame, statistics are written once, the replay runs the
// log again and the result is raised once, after it.
TEST_F(GameLogicTest, WinWritesStatisticsReplaysAndRaisesTheResultOnce) {
  startReplay(FEATURED, 5);
  data->winPending = 1;
  for (int i = 4; i < board->cellCount(); ++i) board->cell(i).len = 0;
  const char* suits = "HDCS";
  for (int f = 0; f < 4; ++f) {
    std::string cards;
    for (int r = 0; r < (f == 0 ? 12 : 13); ++r) {
      if (r) cards += ' ';
      cards += "A23456789TJQK"[r];
      cards += suits[f];
    }
    std::string error;
    ASSERT_TRUE(loadTableText(*board, "pile " + std::to_string(f) + " foundation : " + cards + "\n",
                              &error))
        << error;
  }
  std::string error;
  ASSERT_TRUE(loadTableText(*board, "pile 4 tableau : KH\n", &error)) << error;
  const int won = data->stats[FEATURED].won;
  ASSERT_TRUE(board->moveup(0, 4, 0));
  const std::string wonTable = tableText(*board);

  stepFrame(*logic);
  EXPECT_EQ(data->finished, 1);
  EXPECT_EQ(data->stats[FEATURED].won, won + 1);
  EXPECT_EQ(data->stats[FEATURED].lastMoves, 1);
  EXPECT_EQ(effects.winBanners, 1);
  EXPECT_TRUE(board->replayPending);
  EXPECT_FALSE(logic->resultPending) << "not before the replay";

  int frames = 0;
  while (!logic->resultPending && frames < 100) {
    stepFrame(*logic);
    ++frames;
    if (frames == 1) {
      EXPECT_TRUE(board->autoReplay);
    }
  }
  EXPECT_TRUE(logic->resultPending);
  EXPECT_FALSE(board->autoReplay);
  EXPECT_EQ(tableText(*board), wonTable);
  EXPECT_EQ(data->logPos, data->redoEnd);
  EXPECT_EQ(data->stats[FEATURED].won, won + 1) << "passing the win again counts nothing";
  EXPECT_FALSE(effects.boardBacks.empty()) << "the replay decorates its moves";

  logic->resultPending = false;  // the popup opened
  for (int i = 0; i < 5; ++i) stepFrame(*logic);
  EXPECT_FALSE(logic->resultPending);
}

TEST_F(GameLogicTest, ResetEmptiesTheQueueAndReturnsEveryEventToItsPool) {
  startReplay(FEATURED, 5);
  board->animMove1(4, 5, 3, 3, false);
  logic->queueShakeEvent(6, 3);
  ASSERT_EQ(logic->events.size(), 2u);
  EXPECT_EQ(GameMoveEventPool::Get()->inUse(), 1);
  logic->Pause();
  startReplay(FEATURED, 5);
  EXPECT_TRUE(logic->events.empty());
  EXPECT_EQ(GameMoveEventPool::Get()->inUse(), 0);
  EXPECT_EQ(GameShakeEventPool::Get()->inUse(), 0);
  EXPECT_FALSE(logic->paused);
  EXPECT_GE(effects.poolResets, 2);
}

TEST_F(GameLogicTest, AutomaticPlayOffStillFillsButDoesNotPlayToFoundations) {
  startReplay(FEATURED, 5);
  data->autoPlayOff = 1;
  std::string error;
  // An Ace on top of a column: the foundation step would take it.
  ASSERT_TRUE(loadTableText(*board, "pile 4 tableau : KC 8D 9C AH\n", &error)) << error;
  board->autoPending = true;
  stepUntilIdle(*logic, 1000);
  EXPECT_EQ(board->cell(0).len + board->cell(1).len + board->cell(2).len + board->cell(3).len, 0);
  data->autoPlayOff = 0;
  board->autoPending = true;
  stepUntilIdle(*logic, 1000);
  EXPECT_GT(board->cell(0).len + board->cell(1).len + board->cell(2).len + board->cell(3).len, 0);
}

TEST_F(GameLogicTest, ToolbarUndoAndRedoRunOverFramesAndAreIgnoredWhileCardsMove) {
  startReplay(FEATURED, 5);
  data->autoPlayOff = 1;
  const std::string dealt = tableText(*board);
  playDrops(2);
  const std::string played = tableText(*board);

  ASSERT_TRUE(toolbarUndo(*logic));
  EXPECT_FALSE(board->effectsOn);
  EXPECT_FALSE(board->autoPending);
  // Before its first frame the undo is running though nothing slides yet: a
  // redo now would run in the same frames.
  EXPECT_FALSE(toolbarRedo(*logic));
  EXPECT_FALSE(board->redoRun);
  stepFrame(*logic);
  ASSERT_FALSE(logic->events.empty()) << "the undo slides";
  EXPECT_FALSE(toolbarUndo(*logic));
  EXPECT_FALSE(toolbarRedo(*logic));
  EXPECT_FALSE(toolbarUndoAll(*logic));
  stepUntilIdle(*logic, 1000);
  EXPECT_EQ(board->moves, 1);

  ASSERT_TRUE(toolbarUndoAll(*logic));
  EXPECT_EQ(tableText(*board), dealt);
  EXPECT_FALSE(toolbarUndo(*logic)) << "nothing to undo";
  ASSERT_TRUE(toolbarRedo(*logic));
  stepUntilIdle(*logic, 1000);
  EXPECT_EQ(board->moves, 1);
  ASSERT_TRUE(toolbarRedoAll(*logic));
  EXPECT_EQ(tableText(*board), played);
  EXPECT_EQ(board->moves, 2);
  EXPECT_FALSE(toolbarRedo(*logic)) << "nothing to redo";
  EXPECT_EQ(data->undoCount, 0);
}

}  // namespace

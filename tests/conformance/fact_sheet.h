// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue fact sheet read as rules a table can be held against: each
// block's structured lines (decks, tableau, build, move unit, empty tableau,
// foundations, reserve, cells, stock and redeals, special, win) and the
// conventions that hold where a block says nothing. A line is read only
// where its words say one thing plainly; whatever it leaves open is named in
// `open` and is not checked, rather than guessed.

#include <map>
#include <string>
#include <vector>

// The sheet's path: TABLORUM_FACT_SHEET in the environment, else the path
// the build was configured with (by default ../shared/catalogue-facts.md
// beside the checkout).
std::string factSheetPath();

// One block as written: its catalogue index, name and "key: value" lines.
struct FactBlock {
  int index = -1;
  std::string name;
  std::map<std::string, std::string> lines;
  std::string line(const std::string& key) const {
    auto it = lines.find(key);
    return it == lines.end() ? std::string() : it->second;
  }
};

// The conventions paragraph, each rule recognised by its words.
struct FactConventions {
  bool foundationsKeepCards = false;   // no play back unless a block says so
  bool topCardAloneFromWaste = false;  // waste, stock and reserve give their top card alone
  bool dealtBasesKept = false;         // an emptied dealt base takes only a starter
  bool winAllHome = false;             // every card home unless a win line says otherwise
};

struct FactSheet {
  FactConventions conventions;
  std::vector<FactBlock> blocks;
  const FactBlock* block(int index) const;
};

// Reads the sheet; returns false with `error` set when the file is missing,
// has no blocks, or its conventions are not the four this checker knows.
bool readFactSheet(const std::string& path, FactSheet& sheet, std::string& error);
// The same from text (the tests' small sheets).
bool parseFactSheet(const std::string& text, FactSheet& sheet, std::string& error);

// What a block's lines say, where they say it plainly.
enum class Dir { Open, None, Down, Up, UpOrDown };
enum class SuitRule { Open, Any, Alternate, InSuit, SameColour, NotOwn };
enum class Tri { Open, No, Yes };

struct BuildRule {
  Dir dir = Dir::Open;
  SuitRule suit = SuitRule::Open;
  Tri wrap = Tri::Open;
};

enum class Unit {
  Open,
  One,       // one card (several only as a shortcut of single moves)
  BuiltRun,  // a run built by the tableau's own rule
  AltRun,    // a run down (or the build's way) in alternating colours
  SuitRun,   // a run in suit
  RankRun,   // a run in rank order, any suits
  AnyGroup,  // any face-up cards, in order or not
};

enum class EmptyRule { Open, Any, KingOnly, Never };
enum class WinRule { Open, AllHome, TableauCleared };
enum class Faces { Open, AllUp, TopUp };

struct BlockRules {
  int index = -1;
  std::string name;
  // decks
  int cards = -1;
  std::vector<int> ranks;  // the ranks of the deck in order, low to high
  // tableau
  int tableauPiles = -1;
  std::vector<int> dealt;  // cards dealt to each tableau pile
  Faces faces = Faces::Open;
  // build and move unit
  BuildRule build;
  Unit unit = Unit::Open;
  bool cellLimited = false;   // runs as long as free places allow
  bool emptyPilesAdd = true;  // ... counting empty piles (doubling)
  EmptyRule empty = EmptyRule::Open;
  // foundations
  int foundations = -1;
  int foundationBase = -1;  // 1 Ace, 13 King, 0 open (varies)
  BuildRule foundationBuild;
  bool foundationRunsOnly = false;  // whole 13-card runs
  bool foundationBasesDealt = false;
  bool playBack = false;            // cards may come back off the foundations
  bool betweenFoundations = false;  // a top card may go to another foundation
  // cells
  int cells = -1;
  bool cellsHoldMore = false;  // a cell may hold more than one card
  // stock
  bool stockNone = false;
  int stockToWaste = -1;  // cards a tap turns onto the waste
  int stockLeft = -1;     // cards in the stock after the deal
  long redeals = -2;      // -1 unlimited, -2 open
  // pairing games: the total two removed cards make, or 0
  bool pairing = false;
  int pairTotal = 0;
  bool pairsSameCourt = false;   // and court cards of one rank pair too
  bool wasteTakesCards = false;  // some line puts cards onto a waste
  bool placesFromStock = false;  // some line lets stock cards be laid on any pile
  // win
  WinRule win = WinRule::Open;
  bool winCellsEmpty = false;
  // What the lines leave open (one short phrase each).
  std::vector<std::string> open;
};

BlockRules readBlockRules(const FactBlock& block);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "conformance/conformance.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <sstream>

#include "engine/table_text.h"
#include "solver/solver.h"
#include "solver/solver_table.h"

namespace dk = differenceKind;

namespace {

// The place of the card's rank in the deck's own rank order, counted from 0, or -1 when the order
// does not list it. An empty order gives -1 for every card, which follows() turns into Tri::Open.
int rankPlace(const BlockRules& r, Card c) {
  auto it = std::find(r.ranks.begin(), r.ranks.end(), cardRank(c));
  return it == r.ranks.end() ? -1 : static_cast<int>(it - r.ranks.begin());
}

// Whether `placed` follows `below` in the direction given; Open where the
// deck's rank order is not stated.
Tri follows(const BlockRules& r, Dir dir, Tri wrap, Card below, Card placed) {
  const int a = rankPlace(r, below), p = rankPlace(r, placed);
  // Places are compared, not ranks, so in a deck listing 1, 7, 8 a 7 lies directly above an Ace:
  // places 0 and 1.
  if (a < 0 || p < 0 || dir == Dir::Open) return Tri::Open;
  const int n = static_cast<int>(r.ranks.size());
  // An open wrap rule counts as no wrap here. With wrapping over 13 ranks, place 12 follows place
  // 0 downwards, and place 0 follows place 12 upwards.
  const bool wraps = wrap == Tri::Yes;
  const bool down = p == a - 1 || (wraps && a == 0 && p == n - 1);
  const bool up = p == a + 1 || (wraps && a == n - 1 && p == 0);
  // A direction that is neither Down, Up nor UpOrDown, such as Dir::None, ends as Tri::No.
  const bool ok = dir == Dir::Down       ? down
                  : dir == Dir::Up       ? up
                  : dir == Dir::UpOrDown ? up || down
                                         : false;
  return ok ? Tri::Yes : Tri::No;
}

// The suit relation; "" when it holds, else the kind it breaks.
const char* suitBreak(SuitRule s, Card below, Card placed) {
  // Open and Any both fall to the default and give "", so a caller that must tell them apart tests
  // for SuitRule::Open itself. The result is never null, and callers test its first character.
  switch (s) {
    case SuitRule::Alternate:
      return cardBlack(below) != cardBlack(placed) ? "" : dk::colour;
    case SuitRule::SameColour:
      return cardBlack(below) == cardBlack(placed) ? "" : dk::colour;
    case SuitRule::InSuit:
      return cardSuit(below) == cardSuit(placed) ? "" : dk::suit;
    case SuitRule::NotOwn:
      return cardSuit(below) != cardSuit(placed) ? "" : dk::suit;
    default:
      return "";
  }
}

Verdict forbid(const char* kind, std::string why) {
  return {Verdict::Forbidden, kind, std::move(why)};
}

// Given where the rules do not decide. Checker acts on Forbidden alone, so an open verdict can
// never become a difference.
const Verdict openVerdict{Verdict::Open, "", ""};

// The free places a run may pass through by single moves: empty cells, and
// empty tableau piles that take any card (doubling), the target left out.
int freePlaces(const Board& b, const BlockRules& r, int dst, bool emptyAdd) {
  int cells = 0, piles = 0;
  for (int i = 0; i < b.cellCount(); ++i) {
    const Tcell& c = b.cell(i);
    // The target is left out because the run is to land there: an empty pile cannot be both the
    // goal and a stop on the way.
    if (i == dst || c.len != 0) continue;
    if (c.kind == KIND_CELL) ++cells;
    if (c.kind == KIND_TABLEAU && r.empty == EmptyRule::Any) ++piles;
  }
  if (!emptyAdd) piles = 0;
  // Each cell holds one waiting card and each empty pile doubles what can pass: 2 empty cells and
  // 1 empty pile give (2 + 1) << 1 = 6 cards. The cap of 20 keeps the shift within an int.
  return (cells + 1) << std::min(piles, 20);
}

std::string card(Card c) {
  return cardText(c);
}

// The run of `s` from `from` checked card by card: the kind it breaks, or "".
std::string runBreak(const BlockRules& r, const Tcell& s, int from, Dir dir, SuitRule suit,
                     Tri wrap, bool& open) {
  // A single card has no pair to check and passes. The text returned names the first broken pair,
  // upper card first.
  for (int i = from + 1; i < s.len; ++i) {
    const Tri f = follows(r, dir, wrap, s.card[i - 1], s.card[i]);
    if (f == Tri::Open || suit == SuitRule::Open) {
      // The first undecided pair ends the check as not broken. The caller's flag is set here and
      // never cleared, so doubts from earlier checks survive.
      open = true;
      return "";
    }
    if (f == Tri::No || *suitBreak(suit, s.card[i - 1], s.card[i]))
      return card(s.card[i]) + " on " + card(s.card[i - 1]);
  }
  return "";
}

// How many runs of the unit (cards each on the next by the unit's suit rule)
// the moving cards from `from` make.
int runUnits(const BlockRules& r, const Tcell& s, int from, SuitRule suit) {
  // Each break between neighbours starts another unit. By InSuit, 9 and 8 of hearts followed by 7
  // and 6 of spades make 2 units; by Any there is no break, so the whole run is 1.
  int units = 1;
  for (int i = from + 1; i < s.len; ++i)
    if (*suitBreak(suit, s.card[i - 1], s.card[i])) ++units;
  (void)r;
  return units;
}

}  // namespace

// Judges one drop by the rules alone, without asking the engine whether it allows it. A broken
// rule returns Forbidden at once; a doubt either returns Open or sets `open`, so that later checks
// can still forbid. Both pile indices must be valid and `from` must lie below the source's length,
// since s.card[from] is read before any test.
Verdict judgeMove(const Board& b, const BlockRules& r, int dst, int src, int from) {
  const Tcell& s = b.cell(src);
  const Tcell& d = b.cell(dst);
  // The cards from `from` up to the top move together; c, the deepest of them, is the one that
  // meets the target.
  const int n = s.len - from;
  const Card c = s.card[from];
  bool open = false;

  if (s.kind == KIND_FOUNDATION) {
    // Without play back, a foundation card may still go to another foundation where the rules
    // allow that.
    const bool toFoundation = d.kind == KIND_FOUNDATION;
    if (!r.playBack && !(toFoundation && r.betweenFoundations))
      return forbid(dk::offFoundation, card(c) + " leaves a foundation");
  }
  // This holds whatever the target is, so it stands before the checks by kind of target.
  if ((s.kind == KIND_WASTE || s.kind == KIND_STOCK || s.kind == KIND_RESERVE) && n > 1)
    return forbid(dk::wasteLift, std::to_string(n) + " cards leave a " + cellWord[s.kind]);
  // A stock's top card dropped on the waste is the turn a tap would make.
  if (s.kind == KIND_STOCK && d.kind == KIND_WASTE) return openVerdict;

  // Pairs come before the checks by pile: two cards that leave together are not a build, and the
  // sequence rules would wrongly forbid them.
  if (b.pairsOff(s, from, d)) {
    if (!r.pairing) return openVerdict;
    const int a = cardRank(c), t = cardRank(d.top());
    // Ranks above 10 may pair with their equals besides the total. With a total of 11, 5 and 6
    // pass by the sum, while two Jacks make 22 and pass only here.
    const bool sameCourt = r.pairsSameCourt && a == t && a > 10;
    if (r.pairTotal > 0 && a + t != r.pairTotal && !sameCourt)
      return forbid(dk::pair, card(c) + " with " + card(d.top()));
    return openVerdict;
  }
  // In a pairing game the drops that remove no pair stay undecided, so the checks below serve only
  // games without pairing.
  if (r.pairing) return openVerdict;

  switch (d.kind) {
    case KIND_TABLEAU: {
      // The empty pile must be handled first, because the branches after it read the pile's top
      // card.
      if (d.len == 0) {
        if (r.empty == EmptyRule::Never)
          return forbid(dk::space, card(c) + " into a space that is never refilled");
        if (r.empty == EmptyRule::KingOnly && cardRank(c) != 13)
          return forbid(dk::space, card(c) + " into a space that takes only a King");
        if (r.empty == EmptyRule::Open) open = true;
      } else if (d.hidden[d.len - 1]) {
        // The rules cannot be held against a face-down card, but the moving run is still checked
        // below.
        open = true;
      } else {
        const Card t = d.top();
        if (r.build.dir == Dir::None) {
          // Cards the stock gives may be laid on the piles where a line says so.
          if (r.placesFromStock && (s.kind == KIND_WASTE || s.kind == KIND_STOCK))
            return openVerdict;
          return forbid(dk::noBuilding, card(c) + " on " + card(t));
        }
        const Tri f = follows(r, r.build.dir, r.build.wrap, t, c);
        if (f == Tri::No) return forbid(dk::sequence, card(c) + " on " + card(t));
        // An unknown rank order or suit rule does not end the check: a suit that surely breaks
        // still forbids the move on the next line.
        if (f == Tri::Open || r.build.suit == SuitRule::Open) open = true;
        if (const char* k = suitBreak(r.build.suit, t, c); *k)
          return forbid(k, card(c) + " on " + card(t));
      }
      // From here on the moving cards are judged among themselves; the lowest one has already been
      // held against the target.
      if (n > 1) {
        SuitRule runSuit = r.build.suit;
        switch (r.unit) {
          case Unit::Open:
            return openVerdict;
          // Any face-up group may move, so neither order nor length is checked.
          case Unit::AnyGroup:
            break;
          case Unit::One: {
            // Several cards at once only as the single moves they stand for.
            if ((r.empty == EmptyRule::Open || r.cells < 0) && n > freePlaces(b, r, dst, false))
              return openVerdict;
            const std::string broken =
                runBreak(r, s, from, r.build.dir, r.build.suit, r.build.wrap, open);
            // With 2 empty cells and no empty pile besides the target, 3 cards pass as single
            // moves and 4 are forbidden.
            if (!broken.empty() || n > freePlaces(b, r, dst, true))
              return forbid(dk::runForOne, std::to_string(n) + " cards from " + card(c) + " move");
            break;
          }
          // The cases fall through to the shared run check. Each tests r.unit again, so a later
          // label does not overwrite the suit rule an earlier one chose; BuiltRun keeps the
          // tableau's own.
          case Unit::AltRun:
            runSuit = SuitRule::Alternate;
            [[fallthrough]];
          case Unit::SuitRun:
            if (r.unit == Unit::SuitRun) runSuit = SuitRule::InSuit;
            [[fallthrough]];
          case Unit::RankRun:
            if (r.unit == Unit::RankRun) runSuit = SuitRule::Any;
            [[fallthrough]];
          case Unit::BuiltRun: {
            // Every card must lie on the next as the tableau builds; where the
            // unit asks more (one suit, alternating colours), a run of several
            // such units moves as the unit moves one by one through the free
            // places.
            const std::string broken =
                runBreak(r, s, from, r.build.dir, r.build.suit, r.build.wrap, open);
            if (!broken.empty()) return forbid(dk::runOrder, broken + " in the moving run");
            const int units = runUnits(r, s, from, runSuit);
            // Units are counted here, not cards: two suited runs of five need room for 2, which a
            // single empty cell gives.
            if (units > 1 && units > freePlaces(b, r, dst, true))
              return forbid(dk::runOrder, std::to_string(units) + " runs of the unit move at once");
            // Spaces whose rule the lines leave open may or may not be free places.
            if (r.cellLimited && r.emptyPilesAdd && r.empty == EmptyRule::Open &&
                n > freePlaces(b, r, dst, false))
              return openVerdict;
            // The limit counts cards. freePlaces adds no pile while the rule for spaces is open,
            // so without the return above, a run that may be legal would be forbidden here.
            if (r.cellLimited && n > freePlaces(b, r, dst, r.emptyPilesAdd))
              return forbid(dk::runLength,
                            std::to_string(n) + " cards move with " +
                                std::to_string(freePlaces(b, r, dst, r.emptyPilesAdd)) +
                                " allowed");
            break;
          }
        }
      }
      break;
    }
    case KIND_FOUNDATION: {
      // Without stated foundations or a stated base there is nothing to hold the card against.
      if (r.foundations <= 0 || r.foundationBase < 0) return openVerdict;
      // Only a lone card is surely wrong here; whether several cards form a whole run is left
      // open.
      if (r.foundationRunsOnly) {
        if (n == 1)
          return forbid(dk::runForOne, card(c) + " alone onto a foundation of whole runs");
        return openVerdict;
      }
      // Several cards at once only as the single moves they stand for: each
      // goes on the one before it as the foundation builds, the others
      // waiting in the free places.
      if (n > 1) {
        bool inOrder = true;
        // The deepest moving card lands first and the rest follow upwards. Where foundations build
        // up, 3, 4, 5 from `from` to the top is in order and 5, 4, 3 is not.
        for (int i = from + 1; i < s.len && inOrder; ++i)
          inOrder = follows(r, r.foundationBuild.dir, r.foundationBuild.wrap, s.card[i - 1],
                            s.card[i]) == Tri::Yes &&
                    !*suitBreak(r.foundationBuild.suit, s.card[i - 1], s.card[i]);
        if (!inOrder || n > freePlaces(b, r, dst, true))
          return forbid(dk::runForOne, std::to_string(n) + " cards onto a foundation");
      }
      if (d.len == 0) {
        // A base of 0 names no fixed rank, so any first card is left undecided.
        if (r.foundationBase == 0) return openVerdict;
        if (cardRank(c) != r.foundationBase)
          return forbid(dk::foundationStart, card(c) + " starts a foundation");
      } else {
        const Card t = d.top();
        const Tri f = follows(r, r.foundationBuild.dir, r.foundationBuild.wrap, t, c);
        if (f == Tri::No) return forbid(dk::sequence, card(c) + " on " + card(t) + " (foundation)");
        if (f == Tri::Open) open = true;
        if (const char* k = suitBreak(r.foundationBuild.suit, t, c); *k)
          return forbid(k, card(c) + " on " + card(t) + " (foundation)");
      }
      break;
    }
    case KIND_CELL:
      // Cells where the rules have none stand for piles the rules name otherwise.
      if (r.cells <= 0) return openVerdict;
      if (n > 1 && !r.cellsHoldMore)
        return forbid(dk::cellStack, std::to_string(n) + " cards into a cell");
      if (d.len > 0 && !r.cellsHoldMore)
        return forbid(dk::cellStack, card(c) + " onto " + card(d.top()) + " in a cell");
      break;
    // A stock's single card has already returned above as a turn, so this concerns cards from
    // other piles.
    case KIND_WASTE:
      if (!r.wasteTakesCards) return forbid(dk::ontoWaste, card(c) + " onto the waste");
      return openVerdict;
    default:
      return openVerdict;
  }
  // The default verdict means that no rule was broken and none was in doubt.
  return open ? openVerdict : Verdict{};
}

namespace {

std::vector<int> pilesOf(const Board& b, int kind) {
  std::vector<int> out;
  for (int i = 0; i < b.cellCount(); ++i)
    if (b.cell(i).kind == kind) out.push_back(i);
  return out;
}

std::string listText(const std::vector<int>& v) {
  std::string s;
  for (int x : v) s += (s.empty() ? "" : ",") + std::to_string(x);
  return s;
}

}  // namespace

// Compares a fresh deal with the block; after any move the counts would no longer mean the deal. A
// value the block does not state is skipped: -1 for tableau piles, foundations and stock left, 0
// or less for cards and cells, -2 for redeals.
std::vector<std::pair<std::string, std::string>> dealDifferences(const Board& b,
                                                                 const BlockRules& r) {
  std::vector<std::pair<std::string, std::string>> out;
  auto differ = [&](const char* kind, const std::string& engine, const std::string& block) {
    out.push_back({kind, "the table has " + engine + ", the rules " + block});
  };
  if (r.cards > 0 && b.totalCards() != r.cards)
    differ("deal: cards in the game", std::to_string(b.totalCards()), std::to_string(r.cards));

  const std::vector<int> tableau = pilesOf(b, KIND_TABLEAU);
  // Pile by pile comparison makes sense only when the number of piles agrees, so a wrong number is
  // reported alone.
  if (r.tableauPiles >= 0 && static_cast<int>(tableau.size()) != r.tableauPiles) {
    differ("deal: tableau piles", std::to_string(tableau.size()), std::to_string(r.tableauPiles));
  } else if (r.tableauPiles > 0) {
    std::vector<int> lens, down;
    bool facesWrong = false;
    for (int p : tableau) {
      const Tcell& c = b.cell(p);
      lens.push_back(c.len);
      int hidden = 0;
      for (int k = 0; k < c.len; ++k) hidden += c.hidden[k] ? 1 : 0;
      down.push_back(hidden);
      if (r.faces == Faces::AllUp && hidden != 0) facesWrong = true;
      // A pile of 5 must have 4 cards down and its last one up. Counting alone would miss a pile
      // whose top is down and a lower card up, hence the second test.
      if (r.faces == Faces::TopUp && c.len > 0 && (hidden != c.len - 1 || c.hidden[c.len - 1]))
        facesWrong = true;
    }
    // The lengths are compared in board order, so the same lengths in other places are a
    // difference too.
    if (!r.dealt.empty() && lens != r.dealt)
      differ("deal: cards each", "piles of " + listText(lens), "piles of " + listText(r.dealt));
    if (facesWrong)
      differ("deal: face-down cards", listText(down) + " face down",
             r.faces == Faces::AllUp ? "all face up" : "all but the top face down");
  }
  const std::vector<int> foundations = pilesOf(b, KIND_FOUNDATION);
  if (r.foundations >= 0 && static_cast<int>(foundations.size()) != r.foundations)
    differ("deal: foundations", std::to_string(foundations.size()), std::to_string(r.foundations));
  const std::vector<int> cells = pilesOf(b, KIND_CELL);
  if (r.cells > 0 && static_cast<int>(cells.size()) != r.cells)
    differ("deal: cells", std::to_string(cells.size()), std::to_string(r.cells));

  const std::vector<int> stocks = pilesOf(b, KIND_STOCK);
  int stockCards = 0;
  // Cards are summed over all stock piles, while the turn and redeal settings further down are
  // read from the first.
  for (int p : stocks) stockCards += b.cell(p).len;
  if (r.stockNone && stockCards > 0)
    differ("deal: stock", "a stock of " + std::to_string(stockCards), "none");
  if (r.stockLeft >= 0 && stockCards != r.stockLeft)
    differ("deal: stock", std::to_string(stockCards) + " cards in the stock",
           std::to_string(r.stockLeft));
  if (!stocks.empty() && !r.stockNone) {
    const Tcell& st = b.cell(stocks[0]);
    if (r.stockToWaste > 0 && st.stockDeal != r.stockToWaste)
      differ("stock: cards a turn", "a stock dealing code " + std::to_string(st.stockDeal),
             "turns " + std::to_string(r.stockToWaste) + " to the waste");
    if (r.redeals != -2) {
      // The engine's mark for unlimited redeals becomes the block's -1, so that both sides compare
      // as plain numbers.
      const long engine = st.redeals == REDEALS_UNLIMITED ? -1 : st.redeals;
      if (engine != r.redeals)
        differ("stock: redeals", engine < 0 ? "unlimited" : std::to_string(engine),
               r.redeals < 0 ? "unlimited" : std::to_string(r.redeals));
    }
  }
  return out;
}

Tri blockWin(const Board& b, const BlockRules& r) {
  switch (r.win) {
    case WinRule::AllHome:
      // Everything outside the foundations must be empty, the stock and the waste included.
      for (int i = 0; i < b.cellCount(); ++i)
        if (b.cell(i).kind != KIND_FOUNDATION && b.cell(i).len != 0) return Tri::No;
      return Tri::Yes;
    case WinRule::TableauCleared: {
      // Only where the table's tableau piles are the rules' tableau.
      const int piles = static_cast<int>(pilesOf(b, KIND_TABLEAU).size());
      if (piles == 0 || (r.tableauPiles >= 0 && piles != r.tableauPiles)) return Tri::Open;
      for (int i = 0; i < b.cellCount(); ++i) {
        const Tcell& c = b.cell(i);
        if ((c.kind == KIND_TABLEAU || (r.winCellsEmpty && c.kind == KIND_CELL)) && c.len != 0)
          return Tri::No;
      }
      return Tri::Yes;
    }
    default:
      return Tri::Open;
  }
}

namespace {

// The numbers stand in the order testMove takes them: target, source, first card.
std::string moveText(const Board& b, int dst, int src, int from) {
  std::ostringstream o;
  o << "move " << dst << " " << src << " " << from << " (" << cellWord[b.cell(src).kind] << " to "
    << cellWord[b.cell(dst).kind] << ")";
  return o.str();
}

// Holds one game's tables against its rules and gathers what it finds in the GameFindings it was
// given. walk and replay each deal their own table and pass it to the checks after every action.
// Both references must outlive the checker.
class Checker {
 public:
  Checker(const BlockRules& r, GameFindings& f) : r_(r), f_(f) {}

  void differ(const std::string& kind, const std::string& example) {
    // Each occurrence is counted, but only the first is kept as the example.
    if (f_.differences[kind]++ == 0) f_.examples[kind] = example;
  }

  // Every drop of the table: the engine's verdict against the block's.
  void holdTable(const SolverTable& t, const std::string& where) {
    const Board& b = t.board();
    ++f_.tables;
    for (int src = 0; src < b.cellCount(); ++src) {
      const Tcell& s = b.cell(src);
      // Goes from the top card down and stops at the first face-down one, since nothing from there
      // on can be lifted.
      for (int from = s.len - 1; from >= 0 && !s.hidden[from]; --from)
        for (int dst = 0; dst < b.cellCount(); ++dst) {
          if (dst == src) continue;
          const Verdict v = judgeMove(b, r_, dst, src, from);
          // The check runs one way: a drop the rules do not forbid is passed over, even when the
          // engine refuses it.
          if (v.result != Verdict::Forbidden) continue;
          if (b.testMove(dst, src, from, 0) > 0)
            differ(v.kind,
                   where + ": the engine allows " + moveText(b, dst, src, from) + ": " + v.why);
          else
            ++f_.refused[v.kind];
        }
    }
    holdWin(t, where);
  }

  // Unlike the moves, the win is held both ways: a win only the engine sees and a win only the
  // rules see are both differences.
  void holdWin(const SolverTable& t, const std::string& where) {
    const Tri w = blockWin(t.board(), r_);
    if (w == Tri::Open) return;
    const bool engine = t.won();
    if (engine != (w == Tri::Yes))
      differ(dk::win, where + (engine ? ": the game counts as won, the rules' win does not hold"
                                      : ": the rules' win holds, the game does not count it won"));
  }

  void walk(int game, uint32_t seed, int steps) {
    SolverTable t(game, seed);
    // Seeded from game and deal, so a difference found at some step can be met again by the same
    // walk. Game 2 with seed 3 gives 2 * 7919 + 3 = 15841.
    std::mt19937 random(game * 7919u + seed);
    const std::string at = "seed " + std::to_string(seed);
    holdTable(t, at + " step 0");
    for (int step = 1; step <= steps; ++step) {
      const Board& b = t.board();
      std::vector<SolverAction> actions;
      for (int src = 0; src < b.cellCount(); ++src) {
        const Tcell& s = b.cell(src);
        // A stock is offered even when empty, because a tap on it may still do something; apply
        // decides.
        if (s.kind == KIND_STOCK)
          actions.push_back({SolverAction::Stock, static_cast<int16_t>(src)});
        if (s.len > 0 && s.hidden[s.len - 1])
          actions.push_back(
              {SolverAction::Tap, static_cast<int16_t>(src), static_cast<int16_t>(s.len - 1)});
        for (int from = s.len - 1; from >= 0 && !s.hidden[from]; --from)
          for (int dst = 0; dst < b.cellCount(); ++dst)
            if (dst != src && b.testMove(dst, src, from, 0) > 0)
              actions.push_back({SolverAction::Move, static_cast<int16_t>(dst),
                                 static_cast<int16_t>(src), static_cast<int16_t>(from)});
      }
      // Try the actions in a random order until one changes the table.
      std::shuffle(actions.begin(), actions.end(), random);
      bool moved = false;
      for (const SolverAction& a : actions)
        if (t.apply(a) == SolverTable::Played::Done) {
          moved = true;
          break;
        }
      // No action changed the table, so the walk ends before its planned number of steps.
      if (!moved) break;
      holdTable(t, at + " step " + std::to_string(step));
    }
  }

  // Plays a line the solver found on a new table of the same deal and judges each move before it
  // is made, since judgeMove needs the board as it stood then.
  void replay(int game, uint32_t seed, const std::vector<SolverAction>& line) {
    SolverTable t(game, seed);
    ++f_.solverLines;
    const std::string at = "seed " + std::to_string(seed) + " solver line";
    for (size_t k = 0; k < line.size(); ++k) {
      const SolverAction& a = line[k];
      const Board& b = t.board();
      if (a.kind == SolverAction::Move) {
        ++f_.solverMoves;
        // judgeMove reads the piles without checking its indices, so a move outside the board
        // skips it and goes straight to apply.
        if (a.a >= 0 && a.a < b.cellCount() && a.b >= 0 && a.b < b.cellCount() && a.c >= 0 &&
            a.c < b.cell(a.b).len) {
          const Verdict v = judgeMove(b, r_, a.a, a.b, a.c);
          if (v.result == Verdict::Forbidden) {
            ++f_.solverUses[v.kind];
            differ(v.kind, at + " move " + std::to_string(k + 1) + ": " +
                               moveText(b, a.a, a.b, a.c) + ": " + v.why);
          }
        }
      }
      if (t.apply(a) != SolverTable::Played::Done) {
        differ("solver line does not replay", at + " action " + std::to_string(k + 1));
        // The rest of the line assumes this action took place, so going on would only report
        // follow-up errors.
        return;
      }
      holdWin(t, at + " action " + std::to_string(k + 1));
    }
    if (!t.won()) differ("solver line does not replay", at + ": not won at its end");
  }

 private:
  const BlockRules& r_;
  GameFindings& f_;
};

}  // namespace

// Runs the whole sweep for one game: the deals, the random walks, then the solver's lines. `game`
// indexes BGameType unchecked.
GameFindings checkGameAgainst(int game, const BlockRules& r, const SweepPlan& plan) {
  GameFindings f;
  f.game = game;
  f.name = BGameType[game].name;
  for (const std::string& o : r.open) f.open.insert(o);
  Checker check(r, f);
  // At least one deal is compared even when the plan has no walks; the test on walkSeeds below
  // keeps that deal from being walked.
  for (uint32_t seed = 1; seed <= std::max(plan.walkSeeds, 1u); ++seed) {
    SolverTable t(game, seed);
    for (const auto& [kind, detail] : dealDifferences(t.board(), r))
      check.differ(kind, "seed " + std::to_string(seed) + ": " + detail);
    if (seed <= plan.walkSeeds) check.walk(game, seed, plan.walkSteps);
  }
  for (uint32_t seed = 1; seed <= plan.solverSeeds; ++seed) {
    SolveLimits limits;
    limits.maxStates = plan.solverStates;
    limits.maxSeconds = 600;
    const SolveResult result = solveDeal(game, seed, limits);
    // A deal the solver does not solve within its limits is no finding; it just adds no line to
    // replay.
    if (result.outcome == SolveOutcome::Solved) check.replay(game, seed, result.line);
  }
  return f;
}

namespace {

std::string folded(std::string s) {
  // The cast to unsigned char is needed: std::tolower is undefined for the negative values a plain
  // char can hold.
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

}  // namespace

GameFindings checkGame(int game, const FactSheet& sheet, const SweepPlan& plan) {
  const FactBlock* block = sheet.block(game);
  // A game without a block is marked as such and not swept, so its empty list of differences is
  // not taken for agreement.
  if (!block) {
    GameFindings f;
    f.game = game;
    f.name = BGameType[game].name;
    f.noBlock = true;
    return f;
  }
  GameFindings f = checkGameAgainst(game, readBlockRules(*block), plan);
  // A block under another name is still swept in full; the name, compared without case, only adds
  // a note that the sheet may describe a different game.
  if (folded(block->name) != folded(BGameType[game].name))
    f.problem = "the block is named " + block->name;
  return f;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/fast_search.h"

#include <cstdio>

#include "engine/table_text.h"
#include "solver/fast_gaps.h"
#include "solver/fast_golf.h"
#include "solver/fast_klondike.h"
#include "solver/fast_open.h"
#include "solver/fast_place.h"
#include "solver/fast_pyramid.h"
#include "solver/fast_spider.h"
#include "solver/fast_thieves.h"

const std::vector<FastSearch>& fastSearches() {
  static const std::vector<FastSearch> searches = {fastGolf,    fastKlondike, fastOpenSearch,
                                                   fastPyramid, fastSpider,   fastThieves,
                                                   fastGaps,    fastPlace};
  return searches;
}

namespace {

using Steps = std::vector<std::vector<SolverAction>>;

// Models whose steps are the player's single actions.
template <std::vector<SolverAction> (*Actions)(const Board&)>
Steps singleSteps(SolverTable& table) {
  Steps out;
  for (const SolverAction& a : Actions(table.board())) out.push_back({a});
  return out;
}

std::string hex(uint64_t a, uint64_t b) {
  char text[40];
  std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(a),
                static_cast<unsigned long long>(b));
  return text;
}

// Golf: a step plays a pile's top card (a tap first where it lies face down)
// or deals the stock's.
std::vector<SolverAction> golfActions(const Board& b, const GolfModel& model, int step) {
  if (step == model.stock()) return {{SolverAction::Stock, static_cast<int16_t>(step)}};
  const Tcell& p = b.cell(step);
  std::vector<SolverAction> out;
  const auto top = static_cast<int16_t>(p.len - 1);
  if (p.hidden[top]) out.push_back({SolverAction::Tap, static_cast<int16_t>(step), top});
  out.push_back({SolverAction::Move, static_cast<int16_t>(model.foundation()),
                 static_cast<int16_t>(step), top});
  return out;
}

ModelFace golfFace() {
  ModelFace f{};
  f.name = "golf";
  f.search = fastGolf;
  f.holds = [](SolverTable& t) { return GolfModel(t.board()).held(); };
  f.steps = [](SolverTable& t) {
    Steps out;
    const GolfModel model(t.board());
    if (!model.held()) return out;
    int steps[GolfModel::MAX_PILES + 1];
    const int count = model.steps(steps);
    for (int i = 0; i < count; ++i) out.push_back(golfActions(t.board(), model, steps[i]));
    return out;
  };
  f.seen = [](SolverTable& t) {
    const GolfModel model(t.board());
    return model.held() ? model.seen() : std::string();
  };
  f.after = [](SolverTable& t, const std::vector<SolverAction>& step) {
    GolfModel model(t.board());
    if (!model.held() || step.empty()) return std::string();
    const SolverAction& last = step.back();
    model.play(last.kind == SolverAction::Stock ? model.stock() : last.b);
    return model.seen();
  };
  return f;
}

ModelFace klondikeFace() {
  ModelFace f{};
  f.name = "klondike";
  f.search = fastKlondike;
  f.holds = [](SolverTable& t) { return klondike_model::holds(t.board()); };
  f.steps = singleSteps<klondike_model::actions>;
  f.seen = [](SolverTable& t) { return klondike_model::seen(t.board()); };
  f.after = [](SolverTable& t, const std::vector<SolverAction>& step) {
    return step.size() == 1 ? klondike_model::after(t.board(), step[0]) : std::string();
  };
  // An Ace's move from one foundation to another changes nothing the game
  // can tell.
  f.leavesOut = [](const Board& b, const SolverAction& a) {
    return a.kind == SolverAction::Move && b.cell(a.a).kind == KIND_FOUNDATION &&
           b.cell(a.b).kind == KIND_FOUNDATION;
  };
  return f;
}

fast_open::Drop dropOf(const SolverAction& a) {
  return {a.a, a.b, a.c};
}

ModelFace openFace() {
  ModelFace f{};
  f.name = "open";
  f.search = fastOpenSearch;
  // Cards move between foundations only as an Ace: the model, which keeps
  // the foundations by suit, sees no change.
  f.leavesOut = [](const Board& b, const SolverAction& a) {
    return a.kind == SolverAction::Move && b.cell(a.a).kind == KIND_FOUNDATION &&
           b.cell(a.b).kind == KIND_FOUNDATION;
  };
  f.holds = [](SolverTable& t) { return fast_open::holds(t); };
  f.steps = [](SolverTable& t) {
    Steps out;
    for (const fast_open::Drop& d : fast_open::modelDrops(t))
      out.push_back({{SolverAction::Move, static_cast<int16_t>(d.dst), static_cast<int16_t>(d.src),
                      static_cast<int16_t>(d.from)}});
    return out;
  };
  // A won table is "won" (the model's key of it tells nothing the game does).
  f.seen = [](SolverTable& t) {
    if (t.won()) return std::string("won");
    const fast_open::Key k = fast_open::modelKey(t);
    return hex(k.a, k.b);
  };
  f.after = [](SolverTable& t, const std::vector<SolverAction>& step) {
    if (step.size() != 1 || step[0].kind != SolverAction::Move) return std::string();
    bool won = false;
    const fast_open::Key k = fast_open::modelKeyAfter(t, dropOf(step[0]), &won);
    return won ? std::string("won") : hex(k.a, k.b);
  };
  return f;
}

ModelFace pyramidFace() {
  ModelFace f{};
  f.name = "pyramid";
  f.search = fastPyramid;
  f.holds = [](SolverTable& t) { return pyramid_model::holds(t.board()); };
  f.steps = singleSteps<pyramid_model::actions>;
  f.seen = [](SolverTable& t) { return pyramid_model::seen(t.board()); };
  f.after = [](SolverTable& t, const std::vector<SolverAction>& step) {
    return step.size() == 1 ? pyramid_model::after(t.board(), step[0]) : std::string();
  };
  return f;
}

// The engine's table in the Spider model's words (as fast_spider::tableAfter
// writes them): a line a column, then the stock and the runs done.
std::string spiderView(SolverTable& table) {
  static const char RANKS[] = "?A23456789TJQK";
  static const char SUITS[] = "HDCS";
  const Board& b = table.board();
  std::string t;
  int stock = 0, done = 0;
  for (int i = 0; i < b.cellCount(); ++i) {
    const Tcell& c = b.cell(i);
    if (c.kind == KIND_STOCK) stock = c.len;
    if (c.kind == KIND_FOUNDATION) done += c.len / 13;
    if (c.kind != KIND_TABLEAU) continue;
    std::string line;
    for (int k = 0; k < c.len; ++k) {
      if (!line.empty()) line += ' ';
      if (c.hidden[k]) line += '#';
      line += RANKS[cardRank(c.card[k]) % 14];
      line += SUITS[cardSuit(c.card[k])];
    }
    t += line + "\n";
  }
  return t + "stock " + std::to_string(stock) + " done " + std::to_string(done) + "\n";
}

ModelFace spiderFace() {
  ModelFace f{};
  f.name = "spider";
  f.search = fastSpider;
  f.holds = [](SolverTable& t) { return fast_spider::holds(t.board()); };
  f.steps = singleSteps<fast_spider::actions>;
  f.seen = spiderView;
  f.after = [](SolverTable& t, const std::vector<SolverAction>& step) {
    return step.size() == 1 ? fast_spider::tableAfter(t.board(), &step[0]) : std::string();
  };
  // Done runs stay where they are: the model never calls a deal lost, so it
  // need not allow taking cards back from the foundations.
  f.leavesOut = [](const Board& b, const SolverAction& a) {
    return a.kind == SolverAction::Move && b.cell(a.b).kind == KIND_FOUNDATION;
  };
  return f;
}

// Gaps: a step moves a card into a gap, or redeals. The redeal's shuffle is
// the engine's own, so the search carries it out on the table itself, and so
// does the face: the walks of the tests go on past redeals. A redeal may
// leave a table the model does not hold (the search then leaves that branch
// unknown): the face shows it as the engine's table text.
std::string gapsSeen(SolverTable& t) {
  const std::string seen = fast_gaps::seen(t.board());
  return seen.empty() ? "not held\n" + tableText(t.board()) : seen;
}

std::string gapsRedealt(SolverTable& t, int stock) {
  const TableMark m = t.mark();
  std::vector<uint8_t> faces(static_cast<size_t>(t.faceBytes()));
  t.saveFaces(faces.data());
  std::string seen;
  if (t.apply({SolverAction::Stock, static_cast<int16_t>(stock)}) == SolverTable::Played::Done)
    seen = gapsSeen(t);
  t.undoTo(m, faces.data());
  return seen;
}

ModelFace gapsFace() {
  ModelFace f{};
  f.name = "gaps";
  f.search = fastGaps;
  f.holds = [](SolverTable& t) { return fast_gaps::holds(t.board()); };
  f.steps = [](SolverTable& t) {
    Steps out;
    for (const SolverAction& a : fast_gaps::actions(t.board())) out.push_back({a});
    const int stock = fast_gaps::redealStock(t.board());
    if (stock >= 0) out.push_back({{SolverAction::Stock, static_cast<int16_t>(stock)}});
    return out;
  };
  f.seen = gapsSeen;
  f.after = [](SolverTable& t, const std::vector<SolverAction>& step) {
    if (step.size() != 1) return std::string();
    if (step[0].kind == SolverAction::Stock) return gapsRedealt(t, step[0].a);
    return fast_gaps::seenAfter(t.board(), step[0]);
  };
  return f;
}

ModelFace thievesFace() {
  ModelFace f{};
  f.name = "thieves";
  f.search = fastThieves;
  f.holds = [](SolverTable& t) { return thieves_model::holds(t.board()); };
  f.steps = singleSteps<thieves_model::actions>;
  f.seen = [](SolverTable& t) { return thieves_model::seen(t.board()); };
  f.after = [](SolverTable& t, const std::vector<SolverAction>& step) {
    return step.size() == 1 ? thieves_model::after(t.board(), step[0]) : std::string();
  };
  return f;
}

ModelFace placeFace() {
  ModelFace f{};
  f.name = "place";
  f.search = fastPlace;
  f.holds = [](SolverTable& t) { return fast_place::holds(t.board()); };
  f.steps = [](SolverTable& t) {
    Steps out;
    for (const SolverAction& a : fast_place::actions(t.board())) out.push_back({a});
    return out;
  };
  f.seen = [](SolverTable& t) { return fast_place::seen(t.board()); };
  f.after = [](SolverTable& t, const std::vector<SolverAction>& step) {
    return step.size() == 1 ? fast_place::seenAfter(t.board(), step[0]) : std::string();
  };
  return f;
}

}  // namespace

const std::vector<ModelFace>& modelFaces() {
  static const std::vector<ModelFace> faces = {golfFace(),    klondikeFace(), openFace(),
                                               pyramidFace(), spiderFace(),   thievesFace(),
                                               gapsFace(),    placeFace()};
  return faces;
}

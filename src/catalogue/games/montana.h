// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Montana family: the whole deck dealt face up in four rows with gaps;
// a gap takes the card one rank higher, in suit, than the card on its left,
// and a gap at the start of a row takes the lowest rank. Each row of the
// game is laid over two lines of the table, read left to right, so that its
// cards stay large: every place links to the place before it in that order.
// The redeal gathers every card not yet in sequence from its row's start,
// shuffles them and deals them back, one gap left after each sequence.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"
#include "catalogue/games/described.h"

namespace games {

struct MontanaShape {
  const char* name;
  int32_t ranks = 0x1FFE;  // the ranks in play
  int32_t low = 2;         // the rank a row starts with
  int32_t row = 13;        // places in a row of the game
  bool lowDealt = false;   // each row is dealt its low card first, which never moves
  int32_t redeals = 2;
};

constexpr int montanaLines(const MontanaShape& p) {
  return p.row > 7 ? 8 : 4;
}

constexpr Geometry montanaGeometry(const MontanaShape& p) {
  const int lines = montanaLines(p);
  float s = scaleFor(7, 0.5f);
  const float h = lines * (112 * s + 4) + 112 * s + 6;
  if (h > 396) s = (396.0f / (lines + 1) - 5) / 112;
  return Geometry{s, (lines + 1) * (112 * s + 5) + 1};
}

constexpr BGAMETYPE montanaGame(const MontanaShape& p) {
  const Geometry geo = montanaGeometry(p);
  const float cW = geo.cardW(), cH = geo.cardH();
  const float colStep = (320 - cW - 2) / 6;
  const float lineStep = cH + 4;
  const Rule place = Move::single;
  const Rule follows = Rank::no | Suit::same | Seq::ascending;
  Game g = game(p.name);
  g.ranks(p.ranks).noAutoPlay().unread(1, 2, 0, 0);
  const bool twoLines = p.row > 7;
  const int firstLine = twoLines ? 6 : p.row - 1;   // places after the first on line one
  const int secondLine = twoLines ? p.row - 7 : 0;  // places on line two
  auto lineY = [&](int k) { return (cH + 6) + k * (twoLines ? 2 : 1) * lineStep; };
  // The rows' first places come first, so that their deal (the Aces of
  // Montana III) is made before any other place takes a card.
  for (int k = 0; k < 4; ++k) {
    Group first = tableau(1);
    first.at(geo.x(1), geo.y(lineY(k))).deal(1).rule(rank(p.low) | Move::single).fullSize(1);
    if (p.lowDealt)
      first.dealRule(rank(p.low)).outRule(Rank::no | Move::single);
    else
      first.outRule(Move::single);
    g.add(first);
  }
  // The rest of line one, linked to the place on its left, then line two,
  // linked to the place before it; one place of the row is a gap.
  for (int k = 0; k < 4; ++k) {
    const float y = lineY(k);
    const int onFirst = p.lowDealt ? firstLine - 1 : (twoLines ? firstLine : firstLine - 1);
    g.add(tableau(firstLine)
              .at(geo.x(1 + colStep), geo.y(y))
              .span(geo.xSpan(firstLine, colStep), 0)
              .deal(onFirst)
              .dealMode(p.lowDealt ? DEAL_LAST_TAKE_REST : DEAL_EVEN)
              .rule(place)
              .outRule(Move::single)
              .linkRule(follows)
              .link(LINK_LEFT)
              .fullSize(1));
    if (secondLine)
      g.add(tableau(secondLine)
                .at(geo.x(1 + (7 - secondLine) * colStep), geo.y(y + lineStep))
                .span(geo.xSpan(secondLine, colStep), 0)
                .deal(p.lowDealt ? secondLine : secondLine - 1)
                .rule(place)
                .outRule(Move::single)
                .linkRule(follows)
                .link(-1)
                .fullSize(1));
  }
  g.add(stockPile()
            .at(1000, 0)
            .rule(takesNothing)
            .outRule(Only::tableau | Move::single)
            .hidden(HIDE_ALL)
            .stock(STOCK_REBASE)
            .redeals(p.redeals)
            .redealMode(1)
            .hiddenTop(TOP_STAYS_DOWN));
  return g.record();
}

constexpr BOARDTYPE describeMontana(const MontanaShape& p, const BGAMETYPE& r, int odds,
                                    const char* objective) {
  const Geometry geo = montanaGeometry(p);
  return describeGame(
      r, Look{geo.scale, geo.height, 36, 18, false}, "Montana", 4, 2, odds, objective,
      RuleNotes{}
          .on(0, "Each row of the game runs over two lines of the table, read left to right.")
          .on(4,
              "A card may go into a gap only when it is one rank higher, in the same suit, "
              "than the card before the gap."));
}

// Montana: the Aces taken out, rows of 13 built from the 2 up to the King.
inline constexpr MontanaShape montanaShape{.name = "Montana"};
inline constexpr BGAMETYPE montana = montanaGame(montanaShape);
inline constexpr BOARDTYPE montanaDescription =
    describeMontana(montanaShape, montana, 3, N_("To arrange each row in suit from 2 to King."));

// Montana Relaxed: Montana with four redeals.
inline constexpr MontanaShape montanaRelaxedShape{.name = "Montana Relaxed", .redeals = 4};
inline constexpr BGAMETYPE montanaRelaxed = montanaGame(montanaRelaxedShape);
inline constexpr BOARDTYPE montanaRelaxedDescription = describeMontana(
    montanaRelaxedShape, montanaRelaxed, 4, N_("To arrange each row in suit from 2 to King."));

// Montana II: the Kings taken out, rows built from the Ace up to the Queen.
inline constexpr MontanaShape montanaIIShape{.name = "Montana II", .ranks = 0x0FFF, .low = 1};
inline constexpr BGAMETYPE montanaII = montanaGame(montanaIIShape);
inline constexpr BOARDTYPE montanaIIDescription = describeMontana(
    montanaIIShape, montanaII, 3, N_("To arrange each row in suit from Ace to Queen."));

// Montana II Relaxed: Montana II with four redeals.
inline constexpr MontanaShape montanaIIRelaxedShape{
    .name = "Montana II Relaxed", .ranks = 0x0FFF, .low = 1, .redeals = 4};
inline constexpr BGAMETYPE montanaIIRelaxed = montanaGame(montanaIIRelaxedShape);
inline constexpr BOARDTYPE montanaIIRelaxedDescription =
    describeMontana(montanaIIRelaxedShape, montanaIIRelaxed, 4,
                    N_("To arrange each row in suit from Ace to Queen."));

// Montana III: the whole deck; each row of 14 starts with an Ace that never
// moves, then a gap.
inline constexpr MontanaShape montanaIIIShape{
    .name = "Montana III", .ranks = 0x1FFF, .low = 1, .row = 14, .lowDealt = true};
inline constexpr BGAMETYPE montanaIII = montanaGame(montanaIIIShape);
inline constexpr BOARDTYPE montanaIIIDescription = describeMontana(
    montanaIIIShape, montanaIII, 3, N_("To arrange each row in suit from Ace to King."));

// Montana III Relaxed: Montana III with four redeals.
inline constexpr MontanaShape montanaIIIRelaxedShape{.name = "Montana III Relaxed",
                                                     .ranks = 0x1FFF,
                                                     .low = 1,
                                                     .row = 14,
                                                     .lowDealt = true,
                                                     .redeals = 4};
inline constexpr BGAMETYPE montanaIIIRelaxed = montanaGame(montanaIIIRelaxedShape);
inline constexpr BOARDTYPE montanaIIIRelaxedDescription =
    describeMontana(montanaIIIRelaxedShape, montanaIIIRelaxed, 4,
                    N_("To arrange each row in suit from Ace to King."));

// Mini Montana: the cards 2 to 7, rows of seven.
inline constexpr MontanaShape miniMontanaShape{.name = "Mini Montana", .ranks = 0x7E, .row = 7};
inline constexpr BGAMETYPE miniMontana = montanaGame(miniMontanaShape);
inline constexpr BOARDTYPE miniMontanaDescription = describeMontana(
    miniMontanaShape, miniMontana, 5, N_("To arrange each row in suit from 2 to 7."));

}  // namespace games

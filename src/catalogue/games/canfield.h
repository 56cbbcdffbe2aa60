// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Canfield family: a reserve beside a few tableau piles, foundations that
// often start from a base card dealt at the start, and a stock turned onto a
// waste.

#include "catalogue/games/builders.h"

namespace games {

// A Canfield-like game: foundations, waste and stock in the top row (the
// foundations in two rows when there are more than ten); the reserve piles
// and the tableau below.
struct Canf {
  // Multiplied by 52 to find how many cards are left for the stock, so the deal follows a change
  // of decks by itself. The number of foundations does not, and has to be set beside it.
  int decks = 1;
  // Above ten the foundations split into two rows of equal length. The count must then be even,
  // because the row length comes from an integer division: 16 gives two rows of 8.
  int founds = 4;
  // Decides two defaults at once: the foundation rule, and whether a card is dealt to the
  // foundations at the start. An explicit found or foundDeal overrides its own half.
  bool aces = false;    // Ace foundations instead of a base card
  // Emptiness is tested on the rule's raw value, so a rule whose value is zero counts as not set.
  // Storehouse and Balcony set it, the first to start from the 2s and the second to build in
  // alternating colours.
  Rule found = Rule();  // 0: up in suit from the base, round the corner
  // Games that let a card be taken back from a foundation replace this with Move::single. Their
  // rules text then leaves out the line saying that cards may not be moved off, so change both
  // together.
  Rule foundOut = noReturn;
  // A total for all foundations, not a number per pile: 4 covers four foundations, and 8 covers
  // the eight of Variegated Canfield. Zero is a real choice, which is why the unset mark is
  // negative.
  int foundDeal = -1;  // -1: one base card, or none for Aces
  // Also feeds the width of the lower row, where the piles stand to the right of the reserves.
  int piles = 4;
  // Multiplied by the number of piles to give the cards dealt to the whole tableau. For an uneven
  // deal it is therefore the average: 4 over seven piles makes 28, which is 1 + 2 + ... + 7.
  int pileCards = 1;
  // Which of the dealt cards start face down. The default shows them all, which suits the usual
  // single card per pile.
  int32_t pileHide = HIDE_NONE;
  // How the tableau's total is shared among its piles. A mode with an uneven share needs a
  // pileCards whose product with piles is exactly the sum of the shares.
  int32_t pileMode = DEAL_EVEN;
  // Without a rank part, the rule puts no limit of its own on what enters a space; Minerva adds
  // Rank::K for that. Replacing the rule replaces all of it, so a game that wants to build round
  // the corner must repeat Seq::wrap.
  Rule build = Suit::alternating | Seq::descending | Seq::wrap | Move::entirePile;
  // The most cards a pile may hold. Four decks, the largest game here, have 208 cards, so 255 is
  // never reached and acts as no limit; Eagle Wing and Falcon Wing set 3.
  int pileFull = 255;
  // Reserves take the first places of the lower row, so this number is also the place where the
  // tableau begins.
  int reserves = 1;
  // Counted per reserve pile, unlike foundDeal. Three Demons keeps 13 with three reserves and so
  // lays out 39 cards; Duke deals 3 to each of four, 12 in all.
  int reserveCards = 13;
  // Face-up reserves set HIDE_NONE here; the rules text states which cards are visible and must
  // agree.
  int32_t reserveHide = hideAllButTop(1);
  // When false, nothing comes out of the reserve by itself and the player fills the spaces, within
  // what the build rule accepts.
  bool fills = true;  // the reserve fills every space at once
  // Where a reserve card may be played. Balcony drops the tableau from it and also turns fills
  // off, so its reserve feeds the foundations alone.
  Rule reserveOut = Only::tableau | Only::foundation | Move::single;
  // Cards turned from the stock in one go. Games that turn single cards set 1.
  int each = 3;
  // Passes after the first one: 0 means the stock is gone through once, 2 means three times. The
  // value also reaches the description, where unlimited is rated 9.
  int32_t redeals = REDEALS_UNLIMITED;
  // Taken off the stock's share and left over for the waste, which is dealt last. Leaving it 0
  // starts the game with an empty waste.
  int wasteStart = 0;  // cards turned onto the waste at the start
  // Makes the waste, in place of the reserve, fill spaces at once. Balcony uses it with fills set
  // to false, so that a single source fills a space.
  bool wasteFills = false;
  // 0 lets the width be worked out from the piles. A value set here is taken as it is, so it must
  // leave room for the foundations plus two places above, and for reserves plus piles below.
  int places = 0;
};

// The number of foundation rows, which also tells how far down the reserve and tableau start.
constexpr int canfRows(const Canf& c) {
  // Ten foundations still stand in one row; twelve and sixteen are split.
  return c.founds > 10 ? 2 : 1;
}
// Places in a row, shared by the upper and the lower row so that their piles line up. It sets both
// the horizontal steps and the card size, and the number given to looks for the same game has to
// equal it.
constexpr int canfPlaces(const Canf& c) {
  // A width given by the game wins and is not checked against the number of piles.
  if (c.places) return c.places;
  // The upper row needs one row of foundations plus two places for waste and stock; the lower row
  // needs the reserves and the piles. Canfield gives 4 + 2 = 6 against 1 + 4 = 5, Eagle Wing 6
  // against 1 + 8 = 9.
  int top = c.founds / canfRows(c) + 2, low = c.reserves + c.piles;
  // The wider row decides, so neither overflows. Triple Canfield has 12 / 2 + 2 = 8 above and 1 +
  // 7 = 8 below and fills both rows exactly.
  return top > low ? top : low;
}
// Picks the foundation rule in order of precedence: the game's own rule, then the Ace rule, then
// the base-card rule.
constexpr Rule canfFoundRule(const Canf& c) {
  // Tested before aces, so a game that sets both gets its own rule. Storehouse depends on an
  // explicit rule here, since its foundations start neither from Aces nor from a random base.
  if (c.found.v) return c.found;
  // The base-card rule needs Seq::wrap. With a base of 9, a foundation runs 9 up to King and then
  // Ace to 8; without the wrap it would stop at the King with eight cards still to come.
  return c.aces ? upInSuitFromAce
                : Rank::randomBase | Suit::same | Seq::ascending | Seq::wrap | Move::single;
}
// Cards dealt to the foundations at the start. canfieldLike calls it twice, for the foundations
// and for the stock's count, so the two cannot disagree.
constexpr int canfFoundDeal(const Canf& c) {
  // Comparing with >= 0 keeps an explicit 0 distinct from unset. Unset gives Duke, with its Ace
  // foundations, none, and Canfield the one card that fixes the base rank.
  return c.foundDeal >= 0 ? c.foundDeal : (c.aces ? 0 : 1);
}

// Builds the whole record from the options. Widths and rows are settled first, then each group is
// placed and dealt, and the stock's size is worked out last from what the others take. All of it
// is constexpr, so the games that use it are computed by the compiler.
constexpr BGAMETYPE canfieldLike(const char* name, const Canf& c) {
  // per is the length of one foundation row. It equals the number of foundations when there is one
  // row, and is half of it otherwise.
  const int n = canfPlaces(c), rows = canfRows(c), per = c.founds / rows;
  // The lower row starts just below the foundation rows. The 250 is the table height and must
  // equal the height passed to looks, because the result is a share of that height. For Canfield,
  // with 6 places and cards 60.48 high, it is 63.48 * 1000 / 189.52, cut to 334, plus 1: 335.
  const int lowY = rowAt(rows, n, 250);
  // The group holds all the foundations, but its width is measured for a single row. That is why
  // per, not the total, goes to placed.
  Group f = placed(foundations(c.founds), 0, per, n, 0)
                .rule(canfFoundRule(c))
                .outRule(c.foundOut)
                .deal(canfFoundDeal(c));
  // span sets both directions at once, so the width just computed is read back and passed again;
  // otherwise it would be lost. Triple Canfield, 8 places wide, gets its second row at 282 and its
  // lower piles at 564.
  if (rows > 1) f.rows(rows).span(f.g.xSpan, rowAt(rows - 1, n, 250));
  // The reserves start at the left edge. The deal is a total for the group, hence the product:
  // three reserves of 13 are dealt 39 cards. Nothing may be placed here, so a reserve can only
  // shrink.
  Group r = placed(reserves(c.reserves), 0, c.reserves, n, lowY)
                .deal(c.reserveCards * c.reserves)
                .hidden(c.reserveHide)
                .rule(takesNothing)
                .outRule(c.reserveOut);
  // Turned on only when asked for, since it takes the choice of filling a space away from the
  // player. The rules text has a matching line about emptied piles being filled at once.
  if (c.fills) r.autoFill(1);
  // The tableau begins at the place after the last reserve. In Canfield that is place 1 of 6, so
  // its four piles stand at 200, 400, 600 and 800 per mille, and the place at the right end stays
  // empty.
  Group t = placed(tableau(c.piles), c.reserves, c.piles, n, lowY)
                .deal(c.piles * c.pileCards)
                .dealMode(c.pileMode)
                .hidden(c.pileHide)
                .fan(FAN_DOWN)
                .rule(c.build)
                .fullSize(c.pileFull);
  // The waste takes the last place but one and the stock the last, at 1000 per mille. The two
  // places added in canfPlaces keep the foundations clear of them.
  Group w = wasteAt(n - 2, n);
  // This and the reserve's switch are independent, so a game that sets wasteFills should clear
  // fills, as Balcony does, if it wants only one source for a space.
  if (c.wasteFills) w.autoFill(1);
  // What the stock keeps after all the other groups have their cards. Canfield: 52 - 1 - 13 - 4 -
  // 3 = 31. Quadruple Canfield: 208 - 1 - 39 - 8 - 0 = 160. The options must not ask for more
  // cards than the decks hold, or this falls below zero.
  const int total = c.decks * 52 - canfFoundDeal(c) - c.reserveCards * c.reserves -
                    c.piles * c.pileCards - c.wasteStart;
  // The stock gets an exact count in place of the rest that stockToWaste gives it, and the waste,
  // listed after it, takes what is left. That remainder is exactly wasteStart: 3 cards in
  // Canfield, none in Rainbow. The order of the groups is also the order of the sections in the
  // rules text.
  return game(name)
      .decks(c.decks)
      .unread(1, 2, 0, 0)
      .groups(f, t, r, stockToWaste(c.each, c.redeals, n - 1, n).deal(total), w.dealRest())
      .record();
}

// Canfield: a base card on the foundations, four piles built down in
// alternating colours round the corner (one card or a whole pile moves), a
// reserve of thirteen that fills every space, three cards a turn, unlimited
// passes.
inline constexpr BGAMETYPE canfield = canfieldLike("Canfield", {.wasteStart = 3});

// Canfield II: Canfield turning one card at a time, with two redeals.
inline constexpr BGAMETYPE canfieldII = canfieldLike(
    "Canfield II", {.foundOut = Move::single, .each = 1, .redeals = 2, .wasteStart = 1});

// Acme: the Aces out first, four piles built down in suit one card at a
// time, a reserve of thirteen, one redeal.
inline constexpr BGAMETYPE acme =
    canfieldLike("Acme", {.aces = true,
                          .foundOut = Move::single,
                          .foundDeal = 4,
                          .build = Suit::same | Seq::descending | Move::single,
                          .each = 1,
                          .redeals = 1,
                          .wasteStart = 1});

// American Toad: two decks, eight piles built down in suit round the
// corner, a face-up reserve of twenty, one redeal.
inline constexpr BGAMETYPE americanToad = canfieldLike(
    "American Toad", {.decks = 2,
                      .founds = 8,
                      .piles = 8,
                      .pileCards = 1,
                      .build = Suit::same | Seq::descending | Seq::wrap | Move::entirePile,
                      .reserveCards = 20,
                      .reserveHide = HIDE_NONE,
                      .each = 1,
                      .redeals = 1,
                      .wasteStart = 1});

// Balcony: foundations built up in alternating colours from the base; seven
// piles one card at a time, whose spaces the waste fills; a face-up reserve
// that plays only to the foundations; one pass.
inline constexpr BGAMETYPE balcony = canfieldLike(
    "Balcony",
    {.found = Rank::randomBase | Suit::alternating | Seq::ascending | Seq::wrap | Move::single,
     .piles = 7,
     .pileCards = 1,
     .build = Suit::alternating | Seq::descending | Seq::wrap | Move::single,
     .reserveHide = HIDE_NONE,
     .fills = false,
     .reserveOut = Only::foundation | Move::single,
     .each = 1,
     .redeals = 0,
     .wasteFills = true});

// Candike: seven piles of two, the top card face up, runs moving, built
// down in alternating colours; three a turn, unlimited passes.
inline constexpr BGAMETYPE candike =
    canfieldLike("Candike", {.piles = 7,
                             .pileCards = 2,
                             .pileHide = hideAllButTop(1),
                             .build = Suit::alternating | Seq::descending | Move::sequences,
                             .wasteStart = 3});

// Chameleon: three piles built down regardless of suit round the corner, a
// reserve of twelve, one card a turn, one pass.
inline constexpr BGAMETYPE chameleon =
    canfieldLike("Chameleon", {.foundOut = Move::single,
                               .piles = 3,
                               .pileCards = 1,
                               .build = Seq::descending | Seq::wrap | Move::entirePile,
                               .reserveCards = 12,
                               .each = 1,
                               .redeals = 0});

// Demon: two decks, eight piles with runs moving, a reserve of forty.
inline constexpr BGAMETYPE demon = canfieldLike(
    "Demon", {.decks = 2,
              .founds = 8,
              .foundOut = Move::single,
              .piles = 8,
              .pileCards = 1,
              .build = Suit::alternating | Seq::descending | Seq::wrap | Move::sequences,
              .reserveCards = 40});

// Demonthief: four single cards built down in alternating colours and four
// piles of four built down in suit, any card into a space, a reserve of
// thirteen, one card a turn, two redeals.
inline constexpr Canf demonthiefShape = {
    .foundOut = Move::single,
    .piles = 4,
    .pileCards = 1,
    .build = Suit::alternating | Seq::descending | Move::sequences,
    .fills = false,
    .each = 1,
    .redeals = 2,
    .places = 9};
// Written out by hand because canfieldLike makes a single tableau group, and here two groups
// differ in deal and building rule. The lower row uses all 9 places: the reserve at 0, the first
// four piles at 1 to 4, the others at 5 to 8. The groups before the stock take 1 + 4 + 16 + 13 =
// 34 cards, leaving 18 of one deck for it, and the waste starts empty. The foundation rule comes
// from the shape, which has neither aces nor a rule of its own and so yields the base-card rule.
inline constexpr BGAMETYPE demonthief =
    game("Demonthief")
        .unread(1, 2, 0, 0)
        .groups(placed(foundations(4), 0, 4, 9, 0)
                    .rule(canfFoundRule(demonthiefShape))
                    .outRule(Move::single)
                    .deal(1),
                placed(tableau(4), 1, 4, 9, rowAt(1, 9, 250))
                    .deal(4)
                    .fan(FAN_DOWN)
                    .rule(Suit::alternating | Seq::descending | Move::sequences),
                placed(tableau(4), 5, 4, 9, rowAt(1, 9, 250))
                    .deal(16)
                    .fan(FAN_DOWN)
                    .rule(Suit::same | Seq::descending | Move::sequences),
                placed(reserves(1), 0, 1, 9, rowAt(1, 9, 250))
                    .deal(13)
                    .hidden(hideAllButTop(1))
                    .rule(takesNothing)
                    .outRule(Only::tableau | Only::foundation | Move::single),
                stockToWaste(1, 2, 8, 9), wasteAt(7, 9))
        .record();

// Double Canfield: two decks and five piles.
inline constexpr BGAMETYPE doubleCanfield =
    canfieldLike("Double Canfield",
                 {.decks = 2, .founds = 8, .foundOut = Move::single, .piles = 5, .pileCards = 1});

// Duke: Ace foundations, four single cards with runs moving and any card
// into a space, four reserve piles of three face up, one card a turn, two
// redeals.
inline constexpr BGAMETYPE duke =
    canfieldLike("Duke", {.aces = true,
                          .foundOut = Move::single,
                          .piles = 4,
                          .pileCards = 1,
                          .build = Suit::alternating | Seq::descending | Move::sequences,
                          .reserves = 4,
                          .reserveCards = 3,
                          .reserveHide = HIDE_NONE,
                          .fills = false,
                          .each = 1,
                          .redeals = 2});

// Eagle Wing: eight piles of at most three cards built down in suit round
// the corner, one card at a time; a reserve of thirteen that fills every
// space; one card a turn, two redeals.
inline constexpr BGAMETYPE eagleWing =
    canfieldLike("Eagle Wing", {.foundOut = Move::single,
                                .piles = 8,
                                .pileCards = 1,
                                .build = Suit::same | Seq::descending | Seq::wrap | Move::single,
                                .pileFull = 3,
                                .each = 1,
                                .redeals = 2});

// Falcon Wing: Eagle Wing built down in alternating colours.
inline constexpr BGAMETYPE falconWing = canfieldLike(
    "Falcon Wing", {.foundOut = Move::single,
                    .piles = 8,
                    .pileCards = 1,
                    .build = Suit::alternating | Seq::descending | Seq::wrap | Move::single,
                    .pileFull = 3,
                    .each = 1,
                    .redeals = 2});

// Fascination: Canfield with runs moving and the reserve face up.
inline constexpr BGAMETYPE fascination = canfieldLike(
    "Fascination", {.foundOut = Move::single,
                    .build = Suit::alternating | Seq::descending | Seq::wrap | Move::sequences,
                    .reserveHide = HIDE_NONE});

// Klondike Canfield: the Klondike deal with runs moving round the corner, a
// base card, a reserve of thirteen, three a turn, unlimited passes.
inline constexpr BGAMETYPE klondikeCanfield =
    canfieldLike("Klondike Canfield",
                 {.foundOut = Move::single,
                  .piles = 7,
                  .pileCards = 4,
                  .pileHide = hideAllButTop(1),
                  .pileMode = DEAL_STAIRCASE_RISING,
                  .build = Suit::alternating | Seq::descending | Seq::wrap | Move::sequences});

// Minerva: Ace foundations, seven piles of four dealt face down and face up
// in turn, Kings into spaces, a reserve of eleven, one redeal.
constexpr Canf minervaShape(int reserveCards, int32_t redeals, Rule space) {
  // The three games that share this shape differ only in the parameters. space is the rank part of
  // the building rule and decides what may enter an empty pile: Rank::K for Kings, Rank::any for
  // every card. It matters because fills is off, so no reserve card drops into a space first. The
  // 8 places equal one reserve plus seven piles.
  return {.aces = true,
          .foundOut = Move::single,
          .piles = 7,
          .pileCards = 4,
          .pileHide = HIDE_ODD_PLACES,
          .build = space | Suit::alternating | Seq::descending | Move::sequences,
          .reserveCards = reserveCards,
          .fills = false,
          .each = 1,
          .redeals = redeals,
          .places = 8};
}
// The tableau takes 28 cards and the foundations none, so the reserve's size decides the stock: 52
// - 28 - 11 = 13 here, and by the same sum 17 in Munger and 15 in Mystique.
inline constexpr BGAMETYPE minerva = canfieldLike("Minerva", minervaShape(11, 1, Rank::K));
// Munger: Minerva with a reserve of seven and one pass.
inline constexpr BGAMETYPE munger = canfieldLike("Munger", minervaShape(7, 0, Rank::K));
// Mystique: Minerva with a reserve of nine, one pass, any card into a space.
inline constexpr BGAMETYPE mystique = canfieldLike("Mystique", minervaShape(9, 0, Rank::any));

// Quadruple Canfield: four decks, sixteen foundations in two rows, eight
// piles, a reserve of 39.
inline constexpr BGAMETYPE quadrupleCanfield =
    canfieldLike("Quadruple Canfield",
                 {.decks = 4, .founds = 16, .piles = 8, .pileCards = 1, .reserveCards = 39});

// Rainbow: Canfield built down regardless of suit, one card a turn, one
// pass.
inline constexpr BGAMETYPE rainbow = canfieldLike(
    "Rainbow", {.build = Seq::descending | Seq::wrap | Move::entirePile, .each = 1, .redeals = 0});

// Storehouse: the 2s out first, foundations from 2 round to the Ace, piles
// built down in suit round the corner, one card a turn, two redeals.
inline constexpr BGAMETYPE storehouse = canfieldLike(
    "Storehouse", {.found = rank(2) | Suit::same | Seq::ascending | Seq::wrap | Move::single,
                   .foundOut = Move::single,
                   .foundDeal = 4,
                   .build = Suit::same | Seq::descending | Seq::wrap | Move::entirePile,
                   .each = 1,
                   .redeals = 2,
                   .wasteStart = 1});

// Superior Canfield: Canfield with the reserve face up and spaces left for
// the player to fill.
inline constexpr BGAMETYPE superiorCanfield = canfieldLike(
    "Superior Canfield", {.foundOut = Move::single, .reserveHide = HIDE_NONE, .fills = false});

// Superior Canfield II: Superior Canfield one card a turn with two
// redeals.
inline constexpr BGAMETYPE superiorCanfieldII = canfieldLike(
    "Superior Canfield II",
    {.foundOut = Move::single, .reserveHide = HIDE_NONE, .fills = false, .each = 1, .redeals = 2});

// Three Demons: two decks, six piles with runs moving, three reserves of
// thirteen that fill the spaces.
inline constexpr BGAMETYPE threeDemons = canfieldLike(
    "Three Demons", {.decks = 2,
                     .founds = 8,
                     .foundOut = Move::single,
                     .piles = 6,
                     .pileCards = 1,
                     .build = Suit::alternating | Seq::descending | Seq::wrap | Move::sequences,
                     .reserves = 3});

// Triple Canfield: three decks, twelve foundations in two rows, seven
// piles, a reserve of 26.
inline constexpr BGAMETYPE tripleCanfield =
    canfieldLike("Triple Canfield", {.decks = 3,
                                     .founds = 12,
                                     .foundOut = Move::single,
                                     .piles = 7,
                                     .pileCards = 1,
                                     .reserveCards = 26});

// Variegated Canfield: two decks, the Aces out first, five piles built down
// in alternating colours (not round the corner), a face-up reserve, three a
// turn, two redeals.
inline constexpr BGAMETYPE variegatedCanfield = canfieldLike(
    "Variegated Canfield", {.decks = 2,
                            .founds = 8,
                            .aces = true,
                            .foundOut = Move::single,
                            .foundDeal = 8,
                            .piles = 5,
                            .pileCards = 1,
                            .build = Suit::alternating | Seq::descending | Move::entirePile,
                            .reserveHide = HIDE_NONE,
                            .redeals = 2});

inline constexpr BOARDTYPE acmeDescription =
    looks(acme, 6, 250, 3, 2, 3)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE americanToadDescription =
    looks(americanToad, 10, 250, 3, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE balconyDescription =
    looks(balcony, 8, 250, 3, 2, 3)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE candikeDescription =
    looks(candike, 8, 250, 3, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE canfieldDescription =
    looks(canfield, 6, 250, 3, 2, 3)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE canfieldIIDescription =
    looks(canfieldII, 6, 250, 3, 2, 3)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE chameleonDescription =
    looks(chameleon, 6, 250, 2, 2, 3)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE demonDescription =
    looks(demon, 10, 250, 3, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE demonthiefDescription =
    looks(demonthief, 9, 250, 3, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE doubleCanfieldDescription =
    looks(doubleCanfield, 10, 250, 3, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE dukeDescription =
    looks(duke, 8, 250, 3, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE eagleWingDescription =
    looks(eagleWing, 9, 250, 3, 2, 3)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE falconWingDescription =
    looks(falconWing, 9, 250, 3, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE fascinationDescription =
    looks(fascination, 6, 250, 3, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE klondikeCanfieldDescription =
    looks(klondikeCanfield, 8, 250, 3, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE minervaDescription =
    looks(minerva, 8, 250, 3, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE mungerDescription =
    looks(munger, 8, 250, 3, 2, 3)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE mystiqueDescription =
    looks(mystique, 8, 250, 3, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE quadrupleCanfieldDescription =
    looks(quadrupleCanfield, 10, 250, 3, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE rainbowDescription =
    looks(rainbow, 6, 250, 2, 2, 2)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE storehouseDescription =
    looks(storehouse, 6, 250, 3, 1, 5)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE superiorCanfieldDescription =
    looks(superiorCanfield, 6, 250, 4, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE superiorCanfieldIIDescription =
    looks(superiorCanfieldII, 6, 250, 4, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE threeDemonsDescription =
    looks(threeDemons, 10, 250, 3, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE tripleCanfieldDescription =
    looks(tripleCanfield, 8, 250, 3, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE variegatedCanfieldDescription =
    looks(variegatedCanfield, 10, 250, 3, 2, 4)
        .type("Canfield")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

}  // namespace games

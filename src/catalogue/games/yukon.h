// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Yukon family: columns dealt mostly face up, where any face-up card may
// be moved with everything lying on it, in sequence or not.

#include "catalogue/games/builders.h"

namespace games {

// A Yukon column rule: build `how` (suit and sequence), any group of face-up
// cards moves as long as its bottom card fits, spaces take `space`.
constexpr Rule yukonRule(Rule how, Rule space = Rank::K) {
  // The three parts are OR-ed into one Rule, so `how` should carry suit and sequence flags only; a
  // Move or Rank flag in it would mix with those added here. Move::anySequence is what frees the
  // cards above from matching. With downAlternating, a black 9 covered by a King and a 2 can go
  // onto a red 10 and takes both along, because just the 9 has to fit.
  return how | Move::anySequence | space;
}

// Holds suit and sequence only, leaving the move and space flags to yukonRule; used bare, it would
// say nothing about groups or empty columns. A red 7 goes on a black 8, but not on a red 8 or a
// black 9.
inline constexpr Rule downAlternating = Suit::alternating | Seq::descending;
// Stricter than alternating colours: a given card has a single possible parent, so the 7 of spades
// fits only on the 8 of spades in a one-deck game, and on either of two such 8s with two decks.
inline constexpr Rule downInSuit = Suit::same | Seq::descending;
// No Suit flag is set, so rank alone decides: any 7 goes on any 8. Brisbane uses it for a mixed
// deck, and Yukon 1 Suit uses it where one suit is in play and a suit test would add nothing.
inline constexpr Rule downAnySuit = Seq::descending;

// Seven columns of 1, 6, 7 ... 11 cards, the first n-1 of pile n face down:
// the Yukon deal, under a row of `tops` places.
constexpr Group yukonColumns(Rule rule, int32_t hide = hideAllButTop(5), int tops = 7) {
  // The deal uses the whole pack: 1 + 6 + 7 + 8 + 9 + 10 + 11 = 52, which leaves nothing for a
  // stock. With the default `hide`, the 6-card pile has 1 card face down and the 11-card pile has
  // 6, while the single card of the first pile stays face up. `tops` goes only to secondRow, so
  // passing 8, as Yukon Freecell does, fits the layout to a wider top row and still deals seven
  // columns.
  return columns(7, 52, DEAL_STAIRCASE_RISING, hide, rule, secondRow(tops, 250), 0, 7);
}

// Seven columns of four face-up cards, with a stock turning one card onto a
// waste: the Australian Patience shape. With `turned`, the stock's first
// card lies turned on the waste at the start.
constexpr BGAMETYPE australian(const char* name, Rule rule, int32_t redeals = 0,
                               bool turned = false) {
  return game(name)
      .unread(1, 2, 0, 0)
      .groups(suitFoundations(4, 0, 7),
              columns(7, 28, DEAL_EVEN, HIDE_NONE, rule, secondRow(7, 250)),
              turned ? stockToWaste(1, redeals, 6, 7).deal(23) : stockToWaste(1, redeals, 6, 7),
              turned ? wasteAt(5, 7).dealRest() : wasteAt(5, 7))
      .record();
}

// Ace of Hearts: one foundation that starts with the Ace of hearts and takes
// every card up in any suit, turning the corner; the stock deals a card to
// every column.
inline constexpr BGAMETYPE aceOfHearts =
    game("Ace of Hearts")
        .unread(1, 2, 0, 0)
        .groups(placed(foundations(1), 0, 1, 7, 0)
                    .rule(Rank::A | Color::hearts | Seq::ascending | Seq::wrap | Move::single)
                    .outRule(noReturn),
                columns(7, 28, DEAL_STAIRCASE_RISING, HIDE_NONE, yukonRule(downInSuit),
                        secondRow(7, 250)),
                placed(stockPile(), 6, 1, 7, 0)
                    .dealRest()
                    .rule(takesNothing)
                    .outRule(Only::tableau | Move::single)
                    .hidden(HIDE_ALL)
                    .stock(stockDeals(7))
                    .hiddenTop(TOP_STAYS_DOWN))
        .record();

// Alaska: the Yukon deal, building up or down in suit; nothing comes back
// from the foundations.
inline constexpr BGAMETYPE alaska = game("Alaska")
                                        .groups(suitFoundations(4, 0, 7, 0, noReturn),
                                                yukonColumns(yukonRule(Suit::same | Seq::upOrDown)))
                                        .unread(0, 2, 0, 0)
                                        .record();

// Australian Patience: four face-up cards to each of seven columns built
// down in suit, Kings into spaces, one pass through the stock, whose first
// card is turned at the start.
inline constexpr BGAMETYPE australianPatience =
    australian("Australian Patience", yukonRule(downInSuit), 0, true);

// Brisbane: all 52 cards in seven columns, pile n with n-1 face down under
// five or four face-up cards; build down regardless of suit; any card or
// group into a space.
inline constexpr BGAMETYPE brisbane =
    game("Brisbane")
        .unread(0, 2, 0, 0)
        .groups(suitFoundations(4, 0, 7, 0, noReturn),
                columns(3, 18, DEAL_STAIRCASE_RISING, hideAllButTop(5),
                        yukonRule(downAnySuit, Rank::any), secondRow(7, 250), 0, 7),
                columns(4, 34, DEAL_STAIRCASE_RISING, hideAllButTop(4),
                        yukonRule(downAnySuit, Rank::any), secondRow(7, 250), 3, 7))
        .record();

// Crawdad: Australian Patience with one redeal.
inline constexpr BGAMETYPE crawdad = australian("Crawdad", yukonRule(downInSuit), 1);

// Ten columns of 6 to 14 cards (the last 14 too), all but six face down, of
// two decks under a row of eight foundations.
constexpr BGAMETYPE doubleYukonShape(const char* name, Rule how) {
  // Two column groups are needed because the staircase covers just nine piles: 6 + 7 + ... + 14 =
  // 90, and the tenth pile takes the other 14 of the 104 cards. Both groups must get the same
  // `how` and the same hide count for the ten columns to play alike. Each pile shows 6 cards, so
  // the 14-card piles hide 8 each. The last group starts at place 9, just after places 0 to 8 of
  // the first.
  return game(name)
      .decks(2)
      .unread(0, 2, 0, 0)
      .groups(
          suitFoundations(8, 0, 10),
          columns(9, 90, DEAL_STAIRCASE_RISING, hideAllButTop(6), yukonRule(how),
                  secondRow(10, 250), 0, 10),
          columns(1, 14, DEAL_EVEN, hideAllButTop(6), yukonRule(how), secondRow(10, 250), 9, 10))
      .record();
}

// Double Russian: Russian Solitaire with two decks, built down in suit.
inline constexpr BGAMETYPE doubleRussian = doubleYukonShape("Double Russian", downInSuit);

// Double Yukon: Yukon with two decks.
inline constexpr BGAMETYPE doubleYukon = doubleYukonShape("Double Yukon", downAlternating);

// Geoffrey: eight columns of 7 and 6 cards, the last four with their bottom
// four face down; build down in suit.
inline constexpr BGAMETYPE geoffrey =
    game("Geoffrey")
        .unread(0, 2, 0, 0)
        .groups(
            suitFoundations(4, 0, 8),
            columns(4, 28, DEAL_EVEN, HIDE_NONE, yukonRule(downInSuit), secondRow(8, 250), 0, 8),
            columns(4, 24, DEAL_EVEN, hideFirst(4), yukonRule(downInSuit), secondRow(8, 250), 4, 8))
        .record();

// Mackenzie: Yukon moves on the Klondike deal, with a stock turned one card
// at a time and no redeal.
inline constexpr BGAMETYPE mackenzie =
    game("Mackenzie")
        .unread(1, 2, 0, 0)
        .groups(suitFoundations(4, 0, 7),
                columns(7, 28, DEAL_STAIRCASE_RISING, hideAllButTop(1), yukonRule(downAlternating),
                        secondRow(7, 250)),
                stockToWaste(1, 0, 6, 7), wasteAt(5, 7))
        .record();

// Outback: Australian Patience with two decks in eight columns of seven.
inline constexpr BGAMETYPE outback =
    game("Outback")
        .decks(2)
        .unread(1, 2, 0, 0)
        .groups(suitFoundations(8, 0, 10),
                columns(8, 56, DEAL_EVEN, HIDE_NONE, yukonRule(downInSuit), secondRow(10, 250)),
                stockToWaste(1, 0, 9, 10), wasteAt(8, 10))
        .record();

// Raw Prawn: Australian Patience with any card or group into a space.
inline constexpr BGAMETYPE rawPrawn = australian("Raw Prawn", yukonRule(downInSuit, Rank::any));

// Russian Solitaire: Yukon built down in suit; no return from the
// foundations.
inline constexpr BGAMETYPE russianSolitaire =
    game("Russian Solitaire")
        .unread(0, 2, 0, 0)
        .groups(suitFoundations(4, 0, 7, 0, noReturn), yukonColumns(yukonRule(downInSuit)))
        .record();

// Shrimp Cocktail: Raw Prawn built down in alternating colours.
inline constexpr BGAMETYPE shrimpCocktail =
    australian("Shrimp Cocktail", yukonRule(downAlternating, Rank::any));

// Siberia: Alaska with every card dealt face up.
inline constexpr BGAMETYPE siberia =
    game("Siberia")
        .unread(0, 2, 0, 0)
        .groups(suitFoundations(4, 0, 7, 0, noReturn),
                yukonColumns(yukonRule(Suit::same | Seq::upOrDown), HIDE_NONE))
        .record();

// Ukrainian Solitaire: Russian Solitaire whose foundations take only whole
// King-to-Ace runs of one suit.
inline constexpr BGAMETYPE ukrainianSolitaire =
    game("Ukrainian Solitaire")
        .unread(0, 2, 0, 0)
        .groups(runFoundations(4, 0, 7), yukonColumns(yukonRule(downInSuit)))
        .record();

// Yukon: the Yukon deal built down in alternating colours, Kings (with what
// lies on them) into spaces.
inline constexpr BGAMETYPE yukon =
    game("Yukon")
        .unread(0, 2, 0, 0)
        .groups(suitFoundations(4, 0, 7), yukonColumns(yukonRule(downAlternating)))
        .record();

// Yukon 1 Suit: Yukon played with four sets of hearts, built down by rank.
inline constexpr BGAMETYPE yukon1Suit =
    game("Yukon 1 Suit")
        .decks(4)
        .suits(1)
        .unread(0, 2, 0, 0)
        .groups(suitFoundations(4, 0, 7), yukonColumns(yukonRule(downAnySuit)))
        .record();

// Yukon Freecell: Yukon with four free cells.
inline constexpr BGAMETYPE yukonFreecell =
    game("Yukon Freecell")
        .unread(0, 2, 0, 0)
        .groups(suitFoundations(4, 0, 8),
                yukonColumns(yukonRule(downAlternating), hideAllButTop(5), 8),
                placed(cells(4), 4, 4, 8, 0).rule(Seq::no | Move::single).outRule(Move::single))
        .record();

inline constexpr BOARDTYPE aceOfHeartsDescription =
    looks(aceOfHearts, 7, 250, 3, 2, 3)
        .type("Yukon")
        .objective(
            N_("To move all the cards onto the one Foundation, starting with the Ace of hearts."))
        .record();

inline constexpr BOARDTYPE alaskaDescription =
    looks(alaska, 7, 250, 4, 2, 4)
        .type("Yukon")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE australianPatienceDescription =
    looks(australianPatience, 7, 250, 3, 2, 3)
        .type("Yukon")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE brisbaneDescription =
    looks(brisbane, 7, 250, 4, 2, 4)
        .type("Yukon")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE crawdadDescription =
    looks(crawdad, 7, 250, 3, 2, 4)
        .type("Yukon")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE doubleRussianDescription =
    looks(doubleRussian, 10, 250, 4, 3, 3)
        .type("Yukon")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE doubleYukonDescription =
    looks(doubleYukon, 10, 250, 4, 3, 3)
        .type("Yukon")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE geoffreyDescription =
    looks(geoffrey, 8, 250, 4, 2, 4)
        .type("Yukon")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE mackenzieDescription =
    looks(mackenzie, 7, 250, 3, 2, 3)
        .type("Yukon")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE outbackDescription =
    looks(outback, 10, 250, 3, 2, 4)
        .type("Yukon")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE rawPrawnDescription =
    looks(rawPrawn, 7, 250, 3, 2, 4)
        .type("Yukon")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE russianSolitaireDescription =
    looks(russianSolitaire, 7, 250, 4, 3, 2)
        .type("Yukon")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE shrimpCocktailDescription =
    looks(shrimpCocktail, 7, 250, 3, 2, 4)
        .type("Yukon")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE siberiaDescription =
    looks(siberia, 7, 250, 5, 2, 5)
        .type("Yukon")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE ukrainianSolitaireDescription =
    looks(ukrainianSolitaire, 7, 250, 4, 3, 2)
        .type("Yukon")
        .objective(N_(
            "To move all the cards to the Foundations in sequences of one suit from King to Ace."))
        .record();

inline constexpr BOARDTYPE yukonDescription =
    looks(yukon, 7, 250, 4, 2, 4)
        .type("Yukon")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE yukon1SuitDescription =
    looks(yukon1Suit, 7, 250, 3, 1, 5)
        .type("Yukon")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE yukonFreecellDescription =
    looks(yukonFreecell, 8, 250, 4, 2, 5)
        .type("Yukon")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

}  // namespace games

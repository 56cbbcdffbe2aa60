// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Fan family: the deck spread face up in many fans of three or four
// cards, built one card at a time.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"
#include "catalogue/games/open_tables.h"

namespace games {

namespace fn {
using namespace games::open;

// placed is the total for the whole group, not a count per pile, so aces(4, 4) puts down four
// cards for four piles. The caller's tableau must be that much smaller: Box Fan deals 48 beside
// it, since 4 + 48 = 52.
constexpr Group aces(int n = 4, int placed = 0) {
  return foundations(n).deal(placed).rule(upInSuitFromAce).outRule(Move::single);
}
// Seventeen fans of three and one of a single card.
constexpr Group fans(Rule rule, int piles = 18, int cards = 52) {
  // Eighteen piles of three would need 54 cards, two more than the deck has. The deal mode puts
  // the whole shortfall on the last pile, which gets 3 - 2 = 1 card. The two defaults belong
  // together, so a different number of piles needs its own number of cards. The result is a plain
  // Group, and callers chain further settings such as a size limit or hidden cards onto it.
  return tableau(piles).deal(cards).dealMode(DEAL_LAST_TAKES_SHORTFALL).rule(rule).fan(FAN_DOWN);
}
// cards is the total for the group: cols(13, 52, rule) makes piles of four. The helper of the same
// name in the Forty Thieves family takes cards per pile instead, so arguments can't be carried
// over from one to the other.
constexpr Group cols(int n, int cards, Rule rule) {
  return tableau(n).deal(cards).rule(rule).fan(FAN_DOWN);
}
// One Foundation of a given suit: from the Ace up, or from the King down.
constexpr Group upFrom(Rule suit) {
  // Each such Foundation is a group of its own because the suit is part of its rule, and one group
  // has one rule for its piles. The suit settles which Ace starts the pile, and Suit::same keeps
  // the later cards to it.
  return foundations(1)
      .deal(1)
      .rule(Rank::A | suit | Suit::same | Seq::ascending | Move::single)
      .outRule(Move::single);
}
constexpr Group downFrom(Rule suit) {
  // The mirror of upFrom: same shape and same single dealt card, but the King starts the pile and
  // the sequence descends, so the Ace ends it.
  return foundations(1)
      .deal(1)
      .rule(Rank::K | suit | Suit::same | Seq::descending | Move::single)
      .outRule(Move::single);
}
// A stock that holds nothing: tapped, it gathers the fans, shuffles them and
// deals them again, as many cards to each as it first had.
constexpr Group shuffleAndDeal(int times) {
  // dealRest() comes to nothing here because the games using this stock have already laid out the
  // full deck, 52 cards in La Belle Lucie and 4 + 48 in Trefoil. A game that dealt fewer would
  // leave cards lying in it. takesNothing keeps the player from using the empty pile as a space,
  // and times is how often it may be tapped.
  return stockPile()
      .dealRest()
      .rule(takesNothing)
      .outRule(Only::tableau | Move::single)
      .stock(STOCK_REFILL)
      .redeals(times)
      .redealMode(1)
      .hiddenTop(TOP_STAYS_DOWN);
}
// Tapped, it moves the bottom card of every pile to its top.
constexpr Group bottomToTop(int times) {
  // The deal is an explicit 0, not the rest of the deck as in shuffleAndDeal, because a game may
  // have cards left for another group. Rainbow Fan places 8 + 60 of its 104 cards and its reserve
  // must receive the other 36.
  return stockPile()
      .deal(0)
      .rule(takesNothing)
      .outRule(Only::tableau | Move::single)
      .stock(STOCK_BOTTOM_TO_TOP)
      .redeals(times)
      .hiddenTop(TOP_STAYS_DOWN);
}
// n serves as both pile count and card total, which gives one card to each pile. As takesNothing
// refuses every card, a reserve emptied by play stays empty.
constexpr Group singles(int n) {
  return reserves(n).deal(n).rule(takesNothing).outRule(toFoundationOrTableau);
}

// These four say what may go on an empty pile. Each is joined by | with a building rule and a
// Move. Rank::no closes the empty pile only: building on a pile that still has cards goes by the
// Seq part, which is why takesNothing needs Seq::no as well.
constexpr Rule noSpaces = Rank::no;
constexpr Rule anySpace = Rank::any;
constexpr Rule kingsOnly = Rank::K;
constexpr Rule acesOrKings = Rank::aceOrKing;

// Clover Leaf and Alexander the Great: the black Aces and red Kings start
// the Foundations; the piles build up or down in suit.
constexpr Table cloverTable(const char* name, int piles) {
  // One card on each of the four Foundations and 48 in the piles make up the deck, so piles should
  // divide 48: 12 gives piles of four and 16 gives piles of three. The table comes back
  // unfinished, and the caller adds type and rating before writing it.
  return table(name).groups(upFrom(Color::clubs), upFrom(Color::spades), downFrom(Color::hearts),
                            downFrom(Color::diamonds),
                            cols(piles, 48, acesOrKings | upOrDownInSuit | Move::single));
}

}  // namespace fn

inline constexpr open::Written alexanderTheGreat =
    open::write(fn::cloverTable("Alexander the Great", 12).type("Fan").rate(4, 2, 4));
// Thirteen fans of four use the whole deck and leave the stock empty for its two reshuffles. An
// emptied fan can't be refilled by the player.
inline constexpr open::Written auteuil = open::write(
    open::table("Auteuil")
        .groups(fn::aces(), fn::cols(13, 52, fn::noSpaces | open::downInSuit | Move::single),
                fn::shuffleAndDeal(2))
        .type("Fan")
        .rate(3, 2, 4));
// Fan's layout and building rule, with two single-card cells added.
inline constexpr open::Written bakersFan =
    open::write(open::table("Baker's Fan")
                    .groups(fn::aces(), fn::fans(fn::kingsOnly | open::downInSuit | Move::single),
                            cells(2).rule(open::oneCard).outRule(Move::single))
                    .type("Fan")
                    .rate(4, 2, 4));
inline constexpr open::Written boxFan =
    open::write(open::table("Box Fan")
                    .groups(fn::aces(4, 4),
                            fn::cols(16, 48, fn::kingsOnly | open::downAlternating | Move::single))
                    .type("Fan")
                    .rate(4, 2, 4));
// The Foundation rule has no Suit term, so any suit follows in rank order, and fullSize(13) sets
// the length. The stock can reach the tableau only by way of the reserves: its out rule names the
// reserve and the reserve's rule names the stock. After 24 + 3 cards are laid out 25 remain, which
// is eight deals of three and a last one of a single card.
inline constexpr open::Written bristol =
    open::write(open::table("Bristol")
                    .groups(foundations(4)
                                .rule(Rank::A | Seq::ascending | Move::single)
                                .outRule(open::noPlayBack)
                                .fullSize(13),
                            fn::cols(8, 24, fn::noSpaces | open::downAnySuit | Move::single),
                            reserves(3)
                                .deal(3)
                                .rule(Only::stock | Move::single)
                                .outRule(open::toFoundationOrTableau),
                            stockPile()
                                .dealRest()
                                .rule(takesNothing)
                                .outRule(Only::reserve | Move::single)
                                .hidden(HIDE_ALL)
                                .stock(stockDeals(3))
                                .hiddenTop(TOP_STAYS_DOWN))
                    .type("Fan")
                    .rate(3, 2, 4));
inline constexpr open::Written cloverLeaf =
    open::write(fn::cloverTable("Clover Leaf", 16).type("Fan").rate(4, 2, 4));
// Unlike the family's other reserves, these three piles can be built on, and their out rule lets
// cards go to a Foundation or another reserve pile but not to the columns. Reserves and columns
// both start as piles of three with the bottom card face down. 9 + 24 cards are dealt, so the
// stock holds 104 - 33 = 71, turned one at a time without a redeal.
inline constexpr open::Written club =
    open::write(open::table("Club")
                    .decks(2)
                    .groups(fn::aces(8),
                            reserves(3)
                                .deal(9)
                                .hidden(hideFirst(1))
                                .fan(FAN_DOWN)
                                .rule(fn::anySpace | open::downAlternating | Move::single)
                                .outRule(Only::foundation | Only::reserve | Move::single),
                            fn::cols(8, 24, fn::anySpace | open::downAlternating | Move::single)
                                .hidden(hideFirst(1)),
                            wastePile().rule(Only::stock | Move::single).outRule(Move::single),
                            stockPile()
                                .dealRest()
                                .rule(takesNothing)
                                .outRule(Move::single)
                                .hidden(HIDE_ALL)
                                .stock(stockDeals(1))
                                .hiddenTop(TOP_STAYS_DOWN))
                    .note(KIND_RESERVE, "Spaces may be filled by any card.")
                    .type("Fan")
                    .rate(3, 2, 4));
// Half the Foundations climb from the Ace and half descend from the King, so the two decks fill
// eight piles of thirteen. The deal is complete at 4 + 4 + 96 = 104, with six cards to each of the
// sixteen piles. Seq::wrap lets an Ace and a King of one suit meet in the piles, in either
// direction.
inline constexpr open::Written crescent = open::write(
    open::table("Crescent")
        .decks(2)
        .groups(fn::aces(4, 4),
                foundations(4).deal(4).rule(open::downInSuitFromKing).outRule(Move::single),
                fn::cols(16, 96, fn::noSpaces | open::upOrDownInSuit | Seq::wrap | Move::single),
                fn::bottomToTop(3))
        .type("Fan")
        .rate(4, 2, 4));
inline constexpr open::Written dreamFan = open::write(
    open::table("Dream Fan")
        .groups(fn::aces(), fn::fans(fn::anySpace | open::downAlternating | Move::single))
        .type("Fan")
        .rate(4, 1, 5));
inline constexpr open::Written fan =
    open::write(open::table("Fan")
                    .groups(fn::aces(), fn::fans(fn::kingsOnly | open::downInSuit | Move::single))
                    .type("Fan")
                    .rate(4, 2, 4));
// 45 cards in fifteen fans of three and seven single reserves make 52, so a change to one number
// must be matched in the other.
inline constexpr open::Written fanAlbert = open::write(
    open::table("Fan Albert")
        .groups(fn::aces(), fn::cols(15, 45, fn::anySpace | open::downAlternating | Move::single),
                fn::singles(7))
        .type("Fan")
        .rate(4, 2, 4));
// The deck doesn't divide evenly: three cards to each of fifteen piles uses 45, and the other
// seven make some piles longer.
inline constexpr open::Written fanFifteen = open::write(
    open::table("Fan Fifteen")
        .groups(fn::aces(), fn::cols(15, 52, fn::anySpace | open::downInSuit | Move::single))
        .type("Fan")
        .rate(4, 2, 4));
// Fan Nine: nine deep fans; runs in suit move as a unit, and two free cells
// keep it winnable.
inline constexpr open::Written fanNine = open::write(
    open::table("Fan Nine")
        .groups(fn::aces(), fn::cols(9, 52, fn::anySpace | open::downInSuit | Move::sequences),
                cells(2).rule(open::oneCard).outRule(Move::single))
        .type("Fan")
        .rate(4, 2, 4));
// The pattern for Lutece and Super Flower Garden, which keep this layout and the two reshuffles
// and change just the building rule. With spaces closed, the reshuffles are what frees buried
// cards.
inline constexpr open::Written laBelleLucie =
    open::write(open::table("La Belle Lucie")
                    .groups(fn::aces(), fn::fans(fn::noSpaces | open::downInSuit | Move::single),
                            fn::shuffleAndDeal(2))
                    .type("Fan")
                    .rate(3, 2, 4));
// Built from tableau() directly because fn::cols would also set FAN_DOWN; these thirteen piles of
// four keep the default fan.
inline constexpr open::Written luckyThirteen =
    open::write(open::table("Lucky Thirteen")
                    .groups(fn::aces(), tableau(13).deal(52).rule(fn::noSpaces | open::downAnySuit |
                                                                  Move::single))
                    .type("Fan")
                    .rate(3, 2, 3));
inline constexpr open::Written lutece = open::write(
    open::table("Lutece")
        .groups(fn::aces(), fn::fans(fn::noSpaces | open::downAlternating | Move::single),
                fn::shuffleAndDeal(2))
        .type("Fan")
        .rate(3, 1, 5));
// The deal places 4 + 4 + 60 = 68 cards, and the remaining 36 go face down into the single
// reserve. autoFill(3) refills an emptied pile with three of them, enough for twelve spaces.
// noSpaces keeps the player from filling a space first, and the note tells what happens when the
// reserve runs out.
inline constexpr open::Written rainbowFan = open::write(
    open::table("Rainbow Fan")
        .decks(2)
        .groups(fn::aces(4, 4),
                foundations(4).deal(4).rule(open::downInSuitFromKing).outRule(Move::single),
                fn::cols(20, 60, fn::noSpaces | open::upOrDownInSuit | Seq::wrap | Move::single),
                fn::bottomToTop(3),
                reserves(1)
                    .dealRest()
                    .rule(takesNothing)
                    .outRule(Only::tableau | Move::single)
                    .hidden(HIDE_ALL)
                    .autoFill(3)
                    .hiddenTop(TOP_STAYS_DOWN))
        .note(KIND_RESERVE, "Once it is empty, spaces stay empty.")
        .type("Fan")
        .rate(4, 2, 4));
// S: thirteen fans of four, in rows of seven and six; any card may fill a
// space, which keeps the shorter fans winnable.
inline constexpr open::Written s = open::write(
    open::table("S")
        .groups(fn::aces(), fn::cols(13, 52, fn::anySpace | open::downInSuit | Move::single))
        .type("Fan")
        .rate(4, 2, 3));
// Color::byPlaceHDCS ties the opening Ace of each Foundation to its place in the row. From there
// the colours alternate, so a pile doesn't stay in its own suit.
inline constexpr open::Written scotchPatience =
    open::write(open::table("Scotch Patience")
                    .groups(foundations(4)
                                .rule(Rank::A | Color::byPlaceHDCS | Suit::alternating |
                                      Seq::ascending | Move::single)
                                .outRule(Move::single),
                            fn::fans(fn::noSpaces | open::downAnySuit | Move::single))
                    .type("Fan")
                    .rate(3, 2, 4));
// fullSize(3) makes a dealt fan of three full from the start: it takes a card only after one has
// left. At first just the last fan, with its single card, has room, for two more.
inline constexpr open::Written shamrocks = open::write(
    open::table("Shamrocks")
        .groups(fn::aces(), fn::fans(fn::noSpaces | Seq::upOrDown | Move::single).fullSize(3))
        .type("Fan")
        .rate(3, 2, 4));
// Hidden places count from 1 at the bottom. In columns of six, hiding the odd places covers cards
// 1, 3 and 5 and leaves the top card face up, so a column of odd length would need
// HIDE_EVEN_PLACES. The deal is 36 + 16 = 52.
inline constexpr open::Written stonewall =
    open::write(open::table("Stonewall")
                    .groups(fn::aces(),
                            fn::cols(6, 36, fn::anySpace | open::downAlternating | Move::sequences)
                                .hidden(HIDE_ODD_PLACES),
                            fn::singles(16))
                    .type("Fan")
                    .rate(4, 2, 4));
inline constexpr open::Written superFlowerGarden =
    open::write(open::table("Super Flower Garden")
                    .groups(fn::aces(), fn::fans(fn::noSpaces | open::downAnySuit | Move::single),
                            fn::shuffleAndDeal(2))
                    .type("Fan")
                    .rate(3, 1, 5));
// La Belle Lucie's rules with four cards already on the Foundations, which leaves 48 for sixteen
// even fans of three and no short one.
inline constexpr open::Written trefoil = open::write(
    open::table("Trefoil")
        .groups(fn::aces(4, 4), fn::cols(16, 48, fn::noSpaces | open::downInSuit | Move::single),
                fn::shuffleAndDeal(2))
        .type("Fan")
        .rate(3, 2, 4));
inline constexpr open::Written treviGarden = open::write(
    open::table("Trevi Garden")
        .groups(fn::aces(), fn::cols(7, 35, fn::anySpace | open::downAnySuit | Move::single),
                fn::singles(17))
        .type("Fan")
        .rate(4, 1, 5));
// Fans gather cards of equal rank, and fullSize(4) matches the four cards a rank has in one deck.
// A dealt fan of three therefore has room for one more card.
inline constexpr open::Written troikaII =
    open::write(open::table("Troika II")
                    .groups(fn::aces().stock(PULL_FIRST),
                            fn::fans(fn::anySpace | Seq::sameRank | Move::single).fullSize(4))
                    .type("Fan")
                    .rate(3, 1, 5));
// At the start just the top card of each fan shows. The six reshuffles turn the cards up for good,
// which the drafted rules can't be relied on to say, hence the note.
inline constexpr open::Written demonFan = open::write(
    open::table("Demon Fan")
        .groups(
            fn::aces(),
            fn::fans(fn::noSpaces | open::downAlternating | Move::single).hidden(hideAllButTop(1)),
            fn::shuffleAndDeal(6))
        .note(KIND_STOCK, "Cards dealt again lie face up.")
        .type("Fan")
        .rate(3, 2, 3));

}  // namespace games

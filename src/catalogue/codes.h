// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numeric codes of the game type records, named once for the catalogue
// (whose readable record form, record_form.h, builds records from them) and
// for the engine (which reads them). The values are part of the records'
// identity: never renumber them.

#include <cstdint>

// Rule word fields: where each lies in the word.
constexpr int RULE_COLOR_SHIFT = 8;
constexpr int RULE_SUIT_SHIFT = 12;
constexpr int RULE_SEQ_SHIFT = 16;
constexpr int RULE_WRAP_SHIFT = 20;
constexpr int RULE_GROUP_SHIFT = 21;
// One bit of its own beside the sequence field: the doubling order, in which
// each card is twice the rank of the one below it, modulo 13 (A 2 4 8 3 6 Q J
// 9 5 10 7, then the Ace again). A King has no place in it: a pile of this
// rule takes no King at all, not even as its first card.
constexpr int RULE_DOUBLING_SHIFT = 24;
constexpr int RULE_KINDS_SHIFT = 25;

// Rank codes (rankWord); 1 .. 13 are the ranks themselves.
enum RankCode : int32_t {
  RANK_ANY = 0,
  RANK_A = 1,
  RANK_K = 13,
  RANK_NO = 14,
  RANK_RANDOM_BASE = 15,
  RANK_RANDOM_BASE_PLUS_1 = 16,
  RANK_SAME_BASE = 17,
  RANK_KINGS_FIRST = 18,  // at first all kings and then any card
  RANK_ACE_OR_KING = 19,
  // One rank below the base card of the deal (below an Ace, a King): the
  // rank that fills the spaces of games whose foundations start at the base.
  RANK_RANDOM_BASE_MINUS_1 = 20,
};

// Colour codes (colorWord), and three per-pile codes replaced at the deal by
// a suit chosen by the pile's place in its group (j mod 4).
enum ColorCode : int32_t {
  COLOR_ANY = 0,
  COLOR_HEARTS = 1,
  COLOR_DIAMONDS = 2,
  COLOR_CLUBS = 3,
  COLOR_SPADES = 4,
  COLOR_RED = 5,
  COLOR_BLACK = 6,
  COLOR_BY_PLACE_HDCS = 7,  // hearts, diamonds, clubs, spades
  COLOR_BY_PLACE_HSDC = 8,  // hearts, spades, diamonds, clubs
  COLOR_BY_PLACE_CDHS = 9,  // clubs, diamonds, hearts, spades
  // The pile's suit is the suit of the first card it takes, as the bases turn
  // up: an empty pile takes a card only while its suit has started fewer of
  // the group's piles (the foundation piles of the same rule) than its share,
  // a quarter of them. Left as it is at the deal; the colour test passes it.
  COLOR_BY_ARRIVAL = 10,
};

// Suit codes (suitWord): how a card's suit relates to the one it goes on.
enum SuitCode : int32_t {
  SUIT_ANY = 0,
  SUIT_SAME = 1,
  SUIT_DIFFERENT = 2,
  SUIT_SAME_COLOR = 3,
  SUIT_ALTERNATING = 4,
};

// Sequence codes (seqWord).
enum SeqCode : int32_t {
  SEQ_ANY = 0,
  SEQ_NO = 1,
  SEQ_DESCENDING = 2,
  SEQ_ASCENDING = 3,
  SEQ_UP_OR_DOWN = 4,
  SEQ_DESCENDING_BY_TWO = 5,
  SEQ_ASCENDING_BY_TWO = 6,
  SEQ_UP_OR_DOWN_BY_TWO = 7,
  SEQ_SAME_RANK = 8,
  SEQ_UP_DOWN_OR_SAME = 9,
  SEQ_PREVIOUS_HAS_RANK = 10,  // the previous pile has a card of the moved card's rank
  SEQ_PREVIOUS_COMPLETED = 11,
  SEQ_HIGHER = 12,
  SEQ_LOWER = 13,
  SEQ_UP_OR_SAME = 14,
  SEQ_DOWN_OR_SAME = 15,
};

// Group-move codes (groupWord): what may move as a unit.
enum GroupCode : int32_t {
  GROUP_SEQUENCES = 0,  // "yes"
  GROUP_SINGLE = 1,     // "no"
  GROUP_NOT_ALL_CARDS = 2,
  GROUP_ANY_SEQUENCE = 3,
  GROUP_ALL_13 = 4,
  GROUP_TO_EMPTY_CELL = 5,
  GROUP_ANY_SEQUENCE_WITH_FREE_CELLS = 6,
  GROUP_ENTIRE_PILE = 7,
};

// Fan directions.
enum FanDir : int32_t { FAN_SQUARED = 0, FAN_DOWN = 1, FAN_RIGHT = 2, FAN_UP = 3, FAN_LEFT = 4 };

// Deal modes.
enum DealMode : int32_t {
  DEAL_EVEN = 0,
  DEAL_LAST_TAKE_REST = 1,
  DEAL_MIDDLE_TAKE_REST = 2,
  DEAL_STAIRCASE_RISING = 3,
  DEAL_STAIRCASE_FALLING = 4,
  DEAL_STAIRCASE_RISING_2 = 5,
  DEAL_STAIRCASE_FALLING_2 = 6,
  DEAL_FIRST_TAKES_SHORTFALL = 7,
  DEAL_LAST_TAKES_SHORTFALL = 8,
  DEAL_PYRAMID = 9,
  DEAL_THREE_PEAKS = 10,
  DEAL_ALTERNATING_ROWS = 11,
  DEAL_BRAID = 12,
  DEAL_BOTH_ENDS_TAKE_REST = 13,
  // The extra cards go to every third pile from the first (the 1st, 4th,
  // 7th ...), then to those after them: 6,5,5,6,5,5,6,5,5,6 for 54 on ten.
  DEAL_EVERY_THIRD_TAKES_REST = 14,
};

// hiddenRule codes.
constexpr int32_t HIDE_NONE = 0;
constexpr int32_t HIDE_ALL = 256;
constexpr int32_t HIDE_ODD_PLACES = 257;    // 1st, 3rd, 5th ... card
constexpr int32_t HIDE_EVEN_PLACES = 258;   // 2nd, 4th ... card
constexpr int32_t HIDE_KEEPS_FACE_UP = -1;  // on a stock: cards given back stay face up
constexpr int32_t hideAllButTop(int n) {
  return -n;
}
constexpr int32_t hideFirst(int n) {
  return n;
}

// fullSize: no practical capacity, 13 where a completed pile is judged.
constexpr int32_t FULL_SIZE_OPEN = 255;

// linkSel codes.
constexpr int32_t LINK_BELOW = 256;
constexpr int32_t LINK_RIGHT = 257;
constexpr int32_t LINK_ABOVE = 258;
constexpr int32_t LINK_LEFT = 259;

// cover codes.
constexpr int32_t COVER_NEXT_GROUP_FIRST = 257;
constexpr int32_t COVER_NEXT_GROUP_SECOND = 258;
constexpr int32_t COVER_WASTE = 259;

// startLock codes beyond START_LOCK (257, nothing leaves the pile until a
// foundation holds a card). "The stock is out" once every stock and waste
// pile is empty.
constexpr int32_t START_GIVES_WHEN_STOCK_OUT = 258;  // nothing leaves until the stock is out
constexpr int32_t START_TAKES_WHEN_STOCK_OUT = 259;  // nothing lands on it until then

// The extra rules of the companion table (catalogue/extra_rules.h): rules a
// game has that no field of its record can say, a bit each.
enum ExtraRule : uint32_t {
  // Won once the layout is cleared: every pile that covers another or is
  // covered by one (a pyramid's) is empty, whatever the stock, the waste,
  // the cells and the other piles still hold.
  EXTRA_WIN_LAYOUT_CLEARED = 1u << 0,
  // As the deal ends, the Kings of every tableau pile go to its bottom, in
  // the order they lay, the other cards keeping theirs above them.
  EXTRA_KINGS_TO_BOTTOM = 1u << 1,
  // Won once no tableau pile and no free cell holds a card, whatever the
  // stock and the waste still hold.
  EXTRA_WIN_TABLEAU_CLEARED = 1u << 2,
};
constexpr int EXTRA_RULE_COUNT = 3;
// The extra rules that win a game otherwise than with every card home.
constexpr uint32_t EXTRA_OTHER_WINS = EXTRA_WIN_LAYOUT_CLEARED | EXTRA_WIN_TABLEAU_CLEARED;

// autoFrom codes.
constexpr int32_t AUTO_NEVER = 0;
constexpr int32_t AUTO_ALWAYS = 1;
constexpr int32_t AUTO_WHEN_SAFE = 2;

// hiddenTop codes.
constexpr int32_t TOP_TURNS_UP = 0;
constexpr int32_t TOP_STAYS_DOWN = 1;
constexpr int32_t TOP_TAKES_ANY = 2;
constexpr int32_t TOP_TAKES_KING = 3;

// Pair codes.
constexpr int32_t PAIR_NONE = 0;
constexpr int32_t PAIR_SAME_SUIT = 256;
constexpr int32_t PAIR_SAME_RANK = 257;
constexpr int32_t PAIR_SAME_OR_13 = 258;
constexpr int32_t PAIR_ACES_OR_15 = 259;
constexpr int32_t PAIR_NEIGHBOURS = 260;
constexpr int32_t PAIR_SAME_RANK_COLOR = 261;
// Ranks adding up to 10, or two court cards of one rank (a 10 never pairs).
constexpr int32_t PAIR_TENS_OR_SAME_COURT = 262;
constexpr int32_t pairSum(int n) {
  return n;
}  // ranks adding up to n, or both above n

// A stock touch that deals n cards (n < 256).
constexpr int32_t stockDeals(int n) {
  return n;
}

// Stock codes beyond "deal N cards".
constexpr int32_t STOCK_NOTHING = 256;
constexpr int32_t STOCK_REBASE = 257;
constexpr int32_t STOCK_BOTTOM_TO_TOP = 258;
constexpr int32_t STOCK_REFILL = 259;
constexpr int32_t STOCK_ONE_EACH = 260;
constexpr int32_t STOCK_ONE_EACH_NONEMPTY = 261;
constexpr int32_t STOCK_SKIP_FULL = 262;
constexpr int32_t PULL_ALL = 263;
constexpr int32_t PULL_COLUMN = 264;
constexpr int32_t PULL_FIRST = 265;

// A move's `from` when its destination is its source: an operation on the
// pile's top instead of a card move.
constexpr int32_t FROM_TURN_UP = 253;
constexpr int32_t FROM_TURN_DOWN = 254;
constexpr int32_t FROM_SHUFFLE = 255;

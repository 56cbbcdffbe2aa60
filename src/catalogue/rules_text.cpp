// SPDX-License-Identifier: GPL-3.0-or-later
// The one drafter of rules texts. Each line says what one field of a group
// does; the sections below follow the kinds of pile (foundations, piles that
// build, stock, waste), then the deal, then how paragraphs are put together.
//
// Sentences are whole templates: numbers and names go in as arguments ({1},
// {2} ...), and a sentence that counts has a form for one and for many, so
// that the text can be put into another language without English word order.

#include "catalogue/rules_text.h"

#include "catalogue/extra_rules.h"
#include "catalogue/language.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Words and templates.

// A template with {1}, {2} ... filled in.
std::string fill(const std::string& tmpl, const std::vector<std::string>& args) {
  // Text copied in from an argument is not scanned again, so a brace inside an argument stays as
  // it is. fill("Build {1} {2}.", {"down", "in suit"}) gives "Build down in suit."
  std::string out;
  for (size_t i = 0; i < tmpl.size(); ++i) {
    // A mark is exactly three characters: a brace, one digit from 1 to 9 and a brace. Anything
    // else is copied as plain text, so a template can reach nine arguments at most, and "{10}"
    // would be printed literally.
    if (tmpl[i] == '{' && i + 2 < tmpl.size() && tmpl[i + 2] == '}' && tmpl[i + 1] >= '1' &&
        tmpl[i + 1] <= '9') {
      size_t k = static_cast<size_t>(tmpl[i + 1] - '1');
      // A mark whose argument was not passed vanishes from the text instead of reading past the
      // end of args.
      if (k < args.size()) out += args[k];
      // The loop's own ++i steps over the third character of the mark.
      i += 2;
    } else {
      out += tmpl[i];
    }
  }
  return out;
}
// A string literal or const char* picks this overload, which looks the template up before filling
// it, so the catalogue's key still has its {1} marks. A std::string picks the overload above and
// is taken as already translated.
std::string fill(const char* tmpl, const std::vector<std::string>& args) {
  return fill(std::string(tr(tmpl)), args);
}
std::string num(int n) {
  return std::to_string(n);
}
// The count goes in front of the caller's arguments, so it is {1} and the first entry of `args`
// becomes {2}. The singular form may leave {1} out and spell the number in words.
std::string fillN(int n, const char* one, const char* many, std::vector<std::string> args = {}) {
  args.insert(args.begin(), num(n));
  // trn() has already translated the chosen form. The std::string wrapper keeps fill() from
  // looking the result up a second time.
  return fill(std::string(trn(one, many, n)), args);
}

// Only ranks 1 to 13 and the 0 entry index the table. The special rank codes outside that range
// get the plain word "card", so they cannot read past the array.
std::string rankName(int r) {
  static const char* const names[14] = {
      N_("any card"), N_("Ace"),  "2",         "3",       "4", "5", "6", "7", "8", "9",
      "10",           N_("Jack"), N_("Queen"), N_("King")};
  return tr(r >= 0 && r <= 13 ? names[r] : N_("card"));
}
// The same bounds as rankName(), for sentences that speak of all cards of a rank, such as "Takes
// the {1}."
std::string rankPlural(int r) {
  static const char* const names[14] = {
      N_("cards"), N_("Aces"), N_("2s"), N_("3s"),  N_("4s"),    N_("5s"),     N_("6s"),
      N_("7s"),    N_("8s"),   N_("9s"), N_("10s"), N_("Jacks"), N_("Queens"), N_("Kings")};
  return tr(r >= 0 && r <= 13 ? names[r] : N_("cards"));
}
// "an Ace", "a King".
std::string aRank(int r) {
  // The article is part of each entry, so English can say "an Ace" and "an 8" but "a 7", and a
  // translation can choose its own article for each rank.
  static const char* const names[14] = {N_("any card"), N_("an Ace"), N_("a 2"),  N_("a 3"),
                                        N_("a 4"),      N_("a 5"),    N_("a 6"),  N_("a 7"),
                                        N_("an 8"),     N_("a 9"),    N_("a 10"), N_("a Jack"),
                                        N_("a Queen"),  N_("a King")};
  return tr(r >= 0 && r <= 13 ? names[r] : N_("a card"));
}
// Takes a colour code, not a suit code from a rule's suit field. The entries must stay in the
// order of codes 1 to 6; entry 0 is a placeholder that the range check keeps from being used.
// Colours by place or by arrival fall back to "cards".
std::string suitPlural(int color) {
  static const char* const names[7] = {"",           N_("Hearts"),    N_("Diamonds"),   N_("Clubs"),
                                       N_("Spades"), N_("red cards"), N_("black cards")};
  return tr(color >= 1 && color <= 6 ? names[color] : N_("cards"));
}

// The doubling order, said in full wherever a pile follows it.
const char* const DOUBLING_ORDER = N_(
    "Each card is twice the rank of the one below, counted round from the King: A 2 4 8 3 6 Q J 9 "
    "5 10 7, then the Ace again.");

// How a word builds: "down", "up or down by two".
std::string direction(int32_t w) {
  // A doubling word leaves its sequence field at "any", which the switch below would read as
  // building nothing, so this bit must be tested first.
  if (ruleDoubling(w)) return tr("by doubling the rank");
  switch (ruleSeq(w)) {
    case SEQ_DESCENDING:
      return tr("down");
    case SEQ_ASCENDING:
      return tr("up");
    case SEQ_UP_OR_DOWN:
      return tr("up or down");
    case SEQ_DESCENDING_BY_TWO:
      return tr("down by two ranks");
    case SEQ_ASCENDING_BY_TWO:
      return tr("up by two ranks");
    case SEQ_UP_OR_DOWN_BY_TWO:
      return tr("up or down by two ranks");
    case SEQ_SAME_RANK:
      return tr("with cards of the same rank");
    case SEQ_UP_DOWN_OR_SAME:
      return tr("up, down or with the same rank");
    case SEQ_HIGHER:
      return tr("with any higher card");
    case SEQ_LOWER:
      return tr("with any lower card");
    case SEQ_UP_OR_SAME:
      return tr("up or with the same rank");
    case SEQ_DOWN_OR_SAME:
      return tr("down or with the same rank");
    default:
      // The empty string is a signal to callers: the word names no direction in which a pile
      // builds. buildSentence() then returns nothing, and pileLines() leaves out its sentence
      // about the linked pile.
      return "";
  }
}

std::string suitPhrase(int code) {
  switch (code) {
    case SUIT_SAME:
      return tr("in suit");
    case SUIT_DIFFERENT:
      return tr("in any other suit");
    case SUIT_SAME_COLOR:
      return tr("in the same colour");
    case SUIT_ALTERNATING:
      return tr("in alternating colours");
    default:
      // No suit condition, and any code not listed above, read the same way.
      return tr("regardless of suit");
  }
}

// "Build down in alternating colours."; empty when the word builds nothing.
std::string buildSentence(int32_t w) {
  // direction() decides whether there is a sentence at all. A word for "down" and "alternating"
  // gives "Build down in alternating colours."
  std::string dir = direction(w);
  if (dir.empty()) return "";
  // Cards of one rank differ in suit anyway, so "regardless of suit" is left off when the word
  // asks for no suit.
  if (ruleSeq(w) == SEQ_SAME_RANK && ruleSuit(w) == SUIT_ANY) return fill("Build {1}.", {dir});
  return fill("Build {1} {2}.", {dir, suitPhrase(ruleSuit(w))});
}

// What wrapping allows depends on the direction: going up, the Ace comes after the King; going
// down, the King comes after the Ace. Where both directions or some other order apply, neither
// card can be said to follow the other, so the neutral sentence is used.
std::string wrapSentence(int32_t w) {
  if (!ruleWrap(w)) return "";
  switch (ruleSeq(w)) {
    case SEQ_ASCENDING:
    case SEQ_ASCENDING_BY_TWO:
    case SEQ_UP_OR_SAME:
      return tr("An Ace may follow a King.");
    case SEQ_DESCENDING:
    case SEQ_DESCENDING_BY_TWO:
    case SEQ_DOWN_OR_SAME:
      return tr("A King may follow an Ace.");
    default:
      return tr("King and Ace are neighbours.");
  }
}

// "the Foundations", "the Tableau or the Waste", from a kind mask.
std::string kindsPhrase(int mask, bool both = false) {
  // Indexed by the kind code itself, so the entries must keep the order of the KIND_ values: cell,
  // foundation, tableau, reserve, stock, waste.
  static const char* const names[6] = {N_("the Free cells"), N_("the Foundations"),
                                       N_("the Tableau"),    N_("the Reserves"),
                                       N_("the Stock"),      N_("the Waste")};
  // The order in which kinds are named in a sentence, which differs from the order of their codes.
  // Each of the six kinds must appear here once, or its bit in the mask would be dropped silently.
  static const int order[6] = {KIND_FOUNDATION, KIND_TABLEAU, KIND_CELL,
                               KIND_RESERVE,    KIND_WASTE,   KIND_STOCK};
  std::vector<std::string> parts;
  for (int k : order)
    if (mask & (1 << k)) parts.push_back(tr(names[k]));
  // An empty mask gives an empty phrase. Callers that would put it in the middle of a sentence
  // test the mask first.
  if (parts.empty()) return "";
  std::string s = parts[0];
  // The list is folded from the left, and only the last join uses the conjunction. Foundations,
  // tableau and cells become "the Foundations, the Tableau", then "the Foundations, the Tableau or
  // the Free cells". With `both` set the last join says "and".
  for (size_t i = 1; i < parts.size(); ++i)
    s = fill(i + 1 == parts.size() ? (both ? N_("{1} and {2}") : N_("{1} or {2}")) : N_("{1}, {2}"),
             {s, parts[i]});
  return s;
}

// The named PAIR_ codes are conditions of their own and are matched first. Any other code is
// itself the sum that the two ranks must reach.
std::string pairPhrase(int code) {
  switch (code) {
    case PAIR_SAME_SUIT:
      return tr("two cards of the same suit");
    case PAIR_SAME_RANK:
      return tr("two cards of the same rank");
    case PAIR_SAME_OR_13:
      return tr("two cards of the same rank, or two whose ranks add up to 13");
    case PAIR_ACES_OR_15:
      return tr("two cards whose ranks add up to 15, or two Aces");
    case PAIR_NEIGHBOURS:
      return tr("two cards of the same rank or of neighbouring ranks (King and Ace are not)");
    case PAIR_SAME_RANK_COLOR:
      return tr("two cards of the same rank and colour");
    case PAIR_TENS_OR_SAME_COURT:
      return tr("two cards whose ranks add up to 10, or two Jacks, two Queens or two Kings");
    case 13:
      return tr("two cards whose ranks add up to 13 (an Ace counts 1, a Jack 11, a Queen 12)");
    default:
      // A sum of 14 gives only the plain sentence. Below 13 some ranks are higher than the sum and
      // can have no partner for it, so a sum of 10 also says "or any two cards above 10". The one
      // argument fills both {1} marks there.
      if (code >= 13) return fill("two cards whose ranks add up to {1}", {num(code)});
      return fill("two cards whose ranks add up to {1}, or any two cards above {1}", {num(code)});
  }
}

// ---------------------------------------------------------------------------
// What a record says, read as the engine reads it.

struct Game {
  // A reference, so the record must outlive this object. `counts` has one inner list for each
  // group, as dealtCounts() returns it, with one entry for each pile; total() reads a negative
  // entry as one card.
  const BGAMETYPE& t;
  std::vector<std::vector<int>> counts;

  // The sentence of a startLock that waits for the stock (and the waste) to
  // be out, whole for each case so that it translates as one.
  std::string stockLock(const BGAMEGROUP& g, bool one) const {
    // The waste is mentioned only if the game has one, so the player is not told to empty a pile
    // that does not exist.
    const bool waste = has(KIND_WASTE);
    if (g.startLock == START_GIVES_WHEN_STOCK_OUT) {
      if (waste)
        return one ? tr("Nothing leaves it until the Stock and the Waste are empty.")
                   : tr("Nothing leaves these piles until the Stock and the Waste are empty.");
      return one ? tr("Nothing leaves it until the Stock is empty.")
                 : tr("Nothing leaves these piles until the Stock is empty.");
    }
    if (g.startLock == START_TAKES_WHEN_STOCK_OUT) {
      if (waste)
        return one ? tr("It takes cards only once the Stock and the Waste are empty.")
                   : tr("These piles take cards only once the Stock and the Waste are empty.");
      return one ? tr("It takes cards only once the Stock is empty.")
                 : tr("These piles take cards only once the Stock is empty.");
    }
    // Every other startLock code gives nothing here, START_LOCK among them: the callers word that
    // one themselves.
    return "";
  }

  // A group with a count of zero is treated as absent, so a record may keep an unused group
  // without the text mentioning its kind.
  bool has(int kind) const {
    for (int i = 0; i < t.groupCount; ++i)
      if (t.group[i].kind == kind && t.group[i].count > 0) return true;
    return false;
  }
  // Kinds of pile a record has among a mask.
  int present(int mask) const {
    // Narrows a mask from a rule word to the kinds this game really has. A mask of tableau and
    // cells in a game without cells leaves the tableau alone.
    int m = 0;
    for (int k = 0; k < 6; ++k)
      if ((mask >> k) & 1 && has(k)) m |= 1 << k;
    return m;
  }
  // Whether an empty pile of a kind counts as room for a run in transit.
  bool emptyCounts(int kind) const {
    // A word is plain when it sets no rank, no colour and nothing in its top eight bits. Its suit
    // and sequence fields are not looked at, because they do not matter while the pile is empty.
    auto plain = [](int32_t w) {
      return ruleRank(w) == 0 && ruleColor(w) == 0 && (w & static_cast<int32_t>(0xFF000000)) == 0;
    };
    // One group of the kind with no conditions is enough. A tableau whose spaces take only Kings
    // does not count, since an arbitrary card could not be parked there while a run is moved card
    // by card.
    for (int i = 0; i < t.groupCount; ++i) {
      const BGAMEGROUP& g = t.group[i];
      if (g.kind == kind && g.count > 0 && g.linkRule == 0 && plain(g.rule) && plain(g.outRule) &&
          plain(g.sameKindRule))
        return true;
    }
    return false;
  }
  // The kinds a pile sends its cards to, as the engine chooses them.
  int destKinds(const BGAMEGROUP& g) const {
    // Kinds named in the group's own outRule win. Without them the first kind present is chosen,
    // in the order waste, tableau, cells, reserve, leaving out the group's own kind. A stock in a
    // game with a waste therefore sends to the waste, and that waste sends to the tableau.
    const int m = ruleKinds(g.outRule);
    if (m) return m;
    if (g.kind != KIND_WASTE && has(KIND_WASTE)) return 1 << KIND_WASTE;
    if (g.kind != KIND_TABLEAU && has(KIND_TABLEAU)) return 1 << KIND_TABLEAU;
    if (g.kind != KIND_CELL && has(KIND_CELL)) return 1 << KIND_CELL;
    if (g.kind != KIND_RESERVE && has(KIND_RESERVE)) return 1 << KIND_RESERVE;
    // Zero means no destination was found; foundations are returned only when outRule names them.
    return 0;
  }
  // The group that fills emptied piles of a kind by itself, or -1.
  int filler(int kind) const {
    // The first matching group in record order wins, so with two filling groups only the earlier
    // one is named in the text.
    for (int i = 0; i < t.groupCount; ++i) {
      const BGAMEGROUP& f = t.group[i];
      if (f.autoFill > 0 && f.count > 0 && (destKinds(f) >> kind) & 1) return i;
    }
    return -1;
  }
  // The kinds of pile that take cards from a pile of `from`.
  int takers(int from) const {
    // Gathers a mask from the side of the receiving piles, where destKinds() starts from the
    // giving pile. The stock and the kind `from` itself are left out.
    int m = 0;
    for (int i = 0; i < t.groupCount; ++i) {
      const BGAMEGROUP& g = t.group[i];
      if (g.count < 1 || g.kind == KIND_STOCK || g.kind == from) continue;
      const int32_t w = g.rule;
      // The same test as takesNothing(): such a group accepts no card on an empty pile or on
      // another card.
      if (ruleRank(w) == RANK_NO && (ruleSeq(w) == SEQ_NO || ruleSeq(w) == SEQ_ANY)) continue;
      // A building rule without a kind mask accepts cards from anywhere; with one, the bit for
      // `from` must be set.
      if (ruleKinds(w) && !((ruleKinds(w) >> from) & 1)) continue;
      m |= 1 << g.kind;
    }
    return m;
  }
  // The rank code of the first foundation group that has piles, or 0 if the game has none. The
  // sentences about a base rank compare it with their own code to tell the base from the rank
  // above it.
  int foundationRank() const {
    for (int i = 0; i < t.groupCount; ++i)
      if (t.group[i].kind == KIND_FOUNDATION && t.group[i].count > 0)
        return ruleRank(t.group[i].rule);
    return 0;
  }
};

bool takesNothing(int32_t w) {
  // Rank "no" closes the empty pile, and a sequence of "no" or "any" leaves nothing to build on.
  // Rank "no" together with a real sequence still takes cards, but only onto other cards.
  return ruleRank(w) == RANK_NO && (ruleSeq(w) == SEQ_NO || ruleSeq(w) == SEQ_ANY);
}

// A foundation gives a card back unless the rank of its word for what leaves
// it is "no" (a game that plays no card back gets that word on every
// foundation).
bool playsBack(const BGAMEGROUP& g) {
  return g.kind == KIND_FOUNDATION && ruleRank(g.outRule) != RANK_NO;
}

// The lines of one paragraph.
struct Lines {
  std::string s;
  void add(const std::string& line) {
    // Empty lines are dropped, which is why the sentence functions can return "" for "nothing to
    // say" and be passed here unchecked. Each line brings its own newline in front; draftRules()
    // cuts the first one off.
    if (!line.empty()) s += "\n -" + line;
  }
};

int piles(const std::vector<int>& counts) {
  return static_cast<int>(counts.size());
}
int total(const std::vector<int>& counts) {
  int n = 0;
  // A negative entry stands for a pile that is dealt one card. dealSentence() converts each entry
  // in the same way, so the sums and the ranges agree.
  for (int c : counts) n += c < 0 ? 1 : c;
  return n;
}

// ---------------------------------------------------------------------------
// The deal of a paragraph's piles.

std::string facesPhrase(const BGAMEGROUP& g, int most, bool one) {
  // Each phrase begins with a comma because it is put in just before the full stop of a deal
  // sentence. The named codes must be compared before the sign of `h` is used below, where it is
  // read as a number.
  const int h = g.hiddenRule;
  if (h == HIDE_NONE) return tr(", face up");
  if (h == HIDE_ALL) return tr(", face down");
  if (h == HIDE_ODD_PLACES) return tr(", alternately face down and face up from the bottom card");
  if (h == HIDE_EVEN_PLACES) return tr(", alternately face up and face down from the bottom card");
  // `most` is the largest number of cards dealt to one of the piles. When it is 1 the only card is
  // also the top card, so it is simply "face up".
  if (h == -1 || most == 1)
    return most == 1 ? tr(", face up")
           : one     ? tr(", only the top card face up")
                     : tr(", only the top card of each face up");
  // A negative number counts the open cards from the top: -3 gives "only the top 3 cards face up".
  if (h < 0)
    return fill(one ? N_(", only the top {1} cards face up")
                    : N_(", only the top {1} cards of each face up"),
                {num(-h)});
  // A positive number counts the closed cards from the bottom: 2 gives "the bottom 2 cards face
  // down". The wording changes with `one` because several piles need "of each".
  return one ? fillN(h, ", the bottom card face down", ", the bottom {1} cards face down")
             : fillN(h, ", the bottom card of each face down",
                     ", the bottom {1} cards of each face down");
}

std::string dealSentence(const BGAMEGROUP& g, const std::vector<int>& counts) {
  const int given = total(counts), n = piles(counts);
  // No cards, no sentence: Lines::add() then skips it.
  if (given == 0) return "";
  if (g.kind == KIND_STOCK)
    return fillN(given, "At the start of the game the one card left forms the Stock.",
                 "At the start of the game the {1} cards left form the Stock, face down.");
  // A pile of one rank takes what the deal leaves of that rank.
  if (g.dealRule && ruleSeq(g.dealRule) == SEQ_SAME_RANK && ruleRank(g.dealRule) >= 1 &&
      ruleRank(g.dealRule) <= 13)
    return tr(
        "Each pile is given one rank, Ace to King, and is dealt every card of that rank "
        "left when the other piles are dealt, face up.");
  // `lo` starts above any possible count, so the first pile replaces it. Rising and falling need
  // at least three piles; two piles of 3 and 4 cards read better as "the first pile" and "the
  // others".
  int lo = 1 << 30, hi = 0, zeros = 0;
  bool same = true, rising = n > 2, falling = n > 2;
  for (int j = 0; j < n; ++j) {
    const int c = counts[j] < 0 ? 1 : counts[j];
    const int prev = j > 0 ? (counts[j - 1] < 0 ? 1 : counts[j - 1]) : c;
    lo = c < lo ? c : lo;
    hi = c > hi ? c : hi;
    zeros += c == 0;
    // Compared with the first pile, not the previous one, after both are converted from a negative
    // entry to one card.
    same = same && c == (counts[0] < 0 ? 1 : counts[0]);
    if (j > 0 && c != prev + 1) rising = false;
    if (j > 0 && c != prev - 1) falling = false;
  }
  // How the cards lie, said last in every deal sentence ({N} before its full stop).
  std::string how = facesPhrase(g, hi, n == 1);
  // The layout is added after the faces, so both go into the sentence as a single argument and the
  // templates below need just one mark for them.
  if (g.dealMode == DEAL_PYRAMID)
    how += fillN(g.rows, ", in a pyramid of one row", ", in a pyramid of {1} rows");
  else if (g.dealMode == DEAL_ALTERNATING_ROWS)
    how += tr(", in rows of one and two cards");
  else if (g.dealMode == DEAL_THREE_PEAKS)
    how += tr(", in three peaks");
  // `how` is {2} in the fillN() sentences, because fillN() puts the count in as {1}.
  if (n == 1)
    return fillN(given, "At the start of the game one card is dealt here{2}.",
                 "At the start of the game {1} cards are dealt here{2}.", {how});
  if (same)
    return fillN(lo, "At the start of the game one card is dealt to each pile{2}.",
                 "At the start of the game {1} cards are dealt to each pile{2}.", {how});
  // The counts are not all equal here, so a maximum of 1 means that some piles get one card and
  // the others none. The total is then also the number of piles that are dealt to.
  if (hi == 1)
    return fillN(given, "At the start of the game one pile is dealt a card{2}.",
                 "At the start of the game {1} of the piles are dealt a card each{2}.", {how});
  // Counts of 1, 2, 3 up to 7 give "1 to 7 cards are dealt to the piles from left to right".
  if (rising)
    return fill(
        "At the start of the game {1} to {2} cards are dealt to the piles from left to right{3}.",
        {num(lo), num(hi), how});
  if (falling)
    return fill(
        "At the start of the game {1} down to {2} cards are dealt to the piles from left to "
        "right{3}.",
        {num(hi), num(lo), how});
  // Two runs: the first k piles get a cards each, the others b.
  int k = 0;
  while (k < n && counts[k] == counts[0]) ++k;
  // `k` is still a valid index: had every count equalled the first, `same` would have returned
  // above. Counts of 5, 5, 4, 4, 4 give k = 2, a = 5 and b = 4, and the deal is split because
  // every pile from k on matches counts[k].
  bool split = true;
  for (int j = k; j < n && split; ++j) split = counts[j] == counts[k];
  const int a = counts[0] < 0 ? 1 : counts[0], b = counts[k] < 0 ? 1 : counts[k];
  // The faces are worded again for the piles that get cards, without the layout words that `how`
  // may carry.
  if (split && b == 0)
    return fill(
        "At the start of the game {1} cards each are dealt to the first {2} piles{3}; the others "
        "start empty.",
        {num(a), num(k), facesPhrase(g, a, false)});
  // Must come before the general split, whose wording would say "the first 1 piles".
  if (split && k == 1)
    return fill(
        "At the start of the game {1} cards are dealt to the first pile and {2} to each of the "
        "others{3}.",
        {num(a), num(b), how});
  if (split)
    return fill(
        "At the start of the game {1} cards each are dealt to the first {2} piles and {3} to the "
        "others{4}.",
        {num(a), num(k), num(b), how});
  // No pattern fits, so only the total and the range are told: counts of 3, 5, 2 and 4 give 14
  // cards, "2 to 5 a pile".
  return fill("At the start of the game {1} cards are dealt, {2} to {3} a pile{4}.",
              {num(given), num(lo), num(hi), how});
}

// What a deal rule fixes about the cards a pile is dealt.
std::string dealRuleSentence(const BGAMEGROUP& g, int foundationRank) {
  const int dr = g.dealRule;
  // A same-rank deal rule is left out because dealSentence() has already worded it.
  if (!dr || g.kind == KIND_STOCK || ruleSeq(dr) == SEQ_SAME_RANK) return "";
  const int rk = ruleRank(dr), cl = ruleColor(dr);
  // The cases run from the most exact to the loosest, so a rule that fixes both rank and suit
  // names the single card before either half is considered alone.
  if (rk >= 1 && rk <= 13 && cl >= 1 && cl <= 4)
    return fill("It starts with the {1} of {2}.", {rankName(rk), suitPlural(cl)});
  if (rk == RANK_RANDOM_BASE || rk == RANK_RANDOM_BASE_PLUS_1)
    return foundationRank == RANK_RANDOM_BASE_PLUS_1
               ? tr("The bottom card of each pile is one rank below the Foundations' base.")
               : tr("The bottom card of each pile is of the Foundations' base rank.");
  if (cl >= COLOR_BY_PLACE_HDCS && ruleSuit(dr) == SUIT_SAME)
    return tr("Each pile is dealt the cards of one suit.");
  // With one pile the rule is told as covering all its cards; with several it is told for the
  // bottom card of each.
  if (rk >= 1 && rk <= 13)
    return g.count == 1 ? fill("Only {1} are dealt here.", {rankPlural(rk)})
                        : fill("The bottom card of each pile is {1}.", {aRank(rk)});
  if (cl >= COLOR_BY_PLACE_HDCS) return tr("Each pile starts with a card of its own suit.");
  return "";
}

// ---------------------------------------------------------------------------
// Foundations.

std::string foundationBuild(const BGAMEGROUP& g, int dealt) {
  const int32_t w = g.rule;
  const int rk = ruleRank(w), seq = ruleSeq(w), cl = ruleColor(w);
  // A foundation that takes whole runs is asked about first, since its sequence field would
  // otherwise produce a sentence about building card by card.
  if (ruleGroup(w) == GROUP_ALL_13)
    return ruleSuit(w) == SUIT_SAME
               ? tr("Takes only complete runs of 13 cards of one suit, King to Ace, moved as a "
                    "unit.")
               : fill("Takes only complete runs of 13 cards {1}, King to Ace, moved as a unit.",
                      {suitPhrase(ruleSuit(w))});
  if (seq == SEQ_SAME_RANK) {
    if (rk >= 1 && rk <= 13) return fill("Takes the {1}.", {rankPlural(rk)});
    return tr("Takes cards of the same rank.");
  }
  // A doubling word also has "any" in its sequence field, so it is excluded here and goes on to
  // the building sentences.
  if ((seq == SEQ_ANY || seq == SEQ_NO) && !ruleDoubling(w)) {
    if (ruleSuit(w) == SUIT_SAME) return tr("Takes the cards of one suit, in any order.");
    return tr("Takes cards in any order.");
  }
  const std::string dir = direction(w), suit = suitPhrase(ruleSuit(w));
  // Cards dealt to the foundations without a deal rule to pick them are the real starting cards.
  // The rank in the rule must then not be named as the start, so the sentence falls through to
  // "from the card dealt to it".
  const bool basesDealt = dealt > 0 && g.dealRule == 0;
  if (rk >= 1 && rk <= 13 && !basesDealt) {
    std::string first = rankName(rk);
    if (cl >= COLOR_HEARTS && cl <= COLOR_SPADES)
      first = fill("the {1} of {2}", {rankName(rk), suitPlural(cl)});
    // Zero means that no last rank is named. With wrapping or doubling the run does not end at a
    // fixed edge of the ranks, so none is worked out.
    int last = 0;
    if (!ruleWrap(w) && !ruleDoubling(w)) {
      // Going up from an Ace with room for 5 cards ends at 1 + 5 - 1 = 5; with room for 13 it ends
      // at the King.
      if (seq == SEQ_ASCENDING) last = g.fullSize < 13 ? rk + g.fullSize - 1 : 13;
      // Going down from a King with room for 4 cards ends at 13 - 4 + 1 = 10.
      if (seq == SEQ_DESCENDING) last = g.fullSize < 13 ? rk - g.fullSize + 1 : 1;
      // A result outside Ace to King, or equal to the first rank, as on a pile of one card, would
      // make a false or pointless "from ... to ...", so the shorter sentence is used.
      if (last < 1 || last > 13 || last == rk) last = 0;
    }
    return last ? fill("Build {1} {2} from {3} to {4}.", {dir, suit, first, rankName(last)})
                : fill("Build {1} {2} from {3}.", {dir, suit, first});
  }
  if (dealt == 1 && g.count == 1)
    return fill("Build {1} {2}, from the card dealt to it.", {dir, suit});
  if (rk == RANK_RANDOM_BASE || rk == RANK_SAME_BASE)
    return fill("Build {1} {2} from the base rank.", {dir, suit});
  if (rk == RANK_RANDOM_BASE_PLUS_1)
    return fill("Build {1} {2} from the rank above the base.", {dir, suit});
  if (basesDealt) return fill("Build {1} {2}, each from the card dealt to it.", {dir, suit});
  if (rk == RANK_ANY) return fill("Build {1} {2}, from any card.", {dir, suit});
  return fill("Build {1} {2}.", {dir, suit});
}

// `counts` covers all the groups merged into the paragraph, while `g` is the first of them.
// `pairPile` marks the first foundation paragraph of a pairing game; `quiet` leaves out size and
// deal because the record's notes tell them.
std::string foundationLines(const Game& G, const BGAMEGROUP& g, const std::vector<int>& counts,
                            bool pairPile, bool quiet) {
  Lines L;
  const int32_t w = g.rule;
  const int rk = ruleRank(w), cl = ruleColor(w);
  const int dealt = total(counts);
  // The pile only collects removed pairs, so its building rule, size and deal are not described
  // and the function returns at once.
  if (pairPile) {
    L.add(fill("Receives the removed pairs: {1}, both free, one dropped on the other.",
               {pairPhrase(G.t.pairCode)}));
    return L.s;
  }
  // In a pairing game a further foundation of one fixed rank is for cards that go without a
  // partner, such as the Kings when pairs add up to 13.
  if (ruleSeq(w) == SEQ_SAME_RANK && rk >= 1 && rk <= 13 && G.t.pairCode) {
    L.add(fill("Receives the {1}, which are removed alone.", {rankPlural(rk)}));
    return L.s;
  }
  L.add(foundationBuild(g, dealt));
  L.add(wrapSentence(w));
  if (ruleDoubling(w)) {
    L.add(tr(DOUBLING_ORDER));
    L.add(tr("A King may never be placed here."));
  }
  if (cl == COLOR_BY_ARRIVAL)
    L.add(
        tr("Each pile belongs to the suit of its first card; no suit starts more of them than "
           "any other."));
  else if (cl >= COLOR_BY_PLACE_HDCS)
    L.add(tr("Each pile takes only its own suit."));
  // Red and black are the only colour codes worded here. A single suit is named in
  // foundationBuild() as part of the first card.
  if (cl == COLOR_RED || cl == COLOR_BLACK) L.add(fill("Takes only {1}.", {suitPlural(cl)}));
  if (ruleSeq(g.linkRule) == SEQ_PREVIOUS_HAS_RANK)
    L.add(tr("A card may be placed only when the pile before it holds a card of the same rank."));
  if (rk == RANK_SAME_BASE)
    L.add(dealt > 0 ? tr("The base rank is the rank of the card dealt to the first pile.")
                    : tr("The first card played to any of them sets the base rank of all."));
  // A single dealt card that sets the base rank is told in a sentence of its own, so this flag
  // keeps dealSentence() below from telling the same deal twice.
  const bool baseDealt = dealt == 1 && (rk == RANK_RANDOM_BASE || rk == RANK_RANDOM_BASE_PLUS_1 ||
                                        rk == RANK_SAME_BASE);
  const bool alone = g.count == 1;
  if ((rk == RANK_RANDOM_BASE || rk == RANK_RANDOM_BASE_PLUS_1) && alone && dealt == 1)
    L.add(tr("At the start of the game one card is dealt here."));
  else if (rk == RANK_RANDOM_BASE || rk == RANK_RANDOM_BASE_PLUS_1)
    L.add(dealt > 0 ? tr("At the start of the game one card is dealt to the first pile; its rank "
                         "is the base rank.")
                    : tr("The base rank is drawn at random at the start of the game."));
  if (!quiet) {
    // The size is left out where it goes without saying: 255 or more, or 13 in a game of one deck
    // without wrapping. With two decks a limit of 13 is stated.
    if (g.fullSize < 255 && (g.fullSize != 13 || ruleWrap(w) || G.t.decks > 1))
      L.add(alone ? fillN(g.fullSize, "It holds a single card.", "It holds at most {1} cards.")
                  : fillN(g.fullSize, "Each pile holds a single card.",
                          "Each pile holds at most {1} cards."));
    // The rule's rank tells which cards were dealt, so they are named: four Aces on four piles
    // give "the Aces are dealt to them, one each". Other deals go to dealSentence().
    if (dealt > 0 && rk >= 1 && rk <= 13 && g.dealRule == 0)
      L.add(dealt == piles(counts)
                ? fill("At the start of the game the {1} are dealt to them, one each.",
                       {rankPlural(rk)})
                : fillN(dealt, "At the start of the game one card is dealt to them.",
                        "At the start of the game {1} cards are dealt to them."));
    else if (!baseDealt)
      L.add(dealSentence(g, counts));
    L.add(dealRuleSentence(g, G.foundationRank()));
  }
  if (g.stockDeal == PULL_ALL || g.stockDeal == PULL_COLUMN)
    L.add(tr("As the game is dealt, every card that fits is played here at once."));
  if (g.stockDeal == PULL_FIRST)
    L.add(tr("As the game is dealt, each pile takes the first card it accepts from the table."));
  if (ruleKinds(w)) L.add(fill("Takes cards only from {1}.", {kindsPhrase(ruleKinds(w))}));
  if (playsBack(g)) {
    // Kinds named in outRule are cut down to those the game has. Without a mask, the destinations
    // are the kinds whose own rules accept a card from a foundation.
    const int to = ruleKinds(g.outRule) ? G.present(ruleKinds(g.outRule))
                                        : G.takers(KIND_FOUNDATION) & ~(1 << KIND_FOUNDATION);
    // Even a foundation that gives cards back gets no such line when no pile could take them.
    if (to) L.add(fill("A card may be played back from here to {1}.", {kindsPhrase(to)}));
  }
  if (g.startLock == START_LOCK) L.add(tr("Nothing leaves it until a card reaches a Foundation."));
  // At most one of these two lines appears, because stockLock() returns nothing for START_LOCK.
  L.add(G.stockLock(g, g.count == 1));
  return L.s;
}

// "Its top card fills an emptied pile of the Tableau at once."
std::string fillSentence(const Game& G, const BGAMEGROUP& g) {
  // An emptied foundation takes only what could start it: nothing fills it by itself.
  const int mask = G.destKinds(g) & ~(1 << KIND_FOUNDATION);
  // Empty when the group has no destination or when foundations were its only one.
  if (!mask) return "";
  if (mask == (1 << KIND_WASTE) && g.autoFill == 1)
    return tr("An emptied Waste is filled at once from here.");
  return fillN(g.autoFill, "Its top card fills an emptied pile of {2} at once.",
               "Its top {1} cards fill an emptied pile of {2} at once.", {kindsPhrase(mask)});
}

// ---------------------------------------------------------------------------
// Piles that build or hold cards: tableau, reserves, free cells.

std::string roomPhrase(const Game& G) {
  // "Room" means empty piles that would take any card, as emptyCounts() judges them. The result
  // goes into the moving sentences, and an empty result makes moveSentence() choose wording
  // without room.
  const bool cells = G.emptyCounts(KIND_CELL), spaces = G.emptyCounts(KIND_TABLEAU);
  if (cells && spaces) return tr("free cells and spaces");
  if (cells) return tr("free cells");
  if (spaces) return tr("spaces");
  return "";
}

std::string moveSentence(const Game& G, const BGAMEGROUP& g) {
  // The unit that may move comes from the building rule, but the suit that holds a moving sequence
  // together comes from the rule for what leaves the pile.
  const int unit = ruleGroup(g.rule);
  const int outSuit = ruleSuit(g.outRule);
  const std::string room = roomPhrase(G);
  switch (unit) {
    case GROUP_SINGLE:
      // A run can be carried across card by card only if cards can be parked on the way. Without
      // such room the limit of one card is absolute.
      if (room.empty()) return tr("Only one card at a time may be moved.");
      return fill(
          "Only one card at a time may be moved, but a sequence may be moved as a unit "
          "when enough {1} are empty to move it card by card.",
          {room});
    case GROUP_NOT_ALL_CARDS:
      return tr("Sequences may be moved as a unit, but never a whole pile.");
    case GROUP_ANY_SEQUENCE:
      // With a sequence in outRule, only ordered cards leave this pile while unordered groups may
      // still arrive, so the two directions are told apart.
      if (ruleSeq(g.outRule) != SEQ_ANY)
        return fill(
            "Sequences {1} may be moved as a unit; any group of face-up cards may be "
            "placed here if its bottom card fits.",
            {suitPhrase(outSuit)});
      return tr("Any group of face-up cards may be moved as a unit, in sequence or not.");
    case GROUP_ALL_13:
      return tr("Only a complete run of 13 cards may be moved as a unit.");
    case GROUP_TO_EMPTY_CELL:
      if (room.empty())
        return tr(
            "Only one card at a time may be moved onto a card; a sequence may be moved as a "
            "unit into a space.");
      return fill(
          "A sequence may be moved as a unit into a space; onto a card only as far as "
          "empty {1} allow.",
          {room});
    case GROUP_ANY_SEQUENCE_WITH_FREE_CELLS:
      if (room.empty()) return tr("Only one card at a time may be moved.");
      return fill(
          "Any group of face-up cards may be moved as a unit, in sequence or not, when "
          "enough {1} are empty to move it card by card.",
          {room});
    case GROUP_ENTIRE_PILE:
      return tr("The top card may be moved alone, or a whole pile as a unit.");
    default:
      // Worth saying only when leaving is stricter than building: a pile built regardless of suit
      // that releases only runs of one suit. If the building rule asks for the same suit already,
      // the general sentence below is enough.
      if (outSuit == SUIT_SAME && ruleSuit(g.rule) != SUIT_SAME)
        return tr("Only sequences of one suit may be moved as a unit.");
      if (outSuit == SUIT_ALTERNATING && ruleSuit(g.rule) != SUIT_ALTERNATING)
        return tr("Only sequences in alternating colours may be moved as a unit.");
      return tr("Sequences may be moved as a unit.");
  }
}

std::string spaceSentence(const Game& G, const BGAMEGROUP& g) {
  const int rk = ruleRank(g.rule);
  // Automatic filling comes before the rank rule, because a space that is filled at once leaves
  // the player no choice of card.
  const int filler = G.filler(g.kind);
  if (filler >= 0) {
    const BGAMEGROUP& f = G.t.group[filler];
    // Indexed by the kind of the filling group. Each entry is a whole sentence, so a translation
    // need not fit a noun into a fixed frame.
    static const char* const from[6] = {N_("A space is filled at once from the Free cells."),
                                        N_("A space is filled at once from the Foundations."),
                                        N_("A space is filled at once from the Tableau."),
                                        N_("A space is filled at once from the Reserve."),
                                        N_("A space is filled at once from the Stock."),
                                        N_("A space is filled at once from the Waste.")};
    std::string s = tr(from[f.kind]);
    if (f.kind == KIND_WASTE)
      s += std::string(" ") + tr("While the Waste is empty, the Stock fills it.");
    return s;
  }
  switch (rk) {
    case RANK_ANY:
      return tr("Spaces may be filled by any card.");
    case RANK_NO:
      return tr("Spaces are not filled.");
    case RANK_RANDOM_BASE:
    case RANK_RANDOM_BASE_PLUS_1:
      // When the foundations start one rank above the base and the spaces take the base itself,
      // the player sees the space's rank as one below the foundations' first card.
      return G.foundationRank() == RANK_RANDOM_BASE_PLUS_1 && rk == RANK_RANDOM_BASE
                 ? tr("Spaces may be filled only by cards one rank below the Foundations' base.")
                 : tr("Spaces may be filled only by cards of the Foundations' base rank.");
    case RANK_SAME_BASE:
      return tr("Spaces may be filled only by cards of the rank the first space was filled with.");
    case RANK_KINGS_FIRST:
      return tr(
          "Spaces may be filled only by Kings until every King has started a pile; then by "
          "any card.");
    case RANK_ACE_OR_KING:
      return tr("Spaces may be filled only by Aces or Kings.");
    case RANK_RANDOM_BASE_MINUS_1:
      return tr("Spaces may be filled only by cards one rank below the Foundations' base.");
    default:
      if (rk >= 1 && rk <= 13) return fill("Spaces may be filled only by {1}.", {rankPlural(rk)});
      // A rank code with no wording here adds no line.
      return "";
  }
}

std::string emptyColorSentence(int32_t w) {
  const int cl = ruleColor(w);
  if (cl == 0) return "";
  // Colours from COLOR_BY_PLACE_HDCS on bind the pile to a suit for good, so the sentence speaks
  // of the whole pile. The plain colours restrict only the first card on an empty pile.
  if (cl >= COLOR_BY_PLACE_HDCS) return tr("Each pile takes only its own suit.");
  return fill("An empty pile takes only {1}.", {suitPlural(cl)});
}

// `groupsIn` is the number of groups merged into the paragraph. With more than one, the deal rules
// are left to draftRules(), which knows which piles belong to which group.
std::string pileLines(const Game& G, const BGAMEGROUP& g, const std::vector<int>& counts,
                      bool quiet, int groupsIn) {
  Lines L;
  const int32_t w = g.rule;
  const int seq = ruleSeq(w);
  const bool one = piles(counts) == 1;
  // These flags sort the building rule: nothing is accepted at all, a card is accepted only on an
  // empty pile, or cards build on one another. The chain below tests them in this order, after the
  // cells, which have wording of their own.
  const bool placesNothing = takesNothing(w);
  const bool onEmptyOnly = seq == SEQ_NO && !placesNothing;
  const bool builds = seq != SEQ_NO && seq != SEQ_ANY;
  if (g.kind == KIND_CELL) {
    if (g.fullSize > 1 && g.fullSize < 255)
      L.add(fill(one ? N_("It holds up to {1} cards; only the top one may be moved.")
                     : N_("Each cell holds up to {1} cards; only the top one may be moved."),
                 {num(g.fullSize)}));
    else
      L.add(one ? tr("It holds one card.") : tr("Each cell holds one card."));
    if (ruleColor(w) >= COLOR_BY_PLACE_HDCS)
      L.add(tr("Each cell takes only its own suit."));
    else
      L.add(emptyColorSentence(w));
  } else if (placesNothing) {
    // In a pairing game cards are dropped on one another to remove them, so "nothing may be placed
    // on it" would mislead for a reserve and is left out.
    if (!G.t.pairCode || g.kind != KIND_RESERVE)
      L.add(one ? tr("Nothing may be placed on it.") : tr("Nothing may be placed on these piles."));
  } else if (onEmptyOnly) {
    // With room for one card, "only while it is empty" is the same as holding one card, which is
    // shorter to say.
    L.add(g.fullSize == 1 ? (one ? tr("It holds one card.") : tr("Each pile holds one card."))
          : one           ? tr("It takes a card only while it is empty.")
                          : tr("A card may be placed only on an empty pile."));
  } else if (!builds) {
    L.add(g.fullSize == 1 ? (one ? tr("It holds one card.") : tr("Each pile holds one card."))
                          : tr("Any card may be placed on any other."));
  } else if (ruleDoubling(w) && g.fullSize == 1) {
    L.add(tr("A King may never be placed here."));
  } else {
    L.add(buildSentence(w));
    L.add(wrapSentence(w));
    if (ruleDoubling(w)) {
      L.add(tr(DOUBLING_ORDER));
      L.add(tr("A King may never be placed here."));
    }
    L.add(emptyColorSentence(w));
    L.add(moveSentence(G, g));
  }
  if (ruleKinds(w) && !placesNothing)
    L.add(fill("Takes cards only from {1}.", {kindsPhrase(ruleKinds(w))}));
  if (g.linkRule) {
    // Entry 0 is the pile before; entries 1 to 4 follow the LINK_ codes from LINK_BELOW to
    // LINK_LEFT in order.
    static const char* const where[5] = {
        N_("A card placed here must also fit the top card of the pile before it."),
        N_("A card placed here must also fit the top card of the pile below it."),
        N_("A card placed here must also fit the top card of the pile to its right."),
        N_("A card placed here must also fit the top card of the pile above it."),
        N_("A card placed here must also fit the top card of the pile to its left.")};
    const int ls = g.linkSel;
    // Shifts the code so that LINK_BELOW gives entry 1. A code outside the range falls back to
    // entry 0 instead of reading past the table.
    L.add(tr(where[ls >= LINK_BELOW && ls <= LINK_LEFT ? ls - LINK_BELOW + 1 : 0]));
    const std::string how = direction(g.linkRule);
    if (!how.empty())
      L.add(fill("There it builds {1} {2}.", {how, suitPhrase(ruleSuit(g.linkRule))}));
    if (ruleRank(g.linkRule) == RANK_NO) L.add(tr("That pile must hold a card."));
  }
  // Piles that build need to say what may fill a space. The others already say what they take, so
  // they get this line only when some group fills them automatically.
  if ((g.kind == KIND_TABLEAU || g.kind == KIND_RESERVE) && builds && g.fullSize != 1)
    L.add(spaceSentence(G, g));
  else if ((g.kind == KIND_TABLEAU || g.kind == KIND_RESERVE) && G.filler(g.kind) >= 0)
    L.add(spaceSentence(G, g));
  if (!quiet && g.fullSize > 1 && g.fullSize < 255 && g.kind != KIND_CELL)
    L.add(fill("Each pile holds at most {1} cards.", {num(g.fullSize)}));
  if (g.hiddenTop == TOP_TAKES_ANY)
    L.add(
        tr("Any card may be placed on a face-down card; a face-down top card stays down until "
           "it is tapped."));
  if (g.hiddenTop == TOP_TAKES_KING) L.add(tr("Only a King may be placed on a face-down card."));
  const int out = ruleKinds(g.outRule);
  // A reserve in a pairing game is left out: it takes nothing, and its cards leave in pairs.
  if (out && !(g.kind == KIND_RESERVE && placesNothing && G.t.pairCode))
    L.add(fill(one ? N_("Its top card may be played only to {1}.")
                   : N_("Their top cards may be played only to {1}."),
               {kindsPhrase(out)}));
  if (ruleRank(g.outRule) == RANK_NO && g.kind != KIND_CELL)
    L.add(one ? tr("No card may leave it.") : tr("No card may leave these piles."));
  if (g.cover1 || g.dealMode == DEAL_PYRAMID || g.dealMode == DEAL_ALTERNATING_ROWS ||
      g.dealMode == DEAL_THREE_PEAKS) {
    L.add(tr("A card may be played only when no card covers it."));
    // G.t is a reference, so the address passed is that of the record given to draftRules(), not
    // of a copy.
    if (extraRulesOf(&G.t) & EXTRA_WIN_LAYOUT_CLEARED)
      L.add(tr("The game is won once these piles are cleared, whatever the other piles hold."));
  }
  if (g.kind == KIND_TABLEAU && (extraRulesOf(&G.t) & EXTRA_KINGS_TO_BOTTOM))
    L.add(tr("As the deal ends, the Kings of each pile go to its bottom."));
  if (g.kind == KIND_TABLEAU && (extraRulesOf(&G.t) & EXTRA_WIN_TABLEAU_CLEARED))
    L.add(G.has(KIND_CELL) ? tr("The game is won once the Tableau and the free cells are empty, "
                                "whatever the Stock still holds.")
                           : tr("The game is won once the Tableau is empty, whatever the Stock "
                                "still holds."));
  L.add(G.stockLock(g, one));
  if (g.startLock == START_LOCK)
    L.add(one ? tr("Nothing leaves it until a card reaches a Foundation.")
              : tr("Nothing leaves these piles until a card reaches a Foundation."));
  if (g.autoFill > 0) L.add(fillSentence(G, g));
  if (!quiet) {
    L.add(dealSentence(g, counts));
    if (groupsIn == 1) L.add(dealRuleSentence(g, G.foundationRank()));
    // More cards than piles means that at least one pile hides cards beneath its top one. With one
    // card each, there would be nothing to tell about squaring.
    if (g.fan == FAN_SQUARED && total(counts) > piles(counts) && g.kind != KIND_CELL)
      L.add(one ? tr("It is squared: only its top card shows.")
                : tr("The piles are squared: only their top cards show."));
  }
  return L.s;
}

// ---------------------------------------------------------------------------
// Stock and waste.

std::string stockLines(const Game& G, const BGAMEGROUP& g, const std::vector<int>& counts) {
  Lines L;
  const int code = g.stockDeal;
  // The kinds the stock deals to, either named in its outRule or found by the fallback order. Most
  // of the wording below depends on this mask.
  const int dest = G.destKinds(g);
  const bool toWaste = (dest >> KIND_WASTE) & 1;
  // Joined with "and", because a deal over several piles reaches all the kinds. The sentence for a
  // single card builds its own phrase with "or".
  const std::string to = kindsPhrase(dest, true);
  // The number of piles that can receive cards, over all groups of the destination kinds. It shows
  // whether one tap goes round exactly once.
  int targets = 0;
  for (int i = 0; i < G.t.groupCount; ++i)
    if ((dest >> G.t.group[i].kind) & 1) targets += G.t.group[i].count;
  L.add(dealSentence(g, counts));
  int foundations = 0;
  for (int i = 0; i < G.t.groupCount; ++i)
    if (G.t.group[i].kind == KIND_FOUNDATION) foundations += G.t.group[i].count;
  if (code == STOCK_NOTHING) {
    // A stock that fills piles by itself gets its sentence from fillSentence() below, so the
    // remark about the tap is kept for a stock that does neither.
    if (g.autoFill == 0) L.add(tr("A tap on the Stock deals nothing."));
  } else if (code > 0 && code < 256 && dest == (1 << KIND_FOUNDATION) && foundations == 1) {
    L.add(fillN(code, "Turns one card at a time onto the Foundation.",
                "Turns {1} cards at a time onto the Foundation."));
  } else if (code > 0 && code < 256 && toWaste) {
    L.add(fillN(code, "Turns one card at a time onto the Waste.",
                "Turns {1} cards at a time onto the Waste."));
  } else if ((code > 0 && code < 256) || code == STOCK_SKIP_FULL) {
    // Ten cards for ten piles is "one card to each pile". Three cards for seven piles is told as
    // three cards dealt in turn.
    if (code == targets && targets > 1)
      L.add(fill("A tap deals one card to each pile of {1}.", {to}));
    else if (code == 1 || code == STOCK_SKIP_FULL)
      L.add(fill("A tap deals one card onto {1}.", {kindsPhrase(dest)}));
    else
      L.add(fill("A tap deals {1} cards, one to each pile of {2} in turn.", {num(code), to}));
    if (code == STOCK_SKIP_FULL) L.add(tr("Full piles are skipped."));
  } else if (code == STOCK_ONE_EACH) {
    L.add(
        fill("A tap deals one card to each pile of {1}; no deal is allowed while one of them is "
             "empty.",
             {to}));
  } else if (code == STOCK_ONE_EACH_NONEMPTY) {
    L.add(fill("A tap deals one card to each pile of {1} that holds cards.", {to}));
  } else if (code == STOCK_REFILL) {
    L.add(
        fill("A tap gathers {1}{2} and deals it again, filling each pile back to the number of "
             "cards it was first dealt.",
             {to, g.redealMode == 1 ? tr(", shuffles it") : tr(" in order")}));
  } else if (code == STOCK_REBASE) {
    L.add(
        tr("A tap on the empty Stock gathers every card not yet in sequence from its row's "
           "start, shuffles them and deals them back into the gaps."));
  } else if (code == STOCK_BOTTOM_TO_TOP) {
    L.add(fill("A tap moves the bottom card of every pile of {1} to its top.", {to}));
  }
  if (g.autoFill > 0) L.add(fillSentence(G, g));
  if (g.startLock == START_LOCK) L.add(tr("The Stock deals only once a Foundation holds a card."));
  const int rd = g.redeals;
  // For these two codes `redeals` counts how often the tap may be used, not how often a stock is
  // rebuilt, so the limit is worded differently.
  const bool uses = code == STOCK_REFILL || code == STOCK_BOTTOM_TO_TOP;
  // A stock that deals nothing and has no redeals needs no "No redeal." line; the same goes for a
  // stock that fills piles by itself.
  if (code == STOCK_NOTHING && rd == 0) return L.s;
  if (g.autoFill > 0 && rd == 0) return L.s;
  if (uses && rd == REDEALS_UNLIMITED)
    L.add(tr("It may be used as often as you like."));
  else if (uses)
    L.add(fillN(rd, "It may be used once.", "It may be used {1} times."));
  else if (rd == 0)
    L.add(tr("No redeal."));
  else if (rd == REDEALS_UNLIMITED)
    L.add(tr("Unlimited redeals."));
  else
    L.add(fillN(rd, "One redeal.", "{1} redeals."));
  // Explains how a redeal gathers its cards. STOCK_REBASE is left out because its own sentence
  // already tells of the gathering and shuffling.
  if (rd != 0 && !uses && code != STOCK_REBASE) {
    if (toWaste)
      L.add(g.redealMode == 1 ? tr("A redeal turns the Waste over into a new Stock, shuffled.")
                              : tr("A redeal turns the Waste over into a new Stock."));
    else
      L.add(g.redealMode == 1
                ? tr("A redeal gathers the cards of the piles it deals to into a new Stock, "
                     "shuffled.")
                : tr("A redeal gathers the cards of the piles it deals to, in order, into a new "
                     "Stock."));
  }
  return L.s;
}

std::string wasteLines(const Game& G, const BGAMEGROUP& g, const std::vector<int>& counts) {
  Lines L;
  const int32_t w = g.rule;
  const bool one = piles(counts) == 1;
  if (ruleSeq(w) != SEQ_NO && ruleSeq(w) != SEQ_ANY) L.add(buildSentence(w));
  // Being fed by the stock alone is the ordinary case and is not mentioned.
  if (ruleKinds(w) && ruleKinds(w) != (1 << KIND_STOCK))
    L.add(fill("Takes cards from {1}.", {kindsPhrase(ruleKinds(w))}));
  if (g.fullSize < 255)
    L.add(fillN(g.fullSize, "Holds at most one card.", "Holds at most {1} cards."));
  const int out = ruleKinds(g.outRule);
  // Tested before the destinations, since without a named destination the top card of a pairing
  // game goes to a partner.
  if (G.t.pairCode && !out) {
    L.add(tr("The top card may be paired with another free card."));
  } else if (out) {
    L.add(fill(one ? N_("The top card may be played only to {1}.")
                   : N_("Their top cards may be played only to {1}."),
               {kindsPhrase(out)}));
  } else {
    // Without a mask in outRule the destinations are found from the other side: the kinds whose
    // building rules accept a card from the waste.
    const int to = G.takers(KIND_WASTE);
    L.add(fill(one ? N_("The top card may be played to {1}.")
                   : N_("Their top cards may be played to {1}."),
               {kindsPhrase(to)}));
  }
  if (g.autoFill > 0) L.add(fillSentence(G, g));
  if (total(counts) > 0)
    L.add(fillN(total(counts), "At the start of the game one card is turned onto it.",
                "At the start of the game {1} cards are turned onto it."));
  return L.s;
}

// ---------------------------------------------------------------------------
// Paragraphs.

std::string heading(int kind, int n) {
  // The number is part of each whole heading, so a language with more than two counting forms can
  // inflect the noun to suit it.
  switch (kind) {
    case KIND_CELL:
      return fillN(n, "1 Free cell", "{1} Free cells");
    case KIND_FOUNDATION:
      return fillN(n, "1 Foundation pile", "{1} Foundation piles");
    case KIND_TABLEAU:
      return fillN(n, "1 Tableau pile", "{1} Tableau piles");
    case KIND_RESERVE:
      return fillN(n, "1 Reserve pile", "{1} Reserve piles");
    case KIND_STOCK:
      return fillN(n, "1 Stock pile", "{1} Stock piles");
    case KIND_WASTE:
      return fillN(n, "1 Waste pile", "{1} Waste piles");
    default:
      return fillN(n, "1 pile", "{1} piles");
  }
}

// Groups next to each other that differ only in what they are dealt read as
// one paragraph.
bool sameRules(const BGAMEGROUP& a, const BGAMEGROUP& b) {
  // Only fields that change the wording of the rules are compared; the cards dealt may differ. A
  // differing deal rule keeps foundations apart, while draftRules() words it group by group for
  // the other kinds. Stock and waste groups do not merge, even if equal.
  return a.kind == b.kind && a.rule == b.rule && a.outRule == b.outRule &&
         a.sameKindRule == b.sameKindRule && a.linkRule == b.linkRule &&
         a.hiddenRule == b.hiddenRule && a.stockDeal == b.stockDeal && a.redeals == b.redeals &&
         a.fullSize == b.fullSize && a.autoFill == b.autoFill && a.hiddenTop == b.hiddenTop &&
         a.startLock == b.startLock && a.cover1 == b.cover1 && a.dealMode == b.dealMode &&
         (a.kind != KIND_FOUNDATION || a.dealRule == b.dealRule) &&
         (a.kind == KIND_TABLEAU || a.kind == KIND_CELL || a.kind == KIND_RESERVE ||
          a.kind == KIND_FOUNDATION);
}

}  // namespace

std::vector<std::vector<int>> dealtCounts(const BGAMETYPE& t) {
  // One entry for each group, so the indexes match the record's; a negative group count gives an
  // empty list.
  std::vector<std::vector<int>> out(t.groupCount > 0 ? t.groupCount : 0);
  int remaining = t.cardCount;
  for (int gi = 0; gi < t.groupCount && gi < MAX_GROUPS; ++gi)
    out[gi] = groupDealCounts(t.group[gi], remaining);
  return out;
}

std::string groupHeading(const BGAMEGROUP& g) {
  // A three-peaks group counts places, not piles, so the places that are holes are taken off
  // before the heading names a number.
  int n = g.count;
  if (g.dealMode == DEAL_THREE_PEAKS)
    for (int j = 0; j < g.count; ++j) n -= threePeaksHole(j) ? 1 : 0;
  return heading(g.kind, n);
}

RulesNotes parseRulesNotes(const char* field, size_t size) {
  // One note a line: "<group>:<text>" adds a line to the group's paragraph,
  // "<group>=<name>" names the group in its heading, "<group>~" says the
  // group's deal and size are told by the notes.
  RulesNotes notes;
  // strnlen() stops at the end of the field, so a text that fills it completely needs no
  // terminator.
  std::string s(field, strnlen(field, size));
  for (size_t at = 0; at < s.size();) {
    size_t end = s.find('\n', at);
    if (end == std::string::npos) end = s.size();
    const std::string line = s.substr(at, end - at);
    // Moves past the newline. After a last line without one, this lies beyond the end and stops
    // the loop.
    at = end + 1;
    size_t k = 0;
    int group = 0;
    while (k < line.size() && line[k] >= '0' && line[k] <= '9')
      group = group * 10 + line[k++] - '0';
    // Lines without a leading number, with nothing after it, or for a group beyond the record's
    // limit are skipped without an error. From "2:Text" the loop above leaves group = 2 and k = 1,
    // so the text starts at k + 1.
    if (k == 0 || k >= line.size() || group >= MAX_GROUPS) continue;
    if (line[k] == '~')
      notes.quiet |= 1u << group;
    else if (line[k] == ':' && k + 1 < line.size())
      notes.lines.push_back({group, line.substr(k + 1)});
    else if (line[k] == '=' && k + 1 < line.size())
      notes.names.push_back({group, line.substr(k + 1)});
  }
  return notes;
}

std::string draftRules(const BGAMETYPE& t, const RulesNotes& notes) {
  Game G{t, dealtCounts(t)};
  struct Para {
    int kind;
    int piles;
    std::string body;
    std::string name;
  };
  std::vector<Para> paras;
  // Maps each group to its paragraph so that notes can find it later. Groups without piles keep
  // -1, and notes for them are dropped.
  std::vector<int> paraOf(t.groupCount > 0 ? t.groupCount : 0, -1);
  bool pairPileSeen = false;
  for (int i = 0; i < t.groupCount && i < MAX_GROUPS;) {
    const BGAMEGROUP& g = t.group[i];
    if (g.count < 1) {
      ++i;
      continue;
    }
    // If the notes name a group twice, the last name wins; without one the name is empty.
    auto nameOf = [&notes](int group) {
      std::string name;
      for (const RulesNotes::Line& n : notes.names)
        if (n.group == group) name = n.text;
      return name;
    };
    const std::string name = nameOf(i);
    int last = i;
    std::vector<int> counts = G.counts[i];
    // Neighbours join the run only if they match its first group in rules, name and quiet flag. A
    // merged paragraph has one heading and one decision about telling the deal, so a difference in
    // either must split it.
    while (last + 1 < t.groupCount && t.group[last + 1].count > 0 &&
           sameRules(g, t.group[last + 1]) && nameOf(last + 1) == name &&
           ((notes.quiet >> (last + 1)) & 1) == ((notes.quiet >> i) & 1)) {
      ++last;
      // The pile counts are strung together so that dealSentence() describes the deal of the whole
      // run, as in "5 cards to the first 4 piles and 4 to the others".
      counts.insert(counts.end(), G.counts[last].begin(), G.counts[last].end());
    }
    const bool quiet = (notes.quiet >> i) & 1;
    std::string body;
    switch (g.kind) {
      case KIND_FOUNDATION: {
        // Only the first foundation paragraph collects the pairs; later ones are described by
        // their own rules.
        const bool pairPile = t.pairCode && !pairPileSeen;
        pairPileSeen = true;
        body = foundationLines(G, g, counts, pairPile, quiet);
        break;
      }
      case KIND_STOCK:
        body = stockLines(G, g, counts);
        break;
      case KIND_WASTE:
        body = wasteLines(G, g, counts);
        break;
      default:
        body = pileLines(G, g, counts, quiet, last - i + 1);
        // The deal rules of merged groups, each for its own piles.
        if (last > i && !quiet) {
          // Counts the piles of the earlier groups in the run, so piles are numbered across the
          // paragraph. Groups of 1 and 3 piles are told as "pile 1" and "piles 2 to 4".
          int before = 0;
          for (int k = i; k <= last; ++k) {
            const BGAMEGROUP& h = t.group[k];
            const int rk = ruleRank(h.dealRule);
            if (h.dealRule && rk >= 1 && rk <= 13 && ruleSeq(h.dealRule) != SEQ_SAME_RANK) {
              if (h.count == 1)
                body += "\n -" +
                        fill("The bottom card of pile {1} is {2}.", {num(before + 1), aRank(rk)});
              else
                body += "\n -" + fill("The bottom card of piles {1} to {2} is {3}.",
                                      {num(before + 1), num(before + h.count), aRank(rk)});
            } else if (h.dealRule) {
              std::string s = dealRuleSentence(h, G.foundationRank());
              if (!s.empty()) body += "\n -" + s;
            }
            before += h.count;
          }
        }
        break;
    }
    // Keeps every body non-empty and starting with a newline, which the substr(1) at the end
    // relies on.
    if (body.empty()) body = std::string("\n -") + tr("Holds cards as the other piles send them.");
    int n = 0;
    for (int k = i; k <= last; ++k) n += piles(G.counts[k]);
    // Paragraphs of one kind that read the same are one.
    int same = -1;
    // The comparison runs before any notes are added, so equal paragraphs join even when the
    // groups lie apart in the record. A note for one of them then appears in the shared paragraph.
    for (size_t k = 0; k < paras.size() && same < 0; ++k)
      if (paras[k].kind == g.kind && paras[k].body == body && paras[k].name == name)
        same = static_cast<int>(k);
    if (same < 0) {
      paras.push_back({g.kind, 0, body, name});
      same = static_cast<int>(paras.size()) - 1;
    }
    // Two separate groups of 4 foundations with the same text end up under one heading for 8.
    paras[same].piles += n;
    for (int k = i; k <= last; ++k) paraOf[k] = same;
    // Jumps over the whole merged run; the loop header has no step of its own.
    i = last + 1;
  }
  // Notes come after all drafted lines, in the order they were written. The whole text of a note
  // is its key in the message catalogue, so changing a note loses its translation.
  for (const RulesNotes::Line& note : notes.lines)
    if (note.group >= 0 && note.group < t.groupCount && paraOf[note.group] >= 0)
      paras[paraOf[note.group]].body += std::string("\n -") + tr(note.text.c_str());
  std::string text;
  for (const Para& p : paras) {
    if (!text.empty()) text += "\n \n";
    std::string head = heading(p.kind, p.piles);
    if (!p.name.empty()) head = fill("{1}: {2}", {head, tr(p.name.c_str())});
    // The heading brings its own blank line, so the newline in front of the first body line is cut
    // off. The separating lines hold a single space and are not quite empty.
    text += head + "\n \n" + p.body.substr(1);
  }
  return text;
}

std::string rulesText(int game) {
  // Checked before either table is read, because the same index is used for both. A slot without
  // groups has no rules to tell and gives an empty text.
  if (game < 0 || game >= CATALOGUE_SLOTS || BGameType[game].groupCount < 1) return "";
  const BOARDTYPE& d = BoardType[game];
  // The full size of the field is passed along, which lets parseRulesNotes() stop at its end
  // without a terminator.
  return draftRules(BGameType[game], parseRulesNotes(d.rules, sizeof d.rules));
}

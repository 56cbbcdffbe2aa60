// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cards, piles and the growable pile array.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

constexpr int MAX_PILE_CARDS = 208;  // four decks: no pile ever holds more

// A card is one byte: rank in bits 0-3 (1 Ace .. 13 King), suit in bits 4-5
// (0 hearts, 1 diamonds, 2 clubs, 3 spades). Bit 5 set means black.
using Card = int8_t;
constexpr int cardRank(Card c) {
  return c & 0x0F;
}
constexpr int cardSuit(Card c) {
  return (c >> 4) & 3;
}
constexpr bool cardBlack(Card c) {
  return (c & 0x20) != 0;
}
constexpr Card makeCard(int rank, int suit) {
  return static_cast<Card>((rank & 0x0F) | ((suit & 3) << 4));
}
// Deck position p (0 .. decks*52-1) stands for rank p mod 13 + 1, suit (p div 13) mod 4.
constexpr Card cardOfPosition(int p) {
  return makeCard(p % 13 + 1, (p / 13) % 4);
}
// Face index used for drawing: (rank - 1) + suit * 13.
constexpr int faceIndex(Card c) {
  return cardRank(c) - 1 + cardSuit(c) * 13;
}

// One pile of the table: what the rules read and the cards, face up or down.
// Plain and trivially copyable, so a solver copies a table with memcpy; what
// the view shows of it (sprites, highlights, a card still flying in, a
// shaking card) the view keeps apart, indexed like the piles.
struct Tcell {
  int32_t kind;
  int32_t x;  // per mille of the free table width
  int32_t y;  // per mille of the free table height
  int32_t fan;
  int32_t fanPercent;
  int32_t autoFill;
  int32_t hiddenRule;
  int32_t stockDeal;
  int32_t redeals;
  int32_t redealMode;
  int32_t passCount;
  int32_t dealCount;
  int32_t dealMode;
  int32_t fullSize;
  int32_t startLock;
  int32_t cover1;
  int32_t cover2;
  int32_t linkSel;
  int32_t autoFrom;
  int32_t hiddenTop;
  int32_t rule;
  int32_t outRule;
  int32_t sameKindRule;
  int32_t linkRule;
  int32_t dealRule;
  int32_t len;
  int32_t link;
  int32_t stockMark;
  int32_t group;  // index in the game type record of the group the pile came from
  // Where the pile's first card lies when the table has been arranged for
  // the window (table units; read only while tableLayout.arranged).
  float placeX;
  float placeY;
  Card card[MAX_PILE_CARDS];
  bool hidden[MAX_PILE_CARDS];

  Card top() const { return card[len - 1]; }
  bool empty() const { return len <= 0; }
};
static_assert(std::is_trivially_copyable_v<Tcell>);

// Growable array of plain records. A negative capacity -n means nothing is
// allocated yet and the first allocation reserves at least n elements; after
// that it grows to n + n/4. Storage may move, so piles are addressed by index.
template <typename T>
struct Darray {
  static_assert(std::is_trivially_copyable_v<T>);
  T* data = nullptr;
  int len = 0;
  int capacity = 0;

  explicit Darray(int initialCapacity = -16) : capacity(initialCapacity) {}
  ~Darray() { std::free(data); }
  Darray(const Darray&) = delete;
  Darray& operator=(const Darray&) = delete;

  void setLen(int n) {
    if (n < 0) n = 0;
    if (capacity < n) {
      int newCapacity = capacity < 0 ? (n > -capacity ? n : -capacity) : n + n / 4;
      T* storage = static_cast<T*>(std::malloc(sizeof(T) * static_cast<size_t>(newCapacity)));
      if (!storage) std::abort();
      if (data && len > 0) std::memcpy(storage, data, sizeof(T) * static_cast<size_t>(len));
      std::free(data);
      data = storage;
      capacity = newCapacity;
    }
    len = n;
  }
  T& operator[](int i) { return data[i]; }
  const T& operator[](int i) const { return data[i]; }
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the view keeps of the table beside the board, indexed like the board's
// piles: each card slot's sprite and highlight, whether the card is drawn in
// its pile yet (its deal-in flight has landed) and whether it trembles; each
// pile's empty marker; the status labels. The board knows none of it. Every
// sprite is a child of the table area node, which owns it: these are handles.

#include <vector>

#include "engine/cell.h"
#include "platform/label.h"
#include "platform/sprite.h"

// The six status labels above the table.
enum StatusSlot {
  STATUS_MOVES_CAPTION,
  STATUS_MOVES_VALUE,
  STATUS_DONE_CAPTION,
  STATUS_DONE_VALUE,
  STATUS_SCORE_CAPTION,
  STATUS_SCORE_VALUE,
};
constexpr int STATUS_SLOTS = 6;

struct PileSprites {
  platform::Sprite* card[MAX_PILE_CARDS] = {};
  platform::Sprite* glow[MAX_PILE_CARDS] = {};
  bool shown[MAX_PILE_CARDS];
  bool shaking[MAX_PILE_CARDS] = {};
  platform::Sprite* marker = nullptr;

  PileSprites();
};

class TableSprites {
 public:
  // The slots of pile `p`, made (every card drawn, none trembling) when missing.
  PileSprites& pile(int p);
  // The slots of pile `p`, or null when none were made.
  const PileSprites* find(int p) const;
  // Makes the slots of piles 0 .. n - 1.
  void fit(int n);

  bool shown(int p, int index) const;
  bool shaking(int p, int index) const;
  // A deal-in flight landed: the card is drawn in its pile from now on.
  void show(int p, int index);
  void shake(int p, int from, int to, bool on);

  // The table area node went with every sprite: the handles go, and no card
  // trembles any more.
  void forget();
  // Every flight and shake was dropped (a new deal): every card is drawn in
  // its pile and none trembles.
  void settle();
  // Every card sprite, highlight and marker hidden, before a frame paints.
  void hideAll();

  platform::Label* status[STATUS_SLOTS] = {};

 private:
  std::vector<PileSprites> piles_;
};

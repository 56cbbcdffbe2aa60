// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/table_sprites.h"

#include <algorithm>
#include <iterator>

#include "view/game_layer.h"

// Keeps the sprite handles and drawing flags of each pile in a vector that grows on demand and
// does not shrink. Slots start as shown and still, and the readers give the same answer for a pile
// or card without a slot. hideAll() prepares a repaint, forget() drops the handles once their
// sprites go, and settle() resets the flags.
PileSprites::PileSprites() {
  std::fill(std::begin(shown), std::end(shown), true);
}

PileSprites& TableSprites::pile(int p) {
  // Growing the vector moves the slots, so a reference from an earlier call may not outlive this
  // one.
  fit(p + 1);
  return piles_[size_t(p)];
}

const PileSprites* TableSprites::find(int p) const {
  return p >= 0 && size_t(p) < piles_.size() ? &piles_[size_t(p)] : nullptr;
}

void TableSprites::fit(int n) {
  if (n > 0 && size_t(n) > piles_.size()) piles_.resize(size_t(n));
}

bool TableSprites::shown(int p, int index) const {
  const PileSprites* s = find(p);
  return !s || index < 0 || index >= MAX_PILE_CARDS || s->shown[index];
}

bool TableSprites::shaking(int p, int index) const {
  const PileSprites* s = find(p);
  return s && index >= 0 && index < MAX_PILE_CARDS && s->shaking[index];
}

void TableSprites::show(int p, int index) {
  // A pile without slots needs nothing: its cards already count as shown.
  if (find(p) && index >= 0 && index < MAX_PILE_CARDS) piles_[size_t(p)].shown[index] = true;
}

void TableSprites::shake(int p, int from, int to, bool on) {
  if (p < 0) return;
  PileSprites& s = pile(p);
  // The range excludes `to` and is clipped to the slots: -2 to 3 touches cards 0, 1 and 2.
  for (int i = std::max(from, 0); i < std::min(to, MAX_PILE_CARDS); ++i) s.shaking[i] = on;
}

void TableSprites::forget() {
  // The shown flags stay as they are; settle() resets those.
  for (PileSprites& s : piles_) {
    std::fill(std::begin(s.card), std::end(s.card), nullptr);
    std::fill(std::begin(s.glow), std::end(s.glow), nullptr);
    std::fill(std::begin(s.shaking), std::end(s.shaking), false);
    s.marker = nullptr;
  }
  std::fill(std::begin(status), std::end(status), nullptr);
}

void TableSprites::settle() {
  for (PileSprites& s : piles_) {
    std::fill(std::begin(s.shown), std::end(s.shown), true);
    std::fill(std::begin(s.shaking), std::end(s.shaking), false);
  }
}

void TableSprites::hideAll() {
  for (PileSprites& s : piles_) {
    if (s.marker) s.marker->setVisible(false);
    for (int i = 0; i < MAX_PILE_CARDS; ++i) {
      if (platform::Sprite* c = s.card[i]) {
        c->setLocalZOrder(Z_HIDDEN_CARD);
        c->setVisible(false);
      }
      if (platform::Sprite* g = s.glow[i]) {
        g->setLocalZOrder(Z_HIDDEN_GLOW);
        g->setVisible(false);
      }
    }
  }
}

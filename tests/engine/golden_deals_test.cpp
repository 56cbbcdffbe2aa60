// SPDX-License-Identifier: GPL-3.0-or-later
// Golden deals: every written record dealt from a few seeds must give the
// very tables pinned in golden_deals.h, so a change to the generator or to a
// deal cannot pass unnoticed.

#include <cinttypes>
#include <cstdio>
#include <iostream>

#include "engine_fixture.h"
#include "golden_deals.h"

namespace {

// FNV-1a, 64 bits: short, stable, and enough to tell two tables apart.
uint64_t digest(const std::string& text) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string hex(uint64_t v) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016" PRIx64 "ull", v);
  return text;
}

bool written(int game) {
  const BGAMETYPE& r = BGameType[game];
  return r.groupCount >= 1 && r.cardCount > 0;
}

const GoldenDeal* pinned(int game) {
  for (const GoldenDeal& g : GOLDEN_DEALS)
    if (g.game == game) return &g;
  return nullptr;
}

TEST(GoldenDeals, EveryPinnedDealIsDealtAgain) {
  ScratchStore store;
  std::string missing;
  for (int game = 0; game < CATALOGUE_SLOTS; ++game) {
    if (!written(game)) continue;
    const GoldenDeal* gold = pinned(game);
    std::string line = "  {" + std::to_string(game) + ", {";
    for (size_t k = 0; k < std::size(GOLDEN_SEEDS); ++k) {
      auto b = dealBoard(&BGameType[game], GOLDEN_SEEDS[k], game);
      const std::string table = tableText(*b);
      const uint64_t d = digest(table);
      line += (k ? ", " : "") + hex(d);
      if (gold) {
        EXPECT_EQ(hex(d), hex(gold->digest[k]))
            << "entry " << game << " (" << BGameType[game].name << ") dealt from seed "
            << GOLDEN_SEEDS[k] << " is another table than the pinned one; it now reads:\n"
            << table;
      }
    }
    line += "}},  // " + std::string(BGameType[game].name) + "\n";
    if (!gold) missing += line;
  }
  if (!missing.empty())
    std::cout << "golden deals: records without pinned deals (not a failure); once checked, add\n"
                 "to GOLDEN_DEALS in tests/engine/golden_deals.h, in index order:\n"
              << missing;
  for (const GoldenDeal& g : GOLDEN_DEALS)
    EXPECT_TRUE(g.game >= 0 && g.game < CATALOGUE_SLOTS && written(g.game))
        << "entry " << g.game << " is pinned but has no record to deal";
}

}  // namespace

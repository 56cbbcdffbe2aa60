#pragma once
// The pinned deals: for each written record, by catalogue index, the digest
// of the table text dealt from each of the seeds of GOLDEN_SEEDS. A changed
// deal (the generator, its warm-up, a deal mode, a record) changes a digest.
//
// A new record is not pinned yet, and that is not a failure: the test
// golden_deals prints the line to add here for it. Add it in index order
// once the record is checked (docs/catalogue.md). When a deal changes on
// purpose, the failure prints the new table and its digest: replace the
// digest only after reading the table.

#include <cstdint>

inline constexpr uint32_t GOLDEN_SEEDS[] = {1, 23, 4000000000u};

struct GoldenDeal {
  int game;
  uint64_t digest[3];  // one per seed of GOLDEN_SEEDS, in order
};

inline constexpr GoldenDeal GOLDEN_DEALS[] = {
    {7, {0x51c07dcc00132407ull, 0x722a5d559ef1d113ull, 0x9d076e1247a2ded3ull}},    // Add Up Tens
    {47, {0x11ad4a5c0754ee48ull, 0x5a88e262f32725fcull, 0x1f8c387551ee3834ull}},   // Thistlemoorby
    {243, {0x3bb41f2ba30bcf5bull, 0xba748f4e3da3105bull, 0xa900cf759ad6fc93ull}},  // Freecell
    {255, {0x379b2339dde5e8d8ull, 0xe3165c7a32fcd8f0ull, 0x410581abb4baf83aull}},  // Golf
    {291, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Klondike
    {392, {0x4d002b4653850768ull, 0x0a34dd960eb956b0ull, 0xa3d40c309a7d60ccull}},  // Pyramid
    {471, {0x81141911fc142699ull, 0x5fa47f2c504ec1fbull, 0x8eb7ef9fba8018e1ull}},  // Spider
    {527, {0x26520a9c42bfdf5aull, 0xaa5ba6c73615da60ull, 0xcad619e6cec3e3aeull}},  // Tri Peaks
};

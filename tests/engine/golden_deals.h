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
    {1, {0x787952d55dbc9b81ull, 0x33f3d662a0fb8283ull, 0x03b40c6fc996061dull}},   // Ace in the Hole
    {7, {0x51c07dcc00132407ull, 0x722a5d559ef1d113ull, 0x9d076e1247a2ded3ull}},   // Add Up Tens
    {11, {0x92e15e1a14919f63ull, 0x6c1ae4cc332484e5ull, 0xc1a84af32760463bull}},  // Affinity
    {21, {0x5ceee85ef8c862d7ull, 0x294b7080e03afa01ull, 0x2b2d4a6581a0f613ull}},  // All In A Row
    {29, {0x7fd2446f92ddf69bull, 0x839f028020da4a41ull, 0xed1e7a606fc65051ull}},  // Ants
    {30, {0x7fd2446f92ddf69bull, 0x839f028020da4a41ull, 0xed1e7a606fc65051ull}},  // Ants II
    {42, {0xf47544d32dac2363ull, 0xa836b2584c71c271ull, 0xe33248a7dd0a3a99ull}},  // Avanti
    {47, {0x11ad4a5c0754ee48ull, 0x5a88e262f32725fcull, 0x1f8c387551ee3834ull}},  // Thistlemoorby
    {75, {0x4d0a05977c21ed9dull, 0x60b8ea05e8f39e6full, 0x86d0672f8428f57full}},  // Black Hole
    {76, {0xce368dc5f0aa1d5full, 0xcd88dca8531d0c71ull, 0x663b11a0651b13d5ull}},  // Black Holes
    {81, {0x301f6970f17e3807ull, 0x7ee0b07df664949bull, 0xeffafa24a8933993ull}},  // Block Ten
    {155, {0x3806bfefd3f92107ull, 0xa69f063d45573307ull, 0x269874a8cb95332bull}},  // Dolphin
    {165, {0x110d80f7d0ace47aull, 0x63e17ec324849712ull, 0xb68fbbf2b4e20170ull}},  // Double Dolphin
    {168,
     {0xda9fd63552512507ull, 0xcdb734f91b20370full, 0x0bb4358f8d4bcb85ull}},  // Double Fourteens
    {169,
     {0xad2fe7ed41a213aaull, 0x434fc02f431e7f72ull,
      0xe9ff16379f554e96ull}},  // Double Fourteens Out
    {171, {0x5e89955fe68feaa4ull, 0x153cfcc0d78ef858ull, 0xcdae3f58802a2f50ull}},  // Double Golf
    {177, {0x198efb0fb98be01cull, 0xbd41c6884df944f4ull, 0x2a2845b6cc0be2a0ull}},  // Double Nestor
    {178, {0xc046919577ccb3f5ull, 0x7ce609db9a6f1607ull, 0x833a69f7832fb641ull}},  // Double Pairs
    {187,
     {0x9f476b3497f379c9ull, 0x4bf5abf4db1256c3ull, 0x87525a82989e361full}},  // Double The Wish
    {206, {0x8b88216fbc6f5810ull, 0x3500f56a9a351908ull, 0xe01a5423969c159eull}},  // Fairway
    {219, {0x1aa729b5f4fd5f82ull, 0x4b8ec52c7c33cc8cull, 0xc1a5658fd7fb10a0ull}},  // Fifteen Rush
    {220,
     {0x1aa729b5f4fd5f82ull, 0x4b8ec52c7c33cc8cull, 0xc1a5658fd7fb10a0ull}},  // Fifteen Rush II
    {221, {0x51dd0943fe50f51full, 0xd8e88cde8c58eb0full, 0x5d78c570b74756fdull}},  // Five Piles
    {236, {0x0ccd03eb62c87810ull, 0xa764a4c858b6f3c0ull, 0x3018d7b248ff3ff2ull}},  // Four By Ten
    {238,
     {0x5ceee85ef8c862d7ull, 0x294b7080e03afa01ull, 0x2b2d4a6581a0f613ull}},  // Four Leaf Clovers
    {240, {0x6b404e6632fec47eull, 0xb57082663b153b40ull, 0x9be2589d487f01a8ull}},  // Fourteens
    {241, {0x89741416dc6f7279ull, 0x3348b84ce82c3017ull, 0x76251302f124bad9ull}},  // Fourteen Out
    {242, {0x29d4015eae04afdfull, 0xb8597e4f309ea3dbull, 0xe8467243b1e7f89dull}},  // Fourteen Up
    {243, {0x3bb41f2ba30bcf5bull, 0xba748f4e3da3105bull, 0xa900cf759ad6fc93ull}},  // Freecell
    {255, {0x379b2339dde5e8d8ull, 0xe3165c7a32fcd8f0ull, 0x410581abb4baf83aull}},  // Golf
    {256, {0xf8e38198c083bdc6ull, 0x5b9ecf2af6e6f650ull, 0x5ff800632254cc84ull}},  // Golf Relaxed
    {257,
     {0xbf06b1865fcd9178ull, 0x21c6333b6d76cd7aull, 0x8dd04f09847fa346ull}},  // Golf In The Trees
    {268, {0x05ac236ef485262dull, 0x1e6bcff83464639bull, 0x1ac9f7791b090c13ull}},  // Horizontal
    {270, {0x523b4821ea4b9be5ull, 0x15d1350284ef4b4dull, 0xe33212e57a4eb1d5ull}},  // Hurricane
    {291, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Klondike
    {305, {0xf47544d32dac2363ull, 0xa836b2584c71c271ull, 0xe33248a7dd0a3a99ull}},  // Links
    {348, {0x20fdc2f7f4b53387ull, 0x420b5d8e6b6d0c43ull, 0x0e52db474e5a7729ull}},  // Nestor
    {372, {0x0b27444c64016e7full, 0x03a7e504829725ebull, 0x8cda2a7272ed0da3ull}},  // Pairs 2
    {373, {0x6b404e6632fec47eull, 0xb57082663b153b40ull, 0x9be2589d487f01a8ull}},  // Pairs Up
    {376, {0x531d498ba8e69ed6ull, 0x1da6868a2e63ebecull, 0xbc0dfab98bcb1970ull}},  // Patient Pairs
    {392, {0x4d002b4653850768ull, 0x0a34dd960eb956b0ull, 0xa3d40c309a7d60ccull}},  // Pyramid
    {393, {0xbf06b1865fcd9178ull, 0x21c6333b6d76cd7aull, 0x8dd04f09847fa346ull}},  // Pyramid Golf
    {410,
     {0x771bf27142e15cfeull, 0x4bd7529461eebf5aull, 0xe24574b0db2da05eull}},  // Reserved Fourteens
    {411,
     {0x76e0976d700f20f6ull, 0x6bae6968cef16928ull, 0x455c4a7e1c5b3a16ull}},  // Reserved Thirteens
    {413, {0x322ec714e3f28d1cull, 0xa0cb3df8d3f677eaull, 0x6d6e63cdfef35c8eull}},  // Robert
    {437, {0x0d42dd572a9efc49ull, 0xf723e3ca5de9d7fdull, 0x53c1ce33f0318fd9ull}},  // Sept Piles
    {446,
     {0x72fe0e34e574650aull, 0xc2bf0458387971b2ull, 0x165566ddf000fc2eull}},  // Short Impatience
    {455, {0x301f6970f17e3807ull, 0x7ee0b07df664949bull, 0xeffafa24a8933993ull}},  // Simple Pairs
    {471, {0x81141911fc142699ull, 0x5fa47f2c504ec1fbull, 0x8eb7ef9fba8018e1ull}},  // Spider
    {490, {0xa0df72c04d657e90ull, 0x0de6c41374927118ull, 0x95adf646c7615514ull}},  // Strip
    {498, {0x89741416dc6f7279ull, 0x3348b84ce82c3017ull, 0x76251302f124bad9ull}},  // Take Fourteen
    {502, {0xa10e329bc868119bull, 0xbf4e7cdcbb47e1bbull, 0xd7419b1e4c4ad717ull}},  // Termites
    {504, {0xd7d1468db7694dc0ull, 0x96e96e7ea9ba088cull, 0xcd60229032dd20c2ull}},  // The Wish
    {505, {0x4378e39ae0bf92acull, 0x259db823003b76c8ull, 0x39cdfaa39f05a07aull}},  // The Wish II
    {507, {0x157dae0e7d09d3f4ull, 0x6247574bb5f7a81eull, 0xbeb431acef8f0c46ull}},  // Thirteens
    {518, {0x53e0b532e6f374abull, 0x1a916d6a321e222full, 0x8df813cec483a269ull}},  // Tornado
    {527, {0x26520a9c42bfdf5aull, 0xaa5ba6c73615da60ull, 0xcad619e6cec3e3aeull}},  // Tri Peaks
    {533,
     {0x6d946493a6ecf684ull, 0x02808f3c87744fccull, 0x4d4d90cdc4a0206aull}},  // Triple Fourteens
    {556, {0x3f22a11288a15a11ull, 0x96bd43addfaa9967ull, 0x4eb0a372651f46d9ull}},  // Vertical
    {567, {0xa0df72c04d657e90ull, 0x0de6c41374927118ull, 0x95adf646c7615514ull}},  // Wolfpack
};

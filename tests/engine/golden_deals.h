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
    {1, {0x787952d55dbc9b81ull, 0x33f3d662a0fb8283ull, 0x03b40c6fc996061dull}},  // Ace in the Hole
    {3, {0xad6ffd0e785b194eull, 0x2f37fc3fd0362f0eull, 0xf38b3f5a8977e280ull}},  // Aces and Kings
    {4,
     {0xfa9846881acf2440ull, 0xac4f9d8348af6bbeull, 0x1956aaf9ec38d6a0ull}},  // Aces and Kingsley
    {6, {0x6ec21b409e58776full, 0x8c08513cda7a8ce9ull, 0x0f6120fcd232a629ull}},   // Acquaintance
    {7, {0x91efb64b1f179d2bull, 0xfbbb116216da55dfull, 0x352ba13da04eb99bull}},   // Add Up Tens
    {8, {0x3fbd3295ecb9e70bull, 0xd41b5ba4792613ebull, 0x5c0c8d19c3a4c50dull}},   // Adela
    {11, {0x92e15e1a14919f63ull, 0x6c1ae4cc332484e5ull, 0xc1a84af32760463bull}},  // Affinity
    {14, {0x3c1c84115a03c5c1ull, 0x7f15d5f00f81ce2full, 0x02fb8cca47346345ull}},  // Akhens Temple
    {16, {0x392b8bb1fdfa0557ull, 0x4301c4dab553017bull, 0x3db24b00451b2d17ull}},  // Alcazar
    {18,
     {0xa0df46d0863c169aull, 0x33d202556ea1bff4ull, 0x3df9f7f843aa6512ull}},  // Algerian Patience
    {19, {0xb3164de688e87cefull, 0xfb7047d0bd8a1755ull, 0x79e46c567af73079ull}},  // Alhambra
    {21, {0x5ceee85ef8c862d7ull, 0x294b7080e03afa01ull, 0x2b2d4a6581a0f613ull}},  // All In A Row
    {29, {0x7fd2446f92ddf69bull, 0x839f028020da4a41ull, 0xed1e7a606fc65051ull}},  // Ants
    {30, {0x7fd2446f92ddf69bull, 0x839f028020da4a41ull, 0xed1e7a606fc65051ull}},  // Ants II
    {31, {0x53bf3b9b926472dcull, 0xfcf335512439bb98ull, 0xb6b42bc119bcd522ull}},  // Apophis
    {34, {0xc6a7fe315125498aull, 0xf9e869542eaff5d0ull, 0xca9e174a01d3b220ull}},  // Archway
    {39, {0x0c9b7d849565d9d9ull, 0xa5b8919df200a44bull, 0x3ad72b2ba4fc159bull}},  // Austerlitz
    {42, {0xf47544d32dac2363ull, 0xa836b2584c71c271ull, 0xe33248a7dd0a3a99ull}},  // Avanti
    {46, {0x06be7ec21d4446f3ull, 0x80ad371fa00fcca5ull, 0x875b262f1c590021ull}},  // Backbone
    {47, {0x11ad4a5c0754ee48ull, 0x5a88e262f32725fcull, 0x1f8c387551ee3834ull}},  // Thistlemoorby
    {53, {0x2dd99445065cff56ull, 0x1cce7bbf193201c0ull, 0x556c3ed9b3293ec4ull}},  // Barrier
    {54, {0x6724858ed91b75e1ull, 0x236d3882968d4745ull, 0xa8b3f5f55460bc47ull}},  // Base Pyramid
    {55, {0x67ad4eefc8d1a405ull, 0xc9782378199d263dull, 0xf9e0e670bb6867c3ull}},  // Bastille Day
    {61,
     {0xe3f33ac235f7f054ull, 0xc75363d882203d1eull, 0x90b612a2275353e6ull}},  // Bavarian Patience
    {73, {0x438b49873a43954full, 0xbdc04c90439c2a09ull, 0xcd3d657640f64623ull}},  // Binding
    {75, {0x4d0a05977c21ed9dull, 0x60b8ea05e8f39e6full, 0x86d0672f8428f57full}},  // Black Hole
    {76, {0xce368dc5f0aa1d5full, 0xcd88dca8531d0c71ull, 0x663b11a0651b13d5ull}},  // Black Holes
    {81, {0x301f6970f17e3807ull, 0x7ee0b07df664949bull, 0xeffafa24a8933993ull}},  // Block Ten
    {82,
     {0x3b4a7bc93c8a3de2ull, 0x659dbbdec61df57eull,
      0xaba79603c22fdee4ull}},  // Blondes and Brunettes
    {85, {0x25b5ee76a70b4e81ull, 0x72822486267aaa15ull, 0x8db8dcdf13a5cbcbull}},  // Box Kite
    {86, {0x78a9211e9e6b35e1ull, 0x9a236a50a35b12d9ull, 0x544d1c7df95193a9ull}},  // Braid
    {93,
     {0x50d339e4712685a9ull, 0x1b1ddd263c7e18e9ull,
      0xdaa96ecb6ea69b53ull}},  // British Constitution
    {95, {0x8cb4d6321c2938aaull, 0x85c40d4a8d152e10ull, 0x9cd7c5bbba89f9dcull}},   // Buffalo Bill
    {107, {0x41910e10a7e8ea3full, 0xac4aa849b70eae7bull, 0xf5dfa77b248c8c8bull}},  // Carcassonne
    {109, {0x240b8ceb1e35396full, 0x40afef2a82015d4full, 0x432398aba27d82a3ull}},  // Carpet
    {111, {0x2d43e5651a3e3450ull, 0x2caa59f57f596db2ull, 0x28963fdd937e9b62ull}},  // Casket
    {122, {0x647137589c9701a9ull, 0x1e9f2cee7c75d879ull, 0x4c136a4aae753817ull}},  // Cheops
    {126, {0xaf47eb0dded948e9ull, 0x23b50df832fd869dull, 0x721885fe8e20e851ull}},  // Cicely
    {127, {0x95a8beb4bfe68b53ull, 0x46fe308defa508dbull, 0xd72900705ff37e43ull}},  // Circle Nine
    {131, {0xd4dfa923d8ec4820ull, 0x10619563c952bc6aull, 0xf56177a4e1d06a34ull}},  // Colonel
    {150, {0x4ceb3ecf665e981bull, 0xa0b5641da556c315ull, 0xa2d8136d83b4a5dbull}},  // Desert Fox
    {152,
     {0x95d657a66ae6a2c9ull, 0x8afda552f5cf21adull, 0x688c6d5bfd9102efull}},  // Deuces and Queens
    {155, {0x3806bfefd3f92107ull, 0xa69f063d45573307ull, 0x269874a8cb95332bull}},  // Dolphin
    {156,
     {0x0aa7927f7e7473c8ull, 0x84cd8a76d312590cull, 0x8ee3f1f1f4212904ull}},  // Double Acquaintance
    {165, {0x110d80f7d0ace47aull, 0x63e17ec324849712ull, 0xb68fbbf2b4e20170ull}},  // Double Dolphin
    {168,
     {0xda9fd63552512507ull, 0xcdb734f91b20370full, 0x0bb4358f8d4bcb85ull}},  // Double Fourteens
    {169,
     {0xad2fe7ed41a213aaull, 0x434fc02f431e7f72ull,
      0xe9ff16379f554e96ull}},  // Double Fourteens Out
    {171, {0x5e89955fe68feaa4ull, 0x153cfcc0d78ef858ull, 0xcdae3f58802a2f50ull}},  // Double Golf
    {176, {0xf329cfcdf0098ccfull, 0x95b4938bf901df61ull, 0x180e982349e52d4dull}},  // Double Majesty
    {177, {0x198efb0fb98be01cull, 0xbd41c6884df944f4ull, 0x2a2845b6cc0be2a0ull}},  // Double Nestor
    {178, {0xc046919577ccb3f5ull, 0x7ce609db9a6f1607ull, 0x833a69f7832fb641ull}},  // Double Pairs
    {179, {0x0c89d5377fb332d1ull, 0xf92727b9e89dcb0bull, 0x3d56556ac147094dull}},  // Double Pyramid
    {186,
     {0xd66da04d247472c3ull, 0x705db85952498401ull, 0x81af9766f36809e1ull}},  // Double Stonewall
    {187,
     {0x9f476b3497f379c9ull, 0x4bf5abf4db1256c3ull, 0x87525a82989e361full}},  // Double The Wish
    {195,
     {0x8f34c62c0c11a832ull, 0x15dc8d474b769d74ull, 0x6e443c4b1e83ce4aull}},  // Dutch Solitaire
    {196, {0x41cdf6e0a29eca18ull, 0xa18a0805cdd2bc0aull, 0x577db86e0c58950cull}},  // Dusk
    {206, {0x8b88216fbc6f5810ull, 0x3500f56a9a351908ull, 0xe01a5423969c159eull}},  // Fairway
    {208, {0x5627dae4b6202a01ull, 0xc8c33dce8197596full, 0x6c74f7dba3e2489full}},  // Falling Star
    {214, {0x82fee039d4344a2bull, 0xedab8acefb3917a1ull, 0xbb837840b0f0eeebull}},  // Fanny
    {215, {0x1c5c56d98ca006c4ull, 0x2a3a0ac5416861caull, 0x04ab1a073951ef2cull}},  // Fanny 6
    {219, {0x1aa729b5f4fd5f82ull, 0x4b8ec52c7c33cc8cull, 0xc1a5658fd7fb10a0ull}},  // Fifteen Rush
    {220,
     {0x1aa729b5f4fd5f82ull, 0x4b8ec52c7c33cc8cull, 0xc1a5658fd7fb10a0ull}},  // Fifteen Rush II
    {221, {0x51dd0943fe50f51full, 0xd8e88cde8c58eb0full, 0x5d78c570b74756fdull}},  // Five Piles
    {222, {0x7139806c86703d1dull, 0x3ac87eec08319a2bull, 0x2b13ebb4831c15c5ull}},  // Flea Market
    {224, {0xa2879cd67d7655e1ull, 0xcd236302b7efe74bull, 0xa18db64724b1d519ull}},  // Florentine
    {225, {0x284666851267039aull, 0xcd1a4d5b59cb6c8eull, 0x7f5acb00371c2d96ull}},  // Flower Garden
    {226, {0x384fb5bc14c529e3ull, 0xe179086371c7f7c9ull, 0xe9cae3dbf7359217ull}},  // Fly
    {228, {0x4f3d2d179ed918c7ull, 0xde5059f64b2d471bull, 0x3701fa3c3dee9b01ull}},  // Fort
    {236, {0x0ccd03eb62c87810ull, 0xa764a4c858b6f3c0ull, 0x3018d7b248ff3ff2ull}},  // Four By Ten
    {238,
     {0x5ceee85ef8c862d7ull, 0x294b7080e03afa01ull, 0x2b2d4a6581a0f613ull}},  // Four Leaf Clovers
    {239, {0xa2879cd67d7655e1ull, 0xcd236302b7efe74bull, 0xa18db64724b1d519ull}},  // Four Seasons
    {240, {0x6b404e6632fec47eull, 0xb57082663b153b40ull, 0x9be2589d487f01a8ull}},  // Fourteens
    {241, {0x89741416dc6f7279ull, 0x3348b84ce82c3017ull, 0x76251302f124bad9ull}},  // Fourteen Out
    {242, {0x29d4015eae04afdfull, 0xb8597e4f309ea3dbull, 0xe8467243b1e7f89dull}},  // Fourteen Up
    {243, {0x3bb41f2ba30bcf5bull, 0xba748f4e3da3105bull, 0xa900cf759ad6fc93ull}},  // Freecell
    {246,
     {0x1c6c906b0c88c3bcull, 0xb56c2f9221051d26ull, 0xb24ff82ca7a20104ull}},  // General's Patience
    {250, {0xda1eb13d7ee3823aull, 0x8425b859e1d5bcacull, 0x7bcc9752ef930edcull}},  // Giza
    {251, {0x97f3da9cdcfe6572ull, 0xc84a65004a9b2528ull, 0xe79831ff4cfe2e2aull}},  // Glacier
    {255, {0x379b2339dde5e8d8ull, 0xe3165c7a32fcd8f0ull, 0x410581abb4baf83aull}},  // Golf
    {256, {0xf8e38198c083bdc6ull, 0x5b9ecf2af6e6f650ull, 0x5ff800632254cc84ull}},  // Golf Relaxed
    {257,
     {0xbf06b1865fcd9178ull, 0x21c6333b6d76cd7aull, 0x8dd04f09847fa346ull}},  // Golf In The Trees
    {259, {0xa51982f2efb05463ull, 0x71ea3d2686e3def5ull, 0x3ec5dd9112c27489ull}},  // Granada
    {260,
     {0xcc10eb42db87ffbbull, 0xde73237d425ec4d3ull, 0x2ef7c09be44ae2f7ull}},  // Grandfather's Clock
    {261,
     {0xcc10eb42db87ffbbull, 0xde73237d425ec4d3ull, 0x2ef7c09be44ae2f7ull}},  // Grandmother's Clock
    {268, {0x05ac236ef485262dull, 0x1e6bcff83464639bull, 0x1ac9f7791b090c13ull}},  // Horizontal
    {270, {0x523b4821ea4b9be5ull, 0x15d1350284ef4b4dull, 0xe33212e57a4eb1d5ull}},  // Hurricane
    {274, {0x5bc16d9216cdc5d1ull, 0xed994405b9ed6ed9ull, 0x34e7bd218cee6cd3ull}},  // In a Frame
    {281, {0xae3a6966b47113feull, 0x2f03d428a3fa3d48ull, 0xbec37da146a1faf8ull}},  // Khufu
    {286, {0x4d002b4653850768ull, 0x0a34dd960eb956b0ull, 0xa3d40c309a7d60ccull}},  // King Tut
    {288,
     {0x01628e5eadda3455ull, 0x8296a575948960d3ull, 0x4c860e1bac216a69ull}},  // Kingsdown Eights
    {291, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Klondike
    {303,
     {0x89b55c09fd7caa6aull, 0x55c79360e3a7074eull, 0x3572e96309332adaull}},  // Light and Shade
    {305, {0xf47544d32dac2363ull, 0xa836b2584c71c271ull, 0xe33248a7dd0a3a99ull}},  // Links
    {308, {0x22d5cde5c71a9983ull, 0x1f2e26a9f53b9a4full, 0x6012668ad4a55a87ull}},  // Long Braid
    {313, {0x3a757b5207597670ull, 0xc4409dbb6a8da1f0ull, 0x85e2ca3fc7f71124ull}},  // Madame
    {315, {0xe1947c377be780c4ull, 0x60707bda15cab8b8ull, 0xc71e6e29d960b30cull}},  // Mamy Susan
    {319, {0x6d9b6a2ffbe369daull, 0xd637f25bce41c3dcull, 0x690d6c90ea5ead6aull}},  // Masterpiece
    {324, {0xf73a112b2775c391ull, 0xfac763098bcd9429ull, 0xb91f72113882a5f3ull}},  // Mini Montana
    {326, {0x0cedc4f4a842ff00ull, 0x5b651c28631297acull, 0xd09dae5bf0446ee4ull}},  // Montana
    {327,
     {0x0cedc4f4a842ff00ull, 0x5b651c28631297acull, 0xd09dae5bf0446ee4ull}},  // Montana Relaxed
    {328, {0xad52faf34367fa18ull, 0x9d50c73a9922d6b4ull, 0xa7a35cb3aa0578b8ull}},  // Montana II
    {329,
     {0xad52faf34367fa18ull, 0x9d50c73a9922d6b4ull, 0xa7a35cb3aa0578b8ull}},  // Montana II Relaxed
    {330, {0xae882f84c93bd5f4ull, 0x266ff63eb5badbfaull, 0x7a4b65916103c766ull}},  // Montana III
    {331,
     {0xae882f84c93bd5f4ull, 0x266ff63eb5badbfaull, 0x7a4b65916103c766ull}},  // Montana III Relaxed
    {334, {0xba737fd8be9e63c1ull, 0x8a3433211118cc89ull, 0x51f24f6055d52451ull}},  // Mount Olympus
    {339, {0x26d915a87de5c803ull, 0x1e298e07a0ea6687ull, 0x0ea3d5bfd2125affull}},  // Napoleon
    {340,
     {0x41e6079b1e6bf73cull, 0x456cc88400a63a6eull, 0xf5c57bd7346d94ecull}},  // Napoleon At Arcole
    {341,
     {0xffb61b1ffad299f8ull, 0xaa5b394a827775b2ull,
      0xdbaa8699a3476afeull}},  // Napoleon At Friedland
    {342,
     {0xffb61b1ffad299f8ull, 0xaa5b394a827775b2ull, 0xdbaa8699a3476afeull}},  // Napoleon At Iena
    {343,
     {0xffb61b1ffad299f8ull, 0xaa5b394a827775b2ull, 0xdbaa8699a3476afeull}},  // Napoleon At Rivoli
    {344,
     {0xffb61b1ffad299f8ull, 0xaa5b394a827775b2ull,
      0xdbaa8699a3476afeull}},  // Napoleon At Waterloo
    {348, {0x20fdc2f7f4b53387ull, 0x420b5d8e6b6d0c43ull, 0x0e52db474e5a7729ull}},  // Nestor
    {350, {0x129ba4721faa5515ull, 0x6ed2212288510175ull, 0x0d11b650eeb97079ull}},  // New Orleans
    {351, {0xa1b281d667ea64e1ull, 0x00f178e473fe0ba9ull, 0x9ab347570344765bull}},  // New York
    {356, {0x3c1c84115a03c5c1ull, 0x7f15d5f00f81ce2full, 0x02fb8cca47346345ull}},  // Oasis
    {357, {0x05673aed970b250dull, 0x2dc90f44a55ce5e5ull, 0xf03dab7f114c34a5ull}},  // Obelisk
    {364, {0x5bc16d9216cdc5d1ull, 0xed994405b9ed6ed9ull, 0x34e7bd218cee6cd3ull}},  // Orbiter
    {366, {0x45d26d5bcedeca29ull, 0x8f41c6dada4552b9ull, 0xf59547f5c5ca9ab5ull}},  // Osmosis
    {372, {0x36fc2ae5836ccc00ull, 0x6f60506f139df83eull, 0x6043fbc9cfa2dbb4ull}},  // Pairs 2
    {373, {0x6b404e6632fec47eull, 0xb57082663b153b40ull, 0x9be2589d487f01a8ull}},  // Pairs Up
    {376, {0x531d498ba8e69ed6ull, 0x1da6868a2e63ebecull, 0xbc0dfab98bcb1970ull}},  // Patient Pairs
    {377, {0x42312b82a2e09914ull, 0x7543a9486405479cull, 0xdc25e74bc8da813cull}},  // Patriarchs
    {378, {0x2bfff702b67fc041ull, 0x90033d35ee0a7e5dull, 0xc177b5e6773d6dbdull}},  // Peek
    {385, {0x5766871084633860ull, 0x17d8fc04f70eef24ull, 0xdf3a9de3211c55b4ull}},  // Pharaohs
    {388,
     {0x9c5af4b264ac0262ull, 0xfc7f7af9b46eb1ecull, 0xb441f679938b115cull}},  // Picture Patience
    {392, {0x4d002b4653850768ull, 0x0a34dd960eb956b0ull, 0xa3d40c309a7d60ccull}},  // Pyramid
    {393, {0xbf06b1865fcd9178ull, 0x21c6333b6d76cd7aull, 0x8dd04f09847fa346ull}},  // Pyramid Golf
    {394, {0x73a6407e56f5e2ffull, 0xab9609b9c640d05full, 0x26fa44a6de9dfe07ull}},  // Pyramid Seven
    {399, {0xefd89a93084b0d68ull, 0x7f21fce06c2c3d0cull, 0x806baac54bc30630ull}},  // Queen Of Italy
    {402, {0x59bda2bbd9a619cbull, 0xabd99124a04197a7ull, 0xb40f4e91b7c04761ull}},  // Racing Aces
    {409, {0xd9752706ad397f97ull, 0xc73914c6a821c11bull, 0x21d50bdd08bd1f4bull}},  // Reserves
    {410,
     {0x771bf27142e15cfeull, 0x4bd7529461eebf5aull, 0xe24574b0db2da05eull}},  // Reserved Fourteens
    {411,
     {0x76e0976d700f20f6ull, 0x6bae6968cef16928ull, 0x455c4a7e1c5b3a16ull}},  // Reserved Thirteens
    {413, {0x322ec714e3f28d1cull, 0xa0cb3df8d3f677eaull, 0x6d6e63cdfef35c8eull}},  // Robert
    {418, {0xb58934d131acca2dull, 0x0af7701317ccbe41ull, 0xdfa716b5d17b8509ull}},  // Royal Aids
    {419,
     {0x359f24eeee83a456ull, 0x3b548b88f27a9d14ull, 0x502ace9952378934ull}},  // Royal Cotillion
    {422,
     {0xef6a9affe7b56ef8ull, 0x2aa5123f6a9a1852ull, 0x8cb59e096774b410ull}},  // Royal Rendezvous
    {423, {0x359f24eeee83a456ull, 0x3b548b88f27a9d14ull, 0x502ace9952378934ull}},  // Royalton
    {437, {0x0d42dd572a9efc49ull, 0xf723e3ca5de9d7fdull, 0x53c1ce33f0318fd9ull}},  // Sept Piles
    {443, {0x812765b7dcfae6deull, 0x4c355ad3395662f4ull, 0xfc4dd82b3c426c70ull}},  // Shady Lanes
    {446,
     {0x72fe0e34e574650aull, 0xc2bf0458387971b2ull, 0x165566ddf000fc2eull}},  // Short Impatience
    {451, {0xa5b599acc1648e0bull, 0x7528a483428473abull, 0x7e524c17e5b41ea1ull}},  // Signora
    {455, {0x301f6970f17e3807ull, 0x7ee0b07df664949bull, 0xeffafa24a8933993ull}},  // Simple Pairs
    {459, {0x5bc16d9216cdc5d1ull, 0xed994405b9ed6ed9ull, 0x34e7bd218cee6cd3ull}},  // Simplicity
    {462, {0x23dada364551e10full, 0xbb9bfc13a97fb531ull, 0x1424862e82f220b1ull}},  // Sir Tommy
    {463, {0x5ddb3efb87ca193dull, 0x7a3733b1e0b11e23ull, 0x8b960f0e7b7579f5ull}},  // Sly Fox
    {464, {0x45d26d5bcedeca29ull, 0x8f41c6dada4552b9ull, 0xf59547f5c5ca9ab5ull}},  // Smart Osmosis
    {466, {0x7e76675d262ce23dull, 0x5be922820a105975ull, 0xd30c265b0211305full}},  // Solid Square
    {471, {0x81141911fc142699ull, 0x5fa47f2c504ec1fbull, 0x8eb7ef9fba8018e1ull}},  // Spider
    {478, {0x39bbec75191e1a85ull, 0x7c4e305dd0df8b7full, 0xbe8a274b41f1051dull}},  // Squared Away
    {480, {0x3ec696054cf6aa60ull, 0x0c374f2121ac3d10ull, 0xea9bea8dd9d7df74ull}},  // Star
    {488, {0x6450099f158a1a95ull, 0x4c990f039eef1919ull, 0xdadf271c686b820dull}},  // Strategy 7
    {490, {0xa0df72c04d657e90ull, 0x0de6c41374927118ull, 0x95adf646c7615514ull}},  // Strip
    {493, {0xdeb9ab2194eba517ull, 0x11975a8bee034305ull, 0xd6785293c6a9f00dull}},  // Sultan
    {498, {0x89741416dc6f7279ull, 0x3348b84ce82c3017ull, 0x76251302f124bad9ull}},  // Take Fourteen
    {502, {0xa10e329bc868119bull, 0xbf4e7cdcbb47e1bbull, 0xd7419b1e4c4ad717ull}},  // Termites
    {503, {0xefd89a93084b0d68ull, 0x7f21fce06c2c3d0cull, 0x806baac54bc30630ull}},  // Terrace
    {504, {0xd7d1468db7694dc0ull, 0x96e96e7ea9ba088cull, 0xcd60229032dd20c2ull}},  // The Wish
    {505, {0x4378e39ae0bf92acull, 0x259db823003b76c8ull, 0x39cdfaa39f05a07aull}},  // The Wish II
    {507, {0x157dae0e7d09d3f4ull, 0x6247574bb5f7a81eull, 0xbeb431acef8f0c46ull}},  // Thirteens
    {508, {0x5797be4200cf72b5ull, 0xc61eb8dfc26a9e2dull, 0x7dc9afba5b13f3b7ull}},  // Thirty
    {514, {0xb69d95bc623818d4ull, 0xd8d68b47b15d5b94ull, 0x4c0e807b80eae5eaull}},  // Timber Hawk
    {517, {0x4d002b4653850768ull, 0x0a34dd960eb956b0ull, 0xa3d40c309a7d60ccull}},  // Tomb
    {518, {0x53e0b532e6f374abull, 0x1a916d6a321e222full, 0x8df813cec483a269ull}},  // Tornado
    {519, {0x862ceacc7b309262ull, 0x7df4ffb0cfca57deull, 0xd5ba994dcd0dd510ull}},  // Tournament 3
    {520, {0xb413ccfc5503ed5dull, 0xb1014afe2c811191ull, 0xe1b326bb1eb715e1ull}},  // Tower of Hanoi
    {527, {0x26520a9c42bfdf5aull, 0xaa5ba6c73615da60ull, 0xcad619e6cec3e3aeull}},  // Tri Peaks
    {533,
     {0x6d946493a6ecf684ull, 0x02808f3c87744fccull, 0x4d4d90cdc4a0206aull}},  // Triple Fourteens
    {537, {0x15ba759a3c23b6dcull, 0x5c26c1fe5d424136ull, 0x77f871338f45fe64ull}},  // Trusty Twelve
    {538, {0x16d0ec74bfe30127ull, 0x0e76fe58253f8f53ull, 0xe805befdea194cbfull}},  // Trusty Twenty
    {539, {0x0be8dfce8a2d5752ull, 0xac048ec0240b580cull, 0xd447a1aefb088bb4ull}},  // Turncoats
    {541, {0x812765b7dcfae6deull, 0x4c355ad3395662f4ull, 0xfc4dd82b3c426c70ull}},  // Twilight Zone
    {546, {0x4d4de75b391b463eull, 0xe43549c6c60423eaull, 0x62068a32d67003a0ull}},  // Two Pyramids
    {550, {0x180924b77949494eull, 0xbf339063f0d306eeull, 0x141a734ba955b66aull}},  // Uncle Tom
    {556, {0x3f22a11288a15a11ull, 0x96bd43addfaa9967ull, 0x4eb0a372651f46d9ull}},  // Vertical
    {560, {0xf459cb440ef2e109ull, 0x751b09565445ff27ull, 0x89dc1bc180673d9bull}},  // Wave Motion
    {566, {0xb2ba87842ebf1316ull, 0x64f945ff86e95334ull, 0xad72eab57c49122cull}},  // Windmill
    {567, {0xa0df72c04d657e90ull, 0x0de6c41374927118ull, 0x95adf646c7615514ull}},  // Wolfpack
    {571, {0x3b4a7bc93c8a3de2ull, 0x659dbbdec61df57eull, 0xaba79603c22fdee4ull}},  // Wood
    {576, {0xe6341a86fb2698d3ull, 0x8ab670758ffe099bull, 0x415129d5be20d483ull}},  // Zodiac
};

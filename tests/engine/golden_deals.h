// SPDX-License-Identifier: GPL-3.0-or-later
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
    {0, {0x7106d88504370b3bull, 0xcff4496e02e76fa7ull, 0x18bc31013118e0fbull}},  // 8 x 8
    {1, {0x787952d55dbc9b81ull, 0x33f3d662a0fb8283ull, 0x03b40c6fc996061dull}},  // Ace in the Hole
    {2, {0xf9909627d957c9d2ull, 0x834308c2520bddb2ull, 0x91dd0193fc50ec2cull}},  // Ace of Hearts
    {3, {0xad6ffd0e785b194eull, 0x2f37fc3fd0362f0eull, 0xf38b3f5a8977e280ull}},  // Aces and Kings
    {4,
     {0xfa9846881acf2440ull, 0xac4f9d8348af6bbeull, 0x1956aaf9ec38d6a0ull}},  // Aces and Kingsley
    {5, {0xf5c10cf57f245c8dull, 0x617574ffcc1d9377ull, 0xf24d75b2decf23f1ull}},   // Acme
    {6, {0x6ec21b409e58776full, 0x8c08513cda7a8ce9ull, 0x0f6120fcd232a629ull}},   // Acquaintance
    {7, {0x91efb64b1f179d2bull, 0xfbbb116216da55dfull, 0x352ba13da04eb99bull}},   // Add Up Tens
    {8, {0x3fbd3295ecb9e70bull, 0xd41b5ba4792613ebull, 0x5c0c8d19c3a4c50dull}},   // Adela
    {9, {0xcb594d0f8abaa815ull, 0x1fdf9a2f73a57939ull, 0xcfbf4c2aeb9017afull}},   // Adelie
    {10, {0xcb594d0f8abaa815ull, 0x1fdf9a2f73a57939ull, 0xcfbf4c2aeb9017afull}},  // Adelie II
    {11, {0x92e15e1a14919f63ull, 0x6c1ae4cc332484e5ull, 0xc1a84af32760463bull}},  // Affinity
    {12, {0x77632ec8c9c15143ull, 0xeac18cc9ff1702cfull, 0x0820c0906a962fbfull}},  // Agnes Bernauer
    {13, {0x76f9ad3ef0abcd46ull, 0x31d8f6dec59dea40ull, 0x8f722f26ef8f0352ull}},  // Agnes Sorel
    {14, {0x3c1c84115a03c5c1ull, 0x7f15d5f00f81ce2full, 0x02fb8cca47346345ull}},  // Akhens Temple
    {15, {0x4e4889e48abd0160ull, 0x658f6d6bf885aa06ull, 0x68e11117e0ef1818ull}},  // Alaska
    {16, {0x392b8bb1fdfa0557ull, 0x4301c4dab553017bull, 0x3db24b00451b2d17ull}},  // Alcazar
    {17,
     {0xf05848a487c7b0b7ull, 0xc3172415fcd78e9bull, 0x8715db8705620b2dull}},  // Alexander the Great
    {18,
     {0xa0df46d0863c169aull, 0x33d202556ea1bff4ull, 0x3df9f7f843aa6512ull}},  // Algerian Patience
    {19, {0xb3164de688e87cefull, 0xfb7047d0bd8a1755ull, 0x79e46c567af73079ull}},  // Alhambra
    {20, {0xcebf7c79c602ed64ull, 0xa8214ebce61d7040ull, 0x01e32e54ae3f18aeull}},  // Ali Baba
    {21, {0x5ceee85ef8c862d7ull, 0x294b7080e03afa01ull, 0x2b2d4a6581a0f613ull}},  // All In A Row
    {22, {0x0fdb524dd9fe85b6ull, 0x8c3b402b9d26ef40ull, 0xd3b444d0b3dce33cull}},  // Alternations
    {23, {0xfba695e94cb2f04dull, 0xc8d9f016d6f0fe4dull, 0xc4ecc1ae8eaa8cf7ull}},  // Alternative
    {24,
     {0xcaf65d7d9de1d8c7ull, 0xa8712afe0cc0b7c7ull, 0x5fac8b17b9e1c963ull}},  // American Canister
    {25, {0xc554479ca9f0fff3ull, 0xe137c44ad142750bull, 0x8d7bcf8018dbba5full}},  // American Toad
    {26, {0xdefa36cc9ee4993aull, 0x0af7618da7531634ull, 0x0e3f5b81de86ae90ull}},  // Antarctic
    {27, {0xcb594d0f8abaa815ull, 0x1fdf9a2f73a57939ull, 0xcfbf4c2aeb9017afull}},  // Antarctica
    {28, {0x3bb41f2ba30bcf5bull, 0xba748f4e3da3105bull, 0xa900cf759ad6fc93ull}},  // Antares
    {29, {0x7fd2446f92ddf69bull, 0x839f028020da4a41ull, 0xed1e7a606fc65051ull}},  // Ants
    {30, {0x7fd2446f92ddf69bull, 0x839f028020da4a41ull, 0xed1e7a606fc65051ull}},  // Ants II
    {31, {0x53bf3b9b926472dcull, 0xfcf335512439bb98ull, 0xb6b42bc119bcd522ull}},  // Apophis
    {32, {0x5b3431d754ba35f6ull, 0x7deccb33d488b332ull, 0xe3d540ce1d518964ull}},  // Applegate
    {33, {0x83f401c80e6b6525ull, 0x67e852169119e9e9ull, 0x4e9ba4d8bfc21dc9ull}},  // Arachnid
    {34, {0xc6a7fe315125498aull, 0xf9e869542eaff5d0ull, 0xca9e174a01d3b220ull}},  // Archway
    {35, {0x3185b544e41ca06eull, 0x287f151887ae62f4ull, 0xa8066759ab8cef40ull}},  // Arctic
    {36, {0xb04745854b0ede14ull, 0x8b0151cb42b602d4ull, 0x7826999a792ad520ull}},  // Arizona
    {37, {0x3e10c4ce9308ec0full, 0x3c1c51d166b05295ull, 0x118f423028cca541ull}},  // Athena
    {38, {0x9ccb01e684149a91ull, 0xdca0d6bfb36d2313ull, 0xda1eb80aff692c5dull}},  // Aunt Mary
    {39, {0x0c9b7d849565d9d9ull, 0xa5b8919df200a44bull, 0x3ad72b2ba4fc159bull}},  // Austerlitz
    {40,
     {0x22e521a5cbfcb193ull, 0xedf2e0ce0195f09dull, 0x2916fe41d5740811ull}},  // Australian Patience
    {41, {0xe6e3a92e95159134ull, 0x29faf8240bd1e890ull, 0x218f4fd636bf7464ull}},  // Auteuil
    {42, {0xf47544d32dac2363ull, 0xa836b2584c71c271ull, 0xe33248a7dd0a3a99ull}},  // Avanti
    {43, {0xc262255bc9bcda4aull, 0x012c9d629910f176ull, 0xb65c145c0e524cdcull}},  // Avenue
    {44, {0xa7d16e001bf77362ull, 0x9d3d1aa3d8b59e62ull, 0x7d3306eb3baa164aull}},  // Avenue II
    {45, {0xcea1419926ab07bcull, 0x8e6173a4d9393a4cull, 0x02025737f773adcaull}},  // Baby Spiderette
    {46, {0x06be7ec21d4446f3ull, 0x80ad371fa00fcca5ull, 0x875b262f1c590021ull}},  // Backbone
    {47, {0x11ad4a5c0754ee48ull, 0x5a88e262f32725fcull, 0x1f8c387551ee3834ull}},  // Thistlemoorby
    {48, {0xd7c9940f516d056bull, 0xa68e6aca79dbb105ull, 0x4801926ddcb31359ull}},  // Baker's Fan
    {49, {0x3bb41f2ba30bcf5bull, 0xba748f4e3da3105bull, 0xa900cf759ad6fc93ull}},  // Baker's Game
    {50, {0x3bb41f2ba30bcf5bull, 0xba748f4e3da3105bull, 0xa900cf759ad6fc93ull}},  // Baker's Spider
    {51, {0xd84ac4afacfabd63ull, 0x60678492534bfdd1ull, 0x09032f69a6615fe9ull}},  // Balcony
    {52, {0x135014fbb5f71368ull, 0x947133ea5aa20d14ull, 0x2811556da536d992ull}},  // Bartoldi
    {53, {0x2dd99445065cff56ull, 0x1cce7bbf193201c0ull, 0x556c3ed9b3293ec4ull}},  // Barrier
    {54, {0x6724858ed91b75e1ull, 0x236d3882968d4745ull, 0xa8b3f5f55460bc47ull}},  // Base Pyramid
    {55, {0x67ad4eefc8d1a405ull, 0xc9782378199d263dull, 0xf9e0e670bb6867c3ull}},  // Bastille Day
    {56, {0x338df3f9a6a7cdfbull, 0x49526b3d7d5e7775ull, 0x72858f55104077a5ull}},  // Bastion
    {57, {0xc8d926611bd9471full, 0xc9de2678a04b4975ull, 0x855b47f951f5aa4full}},  // Bath
    {58, {0x5d1e75bf7e681daaull, 0xaf8e596f9beb22e6ull, 0xea675a807fa92b56ull}},  // Batsford
    {59, {0x5d1e75bf7e681daaull, 0xaf8e596f9beb22e6ull, 0xea675a807fa92b56ull}},  // Batsford Again
    {60, {0x7ad3b030d8f22ca9ull, 0xb5e7b0e5f6dee47bull, 0x5aa10ff7fed5255bull}},  // Batsford II
    {61,
     {0xe3f33ac235f7f054ull, 0xc75363d882203d1eull, 0x90b612a2275353e6ull}},  // Bavarian Patience
    {62, {0x906a2671d7e568ffull, 0x582e6d1d93fd8d29ull, 0x245d3abe178501ebull}},  // Bedeviled
    {63, {0xa9f7fb33e1f71f3full, 0x3207b59552b6c421ull, 0xf940590713e02b11ull}},  // Beetle
    {64,
     {0x21462e0ace2e02bbull, 0x360b84e89485b9c7ull, 0x5b2fe610e4e86c81ull}},  // Beleaguered Castle
    {65,
     {0xc262255bc9bcda4aull, 0x012c9d629910f176ull,
      0xb65c145c0e524cdcull}},  // Beleaguered Castle II
    {66, {0x6a3fbfc53e9db86eull, 0x9cccb65c137e5b78ull, 0xc1516beecab4a606ull}},  // Bengal
    {67, {0xca86ec39f22ba0e3ull, 0xaf682f58528ce2fdull, 0x470e7102c19cb7dfull}},  // Big Dozen
    {68, {0x359d87ea8376e240ull, 0x70d58ba684ee04a8ull, 0x53befa7234fb05f6ull}},  // Big Forty
    {69, {0x7a4b24aee7e0fef2ull, 0x6bee40601c1fb1beull, 0xc45ff30e665931d2ull}},  // Big Harp
    {70, {0x92ef90aaf3ed1891ull, 0xdd192b6bee90f313ull, 0x512c7c4de48697e9ull}},  // Big Spider
    {71,
     {0xf83f974d662d41d9ull, 0xd8b984423102a5bdull, 0xc740b154eebacaebull}},  // Big Spider 1 Suit
    {72,
     {0x6ded421654e4af6bull, 0x1a33937d65e32c63ull, 0xb725f945dbe305bfull}},  // Big Spider 2 Suits
    {73, {0x8a664505e68aa7a8ull, 0x54643117d3a9c9e4ull, 0xac5d950d52802076ull}},  // Binding
    {74, {0x4c0b4a4729e9b395ull, 0x88de125cac993029ull, 0x063549e4bd8d057full}},  // Bisley
    {75, {0x4d0a05977c21ed9dull, 0x60b8ea05e8f39e6full, 0x86d0672f8428f57full}},  // Black Hole
    {76, {0xce368dc5f0aa1d5full, 0xcd88dca8531d0c71ull, 0x663b11a0651b13d5ull}},  // Black Holes
    {77, {0x83f401c80e6b6525ull, 0x67e852169119e9e9ull, 0x4e9ba4d8bfc21dc9ull}},  // Black Spider
    {78, {0x0660ee46ea05cc3bull, 0x01abf1daf3e4d3b3ull, 0x199c5a1fa09966f9ull}},  // Black Widow
    {79, {0xf9969bb598a58dfaull, 0xe6b45f96a4391036ull, 0x8e08ee4a42d2ed0eull}},  // Blind Alleys
    {80, {0x95f35a6822f8ab53ull, 0x9b2b2bd3ea7a367bull, 0xf5b2c4c31d5c1355ull}},  // Blockade
    {81, {0x301f6970f17e3807ull, 0x7ee0b07df664949bull, 0xeffafa24a8933993ull}},  // Block Ten
    {82,
     {0x3b4a7bc93c8a3de2ull, 0x659dbbdec61df57eull,
      0xaba79603c22fdee4ull}},  // Blondes and Brunettes
    {83, {0xb04745854b0ede14ull, 0x8b0151cb42b602d4ull, 0x7826999a792ad520ull}},  // Bouquet
    {84, {0x93096149d3356847ull, 0xbbaffb3ec349db9dull, 0x259d3db48c86a5b7ull}},  // Box Fan
    {85, {0x25b5ee76a70b4e81ull, 0x72822486267aaa15ull, 0x8db8dcdf13a5cbcbull}},  // Box Kite
    {86, {0xdd8abf288268b1d4ull, 0x9bab8bc327bbdcf2ull, 0xb9e543792699ce22ull}},  // Braid
    {87,
     {0x6bcd92ca29b12403ull, 0xaa809a2b533ac069ull, 0x0b14441c03dd6d95ull}},  // Brazilian Patience
    {88, {0x34f7a57a6c627365ull, 0x7f4066728cac6e4dull, 0x2507cc1b775cc825ull}},  // Breakwater
    {89, {0xbce7718f07088945ull, 0xc0de7194c8f17757ull, 0xe5b29b60f040df8full}},  // Brigade
    {90, {0x84adc086ac2f1bd8ull, 0xe0e64cd0c7aec984ull, 0x1f76bda490d5eb5cull}},  // Brisbane
    {91, {0x72d6e5e191786896ull, 0x5328565cf63e2362ull, 0x2818892b8acdd8d2ull}},  // Bristol
    {92,
     {0xcaf65d7d9de1d8c7ull, 0xa8712afe0cc0b7c7ull, 0x5fac8b17b9e1c963ull}},  // British Canister
    {93,
     {0x50d339e4712685a9ull, 0x1b1ddd263c7e18e9ull,
      0xdaa96ecb6ea69b53ull}},  // British Constitution
    {94, {0xb0b6247c24c30ceeull, 0xb088b914d1f81f66ull, 0x7957e7af8115a7acull}},   // Brown Recluse
    {95, {0x8cb4d6321c2938aaull, 0x85c40d4a8d152e10ull, 0x9cd7c5bbba89f9dcull}},   // Buffalo Bill
    {96, {0xe8bd0a52b372e5c4ull, 0x0e24452cea674d6aull, 0x17691811b02466ceull}},   // Bureau
    {97, {0xb0b6247c24c30ceeull, 0xb088b914d1f81f66ull, 0x7957e7af8115a7acull}},   // Burnt Paw
    {98, {0x23d09e7cee2a5abbull, 0x445327814d86db4dull, 0x508d4cccef395c85ull}},   // Busy Aces
    {99, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},   // California
    {100, {0x8b4502823c66c7c9ull, 0xb6f57e00a9076f91ull, 0xcb1eed759708ac81ull}},  // Can-Can
    {101, {0x171496dbbddf1348ull, 0x796be58886e68666ull, 0x4ec00e07139945b2ull}},  // Candike
    {102, {0x66c48bab2032389cull, 0xe9e7d2e9f96b7c72ull, 0x9defd5d3894aba4cull}},  // Canfield
    {103, {0x6b6c7521e92e9608ull, 0xb002acd345d84cf8ull, 0x76dee3e6c8ad754eull}},  // Canfield II
    {104, {0xcaf65d7d9de1d8c7ull, 0xa8712afe0cc0b7c7ull, 0x5fac8b17b9e1c963ull}},  // Canister
    {105, {0xec45f5585590ada2ull, 0x0bf740efe8faa560ull, 0x45335af7e5fa21bcull}},  // Caprice
    {106, {0x3d6a2863881c642dull, 0x9bb64ca016fa2fd1ull, 0x1c208b569cbbeeabull}},  // Capricieuse
    {107, {0x41910e10a7e8ea3full, 0xac4aa849b70eae7bull, 0xf5dfa77b248c8c8bull}},  // Carcassonne
    {108, {0x506cfa6c229f843eull, 0x073f30cef7af03faull, 0xc2c1a4ba3446727aull}},  // Carlton
    {109, {0x240b8ceb1e35396full, 0x40afef2a82015d4full, 0x432398aba27d82a3ull}},  // Carpet
    {110, {0x94352a40b392a015ull, 0xb9630ae38b9c47f1ull, 0xd936a47b7aacdc5dull}},  // Cascade
    {111, {0x2d43e5651a3e3450ull, 0x2caa59f57f596db2ull, 0x28963fdd937e9b62ull}},  // Casket
    {112, {0xf4fdadf9ec4774e7ull, 0x5ef7479e88a21f93ull, 0x468a84051ab41f8bull}},  // Cassim
    {113, {0x338df3f9a6a7cdfbull, 0x49526b3d7d5e7775ull, 0x72858f55104077a5ull}},  // Castile
    {114, {0x21462e0ace2e02bbull, 0x360b84e89485b9c7ull, 0x5b2fe610e4e86c81ull}},  // Castle
    {115,
     {0x54b9bbab44148fa5ull, 0xefbd4c2c409964b7ull, 0xdaad0efc606a37fbull}},  // Castle of Indolence
    {116,
     {0xb455c7777a65c929ull, 0x049183be6c928cc1ull, 0x632a3e1505114643ull}},  // Castles in Spain
    {117, {0x4f873c7e5e7f94e7ull, 0xc53f21e59cafdb3bull, 0x70693aeb73eebd99ull}},  // Castles End
    {118, {0xd9a719939a097a43ull, 0x3cc63bda558a6bffull, 0x5b3523597306fffbull}},  // Cell 11
    {119,
     {0x710a53ee576d26b3ull, 0xd6126f85621816b3ull, 0xd860ba202ce67615ull}},  // Challenge Freecell
    {120, {0x7dba3b987b648ebdull, 0xfe24fea89929d343ull, 0x625a12b70ea9c641ull}},  // Chameleon
    {121, {0x8071e825f48da398ull, 0xe6aea71d05a090ccull, 0x20bce77f24fe3d08ull}},  // Chelicera
    {122, {0x647137589c9701a9ull, 0x1e9f2cee7c75d879ull, 0x4c136a4aae753817ull}},  // Cheops
    {123, {0x2145a07302449470ull, 0x8509e216cc4d9cbaull, 0x1116ef6c8bebcec4ull}},  // Chessboard
    {124, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Chinaman
    {125, {0xdbf84785fef2fb37ull, 0xf941babad7c0f2b9ull, 0x72703358f0a9f633ull}},  // Chinese Spider
    {126, {0xaf47eb0dded948e9ull, 0x23b50df832fd869dull, 0x721885fe8e20e851ull}},  // Cicely
    {127, {0x95a8beb4bfe68b53ull, 0x46fe308defa508dbull, 0xd72900705ff37e43ull}},  // Circle Nine
    {128, {0xfb54f487f7869bc1ull, 0xc74ca0d87c871cf1ull, 0x2633fdb99b2e257dull}},  // Citadel
    {129, {0xb9ba224428ac1c75ull, 0xa7331095d3144a63ull, 0x43a99523c557f3d7ull}},  // Clover Leaf
    {130, {0x223a650e62c0c557ull, 0xf15cba712950112bull, 0xdab6c05e8380caffull}},  // Club
    {131, {0xd4dfa923d8ec4820ull, 0x10619563c952bc6aull, 0xf56177a4e1d06a34ull}},  // Colonel
    {132, {0x3bb41f2ba30bcf5bull, 0xba748f4e3da3105bull, 0xa900cf759ad6fc93ull}},  // Color Cell
    {133, {0x2c1cd542c8894386ull, 0x46962212a5505b24ull, 0x17cc6825291fa21cull}},  // Congress
    {134, {0x2c1cd542c8894386ull, 0x46962212a5505b24ull, 0x17cc6825291fa21cull}},  // Congress II
    {135, {0xc339b78ff5bfdfa5ull, 0x998cf3e709cfca67ull, 0xaa7cd0bf78751cb9ull}},  // Core Cell
    {136, {0xad47fe995b0b69a6ull, 0xdc3ed0a7f63caa7cull, 0xc1f99577ad22b8b4ull}},  // Corona
    {137, {0x7bd2a7f4af30e338ull, 0x45b5ffd7bb817702ull, 0x9088f0a69f26f130ull}},  // Cornelius
    {138, {0xac11c84db25073baull, 0x91bd7bafc89c647aull, 0xbcf181f548bb1f7cull}},  // Courtyard
    {139, {0xa17a256c7155aa38ull, 0x74ecf7714e47fea8ull, 0xb1894685107c6ed4ull}},  // Crawdad
    {140, {0x7f6724d8e9522c0cull, 0x8f2a535423c005e2ull, 0x1dc2164306b11b30ull}},  // Creepy Crawly
    {141, {0x03a2b593a3b84803ull, 0x2e6f1ace64e7ed2dull, 0x7d4535303190cfb9ull}},  // Crescent
    {142, {0x83bca0e93f48ba83ull, 0x2bd132dee5946279ull, 0xaef7357d8c1cbee3ull}},  // Crossroads
    {143, {0xb7ae02d706e7074eull, 0x15cbdb4e2346fadeull, 0x8302f6ae7a5ab630ull}},  // Cruel
    {144,
     {0x5ede305bbe73d1e3ull, 0xb016e8d15ff7f239ull, 0x99efaf29342a2ce7ull}},  // Daddy Long Legs
    {145, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Dawson
    {146, {0x766f126ddf938b2bull, 0xfa7e8357fabc36c7ull, 0xc4f3b0c94cf92f2dull}},  // Dealer's Dozen
    {147, {0xcb7d98c8213602cdull, 0x774b515f4780416full, 0xd225305805e07cc5ull}},  // Demon
    {148,
     {0xbfa77d3ef974946full, 0x648e3a26fe999f59ull, 0x1a0f6d778506a021ull}},  // Demons and Thieves
    {149, {0x0811ad09bcd47051ull, 0x9c47d5f84e1c3d57ull, 0x2035e567721ac9fdull}},  // Demonthief
    {150, {0x4ceb3ecf665e981bull, 0xa0b5641da556c315ull, 0xa2d8136d83b4a5dbull}},  // Desert Fox
    {151, {0xd4efa8052d15a8ddull, 0x0fafa2aa99dddf05ull, 0x0ba403c9fd4193d5ull}},  // Deuces
    {152,
     {0x95d657a66ae6a2c9ull, 0x8afda552f5cf21adull, 0x688c6d5bfd9102efull}},  // Deuces and Queens
    {153, {0x469b96901b0ac0a8ull, 0x432687c9436aae4cull, 0xfd6dd1fb395a5cc6ull}},  // Diavolo
    {154, {0x44f834f219e92f5aull, 0x3c0a4a485924ce1eull, 0xedb47ca2b25385baull}},  // Diplomat
    {155, {0x3806bfefd3f92107ull, 0xa69f063d45573307ull, 0x269874a8cb95332bull}},  // Dolphin
    {156,
     {0x0aa7927f7e7473c8ull, 0x84cd8a76d312590cull, 0x8ee3f1f1f4212904ull}},  // Double Acquaintance
    {157, {0x9736adf1eed6e820ull, 0xe3575407040b67e6ull, 0xa5b2f4326c00d688ull}},  // Double Adelie
    {158,
     {0x9736adf1eed6e820ull, 0xe3575407040b67e6ull, 0xa5b2f4326c00d688ull}},  // Double Antarctica
    {159, {0xbaee08e138b5d85bull, 0x054ff88338d5f767ull, 0x5ead7dd7592bc495ull}},  // Double Antares
    {160, {0x7c81c59506c8c44dull, 0xc28c331b3aeb397bull, 0xc9610d12fc1eda63ull}},  // Double Arctica
    {161,
     {0x78de2d543cd9bc1bull, 0xb813d240a5b7529dull,
      0x6169fc2d157ae5bdull}},  // Double Baker's Spider
    {162, {0x38c4d8dbdecfebbbull, 0x9a4c70b471069e77ull, 0x4259d53fbda2172dull}},  // Double Bisley
    {163,
     {0xf6bbc074e1e0483aull, 0x63f233061b2c3efaull, 0x562a2f21b77c078cull}},  // Double Canfield
    {164, {0x4b56152a0d0d925full, 0x5794121a8f3c6565ull, 0x8a1b59996aec795bull}},  // Double Cascade
    {165, {0x110d80f7d0ace47aull, 0x63e17ec324849712ull, 0xb68fbbf2b4e20170ull}},  // Double Dolphin
    {166,
     {0x05bc5f43f510c8b2ull, 0x40b059417da67d22ull, 0xaa7d5ac9d43ee316ull}},  // Double Easthaven
    {167,
     {0x7cbcae1ee2b2ce5dull, 0x4693d268b5b6ac0bull, 0x1d26e5762374e5e9ull}},  // Double ForeCell
    {168,
     {0xda9fd63552512507ull, 0xcdb734f91b20370full, 0x0bb4358f8d4bcb85ull}},  // Double Fourteens
    {169,
     {0xad2fe7ed41a213aaull, 0x434fc02f431e7f72ull,
      0xe9ff16379f554e96ull}},  // Double Fourteens Out
    {170,
     {0x84f8d5791084b0bdull, 0x4c602c7e9ebcfe49ull, 0x081fce82f977f483ull}},  // Double Freecell
    {171, {0x5e89955fe68feaa4ull, 0x153cfcc0d78ef858ull, 0xcdae3f58802a2f50ull}},  // Double Golf
    {172,
     {0x18812bb780bab69eull, 0x2be9179353018204ull, 0x2daf3893e15c3feeull}},  // Double Kingsley
    {173,
     {0x18812bb780bab69eull, 0x2be9179353018204ull, 0x2daf3893e15c3feeull}},  // Double Klondike
    {174,
     {0x18812bb780bab69eull, 0x2be9179353018204ull, 0x2daf3893e15c3feeull}},  // Double Klondike 3
    {175, {0x6e1b93311682dd8cull, 0x24ec32c180629bb6ull, 0x33c5f0c52a4dd89aull}},  // Double Line 8
    {176, {0xf329cfcdf0098ccfull, 0x95b4938bf901df61ull, 0x180e982349e52d4dull}},  // Double Majesty
    {177, {0x198efb0fb98be01cull, 0xbd41c6884df944f4ull, 0x2a2845b6cc0be2a0ull}},  // Double Nestor
    {178, {0xc046919577ccb3f5ull, 0x7ce609db9a6f1607ull, 0x833a69f7832fb641ull}},  // Double Pairs
    {179, {0x0c89d5377fb332d1ull, 0xf92727b9e89dcb0bull, 0x3d56556ac147094dull}},  // Double Pyramid
    {180, {0x258f5d716efdfd80ull, 0x2b50360a7e0da5ceull, 0x0c470043c7d4ddfcull}},  // Double Rail
    {181, {0x94b700ec8b03e808ull, 0x7f4c27995c5da77aull, 0x770421a8eaf8ae20ull}},  // Double Russian
    {182,
     {0x11a8f052f0db548dull, 0x1a3132920a8f3749ull, 0xf1d457a7754f7543ull}},  // Double Scorpion
    {183,
     {0xe334a8ffdd422cc0ull, 0x61da25d81ab6fa0eull,
      0x481d2229840a57b2ull}},  // Double Seahaven Towers
    {184,
     {0x78de2d543cd9bc1bull, 0xb813d240a5b7529dull, 0x6169fc2d157ae5bdull}},  // Double Spidercells
    {185,
     {0xb6343036fae76921ull, 0xad87f0c2dba334e3ull, 0x4525056fa1699ea5ull}},  // Double Stalactites
    {186,
     {0xd66da04d247472c3ull, 0x705db85952498401ull, 0x81af9766f36809e1ull}},  // Double Stonewall
    {187,
     {0x9f476b3497f379c9ull, 0x4bf5abf4db1256c3ull, 0x87525a82989e361full}},  // Double The Wish
    {188, {0x94b700ec8b03e808ull, 0x7f4c27995c5da77aull, 0x770421a8eaf8ae20ull}},  // Double Yukon
    {189, {0xf68866fb8fb0ea2full, 0xb4540430e2dde79bull, 0xa3e0f323cffb02b1ull}},  // Doublets
    {190, {0x660ec75a6aff0c1eull, 0x7c057bac8557071eull, 0xaa70ad843191ee66ull}},  // Doublet Cell 5
    {191, {0x6fdc4ff7ab6aae38ull, 0x623985af928e5502ull, 0x1a5c78e8999abcb0ull}},  // Doubt
    {192, {0xe666b97267457030ull, 0x0160b5969c192cc2ull, 0xe4898f8c53103ec6ull}},  // Dream Fan
    {193, {0x8b992ae7a97a0690ull, 0x5be6ad4311668728ull, 0xd1ffcafc5312ff90ull}},  // Duke
    {194, {0x3bb41f2ba30bcf5bull, 0xba748f4e3da3105bull, 0xa900cf759ad6fc93ull}},  // Dumfries Cell
    {195,
     {0x8f34c62c0c11a832ull, 0x15dc8d474b769d74ull, 0x6e443c4b1e83ce4aull}},  // Dutch Solitaire
    {196, {0x41cdf6e0a29eca18ull, 0xa18a0805cdd2bc0aull, 0x577db86e0c58950cull}},  // Dusk
    {197, {0x334c089ab99f8a31ull, 0x176c408a57f6cb1full, 0xb38e34d0765324adull}},  // Eagle Wing
    {198, {0xee4afde7a6b0c4e6ull, 0x7b3a5fbb614be8ecull, 0xffcc2029cf709372ull}},  // Easthaven
    {199, {0xd2677827f7f83fdfull, 0x3706455680b2fb5dull, 0xfd96fe57f964c2bbull}},  // Eight Off
    {200, {0x7553be9ee55367b9ull, 0x61b419db7278b695ull, 0x4f09d3801f4a6319ull}},  // Eight On
    {201, {0x0659a6cef04aeaa7ull, 0xef1b1745e90d406full, 0xfd295e6de37f4d6dull}},  // Elba
    {202, {0x7077d4cd6cc443c7ull, 0x466bf4ffd8a68c01ull, 0x9c9181c86fe860c3ull}},  // Emperor
    {203,
     {0xe031fa563a2812faull, 0x4546700678a5e368ull, 0xe0cae6527cc41056ull}},  // Eternal Triangle
    {204, {0xfb54f487f7869bc1ull, 0xc74ca0d87c871cf1ull, 0x2633fdb99b2e257dull}},  // Exiled Kings
    {205, {0x9d527bbe99b22519ull, 0x5746f85257fb8bd9ull, 0xd597dff715c7f519ull}},  // Fair Ladies
    {206, {0xf8e38198c083bdc6ull, 0x5b9ecf2af6e6f650ull, 0x5ff800632254cc84ull}},  // Fairway
    {207, {0x334c089ab99f8a31ull, 0x176c408a57f6cb1full, 0xb38e34d0765324adull}},  // Falcon Wing
    {208, {0x5627dae4b6202a01ull, 0xc8c33dce8197596full, 0x6c74f7dba3e2489full}},  // Falling Star
    {209, {0xc47f4fa50d9a6d31ull, 0x0f9e33ddb06df8b5ull, 0x41196a775d949115ull}},  // Famous Fifty
    {210, {0xe666b97267457030ull, 0x0160b5969c192cc2ull, 0xe4898f8c53103ec6ull}},  // Fan
    {211, {0x17c623da50dbbb70ull, 0x92e88ee9bbcbe3daull, 0x5a421deb50f71a86ull}},  // Fan Albert
    {212, {0x5779ec95bd524119ull, 0x507a53fbf5578e05ull, 0xe936fd2bc8ce8561ull}},  // Fan Fifteen
    {213, {0xcabdccc32c8f9e75ull, 0x641a343799e03d23ull, 0x51a23518007e4393ull}},  // Fan Nine
    {214, {0x82fee039d4344a2bull, 0xedab8acefb3917a1ull, 0xbb837840b0f0eeebull}},  // Fanny
    {215, {0x1c5c56d98ca006c4ull, 0x2a3a0ac5416861caull, 0x04ab1a073951ef2cull}},  // Fanny 6
    {216, {0x566f1f3064822911ull, 0x08a42ffc175e545full, 0x33e008deaf8b2e07ull}},  // Fascination
    {217, {0x98131e8d412ff1ecull, 0xa0d98b8e053bfb66ull, 0x7f13dceb3fd7678eull}},  // Favorite
    {218, {0x41acb0f6e6b94cfeull, 0xf2cd76a7f108f3a4ull, 0xd56ec762bd4899b4ull}},  // Fifty
    {219, {0x1aa729b5f4fd5f82ull, 0x4b8ec52c7c33cc8cull, 0xc1a5658fd7fb10a0ull}},  // Fifteen Rush
    {220,
     {0x1aa729b5f4fd5f82ull, 0x4b8ec52c7c33cc8cull, 0xc1a5658fd7fb10a0ull}},  // Fifteen Rush II
    {221, {0x51dd0943fe50f51full, 0xd8e88cde8c58eb0full, 0x5d78c570b74756fdull}},  // Five Piles
    {222, {0x7139806c86703d1dull, 0x3ac87eec08319a2bull, 0x2b13ebb4831c15c5ull}},  // Flea Market
    {223, {0x37e2483e298fd4cbull, 0xb5238faae3f11785ull, 0x22e225d78aa49abfull}},  // Floradora
    {224, {0xa2879cd67d7655e1ull, 0xcd236302b7efe74bull, 0xa18db64724b1d519ull}},  // Florentine
    {225, {0x284666851267039aull, 0xcd1a4d5b59cb6c8eull, 0x7f5acb00371c2d96ull}},  // Flower Garden
    {226, {0x384fb5bc14c529e3ull, 0xe179086371c7f7c9ull, 0xe9cae3dbf7359217ull}},  // Fly
    {227, {0xf7741f1071838a89ull, 0xf76afe0acf3bd965ull, 0xb6ee1af20bd23ce9ull}},  // Forecell
    {228, {0x4f3d2d179ed918c7ull, 0xde5059f64b2d471bull, 0x3701fa3c3dee9b01ull}},  // Fort
    {229, {0x2145a07302449470ull, 0x8509e216cc4d9cbaull, 0x1116ef6c8bebcec4ull}},  // Fortress
    {230, {0x98131e8d412ff1ecull, 0xa0d98b8e053bfb66ull, 0x7f13dceb3fd7678eull}},  // Fortunes Favor
    {231,
     {0x44f834f219e92f5aull, 0x3c0a4a485924ce1eull, 0xedb47ca2b25385baull}},  // Forty and Eight
    {232, {0x2ffb5d6753cb5a51ull, 0xe0d741bf937f21adull, 0xe21233b2a4688ac9ull}},  // Forty Devils
    {233, {0x7b51e8daa2d9f9c7ull, 0xdab18de3a5ed8895ull, 0x8f3b9270e695b7d5ull}},  // Forty-Nine
    {234, {0x2ffb5d6753cb5a51ull, 0xe0d741bf937f21adull, 0xe21233b2a4688ac9ull}},  // Forty Thieves
    {235,
     {0x2ffb5d6753cb5a51ull, 0xe0d741bf937f21adull,
      0xe21233b2a4688ac9ull}},  // Forty Thieves 1 Redeal
    {236, {0x0ccd03eb62c87810ull, 0xa764a4c858b6f3c0ull, 0x3018d7b248ff3ff2ull}},  // Four By Ten
    {237, {0xf508cd6e7015ac27ull, 0xa318d0f8f656069full, 0x4f7c548ea6eb8b13ull}},  // Four Colours
    {238,
     {0x5ceee85ef8c862d7ull, 0x294b7080e03afa01ull, 0x2b2d4a6581a0f613ull}},  // Four Leaf Clovers
    {239, {0xa2879cd67d7655e1ull, 0xcd236302b7efe74bull, 0xa18db64724b1d519ull}},  // Four Seasons
    {240, {0x6b404e6632fec47eull, 0xb57082663b153b40ull, 0x9be2589d487f01a8ull}},  // Fourteens
    {241, {0x89741416dc6f7279ull, 0x3348b84ce82c3017ull, 0x76251302f124bad9ull}},  // Fourteen Out
    {242, {0x29d4015eae04afdfull, 0xb8597e4f309ea3dbull, 0xe8467243b1e7f89dull}},  // Fourteen Up
    {243, {0x3bb41f2ba30bcf5bull, 0xba748f4e3da3105bull, 0xa900cf759ad6fc93ull}},  // Freecell
    {244, {0xe149b10bb668d457ull, 0x9cf5547a4d9fe815ull, 0x93b6df0db4a2f70dull}},  // Freecell AAKK
    {245, {0x18812bb780bab69eull, 0x2be9179353018204ull, 0x2daf3893e15c3feeull}},  // Gargantua
    {246,
     {0x1c6c906b0c88c3bcull, 0xb56c2f9221051d26ull, 0xb24ff82ca7a20104ull}},  // General's Patience
    {247, {0x3d12556e4b0bd44full, 0x0ec958db06261fa5ull, 0x11d1b26810a0b06dull}},  // Geoffrey
    {248, {0x0c2c921be8f9cc07ull, 0x00448420ce525e39ull, 0xb9af9f4e8c50d427ull}},  // George V
    {249, {0x2e6a2d57d9970668ull, 0xcff79a47d680a6d2ull, 0x4e34fbd00232d02aull}},  // Giant
    {250, {0xda1eb13d7ee3823aull, 0x8425b859e1d5bcacull, 0x7bcc9752ef930edcull}},  // Giza
    {251, {0x97f3da9cdcfe6572ull, 0xc84a65004a9b2528ull, 0xe79831ff4cfe2e2aull}},  // Glacier
    {252, {0xa14a94b06fb3be66ull, 0x207a5ce576f693c2ull, 0xe617f1ed9d9ba3fcull}},  // Gladiator
    {253,
     {0x392421410176a4cbull, 0x83f6731f5bd42b91ull, 0x4687a77703550ffdull}},  // Gloucestershire
    {254, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Gold Rush
    {255, {0x379b2339dde5e8d8ull, 0xe3165c7a32fcd8f0ull, 0x410581abb4baf83aull}},  // Golf
    {256, {0xf8e38198c083bdc6ull, 0x5b9ecf2af6e6f650ull, 0x5ff800632254cc84ull}},  // Golf Relaxed
    {257,
     {0xbf06b1865fcd9178ull, 0x21c6333b6d76cd7aull, 0x8dd04f09847fa346ull}},  // Golf In The Trees
    {258, {0xaa247339c8b65ec2ull, 0xc939ed93b7737d54ull, 0x6d2d47ea944c0504ull}},  // Good Measure
    {259, {0xa51982f2efb05463ull, 0x71ea3d2686e3def5ull, 0x3ec5dd9112c27489ull}},  // Granada
    {260,
     {0xcc10eb42db87ffbbull, 0xde73237d425ec4d3ull, 0x2ef7c09be44ae2f7ull}},  // Grandfather's Clock
    {261,
     {0xcc10eb42db87ffbbull, 0xde73237d425ec4d3ull, 0x2ef7c09be44ae2f7ull}},  // Grandmother's Clock
    {262,
     {0x2be365e3e9ce7425ull, 0xdb8252cee6fb1b85ull, 0x2672b549a0359505ull}},  // Grounds for Divorce
    {263, {0x05bc5f43f510c8b2ull, 0x40b059417da67d22ull, 0xaa7d5ac9d43ee316ull}},  // Gypsy
    {264, {0x18812bb780bab69eull, 0x2be9179353018204ull, 0x2daf3893e15c3feeull}},  // Harp
    {265, {0x0eb48370bf38be23ull, 0x4bae5caa8631ec01ull, 0xf21167f791239317ull}},  // Hayfield
    {266, {0xd812aec5938bb89cull, 0x758f18523dccdf78ull, 0xf9e8ac0b40524698ull}},  // Haystack
    {267, {0x1b8eab2673f4febdull, 0xbccfda882d7aee37ull, 0x0e1cacfcd081d99bull}},  // Herb Garden
    {268, {0x05ac236ef485262dull, 0x1e6bcff83464639bull, 0x1ac9f7791b090c13ull}},  // Horizontal
    {269, {0xca8d3416eeb11f44ull, 0x0618e645f44edb98ull, 0x4e176d29a20787a2ull}},  // How They Run
    {270, {0x79b5982b314c901full, 0xd45b4b4728dc0927ull, 0x2c52cdb8c2e11b0full}},  // Hurricane
    {271, {0x6bcd92ca29b12403ull, 0xaa809a2b533ac069ull, 0x0b14441c03dd6d95ull}},  // Hypotenuse
    {272, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Impatience
    {273,
     {0x6c7653a02c274764ull, 0xbff727cc4b49fedaull, 0x25d9d120373796a6ull}},  // Imperial Guards
    {274, {0x5bc16d9216cdc5d1ull, 0xed994405b9ed6ed9ull, 0x34e7bd218cee6cd3ull}},  // In a Frame
    {275, {0xf27026954661439full, 0xb122bccd60f6750full, 0x2dffdc7cf4901c4dull}},  // Indian
    {276, {0x29ce8614e183a77eull, 0x4c948dc7b3243154ull, 0xdae8e66762755ae2ull}},  // Inquisitor
    {277, {0x0fdb524dd9fe85b6ull, 0x8c3b402b9d26ef40ull, 0xd3b444d0b3dce33cull}},  // Interchange
    {278,
     {0x3bb41f2ba30bcf5bull, 0xba748f4e3da3105bull, 0xa900cf759ad6fc93ull}},  // Inverted Freecell
    {279, {0x2ffb5d6753cb5a51ull, 0xe0d741bf937f21adull, 0xe21233b2a4688ac9ull}},  // Josephine
    {280, {0x6fd667c06c3595daull, 0x1324fc9d31e57720ull, 0x69993b0455a86078ull}},  // Junction
    {281, {0xae3a6966b47113feull, 0x2f03d428a3fa3d48ull, 0xbec37da146a1faf8ull}},  // Khufu
    {282, {0x09530847ccb20a9cull, 0xbef54677580c17acull, 0xbb3a37c71e9cff12ull}},  // Kiev
    {283, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Kimberly
    {284, {0x46a9e72e3e6e02f3ull, 0xe46d21f0a3d5690bull, 0x467f936d23681c57ull}},  // King Albert
    {285, {0x3bb41f2ba30bcf5bull, 0xba748f4e3da3105bull, 0xa900cf759ad6fc93ull}},  // KingCell
    {286, {0x4d002b4653850768ull, 0x0a34dd960eb956b0ull, 0xa3d40c309a7d60ccull}},  // King Tut
    {287, {0xdfc96325a42b11bdull, 0x58a9642c8519f88dull, 0x9f3cd6abf141468full}},  // Kings
    {288,
     {0x01628e5eadda3455ull, 0x8296a575948960d3ull, 0x4c860e1bac216a69ull}},  // Kingsdown Eights
    {289, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Kingsley
    {290, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Klider
    {291, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Klondike
    {292, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Klondike 3
    {293,
     {0x98959aee1d2de167ull, 0x8a249a708aa45a07ull, 0x50abcccdb8979355ull}},  // Klondike Canfield
    {294,
     {0x92cd017804a35cc7ull, 0x3aee939d8413db57ull, 0xab3f05fd4e07ab15ull}},  // Klondike Freecell
    {295, {0xd44e5a0d618b5f22ull, 0xd9905a5430526aa4ull, 0x3a05fb2d6cd19708ull}},  // La Belle Lucie
    {296,
     {0xc8f0d01188916619ull, 0x391b65e8130c9165ull, 0x2c99278e873b7d7dull}},  // La Double Entente
    {297, {0x29ce8614e183a77eull, 0x4c948dc7b3243154ull, 0xdae8e66762755ae2ull}},  // Lady Jane
    {298, {0x44f834f219e92f5aull, 0x3c0a4a485924ce1eull, 0xedb47ca2b25385baull}},  // Lady Palk
    {299, {0x44f834f219e92f5aull, 0x3c0a4a485924ce1eull, 0xedb47ca2b25385baull}},  // Lady Palk II
    {300, {0x843166b19737ec2bull, 0xc9094b2c6ce1d503ull, 0x4e0b48bcef066cf5ull}},  // Lanes
    {301, {0x41b2b491a0f03d9full, 0xb64fa4848b7a30a9ull, 0xecf3b28bdf9837d5ull}},  // Lassie
    {302, {0x4493f30fc21d246eull, 0xad56536bf7e5fb88ull, 0x9b949416ae0bd9c6ull}},  // Legion
    {303,
     {0x89b55c09fd7caa6aull, 0x55c79360e3a7074eull, 0x3572e96309332adaull}},  // Light and Shade
    {304, {0xad47fe995b0b69a6ull, 0xdc3ed0a7f63caa7cull, 0xc1f99577ad22b8b4ull}},  // Limited
    {305, {0xf47544d32dac2363ull, 0xa836b2584c71c271ull, 0xe33248a7dd0a3a99ull}},  // Links
    {306, {0x7bd2a7f4af30e338ull, 0x45b5ffd7bb817702ull, 0x9088f0a69f26f130ull}},  // Little Gazette
    {307, {0xe031fa563a2812faull, 0x4546700678a5e368ull, 0xe0cae6527cc41056ull}},  // Lobachevsky
    {308, {0x22d5cde5c71a9983ull, 0x1f2e26a9f53b9a4full, 0x6012668ad4a55a87ull}},  // Long Braid
    {309, {0x2680ffaa187a3692ull, 0x188687369f27532cull, 0x9e66cf76d49810e8ull}},  // Lucas
    {310, {0xd3841f85f3861536ull, 0xe285c29f6263d63aull, 0xe4a176d1dfa2ae26ull}},  // Lucky Thirteen
    {311, {0xd44e5a0d618b5f22ull, 0xd9905a5430526aa4ull, 0x3a05fb2d6cd19708ull}},  // Lutece
    {312, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Mackenzie
    {313, {0x3a757b5207597670ull, 0xc4409dbb6a8da1f0ull, 0x85e2ca3fc7f71124ull}},  // Madame
    {314, {0x3bb41f2ba30bcf5bull, 0xba748f4e3da3105bull, 0xa900cf759ad6fc93ull}},  // Magic Freecell
    {315, {0xe1947c377be780c4ull, 0x60707bda15cab8b8ull, 0xc71e6e29d960b30cull}},  // Mamy Susan
    {316, {0xd9f12d2c68083083ull, 0x797e3a234754d081ull, 0x19aef9c294aa7fd5ull}},  // Maria
    {317, {0xd9f12d2c68083083ull, 0x797e3a234754d081ull, 0x19aef9c294aa7fd5ull}},  // Maria Luisa
    {318, {0x2bbfedcde2f64dddull, 0xdde6cf3b22986efdull, 0x729b609a6f6be851ull}},  // Martha
    {319, {0x6d9b6a2ffbe369daull, 0xd637f25bce41c3dcull, 0x690d6c90ea5ead6aull}},  // Masterpiece
    {320, {0x5b17fb4ce6d404a3ull, 0x49a5bc0893b9f65bull, 0xc9dd91063364f04dull}},  // Midshipman
    {321, {0x3d8909305c0b78a7ull, 0x1451fd9fe3f553b1ull, 0x1e953719d5ef2b89ull}},  // Milligan Cell
    {322, {0x372bf56368c65f8aull, 0xbc814f264c3fdb1cull, 0xa116c4ee576813eaull}},  // Milligan Harp
    {323, {0x0d79c699a5c7825full, 0xa311d6ab7c3c071dull, 0xa68a7538b60653efull}},  // Minerva
    {324, {0xf73a112b2775c391ull, 0xfac763098bcd9429ull, 0xb91f72113882a5f3ull}},  // Mini Montana
    {325, {0x6c7653a02c274764ull, 0xbff727cc4b49fedaull, 0x25d9d120373796a6ull}},  // Miss Milligan
    {326, {0x0cedc4f4a842ff00ull, 0x5b651c28631297acull, 0xd09dae5bf0446ee4ull}},  // Montana
    {327,
     {0x0cedc4f4a842ff00ull, 0x5b651c28631297acull, 0xd09dae5bf0446ee4ull}},  // Montana Relaxed
    {328, {0xad52faf34367fa18ull, 0x9d50c73a9922d6b4ull, 0xa7a35cb3aa0578b8ull}},  // Montana II
    {329,
     {0xad52faf34367fa18ull, 0x9d50c73a9922d6b4ull, 0xa7a35cb3aa0578b8ull}},  // Montana II Relaxed
    {330, {0xae882f84c93bd5f4ull, 0x266ff63eb5badbfaull, 0x7a4b65916103c766ull}},  // Montana III
    {331,
     {0xae882f84c93bd5f4ull, 0x266ff63eb5badbfaull, 0x7a4b65916103c766ull}},  // Montana III Relaxed
    {332, {0x9755690cc9857514ull, 0xcef81ebe2981901cull, 0xe2d1a78980f00e1aull}},  // Montreal
    {333, {0xdefc6bea30827ad2ull, 0x549786b3e63680c0ull, 0x1f23ee0854cfb702ull}},  // Morehead
    {334, {0xba737fd8be9e63c1ull, 0x8a3433211118cc89ull, 0x51f24f6055d52451ull}},  // Mount Olympus
    {335, {0xa7d16e001bf77362ull, 0x9d3d1aa3d8b59e62ull, 0x7d3306eb3baa164aull}},  // Mrs Lamminen
    {336, {0x9f28d3524910c53dull, 0xe674087055e1cbafull, 0xb8a0a013a1351593ull}},  // Mrs Mop
    {337, {0x8fac394d684c71e5ull, 0x12fabb36f936bca5ull, 0x8f3956fcbe2349a7ull}},  // Munger
    {338, {0x67c703177c83d001ull, 0x43d92b4f6a7abd5full, 0xc334260dad7b041dull}},  // Mystique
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
    {345,
     {0x2042863851fe04c7ull, 0x8c44ab7c8fc0d40dull, 0xa819195bf80035f9ull}},  // Napoleon's Guards
    {346, {0x25b5ee76a70b4e81ull, 0x72822486267aaa15ull, 0x8db8dcdf13a5cbcbull}},  // Nationale
    {347, {0xd812aec5938bb89cull, 0x758f18523dccdf78ull, 0xf9e8ac0b40524698ull}},  // Needle
    {348, {0x20fdc2f7f4b53387ull, 0x420b5d8e6b6d0c43ull, 0x0e52db474e5a7729ull}},  // Nestor
    {349, {0xb04745854b0ede14ull, 0x8b0151cb42b602d4ull, 0x7826999a792ad520ull}},  // Nevada
    {350, {0x129ba4721faa5515ull, 0x6ed2212288510175ull, 0x0d11b650eeb97079ull}},  // New Orleans
    {351, {0xa1b281d667ea64e1ull, 0x00f178e473fe0ba9ull, 0x9ab347570344765bull}},  // New York
    {352, {0xaa82d3c2c254cdc6ull, 0x903a1f65f7ac5fe8ull, 0x646e804a59953abcull}},  // Niagara Falls
    {353, {0xa07233d9ff1941b1ull, 0xdd050cb870556547ull, 0x8867d951b1690d45ull}},  // Ninny
    {354,
     {0x9f19d939871f4609ull, 0xbc57e104b42236b3ull, 0xa8a344328793082full}},  // Northwest Territory
    {355, {0xa260310bdb80fc7full, 0xd0ac02a53054d14dull, 0x12965fda646bd5f5ull}},  // Number Ten
    {356, {0x3c1c84115a03c5c1ull, 0x7f15d5f00f81ce2full, 0x02fb8cca47346345ull}},  // Oasis
    {357, {0x05673aed970b250dull, 0x2dc90f44a55ce5e5ull, 0xf03dab7f114c34a5ull}},  // Obelisk
    {358, {0xad0049a1e03ac620ull, 0x4f4c15915e53bf32ull, 0xb530a601fe49af36ull}},  // Octagon
    {359, {0x8d5c22b77aac80d4ull, 0x17a75611076349aeull, 0x2c48a7526bb3c1d0ull}},  // Octave
    {360, {0x506cfa6c229f843eull, 0x073f30cef7af03faull, 0xc2c1a4ba3446727aull}},  // Old Carlton
    {361, {0xe6ff54476d9d3965ull, 0x58545e463e22b3efull, 0xc1868984bb9fa839ull}},  // Open Spider
    {362, {0xafcec472e28076b3ull, 0x4708c9f13323bf41ull, 0xbcfe24fcb0941a93ull}},  // Opera
    {363, {0xcce50465d5af1cf9ull, 0x08ca16733855a505ull, 0xb8c6c2ab8c9a2613ull}},  // Opus
    {364, {0x5bc16d9216cdc5d1ull, 0xed994405b9ed6ed9ull, 0x34e7bd218cee6cd3ull}},  // Orbiter
    {365, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Ordered Suits
    {366, {0x45d26d5bcedeca29ull, 0x8f41c6dada4552b9ull, 0xf59547f5c5ca9ab5ull}},  // Osmosis
    {367,
     {0x765c20c4ea7079edull, 0x341d54d4f5fae50full, 0x4b26d927d179300full}},  // Osmotic Freecell
    {368, {0xb7ae02d706e7074eull, 0x15cbdb4e2346fadeull, 0x8302f6ae7a5ab630ull}},  // Other Family
    {369, {0x968245823e4f8898ull, 0xb58575a3f1645b42ull, 0x4fde48c67c271c02ull}},  // Outback
    {370, {0x86a219c319745896ull, 0x010e3adc63d7a87aull, 0xcd13ba630452db52ull}},  // Overpass
    {371, {0xbc918511bece7aeeull, 0xfa3c4651ed7663eeull, 0x00e1249b42709266ull}},  // Pair Freecell
    {372, {0x36fc2ae5836ccc00ull, 0x6f60506f139df83eull, 0x6043fbc9cfa2dbb4ull}},  // Pairs 2
    {373, {0x6b404e6632fec47eull, 0xb57082663b153b40ull, 0x9be2589d487f01a8ull}},  // Pairs Up
    {374, {0x18812bb780bab69eull, 0x2be9179353018204ull, 0x2daf3893e15c3feeull}},  // Pantagruel
    {375, {0x7bac94de09241eebull, 0xa770c62fe15bd81full, 0x49a3afa4506ddc63ull}},  // Pas Seul
    {376, {0x531d498ba8e69ed6ull, 0x1da6868a2e63ebecull, 0xbc0dfab98bcb1970ull}},  // Patient Pairs
    {377, {0x42312b82a2e09914ull, 0x7543a9486405479cull, 0xdc25e74bc8da813cull}},  // Patriarchs
    {378, {0x2bfff702b67fc041ull, 0x90033d35ee0a7e5dull, 0xc177b5e6773d6dbdull}},  // Peek
    {379, {0xc89dd3b6ea007754ull, 0x55fd29d4ca23d9c0ull, 0x6e51b5fd2b6ba5c6ull}},  // Pelican
    {380, {0x3013c08c513ad6a3ull, 0x51651d018a11a7a3ull, 0xc619a5ef916df6bbull}},  // Penelope's Web
    {381, {0xc89dd3b6ea007754ull, 0x55fd29d4ca23d9c0ull, 0x6e51b5fd2b6ba5c6ull}},  // Penguin
    {382, {0xc89dd3b6ea007754ull, 0x55fd29d4ca23d9c0ull, 0x6e51b5fd2b6ba5c6ull}},  // Penguin II
    {383, {0xb7ae02d706e7074eull, 0x15cbdb4e2346fadeull, 0x8302f6ae7a5ab630ull}},  // Perseverance
    {384, {0x33ac8487707048dbull, 0x3895ecefad271a0bull, 0x22aea5bc1704d2dbull}},  // Petal
    {385, {0x5766871084633860ull, 0x17d8fc04f70eef24ull, 0xdf3a9de3211c55b4ull}},  // Pharaohs
    {386, {0x8eecb6e24a78c446ull, 0xe45f22d8668b722eull, 0x258ca692ed55223eull}},  // Piano
    {387, {0x47fd508847779c47ull, 0x684581c1d1536d83ull, 0xba90d4ad93305fddull}},  // Piccolo
    {388,
     {0x9c5af4b264ac0262ull, 0xfc7f7af9b46eb1ecull, 0xb441f679938b115cull}},  // Picture Patience
    {389,
     {0xd3841f85f3861536ull, 0xe285c29f6263d63aull,
      0xe4a176d1dfa2ae26ull}},  // Portuguese Solitaire
    {390, {0x3792eb8c85c3a5f4ull, 0x4413ebabe2f957c2ull, 0xd55ff159d85e9d7cull}},  // Presidium
    {391,
     {0x0c2c921be8f9cc07ull, 0x00448420ce525e39ull, 0xb9af9f4e8c50d427ull}},  // Prince De Galles
    {392, {0x4d002b4653850768ull, 0x0a34dd960eb956b0ull, 0xa3d40c309a7d60ccull}},  // Pyramid
    {393, {0xbf06b1865fcd9178ull, 0x21c6333b6d76cd7aull, 0x8dd04f09847fa346ull}},  // Pyramid Golf
    {394, {0x73a6407e56f5e2ffull, 0xab9609b9c640d05full, 0x26fa44a6de9dfe07ull}},  // Pyramid Seven
    {395, {0x17610063996c5787ull, 0x90f3d4069d05c38dull, 0xed4e8e97dbc4ffabull}},  // Q.C.
    {396, {0x85ae127424cfe183ull, 0x2469ef7831089721ull, 0xe68a9505f858b801ull}},  // Quadrangle
    {397,
     {0x55ad37598171ff38ull, 0xf5b04efd43eda9deull, 0x88a3a45dac38c1a6ull}},  // Quadruple Canfield
    {398, {0x46a9e72e3e6e02f3ull, 0xe46d21f0a3d5690bull, 0x467f936d23681c57ull}},  // Queen Alberta
    {399, {0xefd89a93084b0d68ull, 0x7f21fce06c2c3d0cull, 0x806baac54bc30630ull}},  // Queen Of Italy
    {400, {0x46a9e72e3e6e02f3ull, 0xe46d21f0a3d5690bull, 0x467f936d23681c57ull}},  // Queen Victoria
    {401, {0x7bac94de09241eebull, 0xa770c62fe15bd81full, 0x49a3afa4506ddc63ull}},  // Rachel
    {402, {0x59bda2bbd9a619cbull, 0xabd99124a04197a7ull, 0xb40f4e91b7c04761ull}},  // Racing Aces
    {403, {0xb47683a50adf4639ull, 0xa3d648c4e823e407ull, 0x66a27c572af930b5ull}},  // Rainbow
    {404, {0xe876020d5125401eull, 0x63d5658a00cf7214ull, 0x887c2a8bcbf2b62aull}},  // Rainbow Fan
    {405, {0x554bc5e8bfddc30full, 0x4632439a22304b5full, 0x220c28976c54f7fdull}},  // Raglan
    {406, {0xa17a256c7155aa38ull, 0x74ecf7714e47fea8ull, 0xb1894685107c6ed4ull}},  // Raw Prawn
    {407, {0x5c5cb99a24b62b12ull, 0x8c4bfaad0625d9f2ull, 0x9b914fb5b9b815b6ull}},  // Red and Black
    {408, {0xb58080654f314baeull, 0xd02609c05a937deaull, 0x6a2df21e4fd68518ull}},  // Repair
    {409, {0xd9752706ad397f97ull, 0xc73914c6a821c11bull, 0x21d50bdd08bd1f4bull}},  // Reserves
    {410,
     {0x771bf27142e15cfeull, 0x4bd7529461eebf5aull, 0xe24574b0db2da05eull}},  // Reserved Fourteens
    {411,
     {0x76e0976d700f20f6ull, 0x6bae6968cef16928ull, 0x455c4a7e1c5b3a16ull}},  // Reserved Thirteens
    {412,
     {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Reverse Klondike
    {413, {0x322ec714e3f28d1cull, 0xa0cb3df8d3f677eaull, 0x6d6e63cdfef35c8eull}},  // Robert
    {414, {0xb04745854b0ede14ull, 0x8b0151cb42b602d4ull, 0x7826999a792ad520ull}},  // Rock Garden
    {415, {0xad47fe995b0b69a6ull, 0xdc3ed0a7f63caa7cull, 0xc1f99577ad22b8b4ull}},  // Roman Patience
    {416, {0xac3eda0370954f4cull, 0x30a6e8fa2d66a7c4ull, 0x7f988c0b539f4ceeull}},  // Roosevelt
    {417, {0x546dcccab3d3fc18ull, 0xca00ffb84f32bd10ull, 0x6a5eec70688b361cull}},  // Rouge Et Noir
    {418, {0xb58934d131acca2dull, 0x0af7701317ccbe41ull, 0xdfa716b5d17b8509ull}},  // Royal Aids
    {419,
     {0x359f24eeee83a456ull, 0x3b548b88f27a9d14ull, 0x502ace9952378934ull}},  // Royal Cotillion
    {420, {0x5ebebedef9c1be2cull, 0x0220746e3c2cad96ull, 0xc0439593671fc7caull}},  // Royal Family
    {421, {0x660ec75a6aff0c1eull, 0x7c057bac8557071eull, 0xaa70ad843191ee66ull}},  // Royal FreeCell
    {422,
     {0xef6a9affe7b56ef8ull, 0x2aa5123f6a9a1852ull, 0x8cb59e096774b410ull}},  // Royal Rendezvous
    {423, {0x359f24eeee83a456ull, 0x3b548b88f27a9d14ull, 0x502ace9952378934ull}},  // Royalton
    {424,
     {0x4e4889e48abd0160ull, 0x658f6d6bf885aa06ull, 0x68e11117e0ef1818ull}},  // Russian Solitaire
    {425, {0xd3841f85f3861536ull, 0xe285c29f6263d63aull, 0xe4a176d1dfa2ae26ull}},  // S
    {426, {0xee3ee96a70063fd9ull, 0x17b45a768a7d446dull, 0x7025836585b640ddull}},  // San Juan Hill
    {427, {0xb0b6247c24c30ceeull, 0xb088b914d1f81f66ull, 0x7957e7af8115a7acull}},  // Scorpion
    {428,
     {0x1ccacb2864cc35a8ull, 0x18ff38e6e5f61180ull, 0xb539a6fa3ac6c244ull}},  // Scorpion 1 Suit
    {429, {0x6de7c9b6d455aa39ull, 0x43077a772ba60ecdull, 0x0524190dc9b238c5ull}},  // Scorpion II
    {430, {0x35342e324b7d1eabull, 0xe5141874c68fb98full, 0x2d4479fe8d30d3adull}},  // Scorpion Head
    {431, {0xb0b6247c24c30ceeull, 0xb088b914d1f81f66ull, 0x7957e7af8115a7acull}},  // Scorpion Tail
    {432,
     {0xfb7c7fb5d47ad14eull, 0x89ae641816f2add0ull, 0x05e2da649c054570ull}},  // Scorpion Towers
    {433,
     {0xe666b97267457030ull, 0x0160b5969c192cc2ull, 0xe4898f8c53103ec6ull}},  // Scotch Patience
    {434, {0x610c98a758229e3eull, 0xd4a548e6bf8e0ca6ull, 0x923ec64291b002daull}},  // Sea Spider
    {435,
     {0x135014fbb5f71368ull, 0x947133ea5aa20d14ull, 0x2811556da536d992ull}},  // Seahaven Towers
    {436, {0x3236d57c12c050abull, 0x444f0ee7cbfb6315ull, 0x3df1a9222c9e8d17ull}},  // Senate
    {437, {0x0d42dd572a9efc49ull, 0xf723e3ca5de9d7fdull, 0x53c1ce33f0318fd9ull}},  // Sept Piles
    {438, {0x86546b1cf2d18ac5ull, 0xa854bffbc529d3ebull, 0x1de8379cdb96268full}},  // Seven by Five
    {439, {0x468ee6fd83c90379ull, 0x516b00be4cb0ca17ull, 0xd856329b3bdca353ull}},  // Seven By Four
    {440, {0x24af31e0fbfa3380ull, 0x26c379d92de019deull, 0x643b7d7e2e447842ull}},  // Seven By Seven
    {441, {0x906a2671d7e568ffull, 0x582e6d1d93fd8d29ull, 0x245d3abe178501ebull}},  // Seven Devils
    {442, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Seven Steps
    {443, {0x812765b7dcfae6deull, 0x4c355ad3395662f4ull, 0xfc4dd82b3c426c70ull}},  // Shady Lanes
    {444, {0xe666b97267457030ull, 0x0160b5969c192cc2ull, 0xe4898f8c53103ec6ull}},  // Shamrocks
    {445, {0xd812aec5938bb89cull, 0x758f18523dccdf78ull, 0xf9e8ac0b40524698ull}},  // Sheaf
    {446,
     {0x72fe0e34e574650aull, 0xc2bf0458387971b2ull, 0x165566ddf000fc2eull}},  // Short Impatience
    {447, {0x2bd930ffacb4cb15ull, 0x8dd46dab84b960a7ull, 0xf45d33837cb20c19ull}},  // Short Freecell
    {448,
     {0x5566ff6d47aff1f4ull, 0xfcacca371873aea4ull, 0xfd232d0d9c7b0104ull}},  // Short Solitaire
    {449,
     {0xa17a256c7155aa38ull, 0x74ecf7714e47fea8ull, 0xb1894685107c6ed4ull}},  // Shrimp Cocktail
    {450, {0x4d3e82a7a39d932bull, 0xecec47bace90e957ull, 0x97a6f8ec1d61e84full}},  // Siberia
    {451, {0xa5b599acc1648e0bull, 0x7528a483428473abull, 0x7e524c17e5b41ea1ull}},  // Signora
    {452, {0x21462e0ace2e02bbull, 0x360b84e89485b9c7ull, 0x5b2fe610e4e86c81ull}},  // Simbad
    {453,
     {0x0fdb524dd9fe85b6ull, 0x8c3b402b9d26ef40ull, 0xd3b444d0b3dce33cull}},  // Simple Alternations
    {454, {0x3bb41f2ba30bcf5bull, 0xba748f4e3da3105bull, 0xa900cf759ad6fc93ull}},  // Simple Cell
    {455, {0x301f6970f17e3807ull, 0x7ee0b07df664949bull, 0xeffafa24a8933993ull}},  // Simple Pairs
    {456, {0xb41b925031c37118ull, 0xea72d1c4b7570bceull, 0x11fa3ad271110894ull}},  // Simple Simon
    {457, {0xcb049d450585ebffull, 0x09c82f1ad9615b89ull, 0x7e9e527be4acc29full}},  // Simple Snake
    {458, {0xe408067fe6e5e9edull, 0x552140871156e2fbull, 0xb241178c9d0ba551ull}},  // Simple Spark
    {459, {0x5bc16d9216cdc5d1ull, 0xed994405b9ed6ed9ull, 0x34e7bd218cee6cd3ull}},  // Simplicity
    {460,
     {0xfba695e94cb2f04dull, 0xc8d9f016d6f0fe4dull, 0xc4ecc1ae8eaa8cf7ull}},  // Single Interchange
    {461, {0x3ec696054cf6aa60ull, 0x0c374f2121ac3d10ull, 0xea9bea8dd9d7df74ull}},  // Single Rail
    {462, {0x23dada364551e10full, 0xbb9bfc13a97fb531ull, 0x1424862e82f220b1ull}},  // Sir Tommy
    {463, {0x5ddb3efb87ca193dull, 0x7a3733b1e0b11e23ull, 0x8b960f0e7b7579f5ull}},  // Sly Fox
    {464, {0x45d26d5bcedeca29ull, 0x8f41c6dada4552b9ull, 0xf59547f5c5ca9ab5ull}},  // Smart Osmosis
    {465, {0xcb049d450585ebffull, 0x09c82f1ad9615b89ull, 0x7e9e527be4acc29full}},  // Snake
    {466, {0x7e76675d262ce23dull, 0x5be922820a105975ull, 0xd30c265b0211305full}},  // Solid Square
    {467, {0xdefc6bea30827ad2ull, 0x549786b3e63680c0ull, 0x1f23ee0854cfb702ull}},  // Somerset
    {468, {0x56695e2a06bae63bull, 0x67b05c2ee52636cbull, 0xd6a05a281c04b449ull}},  // Spaire
    {469,
     {0xeeab9ea756ec9c60ull, 0x40bf26120c8ff81aull, 0x50752c287794d562ull}},  // Spanish Patience
    {470, {0x2ffb5d6753cb5a51ull, 0xe0d741bf937f21adull, 0xe21233b2a4688ac9ull}},  // Spartacus
    {471, {0x81141911fc142699ull, 0x5fa47f2c504ec1fbull, 0x8eb7ef9fba8018e1ull}},  // Spider
    {472, {0x94c79ca608b60ce7ull, 0x84cca3a80da9291full, 0x823f225f4ea409abull}},  // Spider 1 Suit
    {473, {0x59c44c2b111e8c97ull, 0x1ee0bb29c662a05bull, 0x99696457a109e541ull}},  // Spider 2 Suits
    {474, {0x3bb41f2ba30bcf5bull, 0xba748f4e3da3105bull, 0xa900cf759ad6fc93ull}},  // Spidercells
    {475, {0xcea1419926ab07bcull, 0x8e6173a4d9393a4cull, 0x02025737f773adcaull}},  // Spiderette
    {476, {0x8c9f1df4f55aa1a7ull, 0x81508ed56296e0b5ull, 0xbae4cab6be168bc9ull}},  // Spidike
    {477, {0xa327329285306b57ull, 0xb35af7dcabd407afull, 0xfe0df95bf62b7a81ull}},  // Spike
    {478, {0x39bbec75191e1a85ull, 0x7c4e305dd0df8b7full, 0xbe8a274b41f1051dull}},  // Squared Away
    {479, {0x033651c3242f0bfeull, 0xa31b6f30712c8dbaull, 0x544f6881bc1b17aeull}},  // Stalactites
    {480, {0x3ec696054cf6aa60ull, 0x0c374f2121ac3d10ull, 0xea9bea8dd9d7df74ull}},  // Star
    {481, {0xc262255bc9bcda4aull, 0x012c9d629910f176ull, 0xb65c145c0e524cdcull}},  // Stay-at-home
    {482, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Step By Step
    {483, {0x34b6e2761e363a5aull, 0x018366a38f6d8812ull, 0xa0df8fe5db26703eull}},  // Steps
    {484, {0x506cfa6c229f843eull, 0x073f30cef7af03faull, 0xc2c1a4ba3446727aull}},  // Steve
    {485, {0x6eaf94bc497d886aull, 0x0dfa4cf5d3cbdf38ull, 0x8f03cfd483cc2022ull}},  // Stonewall
    {486, {0xa327329285306b57ull, 0xb35af7dcabd407afull, 0xfe0df95bf62b7a81ull}},  // Stop Light
    {487, {0x6ef3ad6c80d1af57ull, 0xc867a748220dd0cbull, 0x5eb3303c4fc588bfull}},  // Storehouse
    {488, {0x6450099f158a1a95ull, 0x4c990f039eef1919ull, 0xdadf271c686b820dull}},  // Strategy 7
    {489, {0x592ca3ed610b81e0ull, 0x08a6d9e9446556d2ull, 0x4291d6cde3b85f34ull}},  // Streets
    {490, {0xa0df72c04d657e90ull, 0x0de6c41374927118ull, 0x95adf646c7615514ull}},  // Strip
    {491,
     {0x2bd930ffacb4cb15ull, 0x8dd46dab84b960a7ull, 0xf45d33837cb20c19ull}},  // Stripped Freecell
    {492,
     {0x3013c08c513ad6a3ull, 0x51651d018a11a7a3ull, 0xc619a5ef916df6bbull}},  // Streets and Alleys
    {493, {0xdeb9ab2194eba517ull, 0x11975a8bee034305ull, 0xd6785293c6a9f00dull}},  // Sultan
    {494,
     {0x710a53ee576d26b3ull, 0xd6126f85621816b3ull,
      0xd860ba202ce67615ull}},  // Super Challenge Freecell
    {495,
     {0xd44e5a0d618b5f22ull, 0xd9905a5430526aa4ull, 0x3a05fb2d6cd19708ull}},  // Super Flower Garden
    {496,
     {0x566f1f3064822911ull, 0x08a42ffc175e545full, 0x33e008deaf8b2e07ull}},  // Superior Canfield
    {497,
     {0x566f1f3064822911ull, 0x08a42ffc175e545full,
      0x33e008deaf8b2e07ull}},  // Superior Canfield II
    {498, {0x89741416dc6f7279ull, 0x3348b84ce82c3017ull, 0x76251302f124bad9ull}},  // Take Fourteen
    {499, {0xcea1419926ab07bcull, 0x8e6173a4d9393a4cull, 0x02025737f773adcaull}},  // Tarantella
    {500, {0x0660ee46ea05cc3bull, 0x01abf1daf3e4d3b3ull, 0x199c5a1fa09966f9ull}},  // Tarantula
    {501, {0x841c3877492c1199ull, 0x5ccab1afe5261e7bull, 0x272a370ad80a8755ull}},  // Ten By One
    {502, {0xa10e329bc868119bull, 0xbf4e7cdcbb47e1bbull, 0xd7419b1e4c4ad717ull}},  // Termites
    {503, {0xefd89a93084b0d68ull, 0x7f21fce06c2c3d0cull, 0x806baac54bc30630ull}},  // Terrace
    {504, {0xd7d1468db7694dc0ull, 0x96e96e7ea9ba088cull, 0xcd60229032dd20c2ull}},  // The Wish
    {505, {0x4378e39ae0bf92acull, 0x259db823003b76c8ull, 0x39cdfaa39f05a07aull}},  // The Wish II
    {506,
     {0xea0a0df179a72db1ull, 0x070c78d2f13c17f9ull, 0x4c84b3f491abd567ull}},  // Thieves Of Egypt
    {507, {0x3f2de7cd438ac968ull, 0x2cbfd317dbec662eull, 0x60d2f4ae995db076ull}},  // Thirteens
    {508, {0x5797be4200cf72b5ull, 0xc61eb8dfc26a9e2dull, 0x7dc9afba5b13f3b7ull}},  // Thirty
    {509, {0x98a8141715bb1eb5ull, 0xc5b48875223c18f0ull, 0x8470991062e44675ull}},  // Thirty-Six
    {510,
     {0x5a664bf5e9f72c1cull, 0x07984ca12a0d575aull, 0xc3ef8aca8e22eca2ull}},  // Three Blind Mice
    {511, {0x27a19594842c40a7ull, 0xeb172a1f3fbaf3a7ull, 0xdb3151875b75b32full}},  // Three Cells
    {512, {0x17e5db9016541627ull, 0x5a9d308053b7da03ull, 0xb1d7c31647017f7dull}},  // Three Demons
    {513,
     {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Thumb and Pouch
    {514, {0xb69d95bc623818d4ull, 0xd8d68b47b15d5b94ull, 0x4c0e807b80eae5eaull}},  // Timber Hawk
    {515, {0xb3f0b3f2a560ed20ull, 0x1f526faf563bef8aull, 0x71e4571d1f04d144ull}},  // Tick
    {516, {0x919deec1b2f65c7bull, 0x8d1aae51125f1bbdull, 0x9479cb2f476c5243ull}},  // Titanic
    {517, {0x4d002b4653850768ull, 0x0a34dd960eb956b0ull, 0xa3d40c309a7d60ccull}},  // Tomb
    {518, {0x53e0b532e6f374abull, 0x1a916d6a321e222full, 0x8df813cec483a269ull}},  // Tornado
    {519, {0x862ceacc7b309262ull, 0x7df4ffb0cfca57deull, 0xd5ba994dcd0dd510ull}},  // Tournament 3
    {520, {0xb413ccfc5503ed5dull, 0xb1014afe2c811191ull, 0xe1b326bb1eb715e1ull}},  // Tower of Hanoi
    {521, {0x135014fbb5f71368ull, 0x947133ea5aa20d14ull, 0x2811556da536d992ull}},  // Towers
    {522,
     {0x2b4677a1d42b3721ull, 0xbaa5b68ba6fe5ba9ull, 0x1d783cf572e0718full}},  // Trapdoor Spider
    {523,
     {0xa763b04cd250634full, 0xba2a53091cb2235dull,
      0x697543a7dc89f45full}},  // Trapdoor Spider 1 Suit
    {524,
     {0x286adb0570335ff3ull, 0x8bb4d01eb97af923ull,
      0x3bed3aea2d2c3f8dull}},  // Trapdoor Spider 2 Suits
    {525, {0xc2772855f6f545d7ull, 0x337a098faaa91df9ull, 0xf6d7e3b0f46af3c7ull}},  // Trefoil
    {526, {0x6d6d4a80c9ad3f93ull, 0x90beaaa613a8bce9ull, 0xaa5055316e563f1bull}},  // Trevi Garden
    {527, {0x26520a9c42bfdf5aull, 0xaa5ba6c73615da60ull, 0xcad619e6cec3e3aeull}},  // Tri Peaks
    {528, {0x0979e845a064245cull, 0xbfa25330980f9028ull, 0x2934e6ac29ccf6a8ull}},  // Triple Agnes
    {529,
     {0xfc63ed6938f42895ull, 0xd6cdcc605ddb3919ull, 0x75e37d4d38366d8full}},  // Triple Canfield
    {530, {0xb60ee231ea270a28ull, 0xc18bb4b8842a346eull, 0x64cd7521f41324f6ull}},  // Triple Dispute
    {531,
     {0x57baebf659cae39bull, 0xc5b04ef804608f45ull, 0x440cd2ca06f93e55ull}},  // Triple Easthaven
    {532,
     {0x7684ba93fef4abe6ull, 0x5e9bc3fcc737e46aull, 0x712d480ea9b7d9bcull}},  // Triple Interchange
    {533,
     {0x6d946493a6ecf684ull, 0x02808f3c87744fccull, 0x4d4d90cdc4a0206aull}},  // Triple Fourteens
    {534,
     {0x74e189921e030a3dull, 0x078b5f0f3c7436b5ull, 0xa986e6f5582c12f5ull}},  // Triple Freecell
    {535,
     {0x4faa7a7ef4f8e87bull, 0xb24d4895d39d7749ull, 0x77ed19c5c7b80e67ull}},  // Triple Scorpion II
    {536, {0x791288b0df679372ull, 0x26078cfad2a35376ull, 0xe601e5bc8cc8d90eull}},  // Troika II
    {537, {0x15ba759a3c23b6dcull, 0x5c26c1fe5d424136ull, 0x77f871338f45fe64ull}},  // Trusty Twelve
    {538, {0x16d0ec74bfe30127ull, 0x0e76fe58253f8f53ull, 0xe805befdea194cbfull}},  // Trusty Twenty
    {539, {0x0be8dfce8a2d5752ull, 0xac048ec0240b580cull, 0xd447a1aefb088bb4ull}},  // Turncoats
    {540, {0x8e65c9b708809484ull, 0xfde850fdb4622386ull, 0xc40ad13587dfe7c6ull}},  // Tuxedo
    {541, {0x812765b7dcfae6deull, 0x4c355ad3395662f4ull, 0xfc4dd82b3c426c70ull}},  // Twilight Zone
    {542, {0xf0db8b3c2cde7901ull, 0xeddeacf09ad7146full, 0xbb6035d2e8b7eafbull}},  // Twin Queens
    {543, {0x0660ee46ea05cc3bull, 0x01abf1daf3e4d3b3ull, 0x199c5a1fa09966f9ull}},  // Twister
    {544, {0x8c9f1df4f55aa1a7ull, 0x81508ed56296e0b5ull, 0xbae4cab6be168bc9ull}},  // Twistike
    {545, {0xbc918511bece7aeeull, 0xfa3c4651ed7663eeull, 0x00e1249b42709266ull}},  // Two Cells
    {546, {0x4d4de75b391b463eull, 0xe43549c6c60423eaull, 0x62068a32d67003a0ull}},  // Two Pyramids
    {547, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Two Ways
    {548, {0xbb32fb1befe918dfull, 0xda0ed42168ad7ecfull, 0x3dbc31fe4aed2481ull}},  // Two Ways 3
    {549,
     {0x4e4889e48abd0160ull, 0x658f6d6bf885aa06ull, 0x68e11117e0ef1818ull}},  // Ukrainian Solitaire
    {550, {0x180924b77949494eull, 0xbf339063f0d306eeull, 0x141a734ba955b66aull}},  // Uncle Tom
    {551, {0x34f7a57a6c627365ull, 0x7f4066728cac6e4dull, 0x2507cc1b775cc825ull}},  // Unlimited
    {552, {0xbc918511bece7aeeull, 0xfa3c4651ed7663eeull, 0x00e1249b42709266ull}},  // Up or Down
    {553, {0x6ed3e3f80cae9c43ull, 0xa49010cf525457d9ull, 0xb3003eacf6cf4cb3ull}},  // Usk
    {554,
     {0xa90cfe20126f7807ull, 0x4a6380892f7bf9e9ull, 0x7ac3ca4a63691fa3ull}},  // Variegated Canfield
    {555, {0x94f32b493fb6b131ull, 0x891357bb08a79dc9ull, 0x77b1d34bf9fc0eedull}},  // Versailles
    {556, {0x3f22a11288a15a11ull, 0x96bd43addfaa9967ull, 0x4eb0a372651f46d9ull}},  // Vertical
    {557,
     {0xa7d16e001bf77362ull, 0x9d3d1aa3d8b59e62ull, 0x7d3306eb3baa164aull}},  // Vertical Freecell
    {558, {0x0d572d0c7070a73aull, 0xb3e668ed399cb9baull, 0x42075eb4c11345f0ull}},  // Wasp Baby
    {559, {0xb60935e57572254aull, 0xa7f2cc02c6c141d0ull, 0xd1c825fa2e25cc3aull}},  // Waterloo
    {560, {0xf459cb440ef2e109ull, 0x751b09565445ff27ull, 0x89dc1bc180673d9bull}},  // Wave Motion
    {561, {0xeeab9ea756ec9c60ull, 0x40bf26120c8ff81aull, 0x50752c287794d562ull}},  // Welsh Patience
    {562, {0x3745b7f3268f6eaaull, 0xc1b2cc3d1ba5311cull, 0xc5db715b89b74d74ull}},  // Westcliff
    {563, {0xf9e4a32f1e26e518ull, 0x59a6a87d7fcae322ull, 0x750f26afb80ba52eull}},  // Whitehead
    {564, {0xaf49deb267080539ull, 0xc4094c994522681bull, 0xa9a3b967deec76ffull}},  // Whitehorse
    {565, {0xe6ff54476d9d3965ull, 0x58545e463e22b3efull, 0xc1868984bb9fa839ull}},  // White Spider
    {566, {0xb2ba87842ebf1316ull, 0x64f945ff86e95334ull, 0xad72eab57c49122cull}},  // Windmill
    {567, {0xa0df72c04d657e90ull, 0x0de6c41374927118ull, 0x95adf646c7615514ull}},  // Wolfpack
    {568, {0x3162ac6cbd498227ull, 0x6293992119c304e7ull, 0xffc7473cb9982759ull}},  // Wolf Spider
    {569,
     {0x500e10e929d73457ull, 0x1880b8b63f4026ffull, 0x530765d332711a7full}},  // Wolf Spider 1 Suit
    {570,
     {0x21db79eb19743097ull, 0x289169da832f669bull, 0x68e62279eaaff9adull}},  // Wolf Spider 2 Suits
    {571, {0x3b4a7bc93c8a3de2ull, 0x659dbbdec61df57eull, 0xaba79603c22fdee4ull}},  // Wood
    {572,
     {0x3013c08c513ad6a3ull, 0x51651d018a11a7a3ull, 0xc619a5ef916df6bbull}},  // Yankee Cannonball
    {573, {0x4e4889e48abd0160ull, 0x658f6d6bf885aa06ull, 0x68e11117e0ef1818ull}},  // Yukon
    {574, {0x022e3ee05eafd326ull, 0x1f073ae66ded3e76ull, 0x40d29230a8b0554cull}},  // Yukon 1 Suit
    {575, {0x10cf7647647741b0ull, 0xf873ae56a87d833eull, 0xb1664830e405a0a8ull}},  // Yukon Freecell
    {576, {0xe6341a86fb2698d3ull, 0x8ab670758ffe099bull, 0x415129d5be20d483ull}},  // Zodiac
    {577,
     {0x1b71cd6df1b34f17ull, 0xe343505b52761619ull, 0x00f7b7b429af1d57ull}},  // Blind Patience 1
    {578, {0xab459f0ff1d2de4eull, 0x51bca137e22999c6ull, 0xef04818f43791ffcull}},  // Demon Fan
};

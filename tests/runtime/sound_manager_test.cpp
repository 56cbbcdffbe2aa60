// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime_fixture.h"

namespace {

using SoundTest = RuntimeTest;

TEST_F(SoundTest, EachEffectSoundsOncePerFrame) {
  AppSoundManager* sm = AppSoundManager::Get();
  data->soundOn = 1;
  // Names go in without an extension; the output records them with ".ogg" added.
  EXPECT_NE(sm->PlayEffect("sound_cardthrow", false), SOUND_NOT_PLAYED);
  EXPECT_EQ(sm->PlayEffect("sound_cardthrow", false), SOUND_NOT_PLAYED);
  EXPECT_NE(sm->PlayEffect("sound_error", false), SOUND_NOT_PLAYED);
  ASSERT_EQ(audio.played, (std::vector<std::string>{"sound_cardthrow.ogg", "sound_error.ogg"}));
  // Only the refused repeat wrote a volume: the two effects that started left no entry, so the
  // list holds a single 1.0.
  EXPECT_EQ(audio.volumes, std::vector<float>{1.0f}) << "a repeat reapplies the setting";
  EXPECT_FALSE(audio.lastLoop);
  EXPECT_EQ(audio.lastPitch, 1.0f);
  EXPECT_EQ(audio.lastPan, 0.0f);
  EXPECT_EQ(audio.lastGain, 1.0f);

  // Sound off: effects still start, the repeat sets the volume to 0.
  data->soundOn = 0;
  // Reset opens a new sound frame but leaves the recording alone, so the count below is the two
  // earlier starts plus one.
  sm->Reset();
  EXPECT_NE(sm->PlayEffect("sound_cardthrow", false), SOUND_NOT_PLAYED);
  EXPECT_EQ(sm->PlayEffect("sound_cardthrow", false), SOUND_NOT_PLAYED);
  EXPECT_EQ(audio.played.size(), 3u);
  EXPECT_EQ(audio.volumes.back(), 0.0f);

  // Clear also forgets what has sounded, so the name just refused starts again with no Reset
  // between.
  sm->Clear();
  EXPECT_NE(sm->PlayEffect("sound_cardthrow", false), SOUND_NOT_PLAYED);
}

TEST_F(SoundTest, NamesThatDoNotFitThe32ByteBufferPlayNothing) {
  AppSoundManager* sm = AppSoundManager::Get();
  const std::string fits(27, 'a');  // + ".ogg" + terminator = 32
  EXPECT_NE(sm->PlayEffect(fits.c_str(), false), SOUND_NOT_PLAYED);
  const std::string tooLong(28, 'b');
  // 28 letters, ".ogg" and the terminator make 33 bytes, one too many; the name is refused, not
  // cut short.
  EXPECT_EQ(sm->PlayEffect(tooLong.c_str(), false), SOUND_NOT_PLAYED);
  EXPECT_EQ(sm->PlayEffect(nullptr, false), SOUND_NOT_PLAYED);
  EXPECT_EQ(audio.played, std::vector<std::string>{fits + ".ogg"});
}

TEST_F(SoundTest, InitPreloadsTheFifteenEffectsInOrder) {
  AppSoundManager* sm = AppSoundManager::Get();
  sm->Init();
  ASSERT_EQ(audio.preloaded.size(), 15u);
  EXPECT_EQ(audio.preloaded[0], "sound_cardthrow.ogg");
  // Five other effects fill indexes 0 to 4, so score sound n sits at index 4 + n.
  EXPECT_EQ(audio.preloaded[4], "sound_error.ogg");
  EXPECT_EQ(audio.preloaded[5], "sound_score1.ogg");
  EXPECT_EQ(audio.preloaded[14], "sound_score10.ogg");
  sm->stopallEffect();
  sm->setEffectsVolume(0.5f);
  EXPECT_EQ(audio.stops, 1);
  EXPECT_EQ(audio.volumes.back(), 0.5f);
}

// Eleven cards arriving on a foundation one frame after another climb
// through the ten score sounds and stay on the tenth.
TEST_F(SoundTest, FoundationChainClimbsToTheTenthScoreSound) {
  startReplay(47, 5);
  data->autoPlayOff = 1;
  std::string error;
  ASSERT_TRUE(loadTableText(
      *board, "pile 0 foundation :\npile 4 tableau : JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH\n", &error))
      << error;
  board->effectsOn = true;
  board->scoreCombo = 0;
  // Each pass takes the last card of pile 4, from AH up to JH. The inner loop drains the events so
  // that a card has landed before the next is picked. Without a new frame each pass, the eleventh
  // card's sound_score10 would be refused as a repeat of the tenth's.
  for (int i = 0; i < 11; ++i) {
    logic->Update();  // a new sound frame
    board->animMove1(0, 4, board->cell(4).len - 1, 2, false);
    while (!logic->events.empty()) logic->Update();
  }
  std::vector<std::string> scores;
  // Other sounds may be recorded during the moves, so only the score sounds are compared.
  for (const std::string& f : audio.played)
    if (f.rfind("sound_score", 0) == 0) scores.push_back(f);
  std::vector<std::string> expected;
  for (int n = 1; n <= 10; ++n) expected.push_back("sound_score" + std::to_string(n) + ".ogg");
  expected.push_back("sound_score10.ogg");
  EXPECT_EQ(scores, expected);
  EXPECT_EQ(board->cell(0).len, 11);
  EXPECT_EQ(effects.explosions.size(), 11u);

  // Two arrivals in one frame: the second asks in vain.
  board->scoreCombo = 9;
  ASSERT_TRUE(loadTableText(*board, "pile 1 foundation :\npile 5 tableau : 2D AD\n", &error))
      << error;
  // Both moves must follow this one Update. From a combo of 9 the first arrival asks for the tenth
  // sound, and the second, held at the tenth, asks for the same name.
  audio.played.clear();
  logic->Update();
  // Index 1 is AD, the end card; 2D at index 0 follows it.
  board->move1(1, 5, 1);
  board->move1(1, 5, 0);
  EXPECT_EQ(audio.played, std::vector<std::string>{"sound_score10.ogg"});
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Platform services: files, audio, open-URL, host bridge, trace log; and the harness.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/fixtures.h"
#include "platform/harness.h"
#include "platform/platform.h"

namespace platform {
namespace {

TEST(Files, WritableDirectoryEndsInASeparatorAndExists) {
  Harness h;
  FileUtils& f = FileUtils::Get();
  std::string dir = h.tempDir() + "save/here";
  f.setWritablePath(dir);
  // Two levels, "save" and "here", are missing beforehand, so setting the path has to create the
  // parents as well. Callers can then append a file name directly to what getWritablePath()
  // returns.
  EXPECT_EQ(f.getWritablePath(), dir + "/");
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  f.setWritablePath(dir + "/");
  EXPECT_EQ(f.getWritablePath(), dir + "/");  // not doubled
}

TEST(Files, AssetNamesResolveUnderTheResourceRoot) {
  Harness h;
  FileUtils& f = FileUtils::Get();
  f.setResourceRoot("/assets");
  EXPECT_EQ(f.fullPathForFilename("font.fnt"), "/assets/font.fnt");
  // An absolute path is kept as given; only relative names are put under the root.
  EXPECT_EQ(f.fullPathForFilename("/abs/font.fnt"), "/abs/font.fnt");
  f.setResourceRoot("");
  EXPECT_EQ(f.fullPathForFilename("font.fnt"), "font.fnt");
  std::string out;
  // A missing file is reported by the return value, which callers must check before using the
  // output string.
  EXPECT_FALSE(f.readFile(h.tempDir() + "none", out));
}

TEST(Audio, TheSilentPlayerRecordsWhatWasPlayed) {
  Harness h;
  AudioPlayer& a = AudioPlayer::Get();
  a.preloadEffect("sound_cardthrow.ogg");
  a.setEffectsVolume(0);
  // The volume is taken when the sound starts: this record keeps 0 although the volume is raised
  // afterwards.
  unsigned first = a.playEffect("sound_cardthrow.ogg", false, 1.0f, 0.0f, 1.0f);
  a.setEffectsVolume(3);  // clamped
  unsigned second = a.playEffect("sound_error.ogg", true, 0.5f, -1, 0.25f);
  a.pauseAllEffects();
  a.resumeAllEffects();
  a.stopAllEffects();
  // The harness gives access to the same player that AudioPlayer::Get() returned, with its records
  // exposed.
  SilentAudioPlayer& s = h.audio();
  EXPECT_EQ(s.preloaded, (std::vector<std::string>{"sound_cardthrow.ogg"}));
  ASSERT_EQ(s.played.size(), 2u);
  EXPECT_EQ(s.played[0].file, "sound_cardthrow.ogg");
  EXPECT_EQ(s.played[0].volume, 0);  // muted effects still play, at volume 0
  // A volume of 3 is cut to 1, the top of the range.
  EXPECT_EQ(s.played[1].volume, 1);
  EXPECT_TRUE(s.played[1].loop);
  EXPECT_EQ(s.played[1].pan, -1);
  // The gain is recorded apart from the effects volume. The two are not multiplied into one
  // number.
  EXPECT_EQ(s.played[1].gain, 0.25f);
  EXPECT_NE(first, second);
  for (unsigned id : {first, second}) {
    EXPECT_NE(id, 0u);
    EXPECT_NE(id, 0xFFFFFFFFu);  // reserved by callers for "not played"
  }
  EXPECT_EQ(s.pauseAllCount, 1);
  EXPECT_EQ(s.resumeAllCount, 1);
  EXPECT_EQ(s.stopAllCount, 1);
}

TEST(Services, OpenUrlHeadlessIsRecordedNotOpened) {
  Harness h;
  // The call reports success even though no browser is started, so the game takes its normal path
  // in a test.
  EXPECT_TRUE(openURL("https://example.invalid/app"));
  EXPECT_EQ(openedURLs(), (std::vector<std::string>{"https://example.invalid/app"}));
}

TEST(HostBridge, CallsReachTheHostAndCallbacksReachTheGame) {
  Harness h;
  HostBridge& b = HostBridge::Get();
  EXPECT_FALSE(b.callStaticVoidMethod("Host", "loadInterstitialAdJNI", "()V"));  // no host yet
  auto host = std::make_unique<RecordingHost>(std::vector<std::string>{"loadInterstitialAdJNI"});
  // The bridge takes ownership of the host, so a plain pointer is kept to read its record. It is
  // used only until the next setHost() below puts another host in its place.
  RecordingHost* rec = host.get();
  b.setHost(std::move(host));
  EXPECT_TRUE(b.callStaticVoidMethod("Host", "loadInterstitialAdJNI", "()V"));
  EXPECT_FALSE(b.callStaticVoidMethod("Host", "fireInterstitialAdJNI", "()V"));  // host lacks it
  // The method that the host lacks was refused and left no trace in its record.
  EXPECT_EQ(rec->calls, (std::vector<std::string>{"loadInterstitialAdJNI"}));

  int loaded = 0;
  // The opposite direction: the game registers a handler by name and the host calls it. An unknown
  // name gives false and runs nothing.
  b.registerNativeMethod("NativeonAdLoaded", [&] { ++loaded; });
  EXPECT_TRUE(b.invokeNativeMethod("NativeonAdLoaded"));
  EXPECT_FALSE(b.invokeNativeMethod("NativeUnknown"));
  EXPECT_EQ(loaded, 1);

  b.setHost(std::make_unique<LoggingHost>());
  EXPECT_TRUE(b.callStaticVoidMethod("Host", "fireInterstitialAdJNI", "()V"));
  // The logging host accepts the method that the recording host refused, and writes class, method
  // and signature as one line.
  EXPECT_EQ(h.logLines().back(), "host: Host.fireInterstitialAdJNI()V");
}

TEST(TraceLog, QuietUnlessAskedButAlwaysSeenByTheSink) {
  Harness h;
  setTraceEnabled(false);
  // Each capture has to be read before the next begins, since the test library allows one capture
  // of stderr at a time.
  testing::internal::CaptureStderr();
  log("AppGameScene::init()");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  setTraceEnabled(true);
  testing::internal::CaptureStderr();
  log("step %d", 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "step 2\n");
  setTraceEnabled(false);
  // The sink gets both messages, the one logged while tracing was off included, formatted and
  // without the newline that stderr gets.
  EXPECT_EQ(h.logLines(), (std::vector<std::string>{"AppGameScene::init()", "step 2"}));
}

TEST(HarnessTools, FindsNodesByTagPathAndReadsLabels) {
  Harness h;
  // The font has to be on disk before the label that uses it is created.
  ASSERT_TRUE(fixtures::writeBlockFont(h.tempDir(), "font.fnt", 1));
  auto scene = Scene::create();
  auto layer = Layer::create();  // untagged levels in between are looked through
  auto menu = Menu::create();
  auto button = Node::create();
  auto mark = Label::createWithBMFont("font.fnt", "muted");
  scene->addChild(layer);
  layer->addChild(menu, 2, 11);
  menu->addChild(button, 0, 1001);
  button->addChild(mark, 0, 100);
  auto decoy = Node::create();
  layer->addChild(decoy, 0, 100);  // nearer to the scene than the mark
  h.run(scene);
  // Each tag is looked for at any depth below the match before it, so a path may skip levels.
  // Starting from 1001 leads past the decoy, which hangs elsewhere under the layer.
  EXPECT_EQ(h.find({1001, 100}), mark.get());
  // With the tag alone the shallower node wins: the decoy is two levels below the scene and the
  // mark four.
  EXPECT_EQ(h.find({100}), decoy.get());
  EXPECT_EQ(h.find({11, 1001, 100}), mark.get());
  EXPECT_EQ(h.find({11, 5}), nullptr);
  EXPECT_EQ(h.labelText({1001, 100}), "muted");
  EXPECT_EQ(h.labelText({11}), "");  // not a label
  // A path that leads nowhere reads as empty text, the same answer as for a node without text.
  EXPECT_EQ(h.labelText({999}), "");
}

}  // namespace
}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
// The tablorum program: its command line, its scripts, a headless run that
// writes screenshots, and the real window under a virtual X server.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "app/game/options.h"
#include "app/game/script.h"
#include "app/game/window_settings.h"
#include "catalogue/language.h"
#include "platform/event.h"

namespace fs = std::filesystem;

namespace {

// Holds what one finished run left behind. A status of -1 means the shell itself did not exit
// normally. A game killed by a signal usually shows up as 128 plus the signal number, so neither
// case can pass for the 0, 1 or 2 the tests expect.
struct GameRun {
  std::string out, err;
  int status = -1;
};

class ProgramTest : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    static int counter = 0;
    dir = fs::temp_directory_path() /
          ("tablorum-program-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
  }
  static std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Runs the game with `env` before it (e.g. "DISPLAY="), its player data in
  // a scratch home.
  GameRun run(const std::string& args, const std::string& env = "",
              const std::string& wrapper = "") {
    const std::string command = "cd '" + dir.string() + "' && env HOME='" + dir.string() +
                                "' XDG_DATA_HOME='" + (dir / "home").string() + "' " + env + " " +
                                wrapper + " '" TABLORUM_GAME "' " + args + " > out 2> err";
    GameRun r;
    int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(dir / "out");
    r.err = slurp(dir / "err");
    return r;
  }
  // Starts the game in the background as run() would; its output goes to
  // out2 and err2. The process id is the game's own.
  pid_t start(const std::string& args) {
    const std::string command = "cd '" + dir.string() + "' && exec env HOME='" + dir.string() +
                                "' XDG_DATA_HOME='" + (dir / "home").string() +
                                "' '" TABLORUM_GAME "' " + args + " > out2 2> err2";
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return pid;
  }
  // Waits up to `seconds` for `ready`.
  template <class F>
  static bool waitFor(F ready, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!ready()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }
  static std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Width and height of a PNG, or 0 x 0.
  static std::pair<int, int> pngSize(const fs::path& p) {
    SDL_Surface* s = IMG_Load(p.c_str());
    if (!s) return {0, 0};
    std::pair<int, int> size{s->w, s->h};
    SDL_FreeSurface(s);
    return size;
  }
};

TEST(Script, ReadsEveryCommandAndNamesTheFirstBadLine) {
  std::vector<game::ScriptCommand> c;
  std::string error;
  ASSERT_TRUE(game::parseScript(
      "# a comment\n\nwait 3\ntap 10 20\ndrag 1 2 3.5 4\npress 5 6\nmove 7 8\nrelease 9 10\n"
      "key back\nscreenshot a.png\nresize 640 480\nquit\r\n",
      c, error))
      << error;
  ASSERT_EQ(c.size(), 10u);
  EXPECT_EQ(c[0].kind, game::ScriptCommand::Wait);
  EXPECT_EQ(c[0].count, 3);
  EXPECT_EQ(c[2].kind, game::ScriptCommand::Drag);
  EXPECT_FLOAT_EQ(c[2].x2, 3.5f);
  EXPECT_EQ(c[7].file, "a.png");
  EXPECT_EQ(c[9].kind, game::ScriptCommand::Quit);

  const std::pair<const char*, const char*> bad[] = {
      {"wait\n", "line 1: wait takes"},
      {"wait -3\n", "line 1: wait takes"},
      {"sleep 600001\n", "line 1: sleep takes"},
      {"tap 1\n", "line 1: tap takes a point"},
      {"tap x 2\n", "line 1: tap takes a point"},
      {"wait 1\ndrag 1 2 3\n", "line 2: drag takes"},
      {"key home\n", "line 1: key takes"},
      {"type\n", "line 1: type takes"},
      {"wheel 1 2\n", "line 1: wheel takes"},
      {"screenshot\n", "line 1: screenshot takes"},
      {"resize 10 10\n", "line 1: resize takes"},
      {"jump 1 2\n", "line 1: unknown command 'jump'"},
      {"tap 1e30 2\n", "line 1: tap takes a point"},
  };
  ASSERT_TRUE(game::parseScript(
      "key left\nkey U\ntype free cell\\b\nhover 1 2\nwheel 3 4 -2\nsleep 250\n", c, error))
      << error;
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[5].kind, game::ScriptCommand::Sleep);
  EXPECT_EQ(c[5].count, 250);
  EXPECT_EQ(c[0].count, platform::keys::kLeft);
  EXPECT_EQ(c[1].count, platform::keys::letter('u'));
  EXPECT_EQ(c[2].kind, game::ScriptCommand::Type);
  EXPECT_EQ(c[2].file, "free cell\b");
  EXPECT_EQ(c[3].kind, game::ScriptCommand::Hover);
  EXPECT_FLOAT_EQ(c[4].x2, -2);
  for (auto [text, why] : bad) {
    EXPECT_FALSE(game::parseScript(text, c, error)) << text;
    EXPECT_EQ(error.rfind(why, 0), 0u) << text << " -> " << error;
  }
}

// The window's kept place and size: read back as written; what a damaged
// file holds wrongly is left out, not guessed; a first window fits the screen.
TEST(WindowSettings, KeptPlaceAndSizeReadBackAndDamageIsLeftOut) {
  game::WindowSettings s;
  s.placed = true;
  s.x = -20;
  s.y = 35;
  s.width = 1300;
  s.height = 700;
  s.fullscreen = true;
  const game::WindowSettings back = game::parseWindowSettings(game::formatWindowSettings(s));
  EXPECT_TRUE(back.placed);
  EXPECT_EQ(std::vector<int>({back.x, back.y, back.width, back.height}),
            std::vector<int>({-20, 35, 1300, 700}));
  EXPECT_TRUE(back.fullscreen);

  const struct {
    const char* text;
    bool placed;
    int width;
    bool fullscreen;
  } damaged[] = {
      {"", false, 0, false},
      {"\x01\xff garbage\nwidth\n", false, 0, false},
      {"x 10\nwidth 900\n", false, 0, false},                     // no y, no height
      {"x 10\ny 20\nwidth 99999\nheight 500\n", true, 0, false},  // too large
      {"width 800 600\nheight 500\nfullscreen 2\n", false, 0, false},
      {"width 800\nheight 500\nfullscreen 1\n", false, 800, true},
  };
  for (const auto& d : damaged) {
    const game::WindowSettings w = game::parseWindowSettings(d.text);
    EXPECT_EQ(w.placed, d.placed) << d.text;
    EXPECT_EQ(w.width, d.width) << d.text;
    EXPECT_EQ(w.fullscreen, d.fullscreen) << d.text;
  }

  int w = 0, h = 0;
  game::defaultWindowSize(1366, 738, w, h);  // a 1366 x 768 screen less its panel
  EXPECT_LE(w, 1366);
  EXPECT_LE(h, 738 * 9 / 10);
  EXPECT_GT(w, h);
  game::defaultWindowSize(1920, 1050, w, h);
  EXPECT_EQ(std::vector<int>({w, h}), std::vector<int>({1152, 648}));
  w = 3000, h = 2000;
  game::fitWindowSize(1366, 738, w, h);
  EXPECT_EQ(std::vector<int>({w, h}), std::vector<int>({1366, 738}));
}

TEST(Options, ReadTheCommandLineAndRefuseWhatTheyDoNotKnow) {
  auto parse = [](std::vector<const char*> args, game::Options& o, std::string& error) {
    args.insert(args.begin(), "tablorum");
    args.push_back(nullptr);  // argv ends in a null pointer
    return game::parseOptions(int(args.size()) - 1, const_cast<char**>(args.data()), o, error);
  };
  game::Options o;
  std::string error;
  ASSERT_TRUE(parse({"--headless", "--frames", "12", "--size", "1280x720", "--data-dir", "/d",
                     "--assets", "/a", "--script", "s"},
                    o, error));
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 12);
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 720);
  EXPECT_EQ(o.dataDir, "/d");
  // --opt=value as --opt value, unique abbreviations, and -- ending the
  // options (the game takes no operands).
  game::Options e;
  ASSERT_TRUE(
      parse({"--headl", "--frames=12", "--size=1280x720", "--data-dir=/d", "--game=Klondike", "--"},
            e, error))
      << error;
  EXPECT_TRUE(e.headless);
  EXPECT_EQ(e.frames, 12);
  EXPECT_EQ(e.width, 1280);
  EXPECT_EQ(e.dataDir, "/d");
  EXPECT_EQ(e.game, "Klondike");
  const struct {
    std::vector<const char*> args;
    const char* said;
  } bad[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-1"}, "--frames takes a whole number of frames, not '-1'"},
      {{"--frames=ten"}, "--frames takes a whole number of frames, not 'ten'"},
      {{"--size", "450"}, "--size takes WIDTHxHEIGHT in pixels (64 to 8192 each), not '450'"},
      {{"--size", "0x800"}, "--size takes WIDTHxHEIGHT in pixels (64 to 8192 each), not '0x800'"},
      {{"--size", "450x99999"},
       "--size takes WIDTHxHEIGHT in pixels (64 to 8192 each), not '450x99999'"},
      {{"--data-dir", ""}, "--data-dir needs a directory"},
      {{"--data-dir="}, "--data-dir needs a directory"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--bogus"}, "unknown or ambiguous argument '--bogus'"},
      {{"-x"}, "unknown argument '-x'"},
      {{"play"}, "stray argument 'play'"},
      {{"--", "--headless"}, "stray argument '--headless'"},
  };
  for (const auto& b : bad) {
    game::Options x;
    error.clear();
    EXPECT_FALSE(parse(b.args, x, error)) << b.args[0];
    EXPECT_EQ(error, b.said) << b.args[0];
  }
}

// The assets (and the message catalogues) of a build tree are used only when
// the program runs from it; an installed program takes
// <prefix>/share/tablorum/assets even with a stray assets folder where the
// build tree's would be.
TEST(Options, AssetsAreTheInstalledOnesUnlessTheProgramRunsFromItsBuildTree) {
  const fs::path root =
      fs::temp_directory_path() / ("tablorum-assets-" + std::to_string(::getpid()));
  fs::remove_all(root);
  auto assets = [](const fs::path& dir) {
    fs::create_directories(dir);
    std::ofstream(dir / "font.fnt") << "info";
    std::ofstream(dir / "applogo.png") << "png";
    return dir;
  };
  const fs::path installed = assets(root / "usr" / "share" / "tablorum" / "assets");
  assets(root / "assets");  // stray, two levels above /usr/games
  fs::create_directories(root / "usr" / "games");
  EXPECT_EQ(game::findAssets("", (root / "usr" / "games").string()), installed.string());

  const fs::path build = root / "build" / "release";
  const fs::path built = assets(build / "assets");
  fs::create_directories(build / "src" / "app");
  EXPECT_TRUE(game::findAssets("", (build / "src" / "app").string()).empty())
      << "without its CMakeCache.txt a folder is no build tree";
  std::ofstream(build / "CMakeCache.txt") << "#";
  EXPECT_EQ(game::findAssets("", (build / "src" / "app").string()), built.string());

  // The message catalogues are looked for by the same rule.
  fs::create_directories(root / "usr" / "share" / "locale");
  fs::create_directories(root / "locale");  // stray
  fs::create_directories(build / "locale");
  EXPECT_EQ(findLocaleDir((root / "usr" / "games").string()),
            (root / "usr" / "share" / "locale").string());
  EXPECT_EQ(findLocaleDir((build / "src" / "app").string()), (build / "locale").string());

  // The real build tree, and a directory given that holds nothing.
  EXPECT_FALSE(game::findAssets("", fs::path(TABLORUM_GAME).parent_path().string()).empty());
  EXPECT_TRUE(game::findAssets("/nonexistent", "").empty());
  fs::remove_all(root);
}

TEST_F(ProgramTest, HelpVersionAndMisuse) {
  GameRun help = run("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
  EXPECT_NE(help.out.find("screenshot FILE.png"), std::string::npos);
  GameRun version = run("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("tablorum ", 0), 0u);
  EXPECT_NE(version.out.find("\nLicense GPLv3+: GNU GPL version 3 or later"), std::string::npos);
  GameRun bad = run("--frames many");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err,
            "tablorum: --frames takes a whole number of frames, not 'many'\n"
            "Try 'tablorum --help'.\n");
  write("bad.txt", "wait 1\nfly 2 3\n");
  GameRun script = run("--headless --script bad.txt");
  EXPECT_EQ(script.status, 2);
  EXPECT_NE(script.err.find("line 2: unknown command 'fly'"), std::string::npos);
  GameRun missing = run("--headless --script nothing.txt");
  EXPECT_EQ(missing.status, 2);
  GameRun assets = run("--headless --assets /nonexistent");
  EXPECT_EQ(assets.status, 1);
  EXPECT_NE(assets.err.find("pictures"), std::string::npos);
}

TEST_F(ProgramTest, GameStartsStraightIntoANamedOrNumberedGame) {
  // By name, any case: a new deal of Klondike (291) is saved at the end.
  auto savedGame = [&] {
    // The backslash is part of the file's name here, not a directory separator.
    std::ifstream hisc(dir / "data" / "\\hisc.scr", std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(hisc)), std::istreambuf_iterator<char>());
    // The size check protects the fixed offsets below, and the pair -1, -1 matches no expected
    // result.
    if (b.size() != 137364u) return std::make_pair(-1, -1);
    // The game index is stored low byte first: 291 is 35 + 1 * 256. The casts matter where char is
    // signed, as the byte for 243 would otherwise read as -13.
    return std::make_pair(int(uint8_t(b[6252])) | int(uint8_t(b[6253])) << 8, int(b[137353]));
  };
  ASSERT_EQ(run("--headless --frames 200 --data-dir data --game kLoNdIkE").status, 0);
  EXPECT_EQ(savedGame(), std::make_pair(291, 0));
  // By index: Freecell, entry 243.
  ASSERT_EQ(run("--headless --frames 200 --data-dir data --game 243").status, 0);
  // This run reuses the data directory of the previous one, so the saved 291 must have been
  // replaced.
  EXPECT_EQ(savedGame(), std::make_pair(243, 0));
  // An unknown name: exit 2 and the closest names; nothing is started.
  GameRun r = run("--headless --frames 200 --data-dir other --game Freecel");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("no game is named 'Freecel'"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Freecell"), std::string::npos) << r.err;
  // The missing directory shows that the name is refused before any player data is created.
  EXPECT_FALSE(fs::exists(dir / "other"));
  GameRun index = run("--headless --game 1023");
  EXPECT_EQ(index.status, 2);
  EXPECT_NE(index.err.find("no game that can be played"), std::string::npos) << index.err;
  EXPECT_NE(run("--help").out.find("--game NAME|INDEX"), std::string::npos);
}

TEST_F(ProgramTest, WithoutADisplayItSaysSoAndPointsToHeadless) {
  // Emptying these variables keeps the desktop session running the tests from lending the game a
  // display.
  GameRun r = run("--frames 1", "DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, AHeadlessScriptPlaysIntoTheGameAndSavesScreenshots) {
  // The first wait lets the logo screen pass before the menu is captured. The tap is a fixed point
  // for a 450x800 frame, so a change to the intro's length or the menu's layout means adjusting
  // these numbers.
  write("s.txt",
        "wait 170\nscreenshot menu.png\ntap 160 278\nwait 40\nscreenshot game.png\n"
        "key back\nwait 20\nscreenshot pause.png\n");
  GameRun r = run("--headless --script s.txt --size 450x800 --data-dir data");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(pngSize(dir / "menu.png"), std::make_pair(450, 800));
  EXPECT_EQ(pngSize(dir / "pause.png"), std::make_pair(450, 800));
  // New was pressed: a game is saved in progress in the data directory.
  std::ifstream hisc(dir / "data" / "\\hisc.scr", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(hisc)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 137364u);
  EXPECT_EQ(bytes[137353], 0);               // finished: 0, a game in progress
  // One byte is enough here because 47 is below 256.
  EXPECT_EQ(int(uint8_t(bytes[6252])), 47);  // curGame
  // A failing screenshot is an error.
  write("t.txt", "screenshot /nonexistent/dir/x.png\n");
  // The script parses correctly and fails only while running, hence 1 and not 2.
  EXPECT_EQ(run("--headless --script t.txt --data-dir data").status, 1);
}

// The real window, under a virtual X server: a script, a resize, screenshots.
TEST_F(ProgramTest, TheWindowRunsAScriptUnderAVirtualDisplayAndFollowsAResize) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb-run is missing: scripts/deps.sh installs the Debian package xvfb";
  write("w.txt",
        "wait 170\nscreenshot tall.png\ntap 160 278\nwait 30\nresize 800 450\nwait 5\n"
        "screenshot wide.png\nquit\n");
  // The X, GL and D-Bus libraries keep a few allocations to the end: not ours.
  GameRun r = run("--script w.txt --size 450x800 --data-dir data",
                  "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0",
                  "xvfb-run -a -s '-screen 0 1280x1024x24'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(pngSize(dir / "tall.png"), std::make_pair(450, 800));
  ASSERT_EQ(pngSize(dir / "wide.png"), std::make_pair(800, 450));
  // The table fills the wide window: felt from edge to edge, no black bars.
  SDL_Surface* s = IMG_Load((dir / "wide.png").c_str());
  ASSERT_NE(s, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  auto pixel = [&](int x, int y) {
    return static_cast<Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x] & 0xFFFFFF;
  };
  EXPECT_NE(pixel(10, 225), 0u);
  EXPECT_NE(pixel(400, 225), 0u);
  EXPECT_NE(pixel(790, 440), 0u);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
  EXPECT_TRUE(fs::exists(dir / "data" / "\\hisc.scr"));  // saved when the window closed
}

// A script is a regular file of bounded size: a device read for ever, or a
// directory taken for an empty script, is refused before the game starts.
TEST_F(ProgramTest, AScriptMustBeARegularFileOfBoundedSize) {
  fs::create_directory(dir / "scripts");
  std::ofstream(dir / "huge.txt").close();
  fs::resize_file(dir / "huge.txt", (16u << 20) + 1);  // sparse: no disk taken
  struct Case {
    const char* script;
    const char* says;
  };
  for (const Case c :
       {Case{"/dev/zero", "is not a regular file"}, Case{"scripts", "is a directory"},
        Case{"huge.txt", "longer than 16 MiB"}, Case{"absent.txt", "does not exist"}}) {
    SCOPED_TRACE(c.script);
    const GameRun r = run(std::string("--headless --data-dir data --script ") + c.script);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

// One game per data directory: a second copy says the game is already
// running there and exits without touching a file (not even the first
// one's temporary). The first ends on a closed terminal's SIGHUP as on
// SIGTERM, saving; a later start removes the temporary a copy left.
TEST_F(ProgramTest, TwoCopiesOnOneDataDirectory) {
  const pid_t first = start("--headless --frames 100000000 --data-dir data");
  ASSERT_GT(first, 0);
  ASSERT_TRUE(waitFor(
      [&] {
        return fs::exists(dir / "data" / "\\record.scr") && fs::exists(dir / "data" / "\\hisc.scr");
      },
      30));
  const fs::path temporary = dir / "data" / "\\hisc.scr.tmp-zzzzzzzzzz";
  std::ofstream(temporary) << "a save in progress";
  std::map<std::string, std::string> before;
  for (const auto& e : fs::directory_iterator(dir / "data"))
    if (e.is_regular_file()) before[e.path().filename()] = bytesOf(e.path());

  const GameRun second = run("--headless --frames 10 --data-dir data");
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(second.err.find("already running with the data directory"), std::string::npos)
      << second.err;
  std::map<std::string, std::string> after;
  for (const auto& e : fs::directory_iterator(dir / "data"))
    if (e.is_regular_file()) after[e.path().filename()] = bytesOf(e.path());
  EXPECT_EQ(after, before);

  ASSERT_EQ(::kill(first, SIGHUP), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << slurp(dir / "err2");
  EXPECT_TRUE(fs::exists(temporary));
  EXPECT_EQ(run("--headless --frames 1 --data-dir data").status, 0);
  EXPECT_FALSE(fs::exists(temporary)) << "stale once no copy runs";
}

// The game in progress is saved as it is played: killed outright after a
// few moves, the next start finds the deal and its moves.
TEST_F(ProgramTest, AGameKilledAfterItsMovesKeepsThem) {
  std::string script = "wait 170\ntap 160 278\nwait 120\n";
  for (int x : {76, 114, 151, 188, 226, 263, 300})
    script +=
        "tap " + std::to_string(x) + " 150\nwait 40\ntap " + std::to_string(x) + " 360\nwait 40\n";
  write("moves.txt", script + "wait 1000000\n");
  const pid_t game = start("--headless --script moves.txt --data-dir data");
  ASSERT_GT(game, 0);
  const fs::path hisc = dir / "data" / "\\hisc.scr";
  auto field = [](const std::string& b, size_t at) {
    int32_t v = 0;
    if (b.size() == 137364) std::memcpy(&v, b.data() + at, 4);
    return v;
  };
  // The log grows as the moves are played, then stays: every move has settled.
  std::string last;
  int steady = 0;
  const bool settled = waitFor(
      [&] {
        const std::string now = bytesOf(hisc);
        steady = now == last && field(now, 137332) > 0 ? steady + 1 : 0;
        last = now;
        return steady >= 25;
      },
      60);
  ::kill(game, SIGKILL);
  ::waitpid(game, nullptr, 0);
  ASSERT_TRUE(settled) << "the moves never reached the disk";
  const std::string saved = bytesOf(hisc);
  ASSERT_EQ(saved.size(), 137364u);
  EXPECT_EQ(saved[137352], 1);  // dealt
  EXPECT_EQ(saved[137353], 0);  // not finished: a game in progress
  EXPECT_GT(field(saved, 137360), 0) << "its move count";
  EXPECT_EQ(field(saved, 137336), field(saved, 137332)) << "every move, none undone";
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game_choice.h"

#include <algorithm>
#include <cstring>

#include "catalogue/board_type.h"
#include "catalogue/game_type.h"
#include "catalogue/language.h"
#include "catalogue/lookup.h"
#include "screens/main_menu_scene.h"
#include "store/game_data.h"

namespace {

// A text field of a description, which may fill its bytes without a terminator.
template <size_t N>
std::string field(const char (&f)[N]) {
  return std::string(f, strnlen(f, N));
}

// The category words that are no game's name, for the message catalogue.
[[maybe_unused]] constexpr const char* CATEGORY_WORDS[] = {
    // TRANSLATORS: the chooser's heading of the games of no family.
    N_("Other"),
    // TRANSLATORS: the chooser's heading of the games won by pairing cards off.
    N_("Pairing"),
};

}  // namespace

// The other functions here filter through this test, so it must accept any int, including the -1
// that an empty stored slot turns into.
bool choosableGame(int game) {
  if (game < 0 || game >= CATALOGUE_SLOTS || game >= STATS_SLOTS) return false;
  const BGAMETYPE& record = BGameType[game];
  if (record.groupCount < 1 || record.cardCount <= 0) return false;
  const std::string name = field(BoardType[game].name);
  // The game runtime finds the game by its description's name.
  return !name.empty() && findGameType(name.c_str()) == &record;
}

std::vector<int> choosableGames() {
  std::vector<int> out;
  for (int g = 0; g < CATALOGUE_SLOTS; ++g)
    if (choosableGame(g)) out.push_back(g);
  return out;
}

std::string gameName(int game) {
  if (game < 0 || game >= CATALOGUE_SLOTS) return {};
  return field(BoardType[game].name);
}

std::string gameCategory(int game) {
  if (game < 0 || game >= CATALOGUE_SLOTS) return {};
  std::string t = field(BoardType[game].type);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  // Trailing spaces are gone by now, so a type made only of blanks also counts as "Other".
  return t.empty() ? "Other" : t;
}

int gameForNewDeal() {
  // The store keeps index + 1, with 0 for no choice. That 0 becomes -1 here, fails the test and
  // leads to the featured game.
  const int chosen = AppGameData::Get()->chosenGame - 1;
  return choosableGame(chosen) ? chosen : AppMainMenuScene::FEATURED_GAME;
}

void chooseGame(int game, bool keepSaved) {
  AppGameData* g = AppGameData::Get();
  if (!choosableGame(game)) return;
  g->chosenGame = int16_t(game + 1);
  // The recent list: this game first, the others after it in their order.
  int16_t* recent = g->recentGames;
  // Built in a separate array, since writing in place would overwrite entries still to be read. If
  // 5, 9, 3 are stored and game 8 is chosen, the list becomes 9, 5, 3; when it is full, the oldest
  // entry drops out.
  int16_t list[RECENT_GAMES];
  int n = 0;
  list[n++] = int16_t(game + 1);
  for (int i = 0; i < RECENT_GAMES && n < RECENT_GAMES; ++i)
    if (recent[i] > 0 && recent[i] != game + 1) list[n++] = recent[i];
  for (int i = 0; i < RECENT_GAMES; ++i) recent[i] = i < n ? list[i] : 0;

  const bool inProgress = g->curGame == game && g->dealt && !g->finished;
  g->selGame = game;
  g->replayDeal = 0;
  // The deal survives only when the caller asks for it and this very game is dealt and unfinished.
  // Otherwise the flag is cleared, so the old deal no longer counts as in progress.
  if (!(keepSaved && inProgress)) g->dealt = 0;
}

std::vector<int> recentGames() {
  std::vector<int> out;
  for (int16_t r : AppGameData::Get()->recentGames) {
    const int game = r - 1;
    // Drops empty slots, games that cannot be played and repeats, keeping the most recent first.
    if (choosableGame(game) && std::find(out.begin(), out.end(), game) == out.end())
      out.push_back(game);
  }
  return out;
}

bool isFavourite(int game) {
  if (game < 0 || game >= STATS_SLOTS) return false;
  // One bit for each game, eight to a byte: game 19 is bit 3 of byte 2.
  return (AppGameData::Get()->favouriteGames[game / 8] >> (game % 8)) & 1;
}

void setFavourite(int game, bool on) {
  if (game < 0 || game >= STATS_SLOTS) return;
  uint8_t& byte = AppGameData::Get()->favouriteGames[game / 8];
  const uint8_t bit = uint8_t(1u << (game % 8));
  byte = on ? uint8_t(byte | bit) : uint8_t(byte & ~bit);
}

std::vector<int> favouriteGames() {
  std::vector<int> out;
  // A stored bit alone is not enough, as it may belong to an entry that cannot be played.
  for (int g = 0; g < STATS_SLOTS; ++g)
    if (isFavourite(g) && choosableGame(g)) out.push_back(g);
  return out;
}

int gameFromArgument(const std::string& text, std::string& error) {
  // Nine digits at most keep std::stoi within a 32-bit int; a longer run of digits is looked up as
  // a name.
  if (!text.empty() && text.size() <= 9 &&
      text.find_first_not_of("0123456789") == std::string::npos) {
    const int index = std::stoi(text);
    if (choosableGame(index)) return index;
    error = "catalogue entry " + text + " is no game that can be played (" +
            std::to_string(choosableGames().size()) + " games can)";
    return -1;
  }
  const int index = findGameIndex(text.c_str());
  // choosableGame() also turns away an index outside the catalogue, so a failed lookup needs no
  // test of its own.
  if (!text.empty() && choosableGame(index)) return index;
  error = "no game is named '" + text + "'";
  std::vector<std::string> names;
  // Eight names are requested but at most five kept, which leaves spares for those that cannot be
  // played.
  for (int g : closestGameNames(text.c_str(), 8))
    if (choosableGame(g) && names.size() < 5) names.push_back(gameName(g));
  if (!names.empty()) {
    error += "; the closest names are: ";
    for (size_t i = 0; i < names.size(); ++i) error += (i ? ", " : "") + names[i];
  }
  return -1;
}

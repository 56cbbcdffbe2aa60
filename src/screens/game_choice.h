// SPDX-License-Identifier: GPL-3.0-or-later
// Which games the player may choose, which one New deals, and the player's
// recent and favourite games, kept in the store's chooser area.
#pragma once

#include <string>
#include <vector>

// A catalogue entry with a record that deals cards and a description that
// names it: a game the chooser lists and --game accepts.
bool choosableGame(int game);
// Every choosable game, in catalogue order (found anew each time: the
// catalogue only grows).
std::vector<int> choosableGames();

// The game's name and category word from its description. The category is
// mostly a family's name, a game's name that stays as it is in every language;
// the few words that are not names are translated (tr() of the category).
std::string gameName(int game);
std::string gameCategory(int game);

// The game New deals: the one last chosen, else the featured game.
int gameForNewDeal();

// Makes `game` the next game screen's game and remembers it as chosen and
// recent. With `keepSaved`, a game in progress of the same game is
// continued; otherwise the next game screen deals it afresh.
void chooseGame(int game, bool keepSaved);

// The recent games, latest first (choosable ones only).
std::vector<int> recentGames();
bool isFavourite(int game);
void setFavourite(int game, bool on);
std::vector<int> favouriteGames();

// The game a command line names: a catalogue index or a name in any case.
// -1 with `error` saying why (for an unknown name, the closest names).
int gameFromArgument(const std::string& text, std::string& error);

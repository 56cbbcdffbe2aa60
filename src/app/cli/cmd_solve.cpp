// SPDX-License-Identifier: GPL-3.0-or-later
// solve and survey: the solver on one deal, and on a range of seeds in
// parallel. The output of solve replays in tablorum-cli play as it stands.

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/cli/common.h"
#include "solver/solver.h"
#include "solver/survey.h"

namespace {

// Runs the solver in three ways: cmdSolve on one table, cmdDealWinnable on successive seeds until
// one is solved, and cmdSurvey on a range of seeds over several threads. Each first checks its
// arguments, sets its own default time limit, lets parseLimits replace what was given, and then
// asks playableGame, so no solving starts on bad input. A bad argument returns the usage code, an
// unplayable game returns 1. In cmdSolve the same SolverTable passes through playActions and then
// into solve.
constexpr double MAX_SECONDS_LIMIT = 86400;
constexpr uint64_t MAX_STATES_LIMIT = 1000000000;
// deal --winnable tries this many seeds from the one given.
constexpr uint32_t WINNABLE_TRIES = 1000;

// deal GAME --winnable --seed N [--max-states K] [--max-seconds S]: --winnable
// is a flag, the others take values.
bool checkWinnableOptions(const Args& args, int& exitCode) {
  // checkArguments expects GAME followed by name and value pairs, so a flag without a value would
  // shift every later pair. It is taken out before the rest is checked.
  Args rest;
  for (const std::string& a : args)
    if (a != "--winnable") rest.push_back(a);
  // Exactly one word should have gone: "12 --winnable --seed 5" has 4 words and leaves 3, while a
  // second --winnable makes 5 and still leaves 3.
  if (rest.size() + 1 != args.size()) {
    exitCode = usageError("--winnable is given twice");
    return false;
  }
  return checkArguments(rest, {"--seed", "--max-states", "--max-seconds"}, exitCode);
}

bool parseSeconds(const std::string& text, double& value) {
  // strtod alone would also take signs, exponents, leading spaces, "inf" and "nan"; this character
  // test shuts them out. Text such as "1.2.3" passes here and is refused by the end test below.
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return errno == 0 && end && *end == 0 && std::isfinite(value) && value > 0 &&
         value <= MAX_SECONDS_LIMIT;
}

bool parseStates(const std::string& text, uint64_t& value) {
  // Ten digits always fit in 64 bits, so strtoull cannot overflow and its errno need not be read.
  // A value like 9999999999 gets this far and is refused by the range test.
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  value = std::strtoull(text.c_str(), nullptr, 10);
  return value >= 1 && value <= MAX_STATES_LIMIT;
}

// --max-states and --max-seconds, where given.
bool parseLimits(const Args& args, SolveLimits& limits, int& exitCode) {
  // An option that is absent leaves its limit as the caller set it, so defaults must be assigned
  // before this call.
  std::string text;
  if (findOption(args, "--max-states", text) && !parseStates(text, limits.maxStates)) {
    exitCode = usageError("--max-states wants a number from 1 to " +
                          std::to_string(MAX_STATES_LIMIT) + ", not '" + text + "'");
    return false;
  }
  if (findOption(args, "--max-seconds", text) && !parseSeconds(text, limits.maxSeconds)) {
    exitCode =
        usageError("--max-seconds wants a number above 0 and up to 86400, not '" + text + "'");
    return false;
  }
  return true;
}

// The game of a command, which must be one tablorum-cli play can deal.
bool playableGame(int game) {
  if (playableEntry(game)) return true;
  std::fprintf(stderr,
               "tablorum-cli: game %d has no description naming a game with piles to deal\n", game);
  return false;
}

// Carries out on `table` the actions read from `in`, as tablorum-cli play
// would; false (after saying which line) on a line that is not one or on an
// action the table refuses.
bool playActions(std::istream& in, const std::string& name, SolverTable& table) {
  // Lines before a refused one have already changed the table, so a caller must not go on with it
  // after false.
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    SolverAction a;
    // parseAction answers in three ways: "skip" for a line to pass over, an empty string when `a`
    // holds an action, or the reason the line is not one. Each test below runs only while no
    // reason has been found.
    const std::string why = parseAction(line, a);
    if (why == "skip") continue;
    std::string refused = why;
    if (refused.empty() && table.won()) refused = "the game is over";
    if (refused.empty() && table.apply(a) != SolverTable::Played::Done)
      refused = "'" + line + "' is refused on the table it meets";
    if (!refused.empty()) {
      std::fprintf(stderr, "tablorum-cli: %s line %d: %s\n", name.c_str(), lineNo, refused.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int cmdSolve(const Args& args) {
  GameSeed gs;
  int code = 0;
  if (!parseGameSeed(args, gs, code)) return code;
  if (!checkArguments(args, {"--seed", "--max-states", "--max-seconds", "--after"}, code))
    return code;
  SolveLimits limits;
  // One deal gets 60 seconds by default; the commands that try many seeds use 1 second for each.
  limits.maxSeconds = 60;
  if (!parseLimits(args, limits, code)) return code;
  if (!playableGame(gs.game)) return 1;

  SolverTable table(gs.game, gs.seed);
  std::string after;
  if (findOption(args, "--after", after)) {
    if (after == "-") {
      if (!playActions(std::cin, "standard input", table)) return 1;
    } else {
      std::ifstream file(after);
      if (!file) {
        std::fprintf(stderr, "tablorum-cli: cannot read '%s'\n", after.c_str());
        return 1;
      }
      if (!playActions(file, "'" + after + "'", table)) return 1;
    }
  }
  // The search starts from the table as --after left it, so the printed actions continue from that
  // point and not from the deal.
  const SolveResult r = solve(table, limits);
  // The first words of these four lines must stay in step with SOLVE_HEADERS in cmd_play.cpp, or
  // play would report them as unknown actions.
  std::printf("result %s\n", outcomeWord(r.outcome));
  std::printf("states %llu\n", static_cast<unsigned long long>(r.states));
  std::printf("seconds %.3f\n", r.seconds);
  std::printf("solver thoughtful: it sees every card, face-down ones included\n");
  for (const SolverAction& a : r.line) std::printf("%s\n", actionText(a).c_str());
  // The exit code is 0 whatever the outcome, so a script has to read the result line.
  return 0;
}

int cmdDealWinnable(const Args& args) {
  GameSeed gs;
  int code = 0;
  if (!parseGameSeed(args, gs, code)) return code;
  if (!checkWinnableOptions(args, code)) return code;
  SolveLimits limits;
  limits.maxSeconds = 1;
  if (!parseLimits(args, limits, code)) return code;
  if (!playableGame(gs.game)) return 1;
  // The limits apply to each seed separately: with the default of 1 second, a search that finds
  // nothing can take about 1000 seconds.
  for (uint32_t tried = 0; tried < WINNABLE_TRIES; ++tried) {
    const uint32_t seed = gs.seed + tried;  // wraps past the last seed
    SolverTable table(gs.game, seed);
    // An unsolved deal and one the solver could not settle within the limits are passed over
    // alike.
    if (solve(table, limits).outcome != SolveOutcome::Solved) continue;
    std::printf("winnable seed %u: the solver won it within %llu states and %g seconds\n", seed,
                static_cast<unsigned long long>(limits.maxStates), limits.maxSeconds);
    // The table is printed after the search, which relies on solve leaving it as it was dealt.
    std::fputs(dealText(table.board(), gs.game, seed).c_str(), stdout);
    return 0;
  }
  std::fprintf(stderr, "tablorum-cli: the solver won none of the %u seeds from %u\n",
               WINNABLE_TRIES, gs.seed);
  return 1;
}

int cmdSurvey(const Args& args) {
  if (args.empty() || args[0].rfind("--", 0) == 0)
    return usageError("missing GAME (a catalogue index or name)");
  const int game = parseGame(args[0]);
  if (game < 0) return usageError("unknown game '" + args[0] + "' (see tablorum-cli list)");
  int code = 0;
  if (!checkArguments(args, {"--seeds", "--max-states", "--max-seconds", "--threads"}, code))
    return code;
  std::string range;
  if (!findOption(args, "--seeds", range)) return usageError("missing --seeds A-B");
  // The split is at the first dash: "5-9" gives 5 and 9, and "5-5" is a single seed. "-9" fails on
  // its empty first half and "1-2-3" on "2-3", which is not all digits.
  const size_t dash = range.find('-');
  uint32_t first = 0, last = 0;
  if (dash == std::string::npos || !parseUint32(range.substr(0, dash), first) ||
      !parseUint32(range.substr(dash + 1), last) || last < first)
    return usageError("--seeds wants a range A-B of seeds with A <= B, not '" + range + "'");
  SolveLimits limits;
  limits.maxSeconds = 1;
  if (!parseLimits(args, limits, code)) return code;
  if (!playableGame(game)) return 1;

  // hardware_concurrency may return 0 when the number is not known, so at least one thread is
  // forced.
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::string threadsText;
  if (findOption(args, "--threads", threadsText)) {
    uint32_t t = 0;
    if (!parseUint32(threadsText, t) || t < 1 || t > 1024)
      return usageError("--threads wants a number from 1 to 1024, not '" + threadsText + "'");
    threads = t;
  }
  std::printf("survey %d %s seeds %u-%u max-states %llu max-seconds %g threads %u\n", game,
              BGameType[game].name, first, last, static_cast<unsigned long long>(limits.maxStates),
              limits.maxSeconds, threads);
  std::fflush(stdout);
  // Each seed is printed as it is done and then forgotten, so any range runs
  // in the same memory.
  const SurveySummary s = surveySeeds(game, first, last, limits, threads, [](const SurveyEntry& e) {
    std::printf("seed %u %s states %llu seconds %.3f actions %zu\n", e.seed, outcomeWord(e.outcome),
                static_cast<unsigned long long>(e.states), e.seconds, e.lineLength);
    // Flushing after every seed lets a reader at the end of a pipe follow a long survey while it
    // runs.
    std::fflush(stdout);
    return true;
  });
  std::printf(
      "summary solved %llu unsolved %llu unknown %llu median-seconds %.3f max-seconds %.3f\n",
      static_cast<unsigned long long>(s.solved), static_cast<unsigned long long>(s.unsolved),
      static_cast<unsigned long long>(s.unknown), s.medianSeconds, s.maxSeconds);
  return 0;
}

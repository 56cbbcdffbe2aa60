# SPDX-License-Identifier: GPL-3.0-or-later
# Tablorum: `make play` builds and starts the game, `make test` builds and runs
# every test in the release and the sanitizer builds, then builds the Debian
# package and checks it as a distribution would. Both install the Debian
# packages they need first.
PRESETS := release asan
# ctest runs the test cases on every core (each case is a test of its own).
JOBS ?= $(shell nproc)

.PHONY: all deps build play test check-package package test-release test-asan bench check-stock check-catalogue check-solver check-reliability fuzz format check-format clean

all: build

deps:
	./scripts/deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release

play: deps
	cmake --preset release
	cmake --build --preset release
	./scripts/play.sh

test: deps
	@set -e; for p in $(PRESETS); do \
	  cmake --preset $$p; \
	  cmake --build --preset $$p; \
	  ctest --preset $$p -j$(JOBS); \
	done
	./scripts/package.sh --check

# The Debian package in build/package, checked by lintian, appstreamcli,
# desktop-file-validate and man; TABLORUM_MAINTAINER='Name <address>' names
# who answers for it (and TABLORUM_HOMEPAGE, TABLORUM_STORE_PAGE its pages).
package: deps
	./scripts/package.sh

# The package's checks with a maintainer of the check's own, as make test runs them.
check-package: deps
	./scripts/package.sh --check

test-release test-asan: test-%: deps
	cmake --preset $*
	cmake --build --preset $*
	ctest --preset $* -j$(JOBS)

# Every record with groups through the torture test and the solver's check,
# reported into docs/catalogue-check.md; `make test` runs only a sample.
check-catalogue: build
	./scripts/check_catalogue.sh

# The solver over every game, seeds 1 to 20, a second each (about 35 minutes
# on three threads): the games' lines in docs/solver-sweep.tsv, the
# distribution and the games under 75% decided in docs/solver-sweep.md.
# SWEEP_SEEDS and SWEEP_SECONDS change the range and the time a deal.
SWEEP_SEEDS ?= 1-20
SWEEP_SECONDS ?= 1
check-solver: build
	TABLORUM_THREADS=$${TABLORUM_THREADS:-3} nice ./scripts/solver_sweep.sh $(SWEEP_SEEDS) $(SWEEP_SECONDS) > docs/solver-sweep.tsv
	{ echo "# Solver sweep: every game, seeds $(SWEEP_SEEDS), $(SWEEP_SECONDS) s a deal"; echo; \
	  echo "Written by \`make check-solver\`; do not edit by hand."; echo; \
	  ./scripts/solver_sweep_report.sh docs/solver-sweep.tsv; } > docs/solver-sweep.md

bench: build
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

# Every record with a stock tapped past a full move log, 30 seeds each
# (grows with the catalogue, so not part of `make test`).
check-stock: build
	./scripts/stock_log_check.sh 30 > docs/stock-log-check.md

# make fuzz FUZZ_SECONDS=N: each libFuzzer target of fuzz/ for N seconds, the
# three at once, one worker each (FUZZ_WORKERS=N: N each). New inputs go to
# build/fuzz/corpus/, what breaks to build/fuzz/findings/, the logs to
# build/fuzz/fuzz_<target>.log.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := store play_actions table_text
fuzz:
	./scripts/deps.sh --fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz
	./scripts/fuzz.sh $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# The whole damaged-file sweep, the long kill loops (saves, and the game killed
# while it is played) and two copies of the game on one data directory; make
# test runs a sample.
check-reliability: deps
	cmake --preset asan
	cmake --build --preset asan --target tests_reliability tests_screens
	TABLORUM_RELIABILITY=full ./build/asan/tests/tests_reliability
	./build/asan/tests/tests_screens --gtest_filter='ProgramTest.TwoCopiesOnOneDataDirectory:ProgramTest.AGameKilledAfterItsMovesKeepsThem'


format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

check-format:
	./scripts/check_format.sh

clean:
	rm -rf build

# Tablorum: `make play` builds and starts the game, `make test` builds and runs
# every test in the release and the sanitizer builds. Both install the Debian
# packages they need first.
PRESETS := release asan
# ctest runs the test cases on every core (each case is a test of its own).
JOBS ?= $(shell nproc)

.PHONY: all deps build play test test-release test-asan bench check-stock check-catalogue format clean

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

test-%: deps
	cmake --preset $*
	cmake --build --preset $*
	ctest --preset $* -j$(JOBS)

# Every record with groups through the torture test and the solver's check,
# reported into docs/catalogue-check.md; `make test` runs only a sample.
check-catalogue: build
	./scripts/check_catalogue.sh

bench: build
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

# Every record with a stock tapped past a full move log, 30 seeds each
# (grows with the catalogue, so not part of `make test`).
check-stock: build
	./scripts/stock_log_check.sh 30 > docs/stock-log-check.md

format:
	find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build

# Entry points. `make run` plays the game; `make test` runs the whole suite under the sanitizers and plain.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: bootstrap build run test bench fuzz clean

bootstrap:
	@bash tools/bootstrap.sh

build: bootstrap
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	./build/release/bin/busyard $(ARGS)

# The suite runs twice: under the sanitizers, and in a plain -O0 build (with the benchmarks built), where
# the system allocator reuses addresses as it will in the game, and the board digest of a fixed run must
# come out as under the sanitizers' -O2.
test: bootstrap
	@for preset in asan debug; do \
	  cmake --preset $$preset >/dev/null && cmake --build --preset $$preset -j $(JOBS) && \
	  ctest --preset $$preset -j $(JOBS) || exit 1; \
	done
	@bash tools/fuzz-smoke.sh

bench: bootstrap
	@cmake --preset release -DBUSYARD_BENCH=ON >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@for b in build/release/bin/bench_*; do echo "== $$b"; $$b; done
	@echo "== bench/window_frames.sh"; sh bench/window_frames.sh build/release/bin

# Only the fuzz targets: clang 14 cannot compile some of the screens' coroutines under its sanitizers,
# and the screens take no outside input of their own.
fuzz: bootstrap
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target $(basename $(notdir $(wildcard fuzz/*.cpp)))

clean:
	rm -rf build

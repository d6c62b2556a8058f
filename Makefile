# Entry points. `make run` plays the game; `make test` runs the whole suite under the sanitizers.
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

test: bootstrap
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)
	@bash tools/fuzz-smoke.sh

bench: bootstrap
	@cmake --preset release -DBUSYARD_BENCH=ON >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@for b in build/release/bin/bench_*; do echo "== $$b"; $$b; done

fuzz: bootstrap
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

clean:
	rm -rf build

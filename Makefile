# The two commands: `make run` plays the game, `make test` runs every test.
JOBS ?= $(shell nproc)
DEBUG_DIR := build/debug
RELEASE_DIR := build/release

.PHONY: all run test bench bootstrap configure-debug configure-release clean

all: test

bootstrap:
	@scripts/bootstrap

configure-debug: bootstrap
	@cmake -S . -B $(DEBUG_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPEGFALL_SANITIZE=ON >/dev/null

configure-release: bootstrap
	@cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPEGFALL_BENCH=ON -DBUILD_TESTING=OFF >/dev/null

test: configure-debug
	cmake --build $(DEBUG_DIR) -j $(JOBS)
	ctest --test-dir $(DEBUG_DIR) --output-on-failure -j $(JOBS)

run: configure-release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target pegfall-tool
	$(RELEASE_DIR)/tools/pegfall-tool board 0 1

bench: configure-release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target pegfall-bench
	$(RELEASE_DIR)/bench/pegfall-bench

clean:
	rm -rf build

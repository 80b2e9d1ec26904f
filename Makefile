# The two commands: `make run` plays the game, `make test` runs every test: each
# alone under ctest, then every test binary whole in a shuffled order.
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
	scripts/shuffle-tests $(DEBUG_DIR)/tests $(JOBS)

run: configure-release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target pegfall
	$(RELEASE_DIR)/main/app/pegfall

bench: configure-release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target pegfall-bench
	$(RELEASE_DIR)/bench/pegfall-bench

clean:
	rm -rf build

# Every fuzz target for FUZZ_SECONDS each, starting from fuzz/corpus/<name>/.
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60
# Only the fuzz targets and what they link: the rest of the game is not built with clang.
FUZZ_TARGETS := $(patsubst fuzz/%.cpp,fuzz_%,$(wildcard fuzz/*.cpp))
.PHONY: fuzz
fuzz: bootstrap
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEGFALL_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(FUZZ_TARGETS)
	@for bin in $(FUZZ_DIR)/fuzz/fuzz_*; do \
	  name=$$(basename $$bin | sed 's/^fuzz_//'); \
	  mkdir -p fuzz-out/$$name; \
	  echo "fuzz: $$name for $(FUZZ_SECONDS) s"; \
	  $$bin -max_total_time=$(FUZZ_SECONDS) -timeout=5 -rss_limit_mb=2048 -artifact_prefix=fuzz-out/$$name/ \
	    fuzz-out/$$name fuzz/corpus/$$name 2>&1 | tail -n 3 || exit 1; \
	done

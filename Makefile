# The two commands: `make run` plays the game, `make test` checks the formatting,
# then runs every test: each alone under ctest, then every test binary whole in a
# shuffled order.
JOBS ?= $(shell nproc)
DEBUG_DIR := build/debug
RELEASE_DIR := build/release

.PHONY: all run test bench bootstrap configure-debug configure-release clean web web-test web-check package \
	format format-check

all: test

bootstrap:
	@scripts/bootstrap

configure-debug: bootstrap
	@cmake -S . -B $(DEBUG_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPEGFALL_SANITIZE=ON >/dev/null

configure-release: bootstrap
	@cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPEGFALL_BENCH=ON -DBUILD_TESTING=OFF >/dev/null

test: configure-debug
	@scripts/format --check
	cmake --build $(DEBUG_DIR) -j $(JOBS)
	ctest --test-dir $(DEBUG_DIR) --output-on-failure -j $(JOBS)
	scripts/shuffle-tests $(DEBUG_DIR)/tests $(JOBS)

# clang-format over every C++ source (scripts/format names them); format-check
# changes nothing and names the files that differ.
format: bootstrap
	@scripts/format

format-check: bootstrap
	@scripts/format --check

run: configure-release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target pegfall
	$(RELEASE_DIR)/main/app/pegfall

bench: configure-release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target pegfall-bench
	$(RELEASE_DIR)/bench/pegfall-bench

# The game as a Debian package: build/release/pegfall_VERSION_ARCH.deb.
package: configure-release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target pegfall
	cd $(RELEASE_DIR) && cpack -G DEB

clean:
	rm -rf build

# The browser build: scripts/bootstrap-web once, then the site in build/web/site
# (serve it with `python3 -m http.server -d build/web/site`). The icon is the one
# the native build draws.
WEB_DIR := build/web/build
WEB_DEPS := $(CURDIR)/build/web/deps
web: configure-release
	@scripts/bootstrap-web
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target pegfall-icon-png
	@. scripts/web-env && emcmake cmake -S . -B $(WEB_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DCMAKE_PREFIX_PATH=$(WEB_DEPS) -DCMAKE_FIND_ROOT_PATH=$(WEB_DEPS) \
	  -DPEGFALL_WEB_SITE=$(CURDIR)/build/web/site -DPEGFALL_WEB_ICON=$(CURDIR)/$(RELEASE_DIR)/main/app/pegfall.png >/dev/null
	@. scripts/web-env && cmake --build $(WEB_DIR) -j $(JOBS) --target pegfall-site

# The site played in headless Chromium: touch, shop, reload, clipboard, a second
# tab and a phone's rotate overlay (web/check/play.js).
web-check: web
	scripts/web-check

# The game library's tests built for WebAssembly and run under node.
WEB_TEST_DIR := build/web/test
web-test:
	@scripts/bootstrap-web
	@. scripts/web-env && emcmake cmake -S . -B $(WEB_TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
	  -DCMAKE_PREFIX_PATH=$(WEB_DEPS) -DCMAKE_FIND_ROOT_PATH=$(WEB_DEPS) >/dev/null
	@. scripts/web-env && cmake --build $(WEB_TEST_DIR) -j $(JOBS) --target test_game
	ctest --test-dir $(WEB_TEST_DIR) --output-on-failure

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

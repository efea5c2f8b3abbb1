# Furrow — the two everyday commands are `make run` and `make test`.
# Each one installs what is missing, configures, builds and runs.

GEN        := -G Ninja
RELEASE    := build/release
SANITIZED  := build/asan
FUZZ       := build/fuzz
WEB        := build/web
WEB_BUILD  := build/emscripten
WEB_TOOLS  := build/web-tools
WEB_PORT   ?= 8080
# Debian's emscripten runs its JavaScript tools with the machine's Node.js, which finds Debian's
# packages of them (acorn) only when it is Debian's own; any other Node.js is shown the way.
WEB_ENV    := NODE_PATH=/usr/share/nodejs
FUZZ_SECONDS ?= 60
KILLS      ?= 1000
ARGS       ?=

.PHONY: all run test fuzz fuzz-build bench lint setup format clean sounds kill-test web serve-web test-web bench-web

all: setup
	cmake -S . -B $(RELEASE) $(GEN) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE)

setup:
	@scripts/setup

run: setup
	cmake -S . -B $(RELEASE) $(GEN) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE) --target furrow
	$(RELEASE)/app/furrow $(ARGS)

test: setup
	cmake -S . -B $(SANITIZED) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DFURROW_SANITIZE=ON
	cmake --build $(SANITIZED)
	cd $(SANITIZED) && ctest --output-on-failure -j$$(nproc)
	$(MAKE) --no-print-directory fuzz-build
	@# A few seconds of each fuzzer (FURROW_FUZZ_SECONDS): a crash found fails the tests.
	cd $(FUZZ) && ctest --output-on-failure -j$$(nproc)
	@# The page in headless Chromium, on a machine that has the browser build (make web; CI makes it).
	@if [ -f $(WEB_BUILD)/build.ninja ]; then $(MAKE) --no-print-directory test-web; \
	 else echo "test: no browser build here (make web makes one); its test is left out"; fi

# The game in a browser: build/web/index.html with its script, WebAssembly and packed assets.
web: setup $(WEB_TOOLS)/node_modules/.package-lock.json
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Release \
	      -DFURROW_WEB_DIR=$(CURDIR)/$(WEB) \
	      -DFURROW_SQLITE_SOURCE=$(CURDIR)/$(WEB_TOOLS)/node_modules/better-sqlite3/deps/sqlite3
	$(WEB_ENV) cmake --build $(WEB_BUILD)

# The page for phones on this network: make serve-web [WEB_PORT=8080]
serve-web: web
	python3 tools/web/serve.py --dir $(WEB) --port $(WEB_PORT)

# The stress scene's frame time in headless Chromium, to set beside furrow_bench_frontend's, and the
# longest frames of the game's page opening the menu and entering the level.
bench-web: web
	node bench/web/stress.js
	node bench/web/level.js

# The browser build's test in headless Chromium (node's test runner, tests/web/).
test-web: web
	node --test tests/web/

# What the browser build takes from npm (tools/web/package.json): SQLite's amalgamated source and
# the driver for Chromium; installed without running any package's scripts.
$(WEB_TOOLS)/node_modules/.package-lock.json: tools/web/package.json tools/web/package-lock.json
	mkdir -p $(WEB_TOOLS)
	cp tools/web/package.json tools/web/package-lock.json $(WEB_TOOLS)/
	cd $(WEB_TOOLS) && npm ci --ignore-scripts --no-audit --no-fund

# The loaders' libFuzzer targets (clang, ASan + UBSan), each for FUZZ_SECONDS: make fuzz FUZZ_SECONDS=300
fuzz: setup fuzz-build
	cd $(FUZZ) && FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_CORPUS=keep ctest --output-on-failure -j$$(nproc) --timeout $$(( $(FUZZ_SECONDS) * 2 + 600 ))

fuzz-build:
	cmake -S . -B $(FUZZ) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DFURROW_FUZZ=ON \
	      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build $(FUZZ)

# The game killed at KILLS random instants of its day-end save (make test kills a dozen times); every
# reload must be one whole day. Release build, so a thousand kills take a few minutes.
kill-test: setup
	cmake -S . -B $(RELEASE) $(GEN) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE) --target save_tests
	FURROW_KILLS=$(KILLS) $(RELEASE)/tests/save_tests --gtest_filter='DayEndKill*'

bench: setup
	cmake -S . -B $(RELEASE) $(GEN) -DCMAKE_BUILD_TYPE=Release -DFURROW_BENCH=ON
	cmake --build $(RELEASE)
	@# Without a display the windowed renderers are measured on a virtual one.
	@x=""; [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null && x="xvfb-run -a"; \
	for b in $(RELEASE)/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && $$x "$$b" || true; done

# Every sound effect, ambience and music track as a WAV file in build/sounds/, to listen to.
sounds: setup
	cmake -S . -B $(RELEASE) $(GEN) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE) --target furrow-sounds
	$(RELEASE)/app/furrow-sounds build/sounds

# clang-tidy with the committed rules over src/ and app/; CI runs it after the tests.
lint: setup
	cmake -S . -B $(SANITIZED) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DFURROW_SANITIZE=ON
	scripts/lint $(SANITIZED)

format:
	find src app tests bench -name '*.[ch]pp' | xargs clang-format -i

clean:
	rm -rf build

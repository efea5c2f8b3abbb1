# Furrow — the two everyday commands are `make run` and `make test`.
# Each one installs what is missing, configures, builds and runs.

GEN        := -G Ninja
RELEASE    := build/release
SANITIZED  := build/asan
FUZZ       := build/fuzz
FUZZ_SECONDS ?= 60
KILLS      ?= 1000
ARGS       ?=

.PHONY: all run test fuzz fuzz-build bench lint setup format clean sounds kill-test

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

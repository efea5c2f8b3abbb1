# Furrow — the two everyday commands are `make run` and `make test`.
# Each one installs what is missing, configures, builds and runs.

GEN        := -G Ninja
RELEASE    := build/release
SANITIZED  := build/asan
ARGS       ?=

.PHONY: all run test bench lint setup format clean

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

bench: setup
	cmake -S . -B $(RELEASE) $(GEN) -DCMAKE_BUILD_TYPE=Release -DFURROW_BENCH=ON
	cmake --build $(RELEASE)
	@# Without a display the windowed renderers are measured on a virtual one.
	@x=""; [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null && x="xvfb-run -a"; \
	for b in $(RELEASE)/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && $$x "$$b" || true; done

# clang-tidy with the committed rules over src/ and app/; CI runs it after the tests.
lint: setup
	cmake -S . -B $(SANITIZED) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DFURROW_SANITIZE=ON
	scripts/lint $(SANITIZED)

format:
	find src app tests bench -name '*.[ch]pp' | xargs clang-format -i

clean:
	rm -rf build

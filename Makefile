# Tessaline: one entry point for building, testing and the demo.
# Every target installs missing Debian packages first, then configures.

BUILD   ?= build
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps configure build test demo desktop bench clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD)/CMakeCache.txt ]; then \
	  cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS); fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

demo: build
	$(BUILD)/host/tessaline demo --out demo-out

desktop: build
	$(BUILD)/host/tessaline desktop

# Not part of test: every speed and memory target, one table, non-zero exit
# when one is missed.
bench: build
	@bench/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD)

# Tessaline: one entry point for building, testing and the demo.
# Every target installs missing Debian packages first, then configures.

BUILD   ?= build
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps configure build test demo desktop bench soak asan fuzz clean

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

# 1000 citation and 1000 search sessions in one machine: nothing left, time
# and address space flat (bench/soak.cpp).
soak: build
	cmake --build $(BUILD) --target tessaline_soak
	$(BUILD)/bench/tessaline_soak bench/soak.lua

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in
# build-asan.
asan: deps
	@scripts/asan.sh build-asan

# Each fuzz target for FUZZ_SECONDS (default 60) with libFuzzer, in build-fuzz.
FUZZ_SECONDS ?= 60
fuzz: deps
	@scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) build-asan build-fuzz

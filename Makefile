# The whole set-up from a fresh Debian machine: packages, configure, build, run.
BUILD_TEST    := build/test
BUILD_RELEASE := build/release
BUILD_FUZZ    := build/fuzz
FUZZERS       := scene settings input options
FUZZ_SECONDS  ?= 300
CMAKE_FLAGS   := -G Ninja -Wno-dev
JOBS          ?= $(shell nproc)
WERROR        ?= OFF
CMAKE_FLAGS   += -DPITCHSIDE_WERROR=$(WERROR)

.PHONY: play test bench deps release test-build test-coroutines-release fuzz-build fuzz clean

deps:
	@scripts/install-deps

release: deps
	cmake -S . -B $(BUILD_RELEASE) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DPITCHSIDE_TESTS=OFF -DPITCHSIDE_BENCH=ON
	cmake --build $(BUILD_RELEASE) -j $(JOBS)

play: release
	$(BUILD_RELEASE)/pitchside $(ARGS)

test-build: deps
	cmake -S . -B $(BUILD_TEST) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DPITCHSIDE_SANITIZE=ON
	cmake --build $(BUILD_TEST) -j $(JOBS)

# The fuzz targets build with clang and libFuzzer, whatever compiler the rest
# uses; clang's own warnings are not made errors (CI's WERROR is for gcc's).
fuzz-build: deps
	cmake -S . -B $(BUILD_FUZZ) $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DPITCHSIDE_FUZZ=ON -DPITCHSIDE_TESTS=OFF -DPITCHSIDE_WERROR=OFF
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target fuzzers

# Each target for FUZZ_SECONDS, on a corpus kept in build/fuzz/fuzz-runs/long-NAME.
fuzz: fuzz-build
	@for f in $(FUZZERS); do \
	  fuzz/run-fuzzer $(BUILD_FUZZ)/fuzz/fuzz_$$f fuzz/corpus/$$f $(BUILD_FUZZ)/fuzz-runs/long-$$f $(FUZZ_SECONDS) || exit 1; \
	done

# Leaks the GL driver, X11 and D-Bus keep for the process are not ours.
# The fuzz smoke runs (a few seconds each on the kept corpus) come last.
test: test-build fuzz-build
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  scripts/with-display ctest --test-dir $(BUILD_TEST) --output-on-failure -j $(JOBS)
	ctest --test-dir $(BUILD_FUZZ) --output-on-failure -j $(JOBS)

# g++ 12's coroutine faults show up under optimisation: the sequence and
# delayed-call tests run once more in a Release build (CI runs this).
BUILD_RELEASE_TESTS := build/release-tests
test-coroutines-release: deps
	cmake -S . -B $(BUILD_RELEASE_TESTS) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DPITCHSIDE_TESTS=ON
	cmake --build $(BUILD_RELEASE_TESTS) -j $(JOBS) --target test_core
	cd $(BUILD_RELEASE_TESTS) && tests/test_core --gtest_filter='Sequences.*:DelayedCalls.*'

bench: release
	scripts/with-display scripts/run-benchmarks $(BUILD_RELEASE)

clean:
	rm -rf build

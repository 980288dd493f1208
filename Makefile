# The whole set-up from a fresh Debian machine: packages, configure, build, run.
BUILD_TEST    := build/test
BUILD_RELEASE := build/release
CMAKE_FLAGS   := -G Ninja -Wno-dev
JOBS          ?= $(shell nproc)
WERROR        ?= OFF
CMAKE_FLAGS   += -DPITCHSIDE_WERROR=$(WERROR)

.PHONY: play test bench deps release test-build clean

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

# Leaks the GL driver, X11 and D-Bus keep for the process are not ours.
test: test-build
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  scripts/with-display ctest --test-dir $(BUILD_TEST) --output-on-failure -j $(JOBS)

bench: release
	scripts/with-display scripts/run-benchmarks $(BUILD_RELEASE)

clean:
	rm -rf build

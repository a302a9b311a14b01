# Korvando — top-level commands. Every target installs the Debian packages it
# needs first, so a fresh Debian 12 machine needs nothing but this checkout.

BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)

# Compiler and build tools, test and benchmark libraries, Qt 6 Widgets, the
# fallback font, and the X server and tools the end-to-end tests drive.
PACKAGES := g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n fonts-liberation2 \
            xvfb xauth xdotool x11-utils imagemagick openbox wmctrl \
            desktop-file-utils dpkg-dev file

SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: deps configure build test run bench sanitize package clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

run: build
	./$(BUILD_DIR)/korvando

bench: build
	./$(BUILD_DIR)/bench/korvando_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" ./$(BUILD_DIR)/bench/cycle_bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/bench/cycle_bench

package: build
	cd $(BUILD_DIR) && cpack -G DEB
	@ls -1 $(BUILD_DIR)/*.deb

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Leak reports are off: Qt and fontconfig keep caches until exit by design.
sanitize: deps
	cmake -S . -B $(BUILD_DIR)-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANDO_SANITIZE=ON
	cmake --build $(BUILD_DIR)-sanitize -j $(JOBS)
	cd $(BUILD_DIR)-sanitize && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-sanitize

# SPDX-License-Identifier: GPL-3.0-or-later
# Korvando — top-level commands. Every target installs the Debian packages it
# needs first, so a fresh Debian 12 machine needs nothing but this checkout.

# CMake presets (CMakePresets.json): release builds into build/; PRESET=ci
# builds the same with warnings as errors, as CI does.
PRESET ?= release
CI_PREFIX := $(if $(filter ci,$(PRESET)),ci-,)
SANITIZE_PRESET := $(CI_PREFIX)sanitize
CLANG_PRESET := $(CI_PREFIX)clang-core
BUILD_DIR := build
WEB_DIR := build-web
WEB_PORT ?= 8642
JOBS ?= $(shell nproc)

# Compiler and build tools (GCC, and Clang for the core's second build), test
# and benchmark libraries, Qt 6 Widgets and SVG, Qt's Linguist tools and Qt's
# translations, the fallback font, the icon renderer, the X server and tools
# the end-to-end tests drive, the accessibility bus and its Python client, a
# headless Wayland compositor and Qt's Wayland plugin, what the package test
# checks with (lintian, AppStream, man), nlohmann's JSON library (experiment
# files, in the core), Emscripten (the core built for WebAssembly) and
# Chromium with its driver for Selenium (the browser edition's tests), and
# TypeScript and ESLint (the page's modules checked).
PACKAGES := g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n fonts-liberation2 \
            qt6-tools-dev qt6-l10n-tools qt6-svg-dev \
            xvfb xauth xdotool x11-utils imagemagick openbox wmctrl \
            desktop-file-utils libxml2-utils dpkg-dev file clang librsvg2-bin lintian appstream man-db xclip x11-apps \
            at-spi2-core python3-pyatspi dbus-x11 dbus-daemon weston qt6-wayland \
            nlohmann-json3-dev libeigen3-dev emscripten shared-mime-info libglib2.0-bin libreoffice-calc-nogui \
            tesseract-ocr tesseract-ocr-deu tesseract-ocr-fra tesseract-ocr-spa tesseract-ocr-ita tesseract-ocr-pol \
            tesseract-ocr-nld tesseract-ocr-por tesseract-ocr-tur tesseract-ocr-ukr \
            chromium chromium-driver python3-selenium node-typescript eslint

SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: deps configure build test run bench sanitize package clean web run-web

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
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

# Every test of the GCC build, then the core and its golden run built by Clang.
test: build
	ctest --preset $(PRESET)
	cmake --preset $(CLANG_PRESET)
	cmake --build --preset $(CLANG_PRESET) -j $(JOBS)
	ctest --preset $(CLANG_PRESET)

run: build
	./$(BUILD_DIR)/korvando

# The browser edition: one self-contained file, build-web/korvando.html.
web: deps
	web/build.sh $(WEB_DIR)

# Serves the browser edition on this computer alone; Ctrl+C ends it.
run-web: web
	@echo "Korvando in the browser: http://127.0.0.1:$(WEB_PORT)/korvando.html"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_DIR)

# The desktop's figures, then the browser edition's own work per frame at
# the steady speed beside them (the desktop's is its steady-speed CPU share).
bench: build web
	./$(BUILD_DIR)/bench/korvando_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" ./$(BUILD_DIR)/bench/cycle_bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/bench/cycle_bench
	/usr/bin/python3 bench/web_bench.py $(WEB_DIR)/korvando.html

package: build
	cd $(BUILD_DIR) && cpack -G DEB
	@ls -1 $(BUILD_DIR)/*.deb

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Leak reports are off: Qt and fontconfig keep caches until exit by design.
sanitize: deps
	cmake --preset $(SANITIZE_PRESET)
	cmake --build --preset $(SANITIZE_PRESET) -j $(JOBS)
	ctest --preset $(SANITIZE_PRESET)

clean:
	rm -rf build build-sanitize build-clang build-web

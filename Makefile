# Harthwick: `make run` builds and starts the program; `make test` builds and runs every test.
# Both install whatever is missing first (scripts/setup.sh).
SHELL := /bin/bash
BUILD ?= build
FUZZ_BUILD ?= build-fuzz
PACKAGE_BUILD ?= build-package
FUZZ_SECONDS ?= 15
JOBS ?= $(shell nproc)

.PHONY: all setup configure wasm core ui programs build test test-format test-lint test-core test-types test-ui test-e2e test-host package test-package format fuzz fuzz-build fuzz-run run serve bench clean

all: build

setup:
	@scripts/setup.sh

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) -G Ninja

configure: setup $(BUILD)/build.ninja

# The WebAssembly core the pages embed.
wasm: configure
	@cmake --build $(BUILD) -j $(JOBS) --target harthwick_wasm

# The CLI, the core's unit tests and the WebAssembly module.
core: configure
	cmake --build $(BUILD) -j $(JOBS) --target harthwick-calc harthwick_core_tests harthwick_wasm

# The static site in out/, pre-rendered with the WebAssembly core; built again only when
# one of its inputs changed (scripts/build-site.sh).
ui: wasm
	@scripts/build-site.sh

# What make run starts: the desktop program and its HTTP twin (their bundle is made from out/).
programs: ui
	@cmake --build $(BUILD) -j $(JOBS) --target harthwick harthwick-serve

# Everything the tests run. Benchmarks are built by make bench only.
build: ui
	cmake --build $(BUILD) -j $(JOBS)

test-core: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# The pages' type check, which also holds the core's answers to every operation
# (ui/lib/calc/contract/cases.ts) against the TypeScript result types.
test-types: build
	cd ui && npx tsx scripts/check-contract.ts && npx tsc --noEmit -p .

# ESLint over the pages (ui/eslint.config.js): TypeScript's and React's hook rules, and the folder
# boundaries: shell/ and lib/ import no skill's folder, no skill's folder another's, lib/ nothing of shell/.
test-lint: setup
	cd ui && npx eslint .

test-ui: build
	cd ui && npx vitest run

# The pages in Debian's Chromium, against out/ served on 127.0.0.1.
test-e2e: build
	cd ui && npx vitest run --config vitest.e2e.config.ts

# The desktop program's window tests, under a virtual display.
test-host: build
	scripts/test-host.sh $(BUILD)

# The Debian package, harthwick_<version>_amd64.deb in $(PACKAGE_BUILD): the programs built
# as an install of kind "package" (the package manager updates them; they never update themselves).
package: ui
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DHARTHWICK_INSTALL_KIND=package \
	  -DHARTHWICK_WASM=OFF -DHARTHWICK_TESTS=OFF -DHARTHWICK_BENCH=OFF > /dev/null
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack -G DEB

test-package: package
	scripts/test-package.sh $(PACKAGE_BUILD)

# The fuzz targets under the sanitizers, built with clang in a folder of their own, at -O1
# (the usual level for libFuzzer targets: most of the speed for half the compile time).
fuzz-build: setup
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
	  -DHARTHWICK_FUZZ=ON -DHARTHWICK_WASM=OFF -DHARTHWICK_HOST=OFF -DHARTHWICK_TESTS=OFF -DHARTHWICK_BENCH=OFF > /dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target harthwick_fuzzers

fuzz-run: fuzz-build
	scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz: fuzz-run

# C++ through clang-format (.clang-format), pages and scripts through Prettier (.prettierrc.json).
CXX_SOURCES = $(shell git ls-files '*.cpp' '*.hpp' '*.h')
WEB_SOURCES = $(shell git ls-files 'ui/*.ts' 'ui/*.tsx' 'ui/*.js' 'ui/*.css' 'ui/*.json' 'scripts/*.mjs' 'scripts/*.mts' 'core/*.mjs' | grep -v package-lock.json)

format: setup
	@clang-format -i $(CXX_SOURCES)
	@cd ui && npx prettier --log-level warn --write $(addprefix ../,$(WEB_SOURCES))

test-format: setup
	@clang-format --dry-run --Werror $(CXX_SOURCES)
	@cd ui && npx prettier --log-level warn --check $(addprefix ../,$(WEB_SOURCES))
	@echo "formatting: every file as clang-format and Prettier write it"

# Every leg in turn, then a table of their wall times (scripts/test.sh).
test:
	@scripts/test.sh

run: programs
	@scripts/run.sh $(BUILD)

serve: ui
	node scripts/serve.mjs out

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target harthwick_benchmarks
	scripts/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD) out ui/generated

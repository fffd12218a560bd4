# Front door. `make run` converts the bundled sample (or CFG=path) and needs
# only cmake and a C++ compiler: it installs nothing and names what is
# missing (scripts/check-tools.sh). `make check` installs what is missing (as
# root, on Debian; elsewhere it names it) and runs every test.
# The build trees are CMake's presets (CMakePresets.json): build/ (native),
# build-asan, build-win32, build-win64, build-web, build-fuzz, build-bench.

BUILD      := build
CFG        ?= examples/q3config.cfg
OUT        ?= $(BUILD)/run/a_$(notdir $(CFG))
JOBS       ?= 2
CLI        := $(BUILD)/cli/ordwell-cli

.PHONY: all tools build run install check deps lint cvar-tables commands test asan-test windows windows-test fuzz fuzz-check bench dist clean web web-serve web-test

all: build

tools:
	@bash scripts/check-tools.sh

deps:
	@bash scripts/install-deps.sh native

# A fresh tree for `make run` leaves the tests out (no test framework needed);
# `make test` turns them on in the same tree.
$(BUILD)/CMakeCache.txt: | tools
	cmake --preset native -DBUILD_TESTING=OFF

# `make run` builds the CLI and what it needs, no test suite.
build: tools $(BUILD)/CMakeCache.txt
	cmake --build --preset cli -j$(JOBS)

run: build
	@mkdir -p $(dir $(OUT))
	@echo "Converting $(CFG)"
	@$(CLI) "$(CFG)" -o "$(OUT)"
	@echo "Output: $(OUT)"

# games/cvar_tables_generated.cc again from ../shared/data/cvars (when there).
cvar-tables: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target cvar_tables

# ordwell-cli and its man page under PREFIX (bin/, share/man/man1/).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)"

# games/console_command_names.cc again from the engines' command lists
# beside the corpus (the target exists only when they are there).
commands: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target console_command_names

test:
	@bash scripts/install-deps.sh tests
	cmake --workflow --preset native

asan-test:
	@bash scripts/install-deps.sh tests
	cmake --workflow --preset asan

windows:
	@bash scripts/install-deps.sh windows
	@bash scripts/windows-build.sh

windows-test: windows
	@bash scripts/windows-test.sh

fuzz:
	@bash scripts/install-deps.sh fuzz
	@bash scripts/fuzz.sh $${FUZZ_SECONDS:-60}

fuzz-check:
	@bash scripts/install-deps.sh fuzz
	@bash scripts/fuzz.sh 20

bench:
	@bash scripts/install-deps.sh bench
	@bash scripts/bench.sh

dist: windows
	@bash scripts/dist.sh

# The page: the engine as WebAssembly, into $(WEB_BUILD)/site.
WEB_BUILD ?= build-web

web:
	@bash scripts/install-deps.sh web
	@bash scripts/web-build.sh $(abspath $(WEB_BUILD))

web-serve: web
	@bash scripts/web-serve.sh $(abspath $(WEB_BUILD))/site

web-test: web
	@bash scripts/web-test.sh $(abspath $(WEB_BUILD))

# clang-format and clang-tidy on the lines changed since the upstream's merge
# base, or since the last commit without one (scripts/lint.sh says which).
lint:
	@bash scripts/install-deps.sh lint
	@test -f $(BUILD)/compile_commands.json || cmake --preset native
	@bash scripts/lint.sh

# Warnings are errors here: the native and asan presets take ORDWELL_WERROR
# from the environment.
check: export ORDWELL_WERROR := ON
check:
	@bash scripts/install-deps.sh all
	$(MAKE) test
	$(MAKE) lint
	$(MAKE) asan-test
	$(MAKE) windows-test
	$(MAKE) fuzz-check
	$(MAKE) web-test

clean:
	rm -rf $(BUILD) build-* dist

# Front door. `make run` converts the bundled sample (or CFG=path);
# `make check` installs what is missing (as root, on Debian) and runs every test.

BUILD      ?= build
ASAN_BUILD ?= build-asan
CFG        ?= examples/q3config.cfg
OUT        ?= $(BUILD)/run/a_$(notdir $(CFG))
JOBS       ?= 2
CLI        := $(BUILD)/cli/ordwell-cli

.PHONY: all build run install check deps test asan-test windows windows-test fuzz fuzz-check bench dist clean web web-serve web-test

all: build

deps:
	@bash scripts/install-deps.sh native

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# `make run` builds the CLI and what it needs, no test suite.
build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$(JOBS) --target ordwell-cli

run: deps build
	@mkdir -p $(dir $(OUT))
	@echo "Converting $(CFG)"
	@$(CLI) "$(CFG)" -o "$(OUT)"
	@echo "Output: $(OUT)"

# ordwell-cli and its man page under PREFIX (bin/, share/man/man1/).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)"

test: $(BUILD)/CMakeCache.txt
	@bash scripts/install-deps.sh tests
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j$(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

asan-test:
	@bash scripts/install-deps.sh tests
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DORDWELL_SANITIZE=ON -DBUILD_TESTING=ON
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j$(JOBS)

windows:
	@bash scripts/install-deps.sh windows
	@bash scripts/windows-build.sh

windows-test: windows
	@NATIVE_BUILD=$(abspath $(BUILD)) bash scripts/windows-test.sh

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

check:
	@bash scripts/install-deps.sh all
	$(MAKE) test
	$(MAKE) asan-test
	$(MAKE) windows-test
	$(MAKE) fuzz-check
	$(MAKE) web-test

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-* dist

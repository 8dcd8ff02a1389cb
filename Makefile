# The two commands a new user types: `make play` and `make test`.
DEPS := cmake ninja-build g++ pkg-config libsdl2-dev libepoxy-dev libbullet-dev \
        libimgui-dev libglm-dev libsqlite3-dev nlohmann-json3-dev libcli11-dev \
        libstb-dev libcurl4-openssl-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev \
        xvfb xauth libgl1-mesa-dri ccache clang-format
JOBS ?= $(shell nproc)

# ccache, once installed, keeps one cache in the user's cache folder. Paths are
# taken relative to the checkout and the build folder is left out of the hash, so
# another build folder or another clone of the same tree hits the same entries;
# the sloppiness lets precompiled headers be cached too. A first build costs the
# same as without it.
export CCACHE_DIR ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/ccache
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
# Decided when a folder is configured, after `deps` may have installed it.
LAUNCHER = $$(command -v ccache >/dev/null && \
  echo -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Unity batches for the libraries (cmake/Warnings.cmake): cold builds take 40 %
# less compile time.
CMAKE_CONFIGURE = cmake -S . -G Ninja -Wno-dev $(LAUNCHER) -DPATROL_UNITY=ON

.PHONY: deps play build debug asan tsan test test-release test-asan test-tsan format-check bench clean

deps:
	@missing=$$(for p in $(DEPS); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	  sudo=$$([ "$$(id -u)" -eq 0 ] || echo sudo); \
	  echo "Installing:" $$missing; \
	  $$sudo apt-get update -qq && \
	  $$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

build/release/build.ninja: | deps
	$(CMAKE_CONFIGURE) -B build/release -DCMAKE_BUILD_TYPE=Release
build/debug/build.ninja: | deps
	$(CMAKE_CONFIGURE) -B build/debug -DCMAKE_BUILD_TYPE=Debug
build/asan/build.ninja: | deps
	$(CMAKE_CONFIGURE) -B build/asan -DCMAKE_BUILD_TYPE=Debug \
	  -DPATROL_SANITIZE=ON -DPATROL_BENCHMARKS=OFF
# Only the threaded tests and what they link (see PATROL_THREADED_TESTS).
build/tsan/build.ninja: | deps
	$(CMAKE_CONFIGURE) -B build/tsan -DCMAKE_BUILD_TYPE=Debug \
	  -DPATROL_TSAN=ON -DPATROL_BENCHMARKS=OFF

build: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)

debug: deps build/debug/build.ninja
	cmake --build build/debug -j $(JOBS)

asan: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)

tsan: deps build/tsan/build.ninja
	cmake --build build/tsan -j $(JOBS) --target patrol_threaded_tests

play: build
	./build/release/app/patrol $(ARGS)

test-release: build
	cd build/release && ctest --output-on-failure -j $(JOBS)

test-asan: asan
	cd build/asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

test-tsan: tsan
	cd build/tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
	  ctest --output-on-failure -j $(JOBS)

# Every tracked C++ file must be as .clang-format lays it out.
format-check: deps
	@if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then \
	  git ls-files -z '*.cpp' '*.h' '*.hpp' '*.cc'; \
	else \
	  find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0; \
	fi | xargs -0 -r -n 32 -P $(JOBS) clang-format --dry-run --Werror \
	  || { echo "format-check: run clang-format -i on the files above"; exit 1; }

# Quickest first: a layout slip fails in seconds, not after the builds.
test: format-check
	$(MAKE) test-release
	$(MAKE) test-asan
	$(MAKE) test-tsan

bench: build
	./build/release/bench/patrol_bench

clean:
	rm -rf build

# Fuzzing (fuzz/CMakeLists.txt): clang's libFuzzer with ASan and UBSan, in its
# own folder. `test-fuzz` runs each target briefly on its corpus, so that CI
# keeps them building and passing; new inputs go to build/fuzz/corpus, never
# into the tree's fuzz/corpus. A longer local run: see README.
DEPS += clang libclang-rt-14-dev
FUZZ_SECONDS ?= 5
.PHONY: fuzz test-fuzz
# No precompiled headers here: clang stamps each one with the time it was built
# and is handed its absolute path in a form ccache does not make relative, so a
# rebuilt folder or another clone would miss the cache on every source.
build/fuzz/build.ninja: | deps
	CC=clang CXX=clang++ $(CMAKE_CONFIGURE) -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DPATROL_FUZZ=ON \
	  -DPATROL_TESTS=OFF -DPATROL_BENCHMARKS=OFF -DPATROL_PCH=OFF

fuzz: deps build/fuzz/build.ninja
	cmake --build build/fuzz -j $(JOBS) --target patrol_fuzzers

test-fuzz: fuzz
	@for target in $$(ls fuzz/corpus); do \
	  mkdir -p build/fuzz/corpus/$$target; \
	  echo "fuzz: $$target for $(FUZZ_SECONDS) s"; \
	  ASAN_OPTIONS=detect_leaks=1 ./build/fuzz/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) \
	    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 build/fuzz/corpus/$$target fuzz/corpus/$$target \
	    2>build/fuzz/$$target.log || { tail -40 build/fuzz/$$target.log; exit 1; }; \
	  grep -h "stat::number_of_executed_units" build/fuzz/$$target.log; \
	done

test: test-fuzz

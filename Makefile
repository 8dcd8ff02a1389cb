# The two commands a new user types: `make play` and `make test`.
DEPS := cmake ninja-build g++ pkg-config libsdl2-dev libepoxy-dev libbullet-dev \
        libimgui-dev libglm-dev libsqlite3-dev nlohmann-json3-dev libcli11-dev \
        libstb-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev \
        xvfb xauth libgl1-mesa-dri
JOBS ?= $(shell nproc)
CMAKE_CONFIGURE = cmake -S . -G Ninja -Wno-dev

.PHONY: deps play build debug asan test test-release test-asan bench clean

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

build/release/build.ninja:
	$(CMAKE_CONFIGURE) -B build/release -DCMAKE_BUILD_TYPE=Release
build/debug/build.ninja:
	$(CMAKE_CONFIGURE) -B build/debug -DCMAKE_BUILD_TYPE=Debug
build/asan/build.ninja:
	$(CMAKE_CONFIGURE) -B build/asan -DCMAKE_BUILD_TYPE=Debug \
	  -DPATROL_SANITIZE=ON -DPATROL_BENCHMARKS=OFF

build: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)

debug: deps build/debug/build.ninja
	cmake --build build/debug -j $(JOBS)

asan: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)

play: build
	./build/release/app/patrol $(ARGS)

test-release: build
	cd build/release && ctest --output-on-failure -j $(JOBS)

test-asan: asan
	cd build/asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

test: test-release test-asan

bench: build
	./build/release/bench/patrol_bench

clean:
	rm -rf build

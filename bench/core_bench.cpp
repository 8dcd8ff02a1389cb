// Costs of the engine core's per-frame machinery.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "BenchWorld.h"
#include "engine/core/World.h"

// Counts heap allocations so the idle-frame benchmark can show there are none.
// GCC sees the replaced operators inlined next to malloc/free and warns wrongly.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<uint64_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using engine::Routine;
using engine::World;

class Ticker : public engine::Behaviour {
    PATROL_OBJECT(Ticker, engine::Behaviour);
    int ticks = 0;
    void Update() override { ++ticks; }
    void Ping() { ++ticks; }
    Routine Loop() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
};

// A behaviour with no per-frame callbacks.
class Idle : public engine::Behaviour {
    PATROL_OBJECT(Idle, engine::Behaviour);
    void Awake() override {}
};

PATROL_REFLECT(Ticker) {
    type.method("Ping", &Ticker::Ping);
}
PATROL_REFLECT(Idle) {}

using bench::BenchWorld;

template <class T>
std::vector<T*> Spawn(World& world, int n) {
    std::vector<T*> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(&world.Create<T>("b"));
    return out;
}

// One frame with `range(0)` ticking behaviours; the rate counter is the cost of
// one Update dispatch.
void CoreUpdateDispatch(benchmark::State& state) {
    BenchWorld bw;
    const int n = static_cast<int>(state.range(0));
    Spawn<Ticker>(*bw.world, n);
    bw.Frame();  // Starts
    for (auto _ : state) bw.Frame();
    state.counters["per_update"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CoreUpdateDispatch)->Arg(10000);

// An idle frame allocates nothing, with 10 000 quiet behaviours and 1 000 ticking ones.
void CoreIdleFrame(benchmark::State& state) {
    BenchWorld bw;
    Spawn<Idle>(*bw.world, 10000);
    Spawn<Ticker>(*bw.world, 1000);
    bw.Frame();
    bw.Frame();
    const uint64_t before = g_allocations.load();
    for (auto _ : state) bw.Frame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(CoreIdleFrame);

// Schedules one Invoke on each of `range(0)` behaviours and fires them all in one frame.
void CoreInvokeScheduleAndFire(benchmark::State& state) {
    BenchWorld bw;
    auto targets = Spawn<Ticker>(*bw.world, static_cast<int>(state.range(0)));
    bw.Frame();
    for (auto _ : state) {
        for (Ticker* t : targets) t->Invoke("Ping", 0);
        bw.Frame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CoreInvokeScheduleAndFire)->Arg(1000);

// `range(0)` routines each resumed once per frame.
void CoreRoutineResume(benchmark::State& state) {
    BenchWorld bw;
    for (Ticker* t : Spawn<Ticker>(*bw.world, static_cast<int>(state.range(0)))) t->StartCoroutine(t->Loop());
    bw.Frame();
    for (auto _ : state) bw.Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CoreRoutineResume)->Arg(1000);

// Push `range(0)` items and drain them, as SDK callbacks reach the main thread.
void CoreMainThreadQueue(benchmark::State& state) {
    engine::MainThreadQueue queue;
    int ran = 0;
    for (auto _ : state) {
        for (int64_t i = 0; i < state.range(0); ++i) queue.Post([&ran] { ++ran; });
        benchmark::DoNotOptimize(queue.Drain());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(CoreMainThreadQueue)->Arg(100);

}  // namespace

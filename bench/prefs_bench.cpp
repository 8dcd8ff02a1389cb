/*
 * Times the preference store at three levels: reading one integer, overwriting one integer, and
 * committing a batch of changed keys to a file. The first two use an in-memory store and so leave
 * the disk out, while the third opens a database in a temporary directory of its own and removes
 * it afterwards.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefsStore;

std::string Key(int64_t index) {
    std::string key = "key";
    key += std::to_string(index);
    return key;
}

void PrefsGetIntCached(benchmark::State& state) {
    auto store = PrefsStore::InMemory();
    // Fills the store with other keys first, so the lookup runs among 201 entries instead of one.
    for (int i = 0; i < 200; ++i) store->SetInt(Key(i), i);
    store->SetInt("COINSEARNED", 1234);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("COINSEARNED", 0));
}
BENCHMARK(PrefsGetIntCached);

void PrefsSetInt(benchmark::State& state) {
    auto store = PrefsStore::InMemory();
    store->SetInt("COINSEARNED", 0);
    int value = 0;
    // The value grows on every pass, so no call writes what is already stored.
    for (auto _ : state) store->SetInt("COINSEARNED", ++value);
    benchmark::DoNotOptimize(store->GetInt("COINSEARNED"));
}
BENCHMARK(PrefsSetInt);

// One frame: `range(0)` keys changed, then the commit to a WAL file. The sets are
// timed too; they cost nanoseconds against the commit's microseconds.
void PrefsCommitChangedKeys(benchmark::State& state) {
    // Process id and key count keep runs apart: process 4321 with 10 keys uses
    // patrol-prefs-bench-4321-10.
    std::string name = "patrol-prefs-bench-";
    name += std::to_string(::getpid());
    name += "-";
    name += std::to_string(state.range(0));
    const fs::path dir = fs::temp_directory_path() / name;
    fs::remove_all(dir);
    {
        // The inner scope destroys the store before its directory is deleted below.
        auto store = PrefsStore::Open(dir / "prefs.sqlite");
        std::vector<std::string> keys;
        for (int64_t i = 0; i < state.range(0); ++i) keys.push_back(Key(i));
        int frame = 0;
        for (auto _ : state) {
            // A new number each frame makes every key differ from its last committed value.
            ++frame;
            for (const auto& key : keys) store->SetInt(key, frame);
            if (!store->Commit()) state.SkipWithError("commit failed");
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
    fs::remove_all(dir);
}
BENCHMARK(PrefsCommitChangedKeys)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

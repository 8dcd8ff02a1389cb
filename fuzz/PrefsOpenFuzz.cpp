// The store opened on any bytes, as a damaged disk or another program may leave
// its file: opening never fails, the store always works, and what a commit
// acknowledged is there on the next open.

#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        // In memory where there is such a folder: the store flushes, and a disk
        // makes every run wait for it.
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string name = (base / "patrol-fuzz-prefs-XXXXXX").string();
        if (!mkdtemp(name.data())) __builtin_trap();
        return fs::path(name);
    }();
    return folder;
}

void Write(const fs::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogSink quiet;
    quiet.SetEcho(nullptr);
    const engine::LogSink::Scope scope(quiet);

    const fs::path& folder = Folder();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    const fs::path file = folder / "prefs.sqlite";
    // The first byte says in how many pages of 4096 bytes the main file ends and
    // its write-ahead log begins.
    if (size > 0) {
        const size_t body = size - 1;
        const size_t cut = std::min(body, size_t{data[0]} * 4096);
        Write(file, data + 1, cut);
        if (cut < body) Write(file.string() + "-wal", data + 1 + cut, body - cut);
    }

    auto store = engine::PrefsStore::Open(file);
    for (const std::string& key : store->Keys()) {
        store->GetInt(key);
        store->GetFloat(key);
        store->GetString(key);
    }
    store->SetInt("fuzz", 7);
    store->SetString("text", "written");
    const bool saved = store->Commit();
    store.reset();
    if (saved && engine::PrefsStore::Open(file)->GetInt("fuzz") != 7) __builtin_trap();
    return 0;
}

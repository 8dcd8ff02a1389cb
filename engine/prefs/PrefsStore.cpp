#include "engine/prefs/PrefsStore.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsBackend.h"

namespace fs = std::filesystem;

namespace engine {

using prefs_detail::Cache;
using prefs_detail::KeySet;
using prefs_detail::OpenError;
using prefs_detail::OpenFault;
using prefs_detail::PrefsBackend;
// Not `Value`: engine::Value is another type.
using StoredValue = prefs_detail::Value;

namespace {

static_assert(sizeof(int) == sizeof(std::int32_t), "GetInt/SetInt store int as int32");

// A file that cannot be written is tried again after 1, 2, 4, ... commits, at most
// this many apart (about two seconds of frames that change something).
constexpr int kMaxRetrySpacing = 128;

bool SameValue(const StoredValue& stored, std::int32_t value) {
    const auto* v = std::get_if<std::int32_t>(&stored);
    return v && *v == value;
}
bool SameValue(const StoredValue& stored, float value) {
    // Bitwise, so that 0.0 -> -0.0 is a change and NaN is not endlessly re-saved.
    const auto* v = std::get_if<float>(&stored);
    return v && std::bit_cast<std::uint32_t>(*v) == std::bit_cast<std::uint32_t>(value);
}
bool SameValue(const StoredValue& stored, std::string_view value) {
    const auto* v = std::get_if<std::string>(&stored);
    return v && *v == value;
}

PrefsStore*& Installed() {
    static PrefsStore* store = nullptr;
    return store;
}

// Joins text parts. Appending also sidesteps a false -Wrestrict of GCC 12 on
// "literal" + std::string&&.
template <class... Parts>
std::string Concat(const Parts&... parts) {
    std::string out;
    (out.append(std::string_view(parts)), ...);
    return out;
}

std::string Quoted(const fs::path& path) {
    return Concat("'", path.string(), "'");
}

std::string Values(size_t count) {
    return Concat(std::to_string(count), count == 1 ? " value" : " values");
}

}  // namespace

struct PrefsStore::State {
    Cache cache;
    KeySet pending;                         // keys set or deleted since the last commit
    bool deleteAll = false;                 // wipe the backend before applying `pending`
    std::unique_ptr<PrefsBackend> backend;  // null: in memory, for good unless `waiting`
    fs::path file;
    // The file could not be used: the cache runs on and the file is opened again
    // later, keeping it where it is.
    bool waiting = false;
    // The cache started from everything saved in the file. When it did not, the
    // file's values win over this run's changes once it can be read again, since
    // those changes were made without knowing them.
    bool complete = true;
    bool failing = false;  // the current run of failed saves has been reported
    int retrySpacing = 0;  // commits between attempts; doubles on every failure
    int commitsToSkip = 0;

    // Moves a damaged file aside and opens a fresh store in its place; returns the
    // error line to write.
    std::string ReplaceDamaged(const OpenError& error);
    void Wait(const OpenError& error, bool read);
    bool Reopen();
    void Backoff() {
        retrySpacing = std::min(retrySpacing == 0 ? 1 : retrySpacing * 2, kMaxRetrySpacing);
        commitsToSkip = retrySpacing - 1;
    }
};

std::string PrefsStore::State::ReplaceDamaged(const OpenError& error) {
    std::error_code ec;
    const fs::path moved = prefs_detail::MoveAside(file, ec);
    std::string line = Concat("prefs: ", Quoted(file), " is unreadable (", error.reason, ")");
    if (moved.empty()) {
        return line + Concat(" and could not be moved aside (", ec.message(), "); preferences are kept in memory only");
    }
    line += Concat("; moved it to ", Quoted(moved));
    Cache fresh;
    OpenError freshError;
    backend = PrefsBackend::Open(file, fresh, freshError);
    if (!backend) {
        return line + Concat("; cannot create a fresh store there (", freshError.reason,
                             "), preferences are kept in memory only");
    }
    return line + " and started empty";
}

void PrefsStore::State::Wait(const OpenError& error, bool read) {
    waiting = true;
    failing = true;
    const std::string values = Values(cache.size());
    if (error.fault == OpenFault::ReadOnly && read) {
        Debug::LogError(Concat("prefs: ", Quoted(file), " cannot be written (", error.reason, "); read ", values,
                               " from it, progress will not be saved while it stays so"));
    } else if (read) {
        Debug::LogError(Concat("prefs: cannot write ", Quoted(file), " (", error.reason, "); read ", values,
                               " from it and left it in place, progress is kept in memory until it can be saved"));
    } else {
        Debug::LogError(Concat("prefs: cannot read ", Quoted(file), " (", error.reason,
                               "); left it in place and started from defaults, progress is kept in memory until it "
                               "can be saved"));
    }
}

// Opens the file again after it could not be used, and puts this run's changes on
// top of what it holds now.
bool PrefsStore::State::Reopen() {
    Cache disk;
    OpenError error;
    backend = PrefsBackend::Open(file, disk, error);
    if (!backend && error.fault == OpenFault::Corrupt) {
        Debug::LogError(ReplaceDamaged(error));
        if (!backend) {
            waiting = false;  // in memory for good, as at start
            return false;
        }
        // Everything the cache holds goes into the fresh store.
        deleteAll = false;
        pending.clear();
        for (const auto& entry : cache) pending.insert(entry.first);
        waiting = false;
        return true;
    }
    if (!backend) return false;

    if (deleteAll) disk.clear();
    for (auto key = pending.begin(); key != pending.end();) {
        if (!complete && !deleteAll && disk.contains(*key)) {
            key = pending.erase(key);  // the saved value wins
            continue;
        }
        if (const auto it = cache.find(*key); it != cache.end()) {
            disk.insert_or_assign(*key, it->second);
        } else {
            disk.erase(*key);
        }
        ++key;
    }
    cache = std::move(disk);
    waiting = false;
    complete = true;
    return true;
}

namespace {

template <class T>
void Put(Cache& cache, KeySet& pending, std::string_view key, T value) {
    if (auto it = cache.find(key); it == cache.end()) {
        cache.emplace(std::string(key), StoredValue(std::in_place_type<T>, value));
    } else if (SameValue(it->second, value)) {
        return;  // rewriting the same value every frame costs no commit
    } else {
        it->second = value;
    }
    if (!pending.contains(key)) pending.emplace(key);
}

}  // namespace

PrefsStore::PrefsStore(std::unique_ptr<State> state) : state_(std::move(state)) {}

PrefsStore::~PrefsStore() {
    // A store that could not save gets one last try, wherever its backoff stands.
    if (state_->waiting || state_->failing) {
        state_->commitsToSkip = 0;
        Commit();
    }
}

std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::make_unique<State>()));
}

std::unique_ptr<PrefsStore> PrefsStore::Open(const fs::path& file) {
    auto state = std::make_unique<State>();
    state->file = file;
    OpenError error;
    state->backend = PrefsBackend::Open(file, state->cache, error);
    if (state->backend) return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(state)));

    switch (error.fault) {
        case OpenFault::Corrupt:
            state->cache.clear();
            Debug::LogError(state->ReplaceDamaged(error));
            break;
        case OpenFault::ReadOnly:
        case OpenFault::Unusable: {
            bool read = error.loaded;
            if (!read) {
                bool complete = true;
                state->cache.clear();
                read = PrefsBackend::ReadCopy(file, state->cache, complete);
                state->complete = read && complete;
            }
            state->Wait(error, read);
            break;
        }
        case OpenFault::None:
        case OpenFault::Lasting:
            Debug::LogError(Concat("prefs: cannot open ", Quoted(file), " (", error.reason,
                                   "); preferences are kept in memory only"));
            break;
    }
    if (!state->backend && !state->waiting) state->file.clear();
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(state)));
}

int PrefsStore::GetInt(std::string_view key, int fallback) const {
    const auto it = state_->cache.find(key);
    if (it == state_->cache.end()) return fallback;
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : fallback;
}

float PrefsStore::GetFloat(std::string_view key, float fallback) const {
    const auto it = state_->cache.find(key);
    if (it == state_->cache.end()) return fallback;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = state_->cache.find(key);
    if (it != state_->cache.end()) {
        if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    }
    return std::string(fallback);
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Put<std::int32_t>(state_->cache, state_->pending, key, value);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Put<float>(state_->cache, state_->pending, key, value);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Cache& cache = state_->cache;
    if (auto it = cache.find(key); it == cache.end()) {
        cache.emplace(std::string(key), StoredValue(std::in_place_index<2>, value));
    } else if (SameValue(it->second, value)) {
        return;
    } else {
        it->second.emplace<std::string>(value);
    }
    if (!state_->pending.contains(key)) state_->pending.emplace(key);
}

bool PrefsStore::HasKey(std::string_view key) const {
    return state_->cache.contains(key);
}

void PrefsStore::DeleteKey(std::string_view key) {
    // The cache mirrors the backend, so a key missing here is missing there too.
    const auto it = state_->cache.find(key);
    if (it == state_->cache.end()) return;
    state_->cache.erase(it);
    if (!state_->pending.contains(key)) state_->pending.emplace(key);
}

void PrefsStore::DeleteAll() {
    state_->cache.clear();
    state_->pending.clear();
    state_->deleteAll = true;
}

std::vector<std::string> PrefsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(state_->cache.size());
    for (const auto& entry : state_->cache) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool PrefsStore::Commit() {
    State& s = *state_;
    if (!s.deleteAll && s.pending.empty()) return true;
    if (!s.backend && !s.waiting) {
        s.pending.clear();
        s.deleteAll = false;
        return true;
    }
    if (s.commitsToSkip > 0) {
        --s.commitsToSkip;
        return false;
    }
    if (!s.backend && !s.Reopen()) {
        if (!s.waiting) {  // replaced by a store in memory for good
            s.pending.clear();
            s.deleteAll = false;
            return true;
        }
        s.Backoff();
        return false;
    }
    std::string error;
    if (!s.backend->Write(s.deleteAll, s.pending, s.cache, error)) {
        if (!s.failing) {
            Debug::LogError(Concat("prefs: cannot save to ", Quoted(s.file), " (", error,
                                   "); the changes stay pending and are saved once it works again"));
        }
        s.failing = true;
        s.Backoff();
        return false;
    }
    if (s.failing) Debug::Log(Concat("prefs: saving to ", Quoted(s.file), " again"));
    s.failing = false;
    s.retrySpacing = 0;
    s.pending.clear();
    s.deleteAll = false;
    return true;
}

bool PrefsStore::HasPendingChanges() const {
    return state_->deleteAll || !state_->pending.empty();
}

const fs::path& PrefsStore::file() const {
    return state_->file;
}

PrefsStore* PrefsStore::Current() {
    return Installed();
}

PrefsStore::Scope::Scope(PrefsStore& store) : previous_(std::exchange(Installed(), &store)) {}

PrefsStore::Scope::~Scope() {
    Installed() = previous_;
}

}  // namespace engine

#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <ctime>
#include <functional>
#include <limits>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

static_assert(sizeof(int) == sizeof(std::int32_t), "GetInt/SetInt store int as int32");

using Value = std::variant<std::int32_t, float, std::string>;

// The kind column on disk; never renumber.
enum class Kind : int { Int = 0, Float = 1, Text = 2 };

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
// Transparent hash and equality let string_view keys look up without allocating.
using Cache = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

// Another process holding the write lock (a second game instance) is waited for
// this long; a commit runs on the main thread, so the wait stays short.
constexpr int kBusyTimeoutMs = 100;

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStmt {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

enum class OpenFault {
    None,
    Corrupt,   // the file is not ours or is damaged: move it aside and start fresh
    Unusable,  // the file may be fine but cannot be used now: keep it, run in memory
};

struct OpenError {
    OpenFault fault = OpenFault::None;
    std::string reason;
};

OpenFault Classify(int code, bool existed) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return OpenFault::Corrupt;
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
            // An existing file we cannot read is as good as damaged; a missing one
            // that cannot be created says nothing about any file.
            return existed ? OpenFault::Corrupt : OpenFault::Unusable;
        default:
            return OpenFault::Unusable;
    }
}

bool SameValue(const Value& stored, std::int32_t value) {
    const auto* v = std::get_if<std::int32_t>(&stored);
    return v && *v == value;
}
bool SameValue(const Value& stored, float value) {
    // Bitwise, so that 0.0 -> -0.0 is a change and NaN is not endlessly re-saved.
    const auto* v = std::get_if<float>(&stored);
    return v && std::bit_cast<std::uint32_t>(*v) == std::bit_cast<std::uint32_t>(value);
}
bool SameValue(const Value& stored, std::string_view value) {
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

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

// Moves `file` and its companions to `<file>.corrupt-YYYYMMDD-HHMMSS[-N]`. The
// companions keep their suffix so that the moved set still opens as one database;
// one left behind would be replayed into the fresh store. Returns the new path of
// `file`, or an empty path with `ec` set.
fs::path MoveAside(const fs::path& file, std::error_code& ec) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = Concat(file.string(), ".corrupt-", stamp);

    auto taken = [](const std::string& name) {
        if (Exists(name)) return true;
        return std::any_of(kCompanions.begin(), kCompanions.end(),
                           [&](const char* suffix) { return Exists(name + suffix); });
    };
    std::string target = base;
    for (int n = 2; taken(target); ++n) {
        if (n > 1000) {
            ec = std::make_error_code(std::errc::file_exists);
            return {};
        }
        target = Concat(base, "-", std::to_string(n));
    }

    fs::rename(file, target, ec);
    if (ec) return {};
    for (const char* suffix : kCompanions) {
        const fs::path from = file.string() + suffix;
        if (!Exists(from)) continue;
        fs::rename(from, target + suffix, ec);
        if (ec) return {};
    }
    return target;
}

}  // namespace

// One SQLite database file holding the table prefs(key, kind, value).
class PrefsBackend {
public:
    // Opens `file`, checks that it is a sound preference store and loads its rows
    // into `cache`. Returns null with `error` set when it cannot be used.
    static std::unique_ptr<PrefsBackend> Open(const fs::path& file, Cache& cache, OpenError& error);

    // Applies the pending changes in one transaction; on failure nothing is applied
    // and `error` says why.
    bool Write(bool deleteAll, const KeySet& pending, const Cache& cache, std::string& error);

private:
    PrefsBackend() = default;

    bool Validate(bool existed, Cache& cache, OpenError& error);
    bool Prepare(bool existed, OpenError& error);
    OpenError Fail(bool existed) const {
        return {Classify(sqlite3_extended_errcode(db_.get()), existed), sqlite3_errmsg(db_.get())};
    }
    // Steps a statement that returns no rows and resets it.
    bool Run(sqlite3_stmt* stmt);
    bool Upsert(const std::string& key, const Value& value);
    bool Erase(const std::string& key);

    // Statements are declared after the connection so they are finalized first.
    Db db_;
    Stmt begin_, commit_, rollback_, upsert_, erase_, eraseAll_;
    std::string lastError_;
};

std::unique_ptr<PrefsBackend> PrefsBackend::Open(const fs::path& file, Cache& cache, OpenError& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    const bool existed = fs::exists(status);
    if (existed && !fs::is_regular_file(status)) {
        error = {OpenFault::Unusable, "it is not a regular file"};
        return nullptr;
    }
    if (!existed && file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            error = {OpenFault::Unusable, Concat("cannot create its folder: ", ec.message())};
            return nullptr;
        }
    }

    std::unique_ptr<PrefsBackend> backend(new PrefsBackend());
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    backend->db_.reset(raw);
    if (rc != SQLITE_OK) {
        error = {Classify(rc, existed), raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Until the file is known to be ours nothing may write to it: a foreign file is
    // moved aside byte for byte, so closing must not checkpoint a WAL into it either.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    if (!backend->Validate(existed, cache, error)) return nullptr;
    if (!backend->Prepare(existed, error)) return nullptr;
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return backend;
}

bool PrefsBackend::Validate(bool existed, Cache& cache, OpenError& error) {
    sqlite3* db = db_.get();
    auto prepare = [&](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        return Stmt(stmt);
    };
    auto failed = [&] {
        error = Fail(existed);
        return false;
    };
    auto text = [](sqlite3_stmt* stmt, int column) {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return std::string(chars ? chars : "", static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
    };

    // quick_check is the first read, so a file that is not a database fails here.
    Stmt check = prepare("PRAGMA quick_check");
    if (!check) return failed();
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return failed();
    if (std::string first = text(check.get(), 0); first != "ok") {
        error = {OpenFault::Corrupt, Concat("integrity check failed: ", first)};
        return false;
    }
    check.reset();

    Stmt tables = prepare(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
        "ESCAPE '\\' ORDER BY name");
    if (!tables) return failed();
    bool hasPrefs = false;
    std::string others;
    while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW) {
        std::string name = text(tables.get(), 0);
        if (name == "prefs") {
            hasPrefs = true;
        } else {
            if (!others.empty()) others += ", ";
            others += name;
        }
    }
    if (rc != SQLITE_DONE) return failed();
    if (!hasPrefs) {
        if (others.empty()) return true;  // a new or empty database
        // Tables of some other program: not ours to write into.
        error = {OpenFault::Corrupt, Concat("it holds no prefs table but other tables: ", others)};
        return false;
    }

    // Extra tables beside a sound prefs table are tolerated, so that a later
    // version may add some; the prefs table itself must have exactly our columns.
    Stmt columns = prepare("PRAGMA table_info(prefs)");
    if (!columns) return failed();
    struct Column {
        const char* name;
        const char* type;
        int primaryKey;
    };
    constexpr std::array<Column, 3> expected = {{{"key", "TEXT", 1}, {"kind", "INTEGER", 0}, {"value", "", 0}}};
    size_t count = 0;
    bool shapeOk = true;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        if (count < expected.size()) {
            const Column& want = expected[count];
            shapeOk = shapeOk && text(columns.get(), 1) == want.name && text(columns.get(), 2) == want.type &&
                      sqlite3_column_int(columns.get(), 5) == want.primaryKey;
        }
        ++count;
    }
    if (rc != SQLITE_DONE) return failed();
    if (!shapeOk || count != expected.size()) {
        error = {OpenFault::Corrupt, "its prefs table has other columns than key, kind, value"};
        return false;
    }

    Stmt rows = prepare("SELECT key, kind, value FROM prefs");
    if (!rows) return failed();
    sqlite3_stmt* row = rows.get();
    // Filled aside so that a read failing halfway leaves no partial set behind.
    Cache loaded;
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT || sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
            error = {OpenFault::Corrupt, "a row has a key or kind of the wrong type"};
            return false;
        }
        std::string key = text(row, 0);
        const sqlite3_int64 kind = sqlite3_column_int64(row, 1);
        const int type = sqlite3_column_type(row, 2);
        Value value;
        if (kind == static_cast<int>(Kind::Int) && type == SQLITE_INTEGER &&
            sqlite3_column_int64(row, 2) >= std::numeric_limits<std::int32_t>::min() &&
            sqlite3_column_int64(row, 2) <= std::numeric_limits<std::int32_t>::max()) {
            value = static_cast<std::int32_t>(sqlite3_column_int64(row, 2));
        } else if (kind == static_cast<int>(Kind::Float) && type == SQLITE_FLOAT) {
            value = static_cast<float>(sqlite3_column_double(row, 2));
        } else if (kind == static_cast<int>(Kind::Float) && type == SQLITE_NULL) {
            value = std::numeric_limits<float>::quiet_NaN();  // SQLite keeps NaN as NULL
        } else if (kind == static_cast<int>(Kind::Text) && type == SQLITE_TEXT) {
            value = text(row, 2);
        } else {
            const bool known = kind >= static_cast<int>(Kind::Int) && kind <= static_cast<int>(Kind::Text);
            error = {OpenFault::Corrupt, known ? Concat("row '", key, "' holds a value not of its kind")
                                               : Concat("row '", key, "' has unknown kind ", std::to_string(kind))};
            return false;
        }
        loaded.insert_or_assign(std::move(key), std::move(value));
    }
    if (rc != SQLITE_DONE) return failed();
    cache = std::move(loaded);
    return true;
}

bool PrefsBackend::Prepare(bool existed, OpenError& error) {
    sqlite3* db = db_.get();
    // NORMAL in WAL mode survives a killed process; only a power loss may drop the
    // last commit, which the next frame writes again anyway.
    const char* setup =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs("
        "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;";
    if (sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = Fail(existed);
        return false;
    }
    auto prepare = [&](Stmt& out, const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        const bool ok = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK;
        out.reset(stmt);
        return ok;
    };
    if (!prepare(begin_, "BEGIN IMMEDIATE") || !prepare(commit_, "COMMIT") || !prepare(rollback_, "ROLLBACK") ||
        !prepare(upsert_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)") ||
        !prepare(erase_, "DELETE FROM prefs WHERE key = ?1") || !prepare(eraseAll_, "DELETE FROM prefs")) {
        error = Fail(existed);
        return false;
    }
    return true;
}

bool PrefsBackend::Run(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) lastError_ = sqlite3_errmsg(db_.get());
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool PrefsBackend::Upsert(const std::string& key, const Value& value) {
    sqlite3_stmt* stmt = upsert_.get();
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Int));
                sqlite3_bind_int(stmt, 3, v);
            } else if constexpr (std::is_same_v<T, float>) {
                sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Float));
                // Every float is exact as a double, so REAL round-trips it.
                if (std::isnan(v)) {
                    sqlite3_bind_null(stmt, 3);
                } else {
                    sqlite3_bind_double(stmt, 3, static_cast<double>(v));
                }
            } else {
                sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Text));
                sqlite3_bind_text(stmt, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
            }
        },
        value);
    return Run(stmt);
}

bool PrefsBackend::Erase(const std::string& key) {
    sqlite3_stmt* stmt = erase_.get();
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Run(stmt);
}

bool PrefsBackend::Write(bool deleteAll, const KeySet& pending, const Cache& cache, std::string& error) {
    bool ok = Run(begin_.get());
    if (ok && deleteAll) ok = Run(eraseAll_.get());
    for (auto key = pending.begin(); ok && key != pending.end(); ++key) {
        // The cache says what the key is now: present means set, absent deleted.
        const auto it = cache.find(*key);
        ok = it == cache.end() ? Erase(*key) : Upsert(*key, it->second);
    }
    if (ok) ok = Run(commit_.get());
    if (!ok) {
        error = lastError_;
        if (!sqlite3_get_autocommit(db_.get())) Run(rollback_.get());
    }
    return ok;
}

struct PrefsStore::State {
    Cache cache;
    KeySet pending;                         // keys set or deleted since the last commit
    bool deleteAll = false;                 // wipe the backend before applying `pending`
    std::unique_ptr<PrefsBackend> backend;  // null: in memory only
    fs::path file;
};

namespace {

template <class T>
void Put(Cache& cache, KeySet& pending, std::string_view key, T value) {
    if (auto it = cache.find(key); it == cache.end()) {
        cache.emplace(std::string(key), Value(std::in_place_type<T>, value));
    } else if (SameValue(it->second, value)) {
        return;  // rewriting the same value every frame costs no commit
    } else {
        it->second = value;
    }
    if (!pending.contains(key)) pending.emplace(key);
}

}  // namespace

PrefsStore::PrefsStore(std::unique_ptr<State> state) : state_(std::move(state)) {}
PrefsStore::~PrefsStore() = default;

std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::make_unique<State>()));
}

std::unique_ptr<PrefsStore> PrefsStore::Open(const fs::path& file) {
    auto state = std::make_unique<State>();
    OpenError error;
    state->backend = PrefsBackend::Open(file, state->cache, error);
    if (!state->backend && error.fault == OpenFault::Corrupt) {
        state->cache.clear();
        std::error_code ec;
        const fs::path moved = MoveAside(file, ec);
        std::string line = Concat("prefs: ", Quoted(file), " is unreadable (", error.reason, ")");
        if (moved.empty()) {
            line += Concat(" and could not be moved aside (", ec.message(), "); preferences are kept in memory only");
        } else {
            line += Concat("; moved it to ", Quoted(moved));
            OpenError fresh;
            state->backend = PrefsBackend::Open(file, state->cache, fresh);
            if (state->backend) {
                line += " and started empty";
            } else {
                state->cache.clear();
                line += Concat("; cannot create a fresh store there (", fresh.reason,
                               "), preferences are kept in memory only");
            }
        }
        Debug::LogError(line);
    } else if (!state->backend) {
        // Whatever was read before the failure stays readable for this session.
        Debug::LogError(
            Concat("prefs: cannot open ", Quoted(file), " (", error.reason, "); preferences are kept in memory only"));
    }
    if (state->backend) state->file = file;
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
        cache.emplace(std::string(key), Value(std::in_place_index<2>, value));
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
    if (s.backend) {
        std::string error;
        if (!s.backend->Write(s.deleteAll, s.pending, s.cache, error)) {
            Debug::LogError(
                Concat("prefs: cannot save to ", Quoted(s.file), " (", error, "); the changes stay pending"));
            return false;
        }
    }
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

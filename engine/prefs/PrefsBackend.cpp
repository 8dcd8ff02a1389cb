#include "engine/prefs/PrefsBackend.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <ctime>
#include <limits>

namespace fs = std::filesystem;

namespace engine::prefs_detail {
namespace {

// The kind column on disk; never renumber.
enum class Kind : int { Int = 0, Float = 1, Text = 2 };

// Another process holding the write lock (a second game instance) is waited for
// this long; a commit runs on the main thread, so the wait stays short.
constexpr int kBusyTimeoutMs = 100;

constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

template <class... Parts>
std::string Concat(const Parts&... parts) {
    std::string out;
    (out.append(std::string_view(parts)), ...);
    return out;
}

OpenFault Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return OpenFault::Corrupt;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return OpenFault::ReadOnly;
        default:
            // I/O errors, a full disk, permissions, locks: the file says nothing
            // about its own soundness, so it stays where it is.
            return OpenFault::Unusable;
    }
}

OpenError Failure(sqlite3* db) {
    return {Classify(sqlite3_extended_errcode(db)), sqlite3_errmsg(db)};
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

struct StmtDeleter {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using LocalStmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;
struct DbDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using LocalDb = std::unique_ptr<sqlite3, DbDeleter>;

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return std::string(chars ? chars : "", static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

// Checks that `db` is a sound preference store and loads its rows into `cache`
// (untouched on failure).
bool Load(sqlite3* db, Cache& cache, OpenError& error) {
    auto prepare = [&](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        return LocalStmt(stmt);
    };
    auto failed = [&] {
        error = Failure(db);
        return false;
    };

    // quick_check is the first read, so a file that is not a database fails here.
    LocalStmt check = prepare("PRAGMA quick_check");
    if (!check) return failed();
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return failed();
    if (std::string first = ColumnText(check.get(), 0); first != "ok") {
        error = {OpenFault::Corrupt, Concat("integrity check failed: ", first)};
        return false;
    }
    check.reset();

    LocalStmt tables = prepare(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
        "ESCAPE '\\' ORDER BY name");
    if (!tables) return failed();
    bool hasPrefs = false;
    std::string others;
    while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW) {
        std::string name = ColumnText(tables.get(), 0);
        if (name == "prefs") {
            hasPrefs = true;
        } else {
            if (!others.empty()) others += ", ";
            others += name;
        }
    }
    if (rc != SQLITE_DONE) return failed();
    // The schema's rows can be damaged while SQLite still knows the table from its
    // text; reading such a file as empty would hide what it holds.
    sqlite3_stmt* probe = nullptr;
    const bool prefsKnown =
        sqlite3_prepare_v2(db, "SELECT 1 FROM main.prefs LIMIT 0", -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    if (prefsKnown != hasPrefs) {
        error = {OpenFault::Corrupt, "its schema is damaged"};
        return false;
    }
    if (!hasPrefs) {
        if (others.empty()) {
            cache.clear();
            return true;  // a new or empty database
        }
        // Tables of some other program: not ours to write into.
        error = {OpenFault::Corrupt, Concat("it holds no prefs table but other tables: ", others)};
        return false;
    }

    // Extra tables beside a sound prefs table are tolerated, so that a later
    // version may add some; the prefs table itself must have exactly our columns.
    LocalStmt columns = prepare("PRAGMA table_info(prefs)");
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
            shapeOk = shapeOk && ColumnText(columns.get(), 1) == want.name &&
                      ColumnText(columns.get(), 2) == want.type &&
                      sqlite3_column_int(columns.get(), 5) == want.primaryKey;
        }
        ++count;
    }
    if (rc != SQLITE_DONE) return failed();
    if (!shapeOk || count != expected.size()) {
        error = {OpenFault::Corrupt, "its prefs table has other columns than key, kind, value"};
        return false;
    }

    LocalStmt rows = prepare("SELECT key, kind, value FROM prefs");
    if (!rows) return failed();
    sqlite3_stmt* row = rows.get();
    // Filled aside so that a read failing halfway leaves no partial set behind.
    Cache loaded;
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT || sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
            error = {OpenFault::Corrupt, "a row has a key or kind of the wrong type"};
            return false;
        }
        std::string key = ColumnText(row, 0);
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
            value = ColumnText(row, 2);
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

// A file: URI for `path`, so that query parameters can be given; every byte that
// could end or change the path is escaped.
std::string FileUri(const fs::path& path, std::string_view parameters) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : fs::absolute(path).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        }
    }
    uri += '?';
    uri.append(parameters);
    return uri;
}

bool ReadWith(const fs::path& file, std::string_view parameters, Cache& cache) {
    sqlite3* raw = nullptr;
    const std::string uri = FileUri(file, parameters);
    const int rc =
        sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    LocalDb db(raw);
    if (rc != SQLITE_OK) return false;
    OpenError ignored;
    return Load(raw, cache, ignored);
}

}  // namespace

void PrefsBackend::CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void PrefsBackend::FinalizeStmt::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

PrefsBackend::~PrefsBackend() = default;

std::unique_ptr<PrefsBackend> PrefsBackend::Open(const fs::path& file, Cache& cache, OpenError& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    const bool existed = fs::exists(status);
    if (existed && !fs::is_regular_file(status)) {
        error = {OpenFault::Lasting, "it is not a regular file"};
        return nullptr;
    }
    if (!existed && file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            error = {OpenFault::Lasting, Concat("cannot create its folder: ", ec.message())};
            return nullptr;
        }
    }

    std::unique_ptr<PrefsBackend> backend(new PrefsBackend());
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    backend->db_.reset(raw);
    if (rc != SQLITE_OK) {
        error = {Classify(rc), raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Until the file is known to be ours nothing may write to it: a foreign file is
    // moved aside byte for byte, so closing must not checkpoint a WAL into it either.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    if (!Load(raw, cache, error)) return nullptr;
    // SQLite quietly opens a file it may not write read-only.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        error = {OpenFault::ReadOnly, "it is read-only", true};
        return nullptr;
    }
    if (!backend->Prepare(error)) {
        error.loaded = true;
        return nullptr;
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return backend;
}

bool PrefsBackend::ReadCopy(const fs::path& file, Cache& cache, bool& complete) {
    complete = true;
    if (ReadWith(file, "mode=ro", cache)) return true;
    // Without the shared-memory index (a full disk, a read-only folder) only the
    // main file can be read; a log with content holds commits it misses.
    if (!ReadWith(file, "immutable=1", cache)) return false;
    std::error_code ec;
    const auto walSize = fs::file_size(file.string() + "-wal", ec);
    complete = ec || walSize == 0;
    return true;
}

bool PrefsBackend::Prepare(OpenError& error) {
    sqlite3* db = db_.get();
    // NORMAL in WAL mode survives a killed process; only a power loss may drop the
    // last commit, which the next frame writes again anyway.
    const char* setup =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs("
        "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;";
    if (sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = Failure(db);
        return false;
    }
    // journal_mode answers with the mode it kept instead of failing.
    {
        sqlite3_stmt* raw = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &raw, nullptr);
        LocalStmt mode(raw);
        if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW || ColumnText(mode.get(), 0) != "wal") {
            error = {OpenFault::Unusable, "it cannot be switched to write-ahead logging"};
            return false;
        }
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
        error = Failure(db);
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

// The companions keep their suffix so that the moved set still opens as one
// database; one left behind would be replayed into the fresh store.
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

}  // namespace engine::prefs_detail

#pragma once
// The SQLite file behind a PrefsStore: one table prefs(key, kind, value). Internal
// to engine/prefs.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs_detail {

using Value = std::variant<std::int32_t, float, std::string>;

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
// Transparent hash and equality let string_view keys look up without allocating.
using Cache = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

enum class OpenFault {
    None,
    Corrupt,   // SQLite read the file and found it damaged or not ours: move it aside
    Unusable,  // the file may be sound but cannot be used now (I/O, full disk, permissions)
    ReadOnly,  // the file was read but cannot be written
    Lasting,   // the path itself cannot hold a store (a folder, an uncreatable folder)
};

struct OpenError {
    OpenFault fault = OpenFault::None;
    std::string reason;
    bool loaded = false;  // the rows were read before the failure
};

class PrefsBackend {
public:
    // Opens `file` for writing, checks that it is a sound preference store and loads
    // its rows into `cache`. Returns null with `error` set when it cannot be used;
    // when `error.loaded` is set, `cache` holds the rows all the same.
    static std::unique_ptr<PrefsBackend> Open(const std::filesystem::path& file, Cache& cache, OpenError& error);

    // Reads what can be read of `file` without writing anything beside it: a
    // read-only open, then one that ignores locks and the write-ahead log. `complete`
    // is false when a write-ahead log with content had to be ignored.
    static bool ReadCopy(const std::filesystem::path& file, Cache& cache, bool& complete);

    ~PrefsBackend();
    PrefsBackend(const PrefsBackend&) = delete;
    PrefsBackend& operator=(const PrefsBackend&) = delete;

    // Applies the pending changes in one transaction; on failure nothing is applied
    // and `error` says why.
    bool Write(bool deleteAll, const KeySet& pending, const Cache& cache, std::string& error);

private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStmt {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Db = std::unique_ptr<sqlite3, CloseDb>;
    using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

    PrefsBackend() = default;

    bool Prepare(OpenError& error);
    // Steps a statement that returns no rows and resets it.
    bool Run(sqlite3_stmt* stmt);
    bool Upsert(const std::string& key, const Value& value);
    bool Erase(const std::string& key);

    // Statements are declared after the connection so they are finalized first.
    Db db_;
    Stmt begin_, commit_, rollback_, upsert_, erase_, eraseAll_;
    std::string lastError_;
};

// Moves `file` and its companions to `<file>.corrupt-YYYYMMDD-HHMMSS[-N]`. Returns
// the new path of `file`, or an empty path with `ec` set.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& ec);

}  // namespace engine::prefs_detail

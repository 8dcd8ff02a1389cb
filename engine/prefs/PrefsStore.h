#pragma once
// The key-value preference store: int, float and text values by case-sensitive
// key. Reads come from an in-memory cache; writes go to the cache at once and are
// remembered as pending until Commit writes them to the backend in one transaction.
// The world commits at the end of every frame in which something changed, and at
// once on Save, application pause and quit.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PrefsStore {
public:
    // A store that lives in memory only (tests).
    static std::unique_ptr<PrefsStore> InMemory();
    // A store backed by the SQLite file at `file` (created with its folder when
    // missing). A file that SQLite reads and finds damaged, or that belongs to
    // another program, is moved aside, one error line names both paths, and the
    // store starts empty. A file that cannot be used now (an I/O error, a full disk,
    // no permission, read-only) stays where it is: the store runs on a copy in
    // memory of what could be read, says so in one error line, and opens the file
    // again on later commits, saving to it once that works.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& file);

    // A store whose file could not be used makes one last attempt to save.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // A read of a missing key, or of a key holding another type, returns `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // All keys, sorted.
    std::vector<std::string> Keys() const;

    // Writes every pending change in one transaction. Returns false when the file
    // refused or cannot be used yet; the changes stay pending. The first failure of
    // a run writes one error line and the first success after it one info line;
    // attempts in between are spaced out (1, 2, 4, ... up to 128 commits apart).
    bool Commit();
    bool HasPendingChanges() const;

    // The file behind the store, also while it cannot be used; empty for a store
    // in memory only.
    const std::filesystem::path& file() const;

    // The store that Prefs reads and writes, or nullptr when none is installed.
    static PrefsStore* Current();
    // Installs `store` as Current until the scope ends, then restores the previous one.
    class Scope {
    public:
        explicit Scope(PrefsStore& store);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        PrefsStore* previous_;
    };

private:
    struct State;
    explicit PrefsStore(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace engine

/*
 * Drives the preference store through typed reads and writes, commits, reopens and unusable files,
 * checking both the values and what gets logged. Setters change what the store returns at once,
 * while the file follows on Commit, so most file tests go one way: open, set, commit, open again,
 * compare. Input the store did not write is made as raw bytes or with plain SQLite. Collecting log
 * lines also empties the sink, so the place of each Errors call decides which steps it covers.
 * Damaged or foreign files must be moved aside unchanged, leaving a working empty store at the old
 * path.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "PrefsTestFixture.h"

namespace {

using engine::LogLevel;
using engine::PrefsStore;
using prefs_test::ReadBytes;
using prefs_test::WriteBytes;
namespace fs = std::filesystem;

// Texts are built by appending: GCC 12 warns falsely on "literal" + std::string&&
// at -O3.
std::string Key(const char* prefix, size_t index) {
    std::string key = prefix;
    key += std::to_string(index);
    return key;
}

std::string Quoted(const fs::path& path) {
    std::string text = "'";
    text += path.string();
    text += "'";
    return text;
}

std::vector<std::string> Errors(engine::LogSink& sink) {
    std::vector<std::string> out;
    // Take empties the sink, so a second call reports only lines logged since the first. Lines
    // below Error level are dropped here too, which lets the lines be moved from rather than
    // copied.
    for (auto& line : sink.Take()) {
        if (line.level == LogLevel::Error) out.push_back(std::move(line.text));
    }
    return out;
}

// Runs `sql` on a database file with plain SQLite, to build files the store did not
// write itself.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // The message belongs to SQLite and is null on success, so it is copied into a string before
    // being freed.
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    // Checked after the handle is closed, so a failed statement leaves no connection open. The
    // assert returns from RunSql alone; a caller carries on unless it looks at HasFatalFailure.
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

// The same behaviour is required of the in-memory and the file store; on file every
// check is repeated after the store is committed, closed and opened again.
class PrefsStoreKindsTest : public prefs_test::PrefsFileTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The base must run first: it creates the folder that file() points into and sets the sink
        // to capture what Open logs.
        PrefsFileTest::SetUp();
        store_ = onFile() ? PrefsStore::Open(file()) : PrefsStore::InMemory();
    }
    bool onFile() const { return GetParam(); }
    PrefsStore& store() { return *store_; }

    // Checks `expect` now and, for a file store, again after a reopen.
    void CheckBothSides(const std::function<void(PrefsStore&)>& expect) {
        {
            SCOPED_TRACE("before reopen");
            // The store is passed in rather than captured, because the reopen below replaces the
            // object and a reference taken from store() earlier would dangle.
            expect(*store_);
        }
        if (!onFile()) return;
        ASSERT_TRUE(store_->Commit());
        // The old store is destroyed before the new one opens, so the second round can only see
        // what the commit put on disk.
        store_.reset();
        store_ = PrefsStore::Open(file());
        SCOPED_TRACE("after reopen");
        expect(*store_);
        EXPECT_TRUE(Errors(sink()).empty());
    }

private:
    std::unique_ptr<PrefsStore> store_;
};

TEST_P(PrefsStoreKindsTest, EachValueReadsBackOnlyAsItsOwnKind) {
    store().SetInt("int", 7);
    store().SetFloat("float", 2.5f);
    store().SetString("text", "seven");

    // One row per key with the answer expected from each getter. A getter of the wrong kind must
    // return its fallback rather than convert: "int" holds 7, yet GetFloat gives -1.0f and
    // GetString gives "fallback".
    struct Read {
        const char* key;
        int asInt;
        float asFloat;
        const char* asText;
    };
    const Read reads[] = {
        {"int", 7, -1.0f, "fallback"},      {"float", -1, 2.5f, "fallback"}, {"text", -1, -1.0f, "seven"},
        {"missing", -1, -1.0f, "fallback"}, {"INT", -1, -1.0f, "fallback"},  // keys are case-sensitive
    };
    CheckBothSides([&](PrefsStore& s) {
        for (const Read& r : reads) {
            SCOPED_TRACE(r.key);
            EXPECT_EQ(s.GetInt(r.key, -1), r.asInt);
            EXPECT_EQ(s.GetFloat(r.key, -1.0f), r.asFloat);
            EXPECT_EQ(s.GetString(r.key, "fallback"), r.asText);
            EXPECT_EQ(s.HasKey(r.key), std::string_view(r.key) != "missing" && std::string_view(r.key) != "INT");
        }
        // Keys come back sorted, not in the order of writing, which was int, float, text.
        EXPECT_EQ(s.Keys(), (std::vector<std::string>{"float", "int", "text"}));
    });
}

TEST_P(PrefsStoreKindsTest, SettingAnotherKindReplacesTheValue) {
    store().SetInt("a", 1);
    store().SetString("a", "now text");
    store().SetFloat("b", 1.5f);
    store().SetInt("b", 3);
    CheckBothSides([](PrefsStore& s) {
        // A key holds one value of one kind: once "a" is text, the earlier 1 must not remain
        // readable through GetInt, so the fallback -1 comes back.
        EXPECT_EQ(s.GetInt("a", -1), -1);
        EXPECT_EQ(s.GetString("a"), "now text");
        EXPECT_EQ(s.GetFloat("b", -1.0f), -1.0f);
        EXPECT_EQ(s.GetInt("b"), 3);
    });
}

TEST_P(PrefsStoreKindsTest, DeleteKeyRemovesOnlyThatKey) {
    store().SetInt("keep", 1);
    store().SetInt("drop", 2);
    if (onFile()) {
        ASSERT_TRUE(store().Commit());  // the delete must reach the disk too
    }
    store().DeleteKey("drop");
    // Deleting a key that does not exist must be harmless; for the file store, CheckBothSides also
    // requires that no error was logged.
    store().DeleteKey("never there");
    CheckBothSides([](PrefsStore& s) {
        EXPECT_FALSE(s.HasKey("drop"));
        EXPECT_EQ(s.GetInt("drop", -1), -1);
        EXPECT_EQ(s.Keys(), std::vector<std::string>{"keep"});
    });
}

TEST_P(PrefsStoreKindsTest, DeleteAllThenSetInOneFrameKeepsOnlyTheNewKeys) {
    store().SetInt("old", 1);
    store().SetString("older", "x");
    if (onFile()) {
        ASSERT_TRUE(store().Commit());
    }
    // Three sorts of keys meet the wipe: rows already on disk, this one that was never committed,
    // and those set afterwards. Order matters: only "new" and "old" come after DeleteAll, so
    // "older" and this key must be gone while "old" returns with 3 instead of 1.
    store().SetInt("pending before wipe", 5);
    store().DeleteAll();
    store().SetInt("new", 2);
    store().SetInt("old", 3);  // a wiped key written again
    CheckBothSides([](PrefsStore& s) {
        EXPECT_EQ(s.Keys(), (std::vector<std::string>{"new", "old"}));
        EXPECT_EQ(s.GetInt("old"), 3);
    });
}

TEST_P(PrefsStoreKindsTest, PendingChangesTrackWhatACommitWouldWrite) {
    EXPECT_FALSE(store().HasPendingChanges());
    store().SetInt("a", 1);
    EXPECT_TRUE(store().HasPendingChanges());
    // The in-memory store must report success here and clear its pending state as well, so callers
    // can commit without knowing which kind they hold.
    EXPECT_TRUE(store().Commit());
    EXPECT_FALSE(store().HasPendingChanges());

    // Writing the value already held, or deleting a missing key, changes nothing.
    store().SetInt("a", 1);
    store().DeleteKey("missing");
    EXPECT_FALSE(store().HasPendingChanges());

    // -0.0 equals 0.0 but is another value to keep.
    store().SetFloat("zero", 0.0f);
    EXPECT_TRUE(store().Commit());
    // Change detection has to tell the two zeros apart; a plain == on floats would take this write
    // for a repeat and lose the sign.
    store().SetFloat("zero", -0.0f);
    EXPECT_TRUE(store().HasPendingChanges());
    EXPECT_TRUE(store().Commit());

    // The store holds "a" and "zero" at this point, so the wipe alone counts as a change even
    // though no new value is waiting.
    store().DeleteAll();
    EXPECT_TRUE(store().HasPendingChanges());
    EXPECT_TRUE(store().Commit());
    EXPECT_FALSE(store().HasPendingChanges());
    EXPECT_TRUE(Errors(sink()).empty());
}

// The parameter is the answer to onFile(): false runs a test as "Memory", true as "File".
INSTANTIATE_TEST_SUITE_P(Backends, PrefsStoreKindsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

class PrefsStoreFileTest : public prefs_test::PrefsFileTest {};

TEST_F(PrefsStoreFileTest, ValuesSurviveAReopenBitForBit) {
    const int ints[] = {INT_MIN, INT_MAX, 0, -1, 1};
    // Values that a trip through decimal text or a loose comparison could alter. 16777217 is 2^24
    // + 1, which a float cannot hold, so the literal is already 16777216 here and that is what
    // must come back.
    const float floats[] = {0.1f,
                            -3.75f,
                            -0.0f,
                            1e-45f,  // smallest subnormal
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            16777217.0f};
    // Quotes and SQL text would break a statement built by pasting strings, and the UTF-8 sample
    // has characters of two, three and four bytes. The explicit length 10 keeps the part after the
    // nul; without it the string would end at "nul".
    const std::string texts[] = {"", "it's \"quoted\" ; DROP TABLE prefs; --",
                                 "Streifenwagen \xC3\xBC \xE2\x82\xAC \xF0\x9F\x9A\x93", std::string("nul\0inside", 10),
                                 std::string(100000, 'x')};
    {
        // The enclosing block destroys this store before the next Open, so the checks below read
        // the file and not values still held in memory.
        auto store = PrefsStore::Open(file());
        for (size_t i = 0; i < std::size(ints); ++i) store->SetInt(Key("i", i), ints[i]);
        for (size_t i = 0; i < std::size(floats); ++i) store->SetFloat(Key("f", i), floats[i]);
        for (size_t i = 0; i < std::size(texts); ++i) store->SetString(Key("t", i), texts[i]);
        // NaN is kept out of the array because it is checked with isnan, not by its bits. SQLite
        // itself turns a NaN bound as a double into NULL.
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->SetInt("key with 'quote' and \xC3\xBC", 42);
        ASSERT_TRUE(store->Commit());
    }
    auto store = PrefsStore::Open(file());
    for (size_t i = 0; i < std::size(ints); ++i) {
        // The fallback 12345 is in neither array, so a lost value cannot pass for a stored one,
        // not even for the entry 0.
        EXPECT_EQ(store->GetInt(Key("i", i), 12345), ints[i]) << i;
    }
    for (size_t i = 0; i < std::size(floats); ++i) {
        const float got = store->GetFloat(Key("f", i), 12345.0f);
        // Compared as bits because == would accept 0.0 where -0.0 was stored.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(floats[i])) << i << ": " << got;
    }
    for (size_t i = 0; i < std::size(texts); ++i) {
        // The non-empty fallback separates a stored empty text from a missing key.
        EXPECT_EQ(store->GetString(Key("t", i), "fallback"), texts[i]) << i;
    }
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 0.0f)));
    EXPECT_EQ(store->GetInt("key with 'quote' and \xC3\xBC"), 42);
    EXPECT_TRUE(Errors(sink()).empty());
}

TEST_F(PrefsStoreFileTest, OnlyCommittedWritesReachTheFile) {
    auto writer = PrefsStore::Open(file());
    writer->SetInt("committed", 1);
    ASSERT_TRUE(writer->Commit());
    writer->SetInt("pending", 2);
    writer->SetInt("committed", 3);

    // Each temporary store reads the file while the writer is still open. The new key and the
    // changed value 3 live only in the writer, so the file still shows one key with the value 1.
    EXPECT_EQ(PrefsStore::Open(file())->Keys(), std::vector<std::string>{"committed"});
    EXPECT_EQ(PrefsStore::Open(file())->GetInt("committed"), 1);

    ASSERT_TRUE(writer->Commit());
    auto reader = PrefsStore::Open(file());
    EXPECT_EQ(reader->GetInt("pending"), 2);
    EXPECT_EQ(reader->GetInt("committed"), 3);
    EXPECT_EQ(reader->file(), file());
    EXPECT_TRUE(Errors(sink()).empty());
}

TEST_F(PrefsStoreFileTest, RefusedCommitLogsOnceAndKeepsTheChangesPending) {
    auto store = PrefsStore::Open(file());
    store->SetInt("saved", 1);
    ASSERT_TRUE(store->Commit());

    // Another connection holds the write lock, as a second game instance would.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait until the first write and
    // leave the store free to commit.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("saved", 2);
    store->SetString("later", "yes");
    EXPECT_FALSE(store->Commit());
    const auto errors = Errors(sink());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file().string()), std::string::npos) << errors[0];
    EXPECT_TRUE(store->HasPendingChanges());
    // Reads go on returning the new value after the failure, although the file still holds 1.
    EXPECT_EQ(store->GetInt("saved"), 2);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // With the lock released, the same pending changes go through on a second try without being
    // set again.
    EXPECT_TRUE(store->Commit());
    auto reopened = PrefsStore::Open(file());
    EXPECT_EQ(reopened->GetInt("saved"), 2);
    EXPECT_EQ(reopened->GetString("later"), "yes");
    EXPECT_TRUE(Errors(sink()).empty());
}

TEST_F(PrefsStoreFileTest, CreatesMissingFoldersAndTakesAnEmptyFileAsNew) {
    // Neither "a" nor "b" exists yet, so opening or committing has to create both levels.
    const fs::path nested = dir() / "a" / "b" / "prefs.sqlite";
    auto fresh = PrefsStore::Open(nested);
    fresh->SetInt("x", 1);
    ASSERT_TRUE(fresh->Commit());
    EXPECT_EQ(PrefsStore::Open(nested)->GetInt("x"), 1);

    // SQLite reads a zero-length file as an empty database; it is not garbage.
    WriteBytes(file(), "");
    auto empty = PrefsStore::Open(file());
    EXPECT_TRUE(empty->Keys().empty());
    empty->SetInt("y", 2);
    ASSERT_TRUE(empty->Commit());
    EXPECT_EQ(PrefsStore::Open(file())->GetInt("y"), 2);
    EXPECT_TRUE(Entries("prefs.sqlite.corrupt").empty());
    EXPECT_TRUE(Errors(sink()).empty());
}

TEST_F(PrefsStoreFileTest, UncreatableFileFallsBackToMemoryWithOneError) {
    WriteBytes(dir() / "not-a-folder", "file");
    // The parent of this path is a regular file, so no folder can be made there and no database
    // opened.
    const fs::path blocked = dir() / "not-a-folder" / "prefs.sqlite";
    auto store = PrefsStore::Open(blocked);
    const auto errors = Errors(sink());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(blocked.string()), std::string::npos) << errors[0];
    // An empty path is how a caller can tell that the store has no file behind it; Commit still
    // succeeds below, as for any in-memory store.
    EXPECT_TRUE(store->file().empty());
    store->SetInt("still works", 4);
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(store->GetInt("still works"), 4);
    EXPECT_EQ(ReadBytes(dir() / "not-a-folder"), "file");
}

// Each case leaves a file at the store's path that is not a sound preference store.
struct GarbageCase {
    // Becomes the last part of the test name, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    std::function<void(const fs::path&)> make;
};

std::string RandomBytes(size_t size, unsigned seed) {
    // A fixed seed gives the same bytes on every run, so a failing case can be repeated.
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
    return bytes;
}

// The cases get harder to notice as they go: bytes that are no database, sound databases with
// another program's tables or columns, the right table with an unacceptable row, and lastly damage
// inside the file. Each must end in the same way, so a new case needs only a name and a way to
// make the file.
const GarbageCase kGarbage[] = {
    {"RandomBytes", [](const fs::path& f) { WriteBytes(f, RandomBytes(8192, 1)); }},
    {"RandomBytesWithWal",
     [](const fs::path& f) {
         WriteBytes(f, RandomBytes(4096, 2));
         // SQLite looks for a write-ahead log under the database name plus "-wal", so this one
         // counts as part of the file and has to move with it.
         WriteBytes(f.string() + "-wal", RandomBytes(2000, 3));
     }},
    {"ShortText", [](const fs::path& f) { WriteBytes(f, "not a database\n"); }},
    {"ForeignPrefsColumns",
     [](const fs::path& f) { RunSql(f, "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);"); }},
    {"OtherProgramsTables", [](const fs::path& f) { RunSql(f, "CREATE TABLE scores(name TEXT, points INTEGER);"); }},
    {"UnknownKind",
     [](const fs::path& f) {
         RunSql(f,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
                "WITHOUT ROWID; INSERT INTO prefs VALUES('coins', 7, 100);");
     }},
    {"IntKindHoldingText",
     [](const fs::path& f) {
         RunSql(f,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
                "WITHOUT ROWID; INSERT INTO prefs VALUES('coins', 0, 'lots');");
     }},
    {"SchemaRowOfAnotherType",
     [](const fs::path& f) {
         // With writable_schema on, SQLite lets the UPDATE edit its own schema table. The data
         // stays sound, but the type "tablf" means the row no longer describes a table.
         RunSql(f,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
                "WITHOUT ROWID; INSERT INTO prefs VALUES('coins', 0, 100); PRAGMA writable_schema=ON; "
                "UPDATE sqlite_master SET type = 'tablf' WHERE name = 'prefs';");
     }},
    {"DamagedPage",
     [](const fs::path& f) {
         {
             auto store = PrefsStore::Open(f);
             for (int i = 0; i < 400; ++i) store->SetString(Key("key", static_cast<size_t>(i)), "value");
             ASSERT_TRUE(store->Commit());
         }
         std::string bytes = ReadBytes(f);
         // The file must reach past offset 12288, the end of the range overwritten below;
         // otherwise the fill would run beyond the string.
         ASSERT_GT(bytes.size(), 3u * 4096u);
         // Overwrites offsets 4096 to 12287 and leaves the first 4096 bytes, with SQLite's header,
         // as they were. The file still looks like a database at its start, so the damage shows
         // only further in.
         std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\xA5');
         WriteBytes(f, bytes);
     }},
};

class PrefsStoreGarbageTest : public prefs_test::PrefsFileTest, public ::testing::WithParamInterface<GarbageCase> {};

TEST_P(PrefsStoreGarbageTest, IsMovedAsideIntactAndTheStoreStartsEmpty) {
    GetParam().make(file());
    // A failed assert inside make returns only from make, so the test has to stop itself here.
    if (HasFatalFailure()) return;
    // Drops whatever was logged while the file was being made; the DamagedPage case runs a store
    // of its own. The count of one error below then belongs to the Open under test.
    sink().Take();
    // The bytes must be taken before Open, which moves the file away and puts a new store at its
    // path.
    const std::string bytes = ReadBytes(file());
    const bool hadWal = fs::exists(file().string() + "-wal");
    const std::string walBytes = hadWal ? ReadBytes(file().string() + "-wal") : "";

    auto store = PrefsStore::Open(file());

    const auto errors = Errors(sink());
    ASSERT_EQ(errors.size(), 1u);
    // The moved file sorts first; SQLite may have added an -shm (and an empty -wal)
    // while reading, which travel with it.
    const auto moved = Entries("prefs.sqlite.corrupt-");
    ASSERT_FALSE(moved.empty());
    // The quotes matter: the moved name begins with the original path, so an unquoted search would
    // also match inside it and prove nothing about the original being named.
    EXPECT_NE(errors[0].find(Quoted(file())), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(Quoted(moved[0])), std::string::npos) << errors[0];
    EXPECT_EQ(ReadBytes(moved[0]), bytes);
    for (const auto& companion : moved) {
        // Finding the first name at position 0 means the companion starts with it, so an -shm or
        // -wal still pairs with its database after the move.
        EXPECT_EQ(companion.string().rfind(moved[0].string(), 0), 0u) << companion;
    }
    if (hadWal) {
        EXPECT_EQ(ReadBytes(moved[0].string() + "-wal"), walBytes);
    }

    EXPECT_TRUE(store->Keys().empty());
    EXPECT_EQ(store->file(), file());
    store->SetInt("fresh", 1);
    ASSERT_TRUE(store->Commit());
    // Closed first, so the next Open shows that the replacement file is sound and logs nothing.
    store.reset();
    EXPECT_EQ(PrefsStore::Open(file())->GetInt("fresh"), 1);
    EXPECT_TRUE(Errors(sink()).empty());
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsStoreGarbageTest, ::testing::ValuesIn(kGarbage),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreFileTest, SecondGarbageFileDoesNotOverwriteTheFirst) {
    WriteBytes(file(), "first garbage");
    // Opening is what moves the garbage aside; the returned store is closed at once, so the path
    // can be written again.
    PrefsStore::Open(file()).reset();
    WriteBytes(file(), "second garbage");
    PrefsStore::Open(file()).reset();

    EXPECT_EQ(Errors(sink()).size(), 2u);
    std::vector<std::string> kept;
    for (const auto& path : Entries("prefs.sqlite.corrupt-")) kept.push_back(ReadBytes(path));
    // Sorted by content, as the test makes no demand on which of the two moved names sorts first.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first garbage", "second garbage"}));
}

TEST(PrefsStoreCurrentTest, ScopesNestAndRestoreThePreviousStore) {
    EXPECT_EQ(PrefsStore::Current(), nullptr);
    auto outer = PrefsStore::InMemory();
    auto inner = PrefsStore::InMemory();
    {
        // Both stores are declared outside the blocks and so outlive the scopes that refer to
        // them. Scopes must end in reverse order, which the nested blocks ensure: b gives back
        // outer, then a gives back null.
        PrefsStore::Scope a(*outer);
        EXPECT_EQ(PrefsStore::Current(), outer.get());
        {
            PrefsStore::Scope b(*inner);
            EXPECT_EQ(PrefsStore::Current(), inner.get());
        }
        EXPECT_EQ(PrefsStore::Current(), outer.get());
    }
    EXPECT_EQ(PrefsStore::Current(), nullptr);
}

}  // namespace

#pragma once
// An SQLite VFS over the default one that makes chosen file operations fail, to
// show how the store copes with a full disk, I/O errors and permissions. While a
// FaultVfs lives it is the default VFS of the process.

#include <sqlite3.h>

#include <array>
#include <cstddef>

namespace prefs_test {

enum class FaultOp {
    Open,     // opening any file (the database, its log, its journal)
    Write,    // writing to a file
    Sync,     // flushing a file to the disk
    ShmGrow,  // growing the shared-memory index (needs the disk)
    Count
};

class FaultVfs {
public:
    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // The `nth` call of `op` from now on fails with `code`; with `persistent` every
    // later one does too, until Clear.
    void Fail(FaultOp op, int nth, bool persistent, int code);
    // Writes and growing the index fail, as on a full disk.
    void FillDisk();
    // Databases open read-only, as a file without write permission does.
    void MakeReadOnly(bool on) { readOnly_ = on; }
    void Clear();

    int calls(FaultOp op) const { return faults_[Index(op)].calls; }

private:
    struct Fault {
        int calls = 0;
        int failAt = 0;  // 0: never
        bool persistent = false;
        int code = SQLITE_OK;
    };
    static constexpr size_t Index(FaultOp op) { return static_cast<size_t>(op); }

    friend struct FaultVfsAccess;
    // SQLITE_OK, or the code the current call of `op` must fail with.
    int Next(FaultOp op);

    std::array<Fault, static_cast<size_t>(FaultOp::Count)> faults_{};
    bool readOnly_ = false;
    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
};

}  // namespace prefs_test

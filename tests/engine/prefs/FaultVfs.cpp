/*
 * Puts itself in front of the default SQLite VFS and forwards calls to it, stopping on the way at
 * Next for opens, writes, syncs and growth of the shared memory. Next counts the call and returns
 * either SQLITE_OK or the code the caller must give SQLite instead of forwarding. VFS callbacks
 * find their FaultVfs through pAppData, file callbacks through the owner stored at each open.
 * Since open files keep that pointer, connections made through a FaultVfs have to close before it
 * is destroyed.
 */
#include "FaultVfs.h"

#include <cstring>
#include <new>

namespace prefs_test {

// A file of the fault VFS: its own header, then the real VFS's file.
struct FaultFile {
    // Has to stay the first member: SQLite knows the file only as a sqlite3_file*, and Of casts
    // that pointer back to the whole FaultFile.
    sqlite3_file base;
    FaultVfs* owner;
    // The real file starts right behind this header, in the extra bytes that szOsFile asks SQLite
    // to allocate.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

// Static functions with the signatures SQLite's tables of function pointers need; being a friend
// of FaultVfs lets them reach real_, readOnly_ and Next.
struct FaultVfsAccess {
    static FaultFile* Of(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file); }
    static sqlite3_file* Real(sqlite3_file* file) { return Of(file)->real(); }
    static int Next(sqlite3_file* file, FaultOp op) { return Of(file)->owner->Next(op); }
    static FaultVfs* Owner(sqlite3_vfs* vfs) { return static_cast<FaultVfs*>(vfs->pAppData); }

    static int Close(sqlite3_file* f) {
        sqlite3_file* real = Real(f);
        // The real file has no methods when its open failed before setting them, and then there is
        // nothing to close.
        return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    }
    static int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
    }
    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        // An injected fault returns before the real write, so none of the data reaches the file.
        if (int rc = Next(f, FaultOp::Write)) return rc;
        return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
    static int Sync(sqlite3_file* f, int flags) {
        if (int rc = Next(f, FaultOp::Sync)) return rc;
        return Real(f)->pMethods->xSync(Real(f), flags);
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
    static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        // Only a request that may extend the memory counts as ShmGrow. Mapping a region that must
        // exist already goes straight through and leaves the counter alone.
        if (extend) {
            if (int rc = Next(f, FaultOp::ShmGrow)) return rc;
        }
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

    static const sqlite3_io_methods* Methods() {
        // Version 2: shared memory but no memory-mapped reads, which the store does
        // not turn on.
        static const sqlite3_io_methods methods = {2,
                                                   Close,
                                                   Read,
                                                   Write,
                                                   Truncate,
                                                   Sync,
                                                   FileSize,
                                                   Lock,
                                                   Unlock,
                                                   CheckReservedLock,
                                                   FileControl,
                                                   SectorSize,
                                                   DeviceCharacteristics,
                                                   ShmMap,
                                                   ShmLock,
                                                   ShmBarrier,
                                                   ShmUnmap,
                                                   nullptr,
                                                   nullptr};
        return &methods;
    }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        FaultVfs* owner = Owner(vfs);
        auto* faultFile = Of(file);
        // SQLite calls xClose after a failed open if pMethods is set. Left null here, it keeps an
        // injected open failure from leading to a Close of a real file that was never opened.
        faultFile->base.pMethods = nullptr;
        faultFile->owner = owner;
        // Zeroing the real part gives Close a null pMethods to test if the real open leaves the
        // field untouched.
        std::memset(faultFile->real(), 0, static_cast<size_t>(owner->real_->szOsFile));
        if (int rc = owner->Next(FaultOp::Open)) return rc;
        // Only the main database is downgraded; logs and journals keep their flags. Read-write and
        // create have to go together, because SQLITE_OPEN_READONLY is not combined with either.
        // The real open then reports the access it granted through outFlags.
        if (owner->readOnly_ && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE)) {
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        const int rc = owner->real_->xOpen(owner->real_, name, faultFile->real(), flags, outFlags);
        // Close must reach the real file even when its open failed halfway.
        faultFile->base.pMethods = Methods();
        return rc;
    }
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
        // The real function gets the real VFS as its first argument, not this wrapper, because it
        // works from the fields of the object it is handed. The other forwarding calls below do
        // the same.
        return Owner(vfs)->real_->xDelete(Owner(vfs)->real_, name, syncDir);
    }
    static int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
        return Owner(vfs)->real_->xAccess(Owner(vfs)->real_, name, flags, out);
    }
    static int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
        return Owner(vfs)->real_->xFullPathname(Owner(vfs)->real_, name, size, out);
    }
    static void* DlOpen(sqlite3_vfs* vfs, const char* name) {
        return Owner(vfs)->real_->xDlOpen(Owner(vfs)->real_, name);
    }
    static void DlError(sqlite3_vfs* vfs, int size, char* out) {
        Owner(vfs)->real_->xDlError(Owner(vfs)->real_, size, out);
    }
    static void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
        return Owner(vfs)->real_->xDlSym(Owner(vfs)->real_, handle, symbol);
    }
    static void DlClose(sqlite3_vfs* vfs, void* handle) { Owner(vfs)->real_->xDlClose(Owner(vfs)->real_, handle); }
    static int Randomness(sqlite3_vfs* vfs, int size, char* out) {
        return Owner(vfs)->real_->xRandomness(Owner(vfs)->real_, size, out);
    }
    static int Sleep(sqlite3_vfs* vfs, int micros) { return Owner(vfs)->real_->xSleep(Owner(vfs)->real_, micros); }
    static int CurrentTime(sqlite3_vfs* vfs, double* out) {
        return Owner(vfs)->real_->xCurrentTime(Owner(vfs)->real_, out);
    }
    static int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
        return Owner(vfs)->real_->xGetLastError(Owner(vfs)->real_, size, out);
    }
    static int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
        return Owner(vfs)->real_->xCurrentTimeInt64(Owner(vfs)->real_, out);
    }
};

// The default has to be looked up before this object is registered, or the lookup would return the
// wrapper itself.
FaultVfs::FaultVfs() : real_(sqlite3_vfs_find(nullptr)) {
    // Version 2 is the one that adds xCurrentTimeInt64; the system-call hooks of version 3 are not
    // offered.
    vfs_.iVersion = 2;
    // SQLite allocates this many bytes for each open file: the FaultFile header and, behind it,
    // whatever the real VFS needs.
    vfs_.szOsFile = static_cast<int>(sizeof(FaultFile)) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    vfs_.zName = "patrol-fault";
    vfs_.pAppData = this;
    vfs_.xOpen = FaultVfsAccess::Open;
    vfs_.xDelete = FaultVfsAccess::Delete;
    vfs_.xAccess = FaultVfsAccess::Access;
    vfs_.xFullPathname = FaultVfsAccess::FullPathname;
    vfs_.xDlOpen = FaultVfsAccess::DlOpen;
    vfs_.xDlError = FaultVfsAccess::DlError;
    vfs_.xDlSym = FaultVfsAccess::DlSym;
    vfs_.xDlClose = FaultVfsAccess::DlClose;
    vfs_.xRandomness = FaultVfsAccess::Randomness;
    vfs_.xSleep = FaultVfsAccess::Sleep;
    vfs_.xCurrentTime = FaultVfsAccess::CurrentTime;
    vfs_.xGetLastError = FaultVfsAccess::GetLastError;
    vfs_.xCurrentTimeInt64 = FaultVfsAccess::CurrentTimeInt64;
    // The 1 makes this VFS the default, so code that opens a database without naming a VFS goes
    // through it.
    sqlite3_vfs_register(&vfs_, 1);
}

FaultVfs::~FaultVfs() {
    // Once the default is unregistered, SQLite's choice of the next one is not specified, so the
    // earlier default is registered again explicitly.
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
}

// Counts from the calls made so far: after 12 writes, nth = 1 sets failAt to 13, the very next
// write. nth therefore starts at 1. Each operation holds one fault, so arming it again replaces
// the earlier one, while other operations keep theirs.
void FaultVfs::Fail(FaultOp op, int nth, bool persistent, int code) {
    Fault& fault = faults_[Index(op)];
    fault.failAt = fault.calls + nth;
    fault.persistent = persistent;
    fault.code = code;
}

// Opens and syncs still work, so a database can be opened and read as far as that needs no new
// space.
void FaultVfs::FillDisk() {
    Fail(FaultOp::Write, 1, true, SQLITE_FULL);
    Fail(FaultOp::ShmGrow, 1, true, SQLITE_IOERR_SHMSIZE);
}

void FaultVfs::Clear() {
    // The call counters run on; failAt = 0 alone disarms a fault, and a later Fail counts from the
    // current total.
    for (Fault& fault : faults_) fault.failAt = 0;
    readOnly_ = false;
}

int FaultVfs::Next(FaultOp op) {
    Fault& fault = faults_[Index(op)];
    // The current call is counted before the comparison. With failAt = 7, call 7 fails and call 8
    // succeeds, unless the fault is persistent, when both fail.
    ++fault.calls;
    if (fault.failAt == 0) return SQLITE_OK;
    if (fault.calls == fault.failAt || (fault.persistent && fault.calls > fault.failAt)) return fault.code;
    return SQLITE_OK;
}

}  // namespace prefs_test

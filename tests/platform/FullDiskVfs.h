// A SQLite VFS over the default one whose writes fail with "disk full" while a switch is on, so the
// preference store's full-disk handling can be tested without filling a real disk.
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace platform_test {

// Wraps the default SQLite VFS so that file writes can be made to answer SQLITE_FULL on demand.
// Register must run before a database is opened under kName; SQLite then calls Open, which opens
// the real file behind a File header and installs forwarding methods. Calls go through Real to the
// wrapped file, and xWrite first checks the flag behind SetFull. The whole process shares that
// flag, so it also affects files that are already open, until it is set back.
class FullDiskVfs {
public:
    static constexpr const char* kName = "test-full-disk";

    // Registers the VFS once (not as the default); switch the fault on and off with SetFull.
    static void Register() {
        static bool done = [] {
            sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
            // SQLite keeps the pointer it is given, so the copy has to be static.
            static sqlite3_vfs vfs = *base;
            vfs.zName = kName;
            // SQLite allocates szOsFile bytes per open file: the File header first, then room for
            // the default VFS's own file object.
            vfs.szOsFile = static_cast<int>(sizeof(File)) + base->szOsFile;
            vfs.pAppData = base;
            vfs.xOpen = Open;
            sqlite3_vfs_register(&vfs, 0);
            return true;
        }();
        (void)done;
    }
    static void SetFull(bool full) { Full() = full; }

private:
    struct File {
        // Must stay the first member: SQLite hands back a sqlite3_file pointer, which Real casts
        // to File.
        sqlite3_file base;
        sqlite3_file* real;  // the default VFS's file, right behind this struct
    };

    static std::atomic<bool>& Full() {
        static std::atomic<bool> full{false};
        return full;
    }
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
        auto* f = reinterpret_cast<File*>(file);
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        std::memset(f->real, 0, static_cast<std::size_t>(base->szOsFile));
        const int rc = base->xOpen(base, name, f->real, flags, outFlags);
        if (rc != SQLITE_OK || !f->real->pMethods) {
            // Null methods tell SQLite that nothing was opened, so it will not call xClose.
            f->base.pMethods = nullptr;
            return rc;
        }
        // Built once, from the first file opened. Each lambda looks up the real methods through
        // the file it is given, so one table serves all files.
        static sqlite3_io_methods methods = [&] {
            sqlite3_io_methods m = *f->real->pMethods;
            // The shm and mmap pointers copied from the real table expect the real file object;
            // version 1 keeps SQLite from calling them.
            m.iVersion = 1;  // no shared-memory or memory-mapped paths around the fault
            m.xClose = [](sqlite3_file* p) { return Real(p)->pMethods->xClose(Real(p)); };
            m.xRead = [](sqlite3_file* p, void* buf, int n, sqlite3_int64 off) {
                return Real(p)->pMethods->xRead(Real(p), buf, n, off);
            };
            m.xWrite = [](sqlite3_file* p, const void* buf, int n, sqlite3_int64 off) {
                if (Full()) return SQLITE_FULL;
                return Real(p)->pMethods->xWrite(Real(p), buf, n, off);
            };
            m.xTruncate = [](sqlite3_file* p, sqlite3_int64 size) {
                return Real(p)->pMethods->xTruncate(Real(p), size);
            };
            m.xSync = [](sqlite3_file* p, int flags) { return Real(p)->pMethods->xSync(Real(p), flags); };
            m.xFileSize = [](sqlite3_file* p, sqlite3_int64* size) {
                return Real(p)->pMethods->xFileSize(Real(p), size);
            };
            m.xLock = [](sqlite3_file* p, int lock) { return Real(p)->pMethods->xLock(Real(p), lock); };
            m.xUnlock = [](sqlite3_file* p, int lock) { return Real(p)->pMethods->xUnlock(Real(p), lock); };
            m.xCheckReservedLock = [](sqlite3_file* p, int* out) {
                return Real(p)->pMethods->xCheckReservedLock(Real(p), out);
            };
            m.xFileControl = [](sqlite3_file* p, int op, void* arg) {
                return Real(p)->pMethods->xFileControl(Real(p), op, arg);
            };
            m.xSectorSize = [](sqlite3_file* p) { return Real(p)->pMethods->xSectorSize(Real(p)); };
            m.xDeviceCharacteristics = [](sqlite3_file* p) {
                return Real(p)->pMethods->xDeviceCharacteristics(Real(p));
            };
            return m;
        }();
        f->base.pMethods = &methods;
        return SQLITE_OK;
    }
};

}  // namespace platform_test

#pragma once

#include <cstdint>
#include <string>

/// The platform layer under the drive transport: mounted volumes seen as
/// drive letters, and the few file operations the transport needs. Paths
/// of the form "E:\NAME" name a file in the root of drive E; any other path
/// is an ordinary file path of the host. On Windows every path is UTF-8,
/// which names any file there; elsewhere it is the system's bytes.
class DriveBackend {
public:
    virtual ~DriveBackend() = default;

    /// Bit mask of the drive letters that exist; bit 0 stands for A.
    virtual uint32_t logical_drives() = 0;
    /// Type of the drive whose root name is given as "E:" (letter and
    /// colon); kDriveRemovable for a removable drive.
    virtual unsigned drive_type(const char *root) = 0;
    /// Opens an existing file, reads up to len bytes at offset bypassing
    /// the system's file cache, and closes it. Returns the count read, or
    /// -1 when the open, seek or read fails.
    virtual int64_t read_uncached(const char *path, uint32_t offset, void *dst, uint32_t len) = 0;
    /// The same through the ordinary, cached path.
    virtual int64_t read_file(const char *path, uint32_t offset, void *dst, uint32_t len) = 0;
    /// Creates or truncates the file and writes len bytes in one request;
    /// the data has reached the file's device when it returns. Returns the
    /// count written, or -1 on failure.
    virtual int64_t write_file(const char *path, const void *src, uint32_t len) = 0;

    /// Holds on to the volume behind the letter now, as a probe found it:
    /// until the next pin, the letter's drive type and "E:\NAME" paths reach
    /// that volume alone, and fail once it is no longer the volume mounted
    /// where it was. By default it does nothing: where a letter is its
    /// volume (Windows) there is nothing to hold.
    virtual void pin_drive(char letter);
    /// Where the user finds the volume behind the letter; by default the
    /// drive itself, "E:".
    virtual std::string drive_location(char letter);
    /// The letter of the volume at a location the user named, 0 when there
    /// is none; by default the location is an existing drive, "E:" or "E:\".
    virtual char drive_at(const std::string &location);
};

/// The value drive_type returns for a letter without a volume (as Windows' DRIVE_NO_ROOT_DIR).
constexpr unsigned kDriveNoRootDir = 1;
/// The value drive_type returns for a removable drive (as Windows' DRIVE_REMOVABLE).
constexpr unsigned kDriveRemovable = 2;

/// Whether the path has the drive form "E:\NAME", on any letter.
bool names_drive_file(const char *path);

/// The backend of the machine the program runs on.
DriveBackend &native_drive_backend();

/// The backend in force: the native one unless a test installed another.
DriveBackend &drive_backend();

/// Test seam: routes the transport through another backend; nullptr
/// restores the native one. Not for use while a transfer runs.
void set_drive_backend(DriveBackend *backend);

/// Installs a backend for the transport while it lives and restores the
/// native one afterwards.
class ScopedDriveBackend {
public:
    explicit ScopedDriveBackend(DriveBackend &backend) { set_drive_backend(&backend); }
    ~ScopedDriveBackend() { set_drive_backend(nullptr); }
    ScopedDriveBackend(const ScopedDriveBackend &) = delete;
    ScopedDriveBackend &operator=(const ScopedDriveBackend &) = delete;
};

#include "drive_backend.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <windows.h>

namespace {

constexpr uint64_t kSectorSize = 512;

/// A path of the transport (UTF-8) as the wide file functions take it, so
/// that a name outside the ANSI code page reaches its file; empty when the
/// path is not UTF-8.
std::wstring wide_path(const char *path)
{
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, nullptr, 0);
    if (size <= 0)
        return {};
    std::wstring wide(size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, wide.data(), size);
    wide.resize(size_t(size) - 1);
    return wide;
}

/// While it lives, the system answers this thread's look at a drive without
/// a disk (an empty card-reader slot) with an error instead of asking the
/// user to insert one.
class NoCriticalErrorBoxes {
public:
    NoCriticalErrorBoxes() { SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previous_); }
    ~NoCriticalErrorBoxes() { SetThreadErrorMode(previous_, nullptr); }
    NoCriticalErrorBoxes(const NoCriticalErrorBoxes &) = delete;
    NoCriticalErrorBoxes &operator=(const NoCriticalErrorBoxes &) = delete;

private:
    DWORD previous_ = 0;
};

HANDLE open_file(const char *path, DWORD access, DWORD share, DWORD disposition, DWORD flags)
{
    const std::wstring wide = wide_path(path);
    if (wide.empty())
        return INVALID_HANDLE_VALUE;
    return CreateFileW(wide.c_str(), access, share, nullptr, disposition, flags, nullptr);
}

/// Closes a Win32 file handle when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle()
    {
        if (valid())
            CloseHandle(handle_);
    }
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

bool seek_to(HANDLE file, uint32_t offset)
{
    // With a high word given, the low word counts as unsigned, so offsets
    // of 2 GiB and more reach their place too.
    LONG high = 0;
    const DWORD low = SetFilePointer(file, LONG(offset), &high, FILE_BEGIN);
    return !(low == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR);
}

int64_t read_at(const char *path, DWORD flags, uint32_t offset, void *dst, uint32_t len)
{
    const NoCriticalErrorBoxes quiet;
    FileHandle file(open_file(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, flags));
    if (!file.valid() || !seek_to(file.get(), offset))
        return -1;
    DWORD got = 0;
    if (!ReadFile(file.get(), dst, len, &got, nullptr))
        return -1;
    return got;
}

/// Page-aligned memory, released when it goes out of scope. A page is
/// aligned for any sector size.
class PageBuffer {
public:
    explicit PageBuffer(size_t size)
        : data_(static_cast<uint8_t *>(VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)))
    {
    }
    ~PageBuffer()
    {
        if (data_)
            VirtualFree(data_, 0, MEM_RELEASE);
    }
    PageBuffer(const PageBuffer &) = delete;
    PageBuffer &operator=(const PageBuffer &) = delete;

    uint8_t *get() const { return data_; }

private:
    uint8_t *data_;
};

/// An unbuffered read takes whole sectors at a sector offset into
/// sector-aligned memory, and the caller's offset, length and buffer may be
/// none of these; so the sectors around the request are read into a page
/// buffer and the requested bytes copied out.
int64_t read_sectors(const char *path, uint32_t offset, void *dst, uint32_t len)
{
    const uint64_t start = offset & ~(kSectorSize - 1);
    const uint64_t skip = offset - start;
    const uint64_t span = std::max((skip + len + kSectorSize - 1) & ~(kSectorSize - 1), kSectorSize);
    if (span > MAXDWORD)
        return -1;
    PageBuffer bounce(span);
    if (!bounce.get())
        return -1;
    const int64_t got = read_at(path, FILE_FLAG_NO_BUFFERING, uint32_t(start), bounce.get(), DWORD(span));
    if (got < 0)
        return -1;
    const uint64_t delivered = uint64_t(got) > skip ? std::min<uint64_t>(uint64_t(got) - skip, len) : 0;
    std::memcpy(dst, bounce.get() + skip, delivered);
    return int64_t(delivered);
}

class Win32DriveBackend final : public DriveBackend {
public:
    uint32_t logical_drives() override { return GetLogicalDrives(); }

    unsigned drive_type(const char *root) override
    {
        const std::wstring wide = wide_path(root);
        const NoCriticalErrorBoxes quiet;
        return wide.empty() ? DRIVE_NO_ROOT_DIR : GetDriveTypeW(wide.c_str());
    }

    int64_t read_uncached(const char *path, uint32_t offset, void *dst, uint32_t len) override
    {
        return read_sectors(path, offset, dst, len);
    }

    int64_t read_file(const char *path, uint32_t offset, void *dst, uint32_t len) override
    {
        return read_at(path, FILE_ATTRIBUTE_NORMAL, offset, dst, len);
    }

    int64_t write_file(const char *path, const void *src, uint32_t len) override
    {
        const NoCriticalErrorBoxes quiet;
        FileHandle file(open_file(path, GENERIC_WRITE, 0, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL));
        if (!file.valid())
            return -1;
        DWORD written = 0;
        if (!WriteFile(file.get(), src, len, &written, nullptr))
            return -1;
        return written;
    }
};

} // namespace

DriveBackend &native_drive_backend()
{
    static Win32DriveBackend backend;
    return backend;
}

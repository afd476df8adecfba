#include "faulty_drive.h"

#include "no_drives.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr uint32_t kSectorSize = 512;
constexpr size_t kCommandByte = 2;
constexpr size_t kAddressByte = 4;
constexpr size_t kFirstPayloadByte = 12;

/// True for "X:\...", a path on a drive letter.
bool on_a_drive(const char *path)
{
    return path[0] != '\0' && path[1] == ':' && path[2] == '\\';
}

/// True for "X:\NAME", the file NAME in the root of a drive.
bool names(const char *path, const char *name)
{
    return on_a_drive(path) && std::strcmp(path + 3, name) == 0;
}

/// Counts a call inside the backend while it lives.
class Inside {
public:
    explicit Inside(std::atomic<int> &count) : count_(count) { ++count_; }
    ~Inside() { --count_; }
    Inside(const Inside &) = delete;
    Inside &operator=(const Inside &) = delete;

private:
    std::atomic<int> &count_;
};

} // namespace

FaultyDrive::~FaultyDrive()
{
    release();
    while (inside_ != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void FaultyDrive::release()
{
    std::lock_guard<std::mutex> lock(hang_mutex_);
    released_ = true;
    hang_released_.notify_all();
}

bool FaultyDrive::hangs()
{
    if (delay_ms_ > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms_));
    if (hang_left_ < 0)
        return false;
    if (hang_left_ > 0) {
        --hang_left_;
        return false;
    }
    std::unique_lock<std::mutex> lock(hang_mutex_);
    ++blocked_;
    hang_released_.wait(lock, [this] { return released_; });
    --blocked_;
    return true;
}

int64_t FaultyDrive::read_uncached(const char *path, uint32_t offset, void *dst, uint32_t len)
{
    const Inside inside(inside_);
    if (!names(path, "DUMP.ROM"))
        return reader_.read_uncached(path, offset, dst, len);
    if (hangs())
        return -1;
    if (reads_left_ == 0) {
        if (vanish_) {
            static NoDrives gone;
            set_drive_backend(&gone);
        }
        return -1;
    }
    if (reads_left_ > 0)
        --reads_left_;
    ++data_reads_;
    return reader_.read_uncached(path, offset, dst, len);
}

int64_t FaultyDrive::read_file(const char *path, uint32_t offset, void *dst, uint32_t len)
{
    const Inside inside(inside_);
    if (names(path, "DUMP.ROM"))
        return read_uncached(path, offset, dst, len);
    return reader_.read_file(path, offset, dst, len);
}

int64_t FaultyDrive::write_file(const char *path, const void *src, uint32_t len)
{
    const Inside inside(inside_);
    if (names(path, "CMD.CMD") && hangs())
        return -1;
    if (!names(path, "CMD.CMD") || !damage_pending_)
        return reader_.write_file(path, src, len);
    std::vector<uint8_t> batch(static_cast<const uint8_t *>(src), static_cast<const uint8_t *>(src) + len);
    for (size_t at = 0; at + kSectorSize <= batch.size(); at += kSectorSize) {
        uint8_t *sector = batch.data() + at;
        const uint16_t address = uint16_t(sector[kAddressByte] | sector[kAddressByte + 1] << 8);
        if (sector[kCommandByte] == damaged_command_ && address == damaged_address_) {
            sector[kFirstPayloadByte] ^= 0x5A;
            damage_pending_ = false;
            break;
        }
    }
    return reader_.write_file(path, batch.data(), len);
}

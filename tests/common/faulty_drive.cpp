#include "faulty_drive.h"

#include "no_drives.h"

#include <cstring>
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

} // namespace

int64_t FaultyDrive::read_uncached(const char *path, uint32_t offset, void *dst, uint32_t len)
{
    if (!names(path, "DUMP.ROM"))
        return reader_.read_uncached(path, offset, dst, len);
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
    if (names(path, "DUMP.ROM"))
        return read_uncached(path, offset, dst, len);
    return reader_.read_file(path, offset, dst, len);
}

int64_t FaultyDrive::write_file(const char *path, const void *src, uint32_t len)
{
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

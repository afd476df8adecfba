#pragma once

#include "drive_backend.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

/// A drive backend in front of a reader that fails the way a real one does
/// when its cable is pulled or a sector is damaged on its way to it. The
/// faults are set while no job runs; the counters are atomic because the
/// worker thread uses the drive while a test looks at them.
class FaultyDrive : public DriveBackend {
public:
    explicit FaultyDrive(DriveBackend &reader) : reader_(reader) {}

    /// Reads of DUMP.ROM fail once `good` more of them succeeded.
    void fail_reads_after(int good) { reads_left_ = good; }
    /// Once `good` more reads of DUMP.ROM succeeded, the drive disappears:
    /// the next read fails and takes this backend out of the transport, as
    /// when the reader is unplugged.
    void vanish_after(int good)
    {
        reads_left_ = good;
        vanish_ = true;
    }
    /// The next command sector with this sub-operation (sector byte 2) and
    /// address arrives with its first payload byte changed and the checksum
    /// the client gave it.
    void damage_sector_for(uint8_t sub_operation, uint16_t address)
    {
        damaged_command_ = sub_operation;
        damaged_address_ = address;
        damage_pending_ = true;
    }

    /// Once `good` more reads of DUMP.ROM or writes of CMD.CMD went through,
    /// the reader stops answering: each later one blocks, as a hung reader's
    /// call does in the kernel, until release(), and then fails.
    void hang_after(int good) { hang_left_ = good; }
    /// Each read of DUMP.ROM and write of CMD.CMD takes at least ms, as on a
    /// slow reader, so that a test can act while the job is in one phase.
    void slow_down(int ms) { delay_ms_ = ms; }
    /// Lets blocked calls fail and later ones fail at once.
    void release();
    /// Calls blocked in a hang.
    int blocked() const { return blocked_; }
    /// Releases a hang and waits until no call is inside this backend.
    ~FaultyDrive() override;

    /// Reads of DUMP.ROM that reached the reader.
    int data_reads() const { return data_reads_; }

    uint32_t logical_drives() override { return reader_.logical_drives(); }
    unsigned drive_type(const char *root) override { return reader_.drive_type(root); }
    int64_t read_uncached(const char *path, uint32_t offset, void *dst, uint32_t len) override;
    int64_t read_file(const char *path, uint32_t offset, void *dst, uint32_t len) override;
    int64_t write_file(const char *path, const void *src, uint32_t len) override;

private:
    /// True when the call must fail because the reader hangs; blocks first
    /// until release() when it is not released yet.
    bool hangs();

    DriveBackend &reader_;
    std::atomic<int> hang_left_{-1};
    std::atomic<int> delay_ms_{0};
    std::atomic<int> blocked_{0};
    std::atomic<int> inside_{0};
    std::mutex hang_mutex_;
    std::condition_variable hang_released_;
    bool released_ = false;
    std::atomic<int> reads_left_{-1};
    std::atomic<bool> vanish_{false};
    std::atomic<int> data_reads_{0};
    std::atomic<bool> damage_pending_{false};
    std::atomic<uint8_t> damaged_command_{0};
    std::atomic<uint16_t> damaged_address_{0};
};

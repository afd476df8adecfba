#include "natives.h"

#include "command_set.h"
#include "job_record.h"
#include "script.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kMaxPairs = 8;

SQInteger argument_number_error(HSQUIRRELVM v)
{
    return sq_throwerror(v, _SC("argument number error"));
}

SQInteger argument_type_error(HSQUIRRELVM v)
{
    return sq_throwerror(v, _SC("argument type error"));
}

/// A device operation failed: the job says so in plain words, and the
/// script stops here.
SQInteger reader_stopped(HSQUIRRELVM v, const SQChar *what)
{
    if (auto *job = static_cast<JobRecord *>(sq_getsharedforeignptr(v)))
        job->failure = JobFailure::ReaderStopped;
    return sq_throwerror(v, what);
}

/// True, with the error raised, once the job is cancelled: every device
/// operation asks first, so a Cancel ends the job within one operation.
bool cancelled(HSQUIRRELVM v)
{
    const auto *job = static_cast<const JobRecord *>(sq_getsharedforeignptr(v));
    if (!job || !job->cancel_flag)
        return false;
    sq_throwerror(v, _SC("the job was cancelled"));
    return true;
}

bool integer_at(HSQUIRRELVM v, SQInteger index, SQInteger *value)
{
    return sq_gettype(v, index) == OT_INTEGER && SQ_SUCCEEDED(sq_getinteger(v, index, value));
}

/// The three integer arguments after d: 0, or the error a native returns.
SQInteger three_integers(HSQUIRRELVM v, SQInteger *first, SQInteger *second, SQInteger *third)
{
    if (sq_gettop(v) < 5)
        return argument_number_error(v);
    if (!integer_at(v, 3, first) || !integer_at(v, 4, second) || !integer_at(v, 5, third))
        return argument_type_error(v);
    return 0;
}

/// The arguments of a block transfer: d, address, length.
struct BlockRequest {
    JobRecord *job = nullptr;
    SQInteger address = 0;
    SQInteger length = 0;
};

/// Takes (d, address, length); raises and returns false when they are not usable.
bool take_block_request(HSQUIRRELVM v, BlockRequest *request)
{
    if (sq_gettop(v) < 4) {
        argument_number_error(v);
        return false;
    }
    if (!integer_at(v, 3, &request->address) || !integer_at(v, 4, &request->length)) {
        argument_type_error(v);
        return false;
    }
    request->job = script_job_handle(v);
    return request->job != nullptr && !cancelled(v);
}

/// True when length bytes from cursor lie inside the job buffer.
bool inside_buffer(const JobRecord &job, int cursor, uint32_t length)
{
    const size_t size = job.buffer.size();
    return cursor >= 0 && size_t(cursor) <= size && length <= size - size_t(cursor);
}

SQInteger refuse_outside_buffer(HSQUIRRELVM v)
{
    return sq_throwerror(v, _SC("transfer outside the job buffer"));
}

using DeviceRead = uint32_t (*)(uint32_t offset, void *dst, uint32_t len);

/// Device to buffer at the cursor; the cursor grows by the bytes the device delivered.
SQInteger read_block(HSQUIRRELVM v, uint32_t address_mask, int JobRecord::*cursor, DeviceRead device_read)
{
    BlockRequest request;
    if (!take_block_request(v, &request))
        return SQ_ERROR;
    JobRecord &job = *request.job;
    const uint32_t address = uint32_t(request.address) & address_mask;
    const uint32_t length = uint32_t(request.length) & 0xFFFF;
    if (!inside_buffer(job, job.*cursor, length))
        return refuse_outside_buffer(v);
    const uint32_t got = device_read(address, job.buffer.data() + job.*cursor, length);
    // The script reads on, and the job finds the area short; it can then say why.
    if (got < length)
        job.failure = JobFailure::ReaderStopped;
    job.*cursor += int(std::min(got, length));
    job.report_progress(job.*cursor, job.expected);
    return 0;
}

/// Buffer at the cursor to the device; address and length keep the bits of
/// mask. The cursor grows by the length once the device took the batch; a
/// batch the device did not take raises and leaves the cursor where it was.
template <typename DeviceWrite>
SQInteger write_block(HSQUIRRELVM v, uint32_t mask, int JobRecord::*cursor, DeviceWrite device_write)
{
    BlockRequest request;
    if (!take_block_request(v, &request))
        return SQ_ERROR;
    JobRecord &job = *request.job;
    const uint32_t address = uint32_t(request.address) & mask;
    const uint32_t length = uint32_t(request.length) & mask;
    if (!inside_buffer(job, job.*cursor, length))
        return refuse_outside_buffer(v);
    if (length != 0 && device_write(address, job.buffer.data() + job.*cursor, length) == 0)
        return reader_stopped(v, _SC("the reader did not take the write"));
    job.*cursor += int(length);
    job.report_progress(job.*cursor, job.expected);
    return 0;
}

/// Device to a new script array of integers; no cursor, no progress, no
/// job buffer. A short read raises: the script must never act on bytes
/// the device did not deliver.
SQInteger peek_block(HSQUIRRELVM v, uint32_t address_mask, DeviceRead device_read)
{
    BlockRequest request;
    if (!take_block_request(v, &request))
        return SQ_ERROR;
    const uint32_t address = uint32_t(request.address) & address_mask;
    const uint32_t length = uint32_t(request.length) & 0xFFFF;
    std::vector<uint8_t> bytes(length);
    if (length != 0 && device_read(address, bytes.data(), length) < length)
        return reader_stopped(v, _SC("the reader did not deliver the bytes asked for"));
    sq_newarray(v, 0);
    for (uint8_t byte : bytes) {
        sq_pushinteger(v, byte);
        sq_arrayappend(v, -2);
    }
    return 1;
}

/// Takes (d, length) of save_file_read and save_file_size; raises and returns null when they are not usable.
JobRecord *take_save_request(HSQUIRRELVM v, SQInteger *length)
{
    if (sq_gettop(v) < 3) {
        argument_number_error(v);
        return nullptr;
    }
    if (!integer_at(v, 3, length)) {
        argument_type_error(v);
        return nullptr;
    }
    return script_job_handle(v);
}

SQInteger refuse_short_save_file(HSQUIRRELVM v, JobRecord &job)
{
    job.failure = JobFailure::ShortSaveFile;
    return sq_throwerror(v, _SC("the save file is shorter than the save"));
}

using DeviceWritePairs = uint32_t (*)(const int32_t *addresses, const int32_t *values, uint32_t count);

/// Address/value pairs from index 3 on, at most eight, in one device call.
/// d is not looked at; a trailing address without a value is ignored.
SQInteger write_pairs(HSQUIRRELVM v, DeviceWritePairs device_write)
{
    const SQInteger top = sq_gettop(v);
    if (top < 4)
        return argument_number_error(v);
    if (cancelled(v))
        return SQ_ERROR;
    int32_t addresses[kMaxPairs] = {};
    int32_t values[kMaxPairs] = {};
    uint32_t pairs = 0;
    for (SQInteger index = 3; index + 1 <= top && pairs < kMaxPairs; index += 2) {
        SQInteger address = 0;
        SQInteger value = 0;
        if (!integer_at(v, index, &address) || !integer_at(v, index + 1, &value))
            return argument_type_error(v);
        addresses[pairs] = int32_t(address);
        values[pairs] = int32_t(value);
        ++pairs;
    }
    if (device_write(addresses, values, pairs) == 0)
        return reader_stopped(v, _SC("the reader did not take the write"));
    return 0;
}

/// Where a Dump's PRG area starts in the job buffer: after the image header.
constexpr int kPrgAreaStart = 16;

/// Whether bytes equal one of the length-sized banks in area[0, filled).
bool holds_bank(const uint8_t *area, size_t filled, const std::vector<uint8_t> &bytes)
{
    for (size_t at = 0; at + bytes.size() <= filled; at += bytes.size()) {
        if (std::equal(bytes.begin(), bytes.end(), area + at))
            return true;
    }
    return false;
}

} // namespace

SQInteger native_cpu_read(HSQUIRRELVM v)
{
    return read_block(v, 0xFFFF, &JobRecord::prg_cursor, access_table.dev_cpu_read);
}

SQInteger native_ppu_read(HSQUIRRELVM v)
{
    // PPU space is $0000-$3FFF; the data window holds it at the same offsets.
    return read_block(v, 0x3FFF, &JobRecord::chr_cursor, access_table.dev_ppu_read);
}

SQInteger native_cpu_peek(HSQUIRRELVM v)
{
    return peek_block(v, 0xFFFF, access_table.dev_cpu_read);
}

SQInteger native_ppu_peek(HSQUIRRELVM v)
{
    return peek_block(v, 0x3FFF, access_table.dev_ppu_read);
}

SQInteger native_ram_write(HSQUIRRELVM v)
{
    JobRecord *job = static_cast<JobRecord *>(sq_getsharedforeignptr(v));
    if (job && job->save_file_is_short())
        return refuse_short_save_file(v, *job);
    return write_block(v, 0xFFFFFFFFu, &JobRecord::prg_cursor, access_table.dev_ram_write);
}

SQInteger native_prg_flash(HSQUIRRELVM v)
{
    return write_block(v, 0xFFFF, &JobRecord::prg_cursor, access_table.dev_prg_flash);
}

SQInteger native_chr_flash(HSQUIRRELVM v)
{
    return write_block(v, 0xFFFF, &JobRecord::chr_cursor, access_table.dev_chr_flash);
}

SQInteger native_save_file_read(HSQUIRRELVM v)
{
    SQInteger requested = 0;
    JobRecord *job = take_save_request(v, &requested);
    if (!job)
        return SQ_ERROR;
    if (job->save_file_is_short())
        return refuse_short_save_file(v, *job);
    const uint32_t length = uint32_t(requested) & 0xFFFF;
    if (!inside_buffer(*job, job->prg_cursor, length))
        return refuse_outside_buffer(v);
    sq_newarray(v, 0);
    for (uint32_t i = 0; i < length; ++i) {
        sq_pushinteger(v, job->buffer[size_t(job->prg_cursor) + i]);
        sq_arrayappend(v, -2);
    }
    job->prg_cursor += int(length);
    job->report_progress(job->prg_cursor, job->expected);
    return 1;
}

SQInteger native_save_file_write(HSQUIRRELVM v)
{
    if (sq_gettop(v) < 3)
        return argument_number_error(v);
    if (sq_gettype(v, 3) != OT_ARRAY)
        return argument_type_error(v);
    JobRecord *job = script_job_handle(v);
    if (!job)
        return SQ_ERROR;
    const SQInteger count = sq_getsize(v, 3);
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(count));
    for (SQInteger i = 0; i < count; ++i) {
        sq_pushinteger(v, i);
        if (SQ_FAILED(sq_get(v, 3)))
            return argument_type_error(v);
        SQInteger value = 0;
        const bool is_byte = integer_at(v, -1, &value) && value >= 0 && value <= 0xFF;
        sq_pop(v, 1);
        if (!is_byte)
            return argument_type_error(v);
        bytes.push_back(uint8_t(value));
    }
    if (!inside_buffer(*job, job->prg_cursor, uint32_t(bytes.size())))
        return refuse_outside_buffer(v);
    std::copy(bytes.begin(), bytes.end(), job->buffer.begin() + job->prg_cursor);
    job->prg_cursor += int(bytes.size());
    job->report_progress(job->prg_cursor, job->expected);
    return 0;
}

SQInteger native_save_file_size(HSQUIRRELVM v)
{
    SQInteger size = 0;
    JobRecord *job = take_save_request(v, &size);
    if (!job)
        return SQ_ERROR;
    if (job->prg_cursor != 0)
        return sq_throwerror(v, _SC("save_file_size comes before any save byte moves"));
    if (size < 1 || size > job->ram_size)
        return sq_throwerror(v, _SC("save_file_size: the save must be 1 byte to the RAM size"));
    job->expected = int(size);
    if (job->operation == ReadRam)
        job->buffer.resize(size_t(size));
    return 0;
}

SQInteger native_cpu_write(HSQUIRRELVM v)
{
    return write_pairs(v, access_table.dev_cpu_write);
}

SQInteger native_ppu_write(HSQUIRRELVM v)
{
    return write_pairs(v, access_table.dev_ppu_write);
}

SQInteger native_cpu_write_flash(HSQUIRRELVM v)
{
    return write_pairs(v, access_table.dev_cpu_write_flash);
}

SQInteger native_flash_configure(HSQUIRRELVM v)
{
    if (sq_gettop(v) < 6)
        return argument_number_error(v);
    int32_t parameters[4] = {};
    for (SQInteger index = 3; index <= 6; ++index) {
        SQInteger value = 0;
        if (!integer_at(v, index, &value))
            return argument_type_error(v);
        parameters[index - 3] = int32_t(value);
    }
    if (cancelled(v))
        return SQ_ERROR;
    if (send_flash_config(parameters[0], parameters[1], parameters[2], parameters[3]) == 0)
        return reader_stopped(v, _SC("the reader did not take the flash settings"));
    return 0;
}

SQInteger native_show_log(HSQUIRRELVM v)
{
    if (sq_gettop(v) < 3)
        return argument_number_error(v);
    const SQChar *text = nullptr;
    if (sq_gettype(v, 3) != OT_STRING || SQ_FAILED(sq_getstring(v, 3, &text)))
        return sq_throwerror(v, _SC("show_log:wrong parameter"));
    JobRecord *job = script_job_handle(v);
    if (!job)
        return SQ_ERROR;
    job->log_utf8(text);
    return 0;
}

SQInteger native_mirroring_found(HSQUIRRELVM v)
{
    if (sq_gettop(v) < 3)
        return argument_number_error(v);
    SQInteger code = 0;
    if (!integer_at(v, 3, &code))
        return argument_type_error(v);
    if (code != 0 && code != 1 && code != 4)
        return sq_throwerror(v, _SC("mirroring_found: 0 vertical, 1 horizontal or 4 four-screen"));
    JobRecord *job = script_job_handle(v);
    if (!job)
        return SQ_ERROR;
    job->found_mirroring = int(code);
    return 0;
}

SQInteger native_board_found(HSQUIRRELVM v)
{
    SQInteger submapper = 0;
    SQInteger prg_ram = 0;
    SQInteger prg_nvram = 0;
    if (const SQInteger error = three_integers(v, &submapper, &prg_ram, &prg_nvram))
        return error;
    // NES 2.0 states RAM sizes up to 64 << 15 bytes.
    const auto ram_size = [](SQInteger bytes) { return bytes >= -1 && bytes <= (64 << 15); };
    if (submapper < -1 || submapper > 15 || !ram_size(prg_ram) || !ram_size(prg_nvram))
        return sq_throwerror(v, _SC("board_found: a submapper 0-15 and two RAM sizes up to 2 MiB, or -1 for "
                                    "what was not told"));
    JobRecord *job = script_job_handle(v);
    if (!job)
        return SQ_ERROR;
    job->found_board = {int(submapper), int(prg_ram), int(prg_nvram)};
    return 0;
}

SQInteger native_flash_id_found(HSQUIRRELVM v)
{
    SQInteger area = 0;
    SQInteger manufacturer = 0;
    SQInteger device = 0;
    if (const SQInteger error = three_integers(v, &area, &manufacturer, &device))
        return error;
    const bool silent = manufacturer == -1 && device == -1;
    const bool codes = manufacturer >= 0 && manufacturer <= 0xFF && device >= 0 && device <= 0xFF;
    if ((area != 0 && area != 1) || (!silent && !codes))
        return sq_throwerror(v,
                             _SC("flash_id_found: area 0 (PRG) or 1 (CHR), then two byte codes or -1, -1"));
    JobRecord *job = script_job_handle(v);
    if (!job)
        return SQ_ERROR;
    FlashChipId &chip = job->flash_ids[size_t(area)];
    chip.reported = true;
    chip.answered = codes;
    chip.manufacturer = codes ? uint8_t(manufacturer) : 0;
    chip.device = codes ? uint8_t(device) : 0;
    return 0;
}

SQInteger native_bank_is_new(HSQUIRRELVM v)
{
    SQInteger area = 0;
    SQInteger address = 0;
    SQInteger length = 0;
    if (const SQInteger error = three_integers(v, &area, &address, &length))
        return error;
    if (area != 0 && area != 1)
        return sq_throwerror(v, _SC("bank_is_new: area 0 (PRG) or 1 (CHR)"));
    JobRecord *job = script_job_handle(v);
    if (!job || cancelled(v))
        return SQ_ERROR;
    const uint32_t size = uint32_t(length) & 0xFFFF;
    if (size == 0)
        return sq_throwerror(v, _SC("bank_is_new: a bank of at least 1 byte"));
    // A Flash's verification reads the image's size of a chip that may hold
    // more: what lies past it is not the image's business.
    if (job->operation == Flash) {
        sq_pushbool(v, SQFalse);
        return 1;
    }
    std::vector<uint8_t> bank(size);
    const bool prg = area == 0;
    const uint32_t at = uint32_t(address) & (prg ? 0xFFFF : 0x3FFF);
    const auto read = prg ? access_table.dev_cpu_read : access_table.dev_ppu_read;
    if (read(at, bank.data(), size) < size)
        return reader_stopped(v, _SC("the reader did not deliver the bytes asked for"));
    const int start = prg ? kPrgAreaStart : kPrgAreaStart + job->prg_size;
    const int end = prg ? job->prg_cursor : job->chr_cursor;
    const bool inside = start >= 0 && end >= start && size_t(end) <= job->buffer.size();
    const bool known = inside && holds_bank(job->buffer.data() + start, size_t(end - start), bank);
    sq_pushbool(v, known ? SQFalse : SQTrue);
    return 1;
}
